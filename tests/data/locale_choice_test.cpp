// The shipped data tree as the game chooses from it at start-up: the locale
// names a player's desktop sets reach the language directory we ship for
// them, with the country and the encoding cut off.
#include <gtest/gtest.h>

#include <string>

#include "env/datadir.h"
#include "support/testutil.h"

namespace {

TEST(LocaleChoice, DesktopLocalesReachTheShippedLanguage) {
    const struct {
        const char* lang;
        const char* directory;
    } cases[] = {
        {"fr_FR.UTF-8", "i18n/fr"},      {"fr_CA.UTF-8", "i18n/fr"},
        {"fr_BE.UTF-8@euro", "i18n/fr"}, {"es_ES.UTF-8", "i18n/es"},
        {"es_MX.UTF-8", "i18n/es"},      {"es_AR", "i18n/es"},
        {"de_DE.UTF-8", "i18n/de"},      {"de_AT.UTF-8", "i18n/de"},
        {"it_IT.UTF-8", "i18n/it"},      {"en_GB.UTF-8", "i18n/en_GB"},
        {"en_US.UTF-8", "i18n/en_US"},
    };
    ScopedChdir inData(WT_SOURCE_DIR "/data");
    ScopedEnv lcAll("LC_ALL", nullptr);
    ScopedEnv lcMessages("LC_MESSAGES", nullptr);
    ScopedDataDir keep;
    for (const auto& c : cases) {
        ScopedEnv lang("LANG", c.lang);
        char argv0[] = "wordtanglery";
        char* argv[] = {argv0, nullptr};
        capturedStderr([&] { chooseDataDir(1, argv); });
        EXPECT_EQ(std::string(dataDir), c.directory) << c.lang;
    }
}

}  // namespace
