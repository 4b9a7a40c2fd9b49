/*
 * Scans the udev rule folders in order of precedence and records the names of files that open I2C
 * devices to users. read() picks the files and classify() judges the text of each, adding the name
 * to the seat list, the group list or both.
 */
#include "platform/linux/diagnosis/UdevRules.h"

#include "platform/linux/SysfsFiles.h"

#include <set>
#include <string>

namespace glowmere::linux_backend::UdevRules {

namespace {

// Rule files are small; a larger one is not read past this.
constexpr std::size_t ruleFileLimit = 256 * 1024;

bool concernsI2CDev(const std::string& line) {
    return line.find("i2c-dev") != std::string::npos ||
           line.find("KERNEL==\"i2c-") != std::string::npos;
}

// Evidence counts only when it stands on the same line as the I2C match, but it is gathered over
// the whole file, so a name enters each list at most once.
void classify(const std::string& name, const std::string& text, UdevFacts& facts) {
    bool seat = false;
    bool group = false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            // The last line may lack a newline.
            end = text.size();
        }
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#' || !concernsI2CDev(line)) {
            continue;
        }
        seat = seat || line.find("uaccess") != std::string::npos;
        group = group || line.find("GROUP=\"i2c\"") != std::string::npos;
    }
    if (seat) {
        facts.seatRules.push_back(name);
    }
    if (group) {
        facts.groupRules.push_back(name);
    }
}

} // namespace

UdevFacts read(const std::filesystem::path& root) {
    UdevFacts facts;
    std::set<std::string> seen;
    for (const char* folder :
         {"etc/udev/rules.d", "run/udev/rules.d", "usr/lib/udev/rules.d", "lib/udev/rules.d"}) {
        const auto place = root / folder;
        for (const std::string& name : Sysfs::list(place).value_or(std::vector<std::string>{})) {
            // The name is noted before the file is read, so a file in etc/udev/rules.d hides its
            // namesake in usr/lib/udev/rules.d even if it has no I2C rule.
            if (!name.ends_with(".rules") || !seen.insert(name).second) {
                continue;
            }
            if (const auto bytes = Sysfs::readFile(place / name, ruleFileLimit)) {
                classify(name, std::string(bytes->begin(), bytes->end()), facts);
            }
        }
    }
    return facts;
}

} // namespace glowmere::linux_backend::UdevRules
