/*
 * Exercises the rows that show single monitor features, and the folding "More Settings" section
 * that groups them. A row's controls depend on its feature: a button with a confirmation, a list
 * of choices, a plain value or a slider. The tests work in both directions, from the widget to the
 * writes the monitor receives and from the model back to the widget, where following the model
 * must not cause a write.
 */
#include "UiFixture.h"
#include "ui/cards/MoreSettings.h"
#include "ui/controls/FeatureRow.h"
#include "ui/controls/FeatureSlider.h"
#include "ui/style/SymbolView.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <gmock/gmock.h>

namespace glowmere::ui {
namespace {

using ::testing::ElementsAre;

class FeatureRowTest : public testing::CardTest {
protected:
    void SetUp() override {
        useDisplays({testing::fullMonitor()});
        startManager();
        model = shown(0);
    }

    // Builds a row of its own for each call and keeps it until the test ends. The vector holds
    // pointers, so when it grows the rows stay where they are and references returned earlier
    // remain valid.
    FeatureRow& row(std::uint8_t code) {
        rows_.push_back(std::make_unique<FeatureRow>(model, model->feature(code)));
        rows_.back()->show();
        return *rows_.back();
    }
    static bool shows(FeatureRow& row, const char* name) {
        auto* widget = row.findChild<QWidget*>(name);
        return widget != nullptr && widget->isVisible();
    }

    std::shared_ptr<ExternalDisplay> model;

private:
    std::vector<std::unique_ptr<FeatureRow>> rows_;
};

TEST_F(FeatureRowTest, AnActionRunsOnlyAfterRunAndConfirm) {
    FeatureRow& reset = row(0x04);
    EXPECT_EQ(reset.findChild<QLabel*>("name")->text(), "Restore factory defaults");
    auto* run = reset.findChild<QPushButton*>("run");
    auto* cancel = reset.findChild<QPushButton*>("cancel");
    auto* confirm = reset.findChild<QPushButton*>("confirm");
    EXPECT_TRUE(shows(reset, "run"));
    EXPECT_FALSE(shows(reset, "confirm"));

    run->click();
    EXPECT_FALSE(shows(reset, "run"));
    EXPECT_TRUE(shows(reset, "cancel"));
    EXPECT_EQ(confirm->text(), "Confirm");
    cancel->click();
    settle();
    EXPECT_TRUE(shows(reset, "run"));
    EXPECT_TRUE(writes(0, 0x04).empty());

    run->click();
    confirm->click();
    settle();
    EXPECT_TRUE(shows(reset, "run"));
    // One write in all, so the cancelled first round left nothing behind that the confirmation
    // could send.
    EXPECT_THAT(writes(0, 0x04), ElementsAre(1));
}

TEST_F(FeatureRowTest, AChoiceListsTheOptionsAndWritesTheOneChosen) {
    FeatureRow& preset = row(0x14);
    auto* picker = preset.findChild<QComboBox*>("choice");
    const auto feature = model->feature(0x14);
    ASSERT_EQ(picker->count(), 3);
    EXPECT_EQ(picker->itemText(0).toStdString(), feature->label(0x01));
    EXPECT_EQ(picker->currentText().toStdString(), feature->label(0x05));

    // setCurrentIndex() alone does not emit activated(), which QComboBox keeps for choices made by
    // the user. The test emits it by hand, and index 2 stands for the value 0x06.
    picker->setCurrentIndex(2);
    Q_EMIT picker->activated(2);
    settle();
    EXPECT_THAT(writes(0, 0x14), ElementsAre(0x06));

    // A value from the model moves the selection; an unknown one shows the
    // placeholder until a value is known.
    feature->current.set(0x01);
    EXPECT_EQ(picker->currentIndex(), 0);
    feature->current.set(std::nullopt);
    // The placeholder is an entry of its own, added to the three options while the value is
    // unknown.
    EXPECT_EQ(picker->count(), 4);
    EXPECT_EQ(picker->currentText(), "—");
    // Still just the write from the user's choice: neither change made through the model was sent
    // to the monitor.
    EXPECT_TRUE(writes(0, 0x14).size() == 1);
}

TEST_F(FeatureRowTest, AReadOnlyValueAndASliderFollowTheirFeature) {
    FeatureRow& frequency = row(0xAE);
    auto* value = frequency.findChild<QLabel*>("value");
    EXPECT_EQ(value->text(), "60.00 Hz");
    // The raw value counts hundredths of a hertz, so 5990 becomes 59.90.
    model->feature(0xAE)->current.set(5990);
    EXPECT_EQ(value->text(), "59.90 Hz");

    FeatureRow& sharpness = row(0x87);
    auto* slider = sharpness.findChild<FeatureSlider*>("slider");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->toolTip(), "Sharpness");
    EXPECT_EQ(slider->findChild<SymbolView*>()->symbolName(), "slider.horizontal.3");
    EXPECT_EQ(slider->labelText(), "50%");
    // With a maximum of 100 the label is a percentage. With 255 it shows the raw value, so 50
    // stays "50" rather than becoming about 20%.
    model->feature(0x87)->maximum.set(255);
    EXPECT_EQ(slider->labelText(), "50");
}

TEST_F(FeatureRowTest, MoreSettingsGroupsTheRowsAndKeepsItsState) {
    bool remembered = false;
    MoreSettings more(model, false, [&remembered](bool on) { remembered = on; });
    more.show();
    EXPECT_FALSE(more.groups().isVisible());

    more.label().click();
    EXPECT_TRUE(more.groups().isVisible());
    EXPECT_TRUE(remembered);
    QStringList titles;
    for (const QLabel* title : more.groups().findChildren<QLabel*>("groupTitle")) {
        titles << title->text();
    }
    EXPECT_EQ(titles, QStringList({"PICTURE", "COLOR", "SYSTEM", "INFO"}));
    EXPECT_EQ(more.groups().findChildren<FeatureRow*>().size(), 5);

    // A feature going away takes its row, and its group's title with it.
    const QPointer<FeatureRow> preset = more.groups().findChildren<FeatureRow*>().at(1);
    ExternalDisplay::Features fewer = model->features.get();
    fewer.erase(0x87);
    model->features.set(fewer);
    settle();
    EXPECT_FALSE(preset.isNull());
    EXPECT_EQ(more.groups().findChildren<FeatureRow*>().size(), 4);
    EXPECT_EQ(more.groups().findChildren<QLabel*>("groupTitle").size(), 3);
    EXPECT_TRUE(more.isExpanded());
}

} // namespace
} // namespace glowmere::ui
