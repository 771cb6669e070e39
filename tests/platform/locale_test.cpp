/*
 * Checks how a locale name splits into language and country, and which environment variable
 * supplies the name. The parsing tests hand strings straight to parseLocaleValue; the last test
 * sets the variables through ScopedEnv and asks queryPlatformLocale.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/locale.h"
#include "support/testutil.h"

namespace {

struct LocaleCase {
    const char* value;
    const char* language;
    const char* country;
};

TEST(LocaleTest, ParsesLanguageAndCountry) {
    const LocaleCase cases[] = {
        {"fr_FR.UTF-8", "fr", "FR"},
        {"de_DE", "de", "DE"},
        {"en_GB.UTF-8@euro", "en", "GB"},
        {"it", "it", ""},
        {"sr@latin", "sr", ""},
        {"pt_BR@x.y", "pt", "BR"},
        {"C", "", ""},
        {"POSIX", "", ""},
        {"C.UTF-8", "", ""},
        {"", "", ""},
        {"_US", "", "US"},
    };
    for (const LocaleCase& c : cases) {
        PlatformLocale locale = parseLocaleValue(c.value);
        EXPECT_STREQ(locale.language, c.language) << c.value;
        EXPECT_STREQ(locale.country, c.country) << c.value;
    }
}

TEST(LocaleTest, OverlongNamesAreEmptyNotCut) {
    std::string longName(5000, 'x');
    PlatformLocale locale = parseLocaleValue((longName + "_" + longName).c_str());
    EXPECT_STREQ(locale.language, "");
    EXPECT_STREQ(locale.country, "");
}

TEST(LocaleTest, FirstSetAndNonEmptyVariableWins) {
    // Set but empty, so the query has to pass over it to LC_MESSAGES.
    ScopedEnv all("LC_ALL", "");
    ScopedEnv messages("LC_MESSAGES", "it_IT.UTF-8");
    ScopedEnv lang("LANG", "de_DE.UTF-8");
    EXPECT_STREQ(queryPlatformLocale().language, "it");
    {
        // The block ends this guard early: LC_ALL goes back to empty, which the checks below rely
        // on.
        ScopedEnv allSet("LC_ALL", "fr_CA");
        PlatformLocale locale = queryPlatformLocale();
        EXPECT_STREQ(locale.language, "fr");
        EXPECT_STREQ(locale.country, "CA");
    }
    ScopedEnv noMessages("LC_MESSAGES", nullptr);
    EXPECT_STREQ(queryPlatformLocale().language, "de");
    ScopedEnv noLang("LANG", nullptr);
    EXPECT_STREQ(queryPlatformLocale().language, "");
}

}  // namespace
