#include "display/banner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "display/text.h"
#include "env/datadir.h"
#include "env/texts.h"
#include "game/state.h"
#include "support/sdl_session.h"
#include "support/testutil.h"

namespace {

// Every ending's texts, with the longest figures a game gives, fit the
// banner in every shipped language.
TEST(EndBannerTest, ItsTextsFitInEveryLanguage) {
    VideoSession video;
    ASSERT_NE(video.screen, nullptr);
    ASSERT_EQ(openTextFont(GAME_FONT_FILE, GAME_BOLD_FONT_FILE), 1);
    ScopedChdir inData{sourcePath("data")};
    const int room = BANNER_H - 2 * BANNER_MARGIN;
    int languages = 0;
    for (const auto& entry : std::filesystem::directory_iterator("i18n")) {
        const std::string dir = entry.path().string() + "/";
        ScopedDataDir inLanguage{dir.c_str()};
        loadTexts();
        ++languages;
        for (int reason : {END_TIME_UP, END_SOLVED, END_ALL_FOUND}) {
            for (bool doubled : {false, true}) {
                for (bool carries : {false, true}) {
                    // Each standing among the best: none kept, below the
                    // ten, new best, and the ranks with texts of their own.
                    for (int rank : {NO_TABLE_RANK, 0, 1, 2, 3, 10}) {
                        int height = endBannerTextHeight(reason, MAX_ANSWERS, MAX_ANSWERS, 99999,
                                                         99999, doubled, carries, rank, 999999);
                        EXPECT_GT(height, 0) << dir;
                        EXPECT_LE(height, room)
                            << dir << " ending " << reason << (doubled ? ", doubled" : "")
                            << (carries ? ", carries" : "") << ", rank " << rank;
                    }
                }
            }
        }
    }
    EXPECT_GE(languages, 6);
    clearTexts();
    closeTextFont();
}

}  // namespace
