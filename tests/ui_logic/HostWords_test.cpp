#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace glowmere::ui::logic {
namespace {

// Every text of the translation template, unescaped enough to read.
std::vector<std::string> templateTexts() {
    std::ifstream file(GLOWMERE_TRANSLATION_TEMPLATE);
    std::stringstream content;
    content << file.rdbuf();
    const std::string text = content.str();
    static const std::regex source("<source>([\\s\\S]*?)</source>");
    std::vector<std::string> texts;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), source);
         it != std::sregex_iterator(); ++it) {
        texts.push_back(std::regex_replace((*it)[1].str(), std::regex("&apos;"), "'"));
    }
    return texts;
}

// The program runs on Linux: no text it shows names another system.
TEST(HostWordsTest, NoUserVisibleTextNamesAnotherSystem) {
    const auto texts = templateTexts();
    ASSERT_GT(texts.size(), 100U) << "could not read " << GLOWMERE_TRANSLATION_TEMPLATE;
    static const std::regex foreign("\\b(Mac|Macs|macOS|MacBook|AppKit)\\b|Mac's");
    for (const std::string& text : texts) {
        EXPECT_FALSE(std::regex_search(text, foreign)) << text;
    }
}

} // namespace
} // namespace glowmere::ui::logic
