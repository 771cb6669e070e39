// What the package tells a player about its languages, in the Debian
// package's description, the AppStream metainfo and the manual page, names
// every language shipped under data/i18n and no other: a language added or
// taken away without its texts updated fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "support/testutil.h"

namespace {

namespace fs = std::filesystem;

using Names = std::set<std::string>;

// The word each description names a language by ("British and American
// English, German, ..."). A new language directory goes here, and into each
// text, with its name.
const struct {
    const char* directory;
    const char* word;
} LANGUAGE_WORDS[] = {
    {"en_GB", "British"}, {"en_US", "American"}, {"de", "German"},
    {"it", "Italian"},    {"fr", "French"},      {"es", "Spanish"},
};

Names shippedLanguages() {
    Names languages;
    for (const auto& entry : fs::directory_iterator(sourcePath("data/i18n"))) {
        if (fs::is_regular_file(entry.path() / "wordlist.txt"))
            languages.insert(entry.path().filename().string());
    }
    return languages;
}

// Every first group of `pattern` in `text`.
Names matches(const std::string& text, const std::string& pattern) {
    Names found;
    const std::regex expression(pattern);
    for (std::sregex_iterator at(text.begin(), text.end(), expression), end; at != end; ++at)
        found.insert((*at)[1].str());
    return found;
}

// The sentence that lists the word lists, on one line.
std::string languageSentence(const std::string& text) {
    std::smatch found;
    if (!std::regex_search(text, found, std::regex(R"(Word lists are included for ([^.]*)\.)")))
        return "";
    return std::regex_replace(found[1].str(), std::regex(R"(\s+)"), " ");
}

TEST(PackageTexts, NameEveryShippedLanguageAndNoOther) {
    Names tabled;
    for (const auto& language : LANGUAGE_WORDS) tabled.insert(language.directory);
    ASSERT_EQ(shippedLanguages(), tabled)
        << "a language under data/i18n was added or removed: update LANGUAGE_WORDS and name it "
           "(or no longer) in the package description (packaging/install.cmake), the metainfo "
           "and the manual page";

    const std::string install = readFile(sourcePath("packaging/install.cmake"));
    std::smatch package;
    ASSERT_TRUE(std::regex_search(install, package,
                                  std::regex(R"re(set\(CPACK_PACKAGE_DESCRIPTION "([^"]*)"\))re")));
    const std::string metainfo = readFile(sourcePath("packaging/wordtanglery.metainfo.xml"));
    const struct {
        const char* what;
        std::string sentence;
    } descriptions[] = {
        {"the package description", languageSentence(package[1].str())},
        {"the metainfo's description", languageSentence(metainfo)},
    };
    for (const auto& description : descriptions) {
        ASSERT_NE(description.sentence, "") << description.what << " names no word lists";
        // With every shipped language's word taken out, only the words that
        // join them are left.
        std::string rest = description.sentence;
        for (const auto& language : LANGUAGE_WORDS) {
            const std::regex word(std::string(R"(\b)") + language.word + R"(\b)");
            EXPECT_TRUE(std::regex_search(rest, word))
                << description.what << " does not name " << language.word << ": "
                << description.sentence;
            rest = std::regex_replace(rest, word, "");
        }
        EXPECT_EQ(std::regex_replace(rest, std::regex(R"(\bEnglish\b|\band\b|\bor\b|[ ,])"), ""),
                  "")
            << description.what
            << " names a language that is not shipped: " << description.sentence;
    }

    EXPECT_EQ(matches(metainfo, "<lang>([^<]*)</lang>"), tabled) << "the metainfo's <languages>";
    // The manual page lists them as `.BR en_GB " (British English), " ...`.
    EXPECT_EQ(matches(readFile(sourcePath("packaging/wordtanglery.6.in")), R"(([A-Za-z_]+) " \()"),
              tabled)
        << "the manual page's languages";
}

}  // namespace
