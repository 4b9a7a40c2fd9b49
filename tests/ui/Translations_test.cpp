/*
 * Installs translation catalogues and checks what the interface does with them: which catalogue a
 * locale picks, how texts and plurals come out, which way the layout runs, and whether the longer
 * texts still fit. The tests that open windows install the catalogue before starting the manager
 * and opening the popover, so the widgets are built with translated texts. They then give the
 * widgets a size, let the layout settle and walk the widget tree or save an image. The installed
 * language belongs to the whole application, not to one test, which is why the shared fixture
 * resets it at the end.
 */
#include "PopoverFixture.h"
#include "platform/sim/LabFile.h"
#include "ui/Translation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QSlider>
#include <QTranslator>
#include <string>
#include <vector>

namespace glowmere::ui {
namespace {

// Both macros must expand to plain string literals, because QStringLiteral builds its string at
// compile time.
const QString shippedCatalogues = QStringLiteral(GLOWMERE_CATALOGUES);
const QString pseudoCatalogues = QStringLiteral(GLOWMERE_PSEUDO_CATALOGUES);

// Every test leaves the interface English and left to right, as the others
// expect it.
class TranslationTest : public testing::PopoverTest {
protected:
    void TearDown() override {
        // The reset comes after the base class has taken down its own part. An empty folder list
        // gives the C locale no catalogue to find, so the texts fall back to the English in the
        // source.
        testing::PopoverTest::TearDown();
        installTranslations(QLocale::c(), {});
    }
};

// One row of the table below: the locale asked for, the catalogue name expected back (empty when
// none fits), and two sample texts in that language.
struct Language {
    const char* locale;
    const char* catalogue;
    const char* quit;
    // "%n percent" for 1, 2, 5 and 22: the language's plural forms.
    std::vector<const char*> percents;
};

TEST_F(TranslationTest, EachShippedLanguageIsChosenFromItsLocaleAndCountsInItsPluralForms) {
    // Regional variants share a catalogue where one fits: de_AT takes "de" and es_MX takes "es".
    // Russian shows why 22 is among the counts: it takes the form of 2 ("процента"), not that of 5
    // ("процентов"). The rows without a catalogue come after translated ones, so they also check
    // that the previous language is dropped: pt_PT must give "Quit" right after Japanese.
    const std::vector<Language> languages = {
        {"de_DE", "de", "Beenden", {"1 Prozent", "2 Prozent", "5 Prozent", "22 Prozent"}},
        {"de_AT", "de", "Beenden", {"1 Prozent", "2 Prozent", "5 Prozent", "22 Prozent"}},
        {"fr_FR", "fr", "Quitter", {"1 pour cent", "2 pour cent", "5 pour cent", "22 pour cent"}},
        {"es_MX", "es", "Salir", {"1 por ciento", "2 por ciento", "5 por ciento", "22 por ciento"}},
        {"pt_BR", "pt_BR", "Sair", {"1 por cento", "2 por cento", "5 por cento", "22 por cento"}},
        {"it_IT", "it", "Esci", {"1 percento", "2 percento", "5 percento", "22 percento"}},
        {"pl_PL", "pl", "Zakończ", {"1 procent", "2 procent", "5 procent", "22 procent"}},
        {"ru_RU", "ru", "Выход", {"1 процент", "2 процента", "5 процентов", "22 процента"}},
        {"zh_CN", "zh_CN", "退出", {"百分之 1", "百分之 2", "百分之 5", "百分之 22"}},
        {"ja_JP", "ja", "終了", {"1 パーセント", "2 パーセント", "5 パーセント", "22 パーセント"}},
        // No catalogue: the interface stays English rather than taking a
        // neighbour's (Brazilian for Portugal, Simplified for Taiwan).
        {"pt_PT", "", "Quit", {"1 percent", "2 percent", "5 percent", "22 percent"}},
        {"zh_TW", "", "Quit", {"1 percent", "2 percent", "5 percent", "22 percent"}},
        {"en_GB", "", "Quit", {"1 percent", "2 percent", "5 percent", "22 percent"}},
    };
    for (const Language& language : languages) {
        SCOPED_TRACE(language.locale);
        // The return value names the catalogue taken, so a wrong choice shows up here even if the
        // sample texts happen to agree.
        EXPECT_EQ(
            installTranslations(QLocale(QString::fromLatin1(language.locale)), {shippedCatalogues})
                .toStdString(),
            language.catalogue);
        EXPECT_EQ(translated("Quit").toStdString(), language.quit);
        const int counts[] = {1, 2, 5, 22};
        // The index pairs counts with percents, so each row must list four texts in the order 1,
        // 2, 5, 22.
        for (std::size_t index = 0; index < 4; ++index) {
            EXPECT_EQ(translated("%n percent", nullptr, counts[index]).toStdString(),
                      language.percents[index]);
        }
        EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }
}

TEST_F(TranslationTest, TheCoreTextsFollowTheCatalogueAndALaterOneReplacesIt) {
    // German has to be in place before the popover opens, because the quit button's text is read
    // from the widget built here.
    installTranslations(QLocale(QStringLiteral("de_DE")), {shippedCatalogues});
    useLab(sim::LabFile::defaultLab());
    startManager();
    open();
    EXPECT_EQ(controller->content().quitButton().text().toStdString(), "Beenden");
    installTranslations(QLocale(QStringLiteral("fr_FR")), {shippedCatalogues});
    EXPECT_EQ(translated("Brightness").toStdString(), "Luminosité");
    // Translators are looked up as children of the application. Exactly one after two installs
    // means that French replaced German instead of being stacked on top of it.
    EXPECT_EQ(QApplication::instance()->findChildren<QTranslator*>().size(), 1);
}

// What of a laid-out window a reader would miss: a text cut short (a label
// or button narrower than its text, a wrapped label shorter than its lines),
// two controls drawn over each other, a control outside its parent.
std::vector<std::string> layoutFaults(const QWidget& window) {
    // Each descendant is checked three ways: its own text, its place in its parent, and its
    // children against each other. Faults are collected rather than reported here, so one run
    // lists them together and the caller can say which window they belong to.
    std::vector<std::string> faults;
    const auto describe = [](const QWidget& widget, const QString& text) {
        return (widget.metaObject()->className() + std::string(" \"") + text.toStdString() + "\"");
    };
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // Visibility is asked relative to the window, so a widget on a hidden page is skipped,
        // having no layout worth judging.
        if (!widget->isVisibleTo(&window) || widget->width() == 0) {
            continue;
        }
        if (const auto* label = qobject_cast<const QLabel*>(widget);
            label != nullptr && !label->text().isEmpty() && label->pixmap().isNull()) {
            // The card header's title is elided by design, whole in its tooltip.
            const bool elided =
                label->text().endsWith(QChar(0x2026)) && !label->toolTip().isEmpty();
            // A wrapped label may be narrower than its text but needs height for its lines: one
            // that needs 48 pixels at its width and has 32 is cut. An unwrapped label needs the
            // width of its hint instead.
            const bool cut = label->wordWrap()
                                 ? label->height() < label->heightForWidth(label->width())
                                 : label->width() < label->sizeHint().width();
            if (cut && !elided) {
                faults.push_back(describe(*label, label->text()) + " is cut");
            }
        }
        // The size hint covers the button's frame and icon as well as its text, so a button
        // narrower than its hint counts as cut.
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget);
            button != nullptr && !button->text().isEmpty() &&
            button->width() < button->sizeHint().width()) {
            faults.push_back(describe(*button, button->text()) + " is cut");
        }
        const QWidget* parent = widget->parentWidget();
        // Content in a scroll area is meant to be larger than the viewport, so it is left out, as
        // are the scroll area's direct children. Windows are left out because their geometry is in
        // screen coordinates. For the rest, rect() and geometry() both use the parent's
        // coordinates and compare directly.
        if (parent != nullptr && widget != &window && !widget->isWindow() &&
            !parent->inherits("QAbstractScrollArea") &&
            parent->objectName() != "qt_scrollarea_viewport" &&
            !parent->rect().contains(widget->geometry())) {
            faults.push_back(describe(*widget, widget->objectName()) + " leaves its parent");
        }
        // Siblings share their parent's coordinates, so their geometries can be compared without
        // mapping. Hidden or empty ones cannot cover anything.
        std::vector<const QWidget*> siblings;
        for (const QObject* child : widget->children()) {
            const auto* sibling = qobject_cast<const QWidget*>(child);
            if (sibling != nullptr && !sibling->isWindow() && sibling->isVisibleTo(&window) &&
                sibling->width() > 0 && sibling->height() > 0) {
                siblings.push_back(sibling);
            }
        }
        for (std::size_t first = 0; first < siblings.size(); ++first) {
            // Starting after the first index compares each pair once and no widget with itself.
            // Touching is not overlapping: a widget 10 wide at x 0 and its neighbour at x 10 do
            // not intersect.
            for (std::size_t second = first + 1; second < siblings.size(); ++second) {
                if (siblings[first]->geometry().intersects(siblings[second]->geometry())) {
                    faults.push_back(describe(*siblings[first], siblings[first]->objectName()) +
                                     " overlaps " +
                                     describe(*siblings[second], siblings[second]->objectName()));
                }
            }
        }
    }
    return faults;
}

