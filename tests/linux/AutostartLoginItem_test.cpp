/*
 * Checks how a Linux desktop entry is written and read, and how a login item built on it turns
 * itself on and off. The first tests feed tables of texts and variables to functions that touch no
 * entry on disk. The fixture tests then register and unregister an item below a scratch folder and
 * compare the file, the enabled state and the returned failure text, where an absent text means
 * success.
 */
#include "platform/linux/session/AutostartLoginItem.h"
#include "platform/linux/session/DesktopEntry.h"
#include "platform/seam/AppIdentity.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace glowmere::linux_backend {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using testing::ScratchFolder;
using ::testing::StartsWith;

// The link leads to the absolute path of the running test binary, which is what registering has to
// put into the Exec line.
std::string ownExecutable() {
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

TEST(DesktopEntry, ExecArgumentsAreQuotedOnlyWhenTheyNeedIt) {
    // Traced for /a\b: quoting makes the one backslash two, and the file's escape makes them four.
    // A percent sign is doubled without any quotes, since a single one starts a field code in an
    // Exec line. An empty argument still needs its pair of quotes, or it would vanish from the
    // command.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"/usr/bin/glowmere", "/usr/bin/glowmere"},
        {"/opt/My Apps/glowmere", R"("/opt/My Apps/glowmere")"},
        // Inside quotes `"`, `$`, `` ` `` and `\` take a backslash; the file's
        // own escape then doubles every backslash.
        {R"(/a"b$c`d)", R"("/a\\"b\\$c\\`d")"},
        {R"(/a\b)", R"("/a\\\\b")"},
        {"/100%/glowmere", "/100%%/glowmere"},
        {"/odd\npath", R"("/odd\npath")"},
        {"", R"("")"},
    };
    for (const auto& [argument, written] : cases) {
        SCOPED_TRACE(argument);
        EXPECT_EQ(DesktopEntry::execArgument(argument), written);
    }
}

TEST(DesktopEntry, HiddenOrDisabledEntriesDoNotStart) {
    // An entry starts unless its main group says otherwise, so a missing key counts as a yes.
    // Spaces around the equals sign and a carriage return at the line's end must not hide a value.
    const std::vector<std::pair<std::string, bool>> cases{
        {"[Desktop Entry]\nType=Application\nExec=glowmere\n", true},
        {"[Desktop Entry]\nHidden=true\n", false},
        {"[Desktop Entry]\nHidden = true\r\n", false},
        {"[Desktop Entry]\nHidden=false\n", true},
        {"[Desktop Entry]\nX-GNOME-Autostart-enabled=false\n", false},
        {"[Desktop Entry]\nX-GNOME-Autostart-enabled=true\n", true},
        // Keys of other groups and comments do not count.
        {"[Desktop Entry]\nExec=glowmere\n[Desktop Action Quit]\nHidden=true\n", true},
        {"[Desktop Entry]\n# Hidden=true\n", true},
    };
    for (const auto& [content, starts] : cases) {
        SCOPED_TRACE(content);
        EXPECT_EQ(DesktopEntry::startsAtLogin(content), starts);
    }
}

