/*
 * Feeds the machine name reader small folders laid out like the firmware's product files and
 * compares the name it picks. The table covers the fallback from family to product, blank
 * trimming, placeholder texts and missing files.
 */
#include "platform/linux/MachineName.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace glowmere::linux_backend {
namespace {

using testing::ScratchFolder;

struct Case {
    const char* what;
    const char* family;  // null: the file is missing
    const char* product; // null: the file is missing
    std::optional<std::string> expected;
};

TEST(MachineNameTest, TakesTheFamilyElseTheProductAndSkipsPlaceholders) {
    const Case cases[] = {
        {"family first", "ThinkPad X1 Carbon Gen 9\n", "20XW0055GE\n", "ThinkPad X1 Carbon Gen 9"},
        {"no family file", nullptr, "XPS 13 9310\n", "XPS 13 9310"},
        {"empty family", "\n", "Framework Laptop\n", "Framework Laptop"},
        {"placeholder family", "To be filled by O.E.M.\n", "Aspire 5\n", "Aspire 5"},
        {"both placeholders", "Default string\n", "System Product Name\n", std::nullopt},
        {"nothing readable", nullptr, nullptr, std::nullopt},
        {"surrounding blanks", "  HP EliteBook  \n", nullptr, "HP EliteBook"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so no file of an earlier one can supply a name.
        const ScratchFolder dmi{"glowmere-dmi"};
        // Null leaves the file out altogether, which is a different case from a file holding only
        // a line break.
        if (c.family != nullptr) {
            dmi.write("product_family", c.family);
        }
        if (c.product != nullptr) {
            dmi.write("product_name", c.product);
        }
        EXPECT_EQ(MachineName::read(dmi.path()), c.expected);
    }
}

} // namespace
} // namespace glowmere::linux_backend