// The pseudo-translations (scripts/pseudo-translation): "long" in Finnish's
// place, "rtl" in Hebrew's.
struct Pseudo {
    // Also names the test instance and its screenshots.
    const char* catalogue;
    const char* locale;
    Qt::LayoutDirection direction;
};

class PseudoTranslationTest : public TranslationTest,
                              public ::testing::WithParamInterface<Pseudo> {};

TEST_P(PseudoTranslationTest, ThePopoverAndTheSettingsWindowCutNothingAndOverlapNothing) {
    const Pseudo pseudo = GetParam();
    const QLocale locale(QString::fromLatin1(pseudo.locale));
    // The catalogue is named by the language alone, so "he_IL" must return "he". This is an
    // assertion because going on without the catalogue would only measure English texts.
    ASSERT_EQ(installTranslations(locale, {pseudoCatalogues}), locale.name().section('_', 0, 0));
    EXPECT_EQ(QGuiApplication::layoutDirection(), pseudo.direction);

    useLab(sim::LabFile::defaultLab());
    startManager();
    MenuContent& content = open();
    content.resize(content.idealSize());
    settle();
    // Shows that the pseudo texts reached the widgets; with English ones the layout checks below
    // would prove little.
    EXPECT_NE(content.quitButton().text(), QStringLiteral("Quit"));
    // Sliders must mirror with the interface: right to left for "rtl", and not for "long".
    for (const QSlider* slider : content.findChildren<QSlider*>()) {
        EXPECT_EQ(slider->isRightToLeft(), pseudo.direction == Qt::RightToLeft);
    }
    for (const std::string& fault : layoutFaults(content)) {
        ADD_FAILURE() << "popover: " << fault;
    }

    content.settingsButton().click();
    settle();
    QWidget* settings = controller->settingsWindow();
    ASSERT_NE(settings, nullptr);
    // Grows the window to its hint without shrinking it in either direction: a hint of 600 by 400
    // and a size of 500 by 450 give 600 by 450.
    settings->resize(settings->sizeHint().expandedTo(settings->size()));
    settle();
    for (const std::string& fault : layoutFaults(*settings)) {
        ADD_FAILURE() << "settings: " << fault;
    }
    // Saved after the checks, because saveScreenshot first adjusts a widget to its preferred size
    // and would change the layout being judged.
    testing::saveScreenshot(
        content, QStringLiteral("pseudo-%1-popover").arg(QString::fromLatin1(pseudo.catalogue)));
    testing::saveScreenshot(
        *settings, QStringLiteral("pseudo-%1-settings").arg(QString::fromLatin1(pseudo.catalogue)));
}