TEST(AutostartLoginItem, TheConfigHomeFollowsTheXdgRules) {
    using Variables = std::map<std::string, std::string>;
    // An absolute XDG_CONFIG_HOME wins. An empty or relative one counts as unset and gives way to
    // .config below HOME, which has to be absolute as well; otherwise there is no config home.
    const std::vector<std::pair<Variables, std::optional<std::string>>> cases{
        {{{"XDG_CONFIG_HOME", "/x/config"}, {"HOME", "/home/u"}}, "/x/config"},
        {{{"XDG_CONFIG_HOME", ""}, {"HOME", "/home/u"}}, "/home/u/.config"},
        {{{"XDG_CONFIG_HOME", "relative"}, {"HOME", "/home/u"}}, "/home/u/.config"},
        {{{"HOME", "/home/u"}}, "/home/u/.config"},
        {{{"HOME", "relative"}}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& [variables, expected] : cases) {
        // The pointer handed out points into the table of cases, which outlives both calls below.
        const auto environment = [&variables = variables](const char* name) -> const char* {
            const auto found = variables.find(name);
            return found == variables.end() ? nullptr : found->second.c_str();
        };
        const auto home = AutostartLoginItem::configHome(environment);
        EXPECT_EQ(home ? std::optional(home->string()) : std::nullopt, expected);
        // Without a config home there is no item at all, rather than one with a made-up path.
        EXPECT_EQ(AutostartLoginItem::fromEnvironment(environment) != nullptr,
                  expected.has_value());
    }
}

class AutostartLoginItemTest : public ::testing::Test {
protected:
    // Declared before the item, whose path is built from it. The item's own config folder does not
    // exist yet, so registering has to create it.
    ScratchFolder config{"glowmere-autostart"};
    AutostartLoginItem item{config.path() / "config"};
};

TEST_F(AutostartLoginItemTest, RegisteringWritesAnEntryForTheRunningProgram) {
    EXPECT_EQ(item.entryPath(), config.path() / "config" / "autostart" /
                                    (std::string(applicationIdentifier) + ".desktop"));
    EXPECT_FALSE(item.isEnabled());

    EXPECT_EQ(item.registerItem(), std::nullopt);
    EXPECT_TRUE(item.isEnabled());
    // The whole text is compared, so a changed order of keys fails here too.
    EXPECT_EQ(testing::readFile(item.entryPath()),
              "[Desktop Entry]\nType=Application\nName=Glowmere\nExec=" +
                  DesktopEntry::execArgument(ownExecutable()) +
                  "\nTerminal=false\nX-GNOME-Autostart-enabled=true\n");

    EXPECT_EQ(item.unregisterItem(), std::nullopt);
    EXPECT_FALSE(item.isEnabled());
    EXPECT_FALSE(std::filesystem::exists(item.entryPath()));
    // Nothing left to remove is no failure.
    EXPECT_EQ(item.unregisterItem(), std::nullopt);
}

TEST_F(AutostartLoginItemTest, RegisteringReplacesAnEntryTheUserHid) {
    // Written to the very path the item uses: its home is the config folder inside the scratch
    // folder.
    config.write("config/autostart/" + std::string(applicationIdentifier) + ".desktop",
                 "[Desktop Entry]\nType=Application\nExec=old\nHidden=true\n");
    EXPECT_FALSE(item.isEnabled());
    EXPECT_EQ(item.registerItem(), std::nullopt);
    EXPECT_TRUE(item.isEnabled());
    EXPECT_THAT(testing::readFile(item.entryPath()), Not(HasSubstr("Hidden")));
}

TEST_F(AutostartLoginItemTest, FailuresComeBackAsReadableTexts) {
    // A file where the config folder should be stops every user, root too.
    config.write("config", "not a folder");
    const auto failure = item.registerItem();
    ASSERT_TRUE(failure);
    EXPECT_THAT(*failure,
                StartsWith("Couldn't create " + item.entryPath().parent_path().string() + ": "));
    EXPECT_FALSE(item.isEnabled());

    // An entry that turned into a folder cannot be removed.
    ScratchFolder other{"glowmere-autostart"};
    AutostartLoginItem blocked(other.path());
    // A file below the entry's name makes that name a folder with something in it, which a plain
    // remove refuses. Such a folder does not count as an enabled entry either.
    other.write("autostart/" + blocked.entryPath().filename().string() + "/inside", "x");
    EXPECT_FALSE(blocked.isEnabled());
    const auto removal = blocked.unregisterItem();
    ASSERT_TRUE(removal);
    EXPECT_THAT(*removal, StartsWith("Couldn't remove " + blocked.entryPath().string() + ": "));
}

TEST_F(AutostartLoginItemTest, AnUnwritableFolderNamesTheEntryAndTheReason) {
    // Permission bits do not hold root back, so the write would succeed and the expected text
    // would not come.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only folders";
    }
    // Made beforehand, so that creating the folder passes and the failure comes from writing the
    // entry.
    const auto folder = item.entryPath().parent_path();
    std::filesystem::create_directories(folder);
    ::chmod(folder.c_str(), 0500);
    EXPECT_EQ(item.registerItem(),
              "Couldn't write " + item.entryPath().string() + ": Permission denied");
    ::chmod(folder.c_str(), 0700);
}

} // namespace
} // namespace glowmere::linux_backend
