/*
 * Drives the scene calls over the bus against two simulated displays: a scene is saved, replaced,
 * listed, applied, then applied again with one display gone. The displays are set before the
 * service starts, and settle() follows the model changes so that later calls see their result. The
 * steps build on one another: the value 20 saved at the start is what the apply must bring back.
 */
#include "bus/BusFixture.h"
#include "manager/SceneBook.h"

#include <gmock/gmock.h>

namespace glowmere::testing {
namespace {

using ::testing::ElementsAre;

class BusScenesTest : public BusTest {
protected:
    void SetUp() override {
        BusTest::SetUp();
        // A skip or fatal failure in the base SetUp ends that function alone, so this one has to
        // stop by itself.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        sim::MonitorSpec second = busMonitor();
        second.name = "Second";
        useDisplays({busMonitor(), second});
        startService();
    }
};

TEST_F(BusScenesTest, SaveListAndApplyOverTheBus) {
    const auto model = shown(0);
    model->set(model->feature(0x10), 20);
    settle();
    QDBusMessage saved = callRoot("SaveScene", {QStringLiteral("Dim")});
    ASSERT_EQ(errorName(saved), "ok");
    // The reply's boolean is false for a new name and true when a scene of that name was replaced.
    EXPECT_FALSE(saved.arguments().value(0).toBool());
    EXPECT_TRUE(callRoot("SaveScene", {QStringLiteral("Dim")}).arguments().value(0).toBool());
    // Names a terminal or a menu could not show as they are turned down,
    // each with its sentence; 200 characters (not bytes) are fine.
    const struct {
        QString name;
        const char* sentence;
    } badNames[] = {
        {QStringLiteral("  "), "A scene needs a name."},
        {QString(201, QChar(u'é')), "A scene's name has at most 200 characters."},
        {QStringLiteral("Dim\x1B[2J"), "A scene's name cannot hold control characters."},
        {QStringLiteral("Two\nlines"), "A scene's name cannot hold control characters."},
        {QStringLiteral("Odd\u0085"), "A scene's name cannot hold control characters."},
    };
    for (const auto& bad : badNames) {
        const QDBusMessage refused = callRoot("SaveScene", {bad.name});
        EXPECT_EQ(errorName(refused), "io.github.glowmere.Error.InvalidArgument");
        EXPECT_EQ(refused.errorMessage().toStdString(), bad.sentence);
    }
    EXPECT_EQ(errorName(callRoot("SaveScene", {QString(200, QChar(u'é'))})), "ok");
    // Two entries show that the second save of Dim added no duplicate and the refused names left
    // nothing behind.
    EXPECT_EQ(callRoot("ListScenes").arguments().value(0).toStringList(),
              (QStringList{"Dim", QString(200, QChar(u'é'))}));

    // Moves the value away from 20, so the 20 read below must come from the scene.
    model->set(model->feature(0x10), 90);
    settle();
    const QDBusMessage applied = callRoot("ApplyScene", {QStringLiteral("Dim")});
    ASSERT_EQ(errorName(applied), "ok");
    EXPECT_TRUE(applied.arguments().value(0).toStringList().isEmpty());
    EXPECT_EQ(monitorValue(0x10), 20);

    // A display of the scene that is gone is skipped and named.
    lab->unplug(1);
    manager->refresh();
    settle();
    EXPECT_EQ(callRoot("ApplyScene", {QStringLiteral("Dim")}).arguments().value(0).toStringList(),
              QStringList{"Second"});
    EXPECT_EQ(errorName(callRoot("ApplyScene", {QStringLiteral("Bright")})),
              "io.github.glowmere.Error.UnknownScene");
}

} // namespace
} // namespace glowmere::testing