// The catalogue name becomes the test name's suffix, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Pseudo, PseudoTranslationTest,
                         ::testing::Values(Pseudo{"long", "fi_FI", Qt::LeftToRight},
                                           Pseudo{"rtl", "he_IL", Qt::RightToLeft}),
                         [](const auto& info) { return std::string(info.param.catalogue); });

} // namespace
} // namespace glowmere::ui

namespace glowmere::ui {
namespace {

// The popover and the settings window in each shipped language, for the
// translators and the README: scripts/screenshots renders them into
// docs/images (popover-de.png, settings-de.png…).
class LanguageImages : public TranslationTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LanguageImages, PopoverAndSettings) {
    const QString language = QString::fromLatin1(GetParam());
    // The parameter serves as locale and as expected catalogue name, so "pt_BR" has to come back
    // whole.
    ASSERT_EQ(installTranslations(QLocale(language), {shippedCatalogues}), language);
    useLab(sim::LabFile::defaultLab());
    startManager();
    MenuContent& content = open();
    content.resize(content.idealSize());
    settle();
    EXPECT_NE(content.quitButton().text(), QStringLiteral("Quit"));
    // Taken as it is, to keep the ideal size set above; the settings window below is brought to
    // its preferred size.
    testing::saveScreenshot(content, QStringLiteral("popover-") + language,
                            testing::ScreenshotSize::asIs);
    content.settingsButton().click();
    settle();
    ASSERT_NE(controller->settingsWindow(), nullptr);
    testing::saveScreenshot(*controller->settingsWindow(), QStringLiteral("settings-") + language);
}

// These are the catalogues named in the table of the first test; a new language needs an entry in
// both.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageImages,
                         ::testing::Values("de", "fr", "es", "pt_BR", "it", "pl", "ru", "zh_CN",
                                           "ja"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace glowmere::ui
