/*
 * Builds the end-of-game banner as an overlay and dims the guess buttons directly on the screen
 * surface. Showing it reads the finished game's figures from gameState and the optional score
 * table, turns them into a title and up to four wrapped lines, and hands the painted face to the
 * overlay code. One layout routine serves both painting and measuring, so the height reported for
 * a set of figures comes from the same steps that draw them. The dimming and the overlay are
 * separate: hiding the banner removes only the overlay.
 */
#include "display/banner.h"

#include <cstdio>

#include "display/overlay.h"
#include "display/rect.h"
#include "display/screen.h"
#include "display/text.h"
#include "display/windowupdate.h"
#include "env/buttons.h"
#include "env/texts.h"
#include "game/state.h"

namespace {

constexpr int NUMBER_SIZE = 16;
// On SDL's scale of 0 to 255, 150 leaves about 41% of the button's own colour showing.
constexpr Uint8 OFF_BUTTON_ALPHA = 150;  // how much of the backdrop's colour dims a button
constexpr ButtonIndex GUESS_BUTTONS[] = {BUTTON_SHUFFLE, BUTTON_ENTER, BUTTON_CLEAR};

TextKey titleOf(int reason) {
    switch (reason) {
        case END_ALL_FOUND: return TEXT_END_ALL_FOUND;
        case END_TIME_UP: return TEXT_END_TIME_UP;
        // Any other reason gets the solved title, so the banner is never without one.
        default: return TEXT_END_SOLVED;
    }
}

// "New best!" or the game's rank among the best, then the best so far;
// empty when no table was kept.
void formatStanding(char* out, size_t size, int rank, long long best) {
    out[0] = '\0';
    // The empty string set above is what makes layOut skip this line.
    if (rank == NO_TABLE_RANK) return;
    char rankNumber[NUMBER_SIZE];
    snprintf(rankNumber, NUMBER_SIZE, "%d", rank);
    const char* const rankArgs[] = {rankNumber};
    char standing[TEXT_SIZE] = "";
    // Rank 0, a game below the best ones, leaves `standing` empty, so only the best so far is
    // shown, with no leading space.
    if (rank >= 1) {
        const TextKey key = rank == 1   ? TEXT_END_NEW_BEST
                            : rank == 2 ? TEXT_END_RANK_2
                            : rank == 3 ? TEXT_END_RANK_3
                                        : TEXT_END_RANK;
        formatGameText(standing, sizeof standing, key, rankArgs, 1);
    }
    char bestNumber[NUMBER_SIZE];
    snprintf(bestNumber, NUMBER_SIZE, "%lld", best);
    const char* const bestArgs[] = {bestNumber};
    char bestSoFar[TEXT_SIZE];
    formatGameText(bestSoFar, sizeof bestSoFar, TEXT_END_BEST_SO_FAR, bestArgs, 1);
    // Two texts together may outgrow one text's buffer: the line is then
    // cut short, as a text too long for its buffer always is.
    const int written =
        snprintf(out, size, "%s%s%s", standing, standing[0] != '\0' ? " " : "", bestSoFar);
    if (written < 0) out[0] = '\0';
}

// Lays the banner's lines out from the top of `face` (null: only measures);
// returns the height they take.
int layOut(SDL_Surface* face, int reason, int found, int answers, int points, int carried,
           bool doubled, bool carries, int rank, long long best) {
    char numbers[3][NUMBER_SIZE];
    snprintf(numbers[0], NUMBER_SIZE, "%d", found);
    snprintf(numbers[1], NUMBER_SIZE, "%d", answers);
    const char* const foundOf[] = {numbers[0], numbers[1]};
    snprintf(numbers[2], NUMBER_SIZE, "%d", points);
    const char* const pointArgs[] = {numbers[2]};
    char carriedNumber[NUMBER_SIZE];
    snprintf(carriedNumber, NUMBER_SIZE, "%d", carried);
    const char* const carryArgs[] = {carriedNumber};

    char lines[4][TEXT_SIZE];
    formatGameText(lines[0], TEXT_SIZE, TEXT_END_FOUND, foundOf, 2);
    formatGameText(lines[1], TEXT_SIZE, doubled ? TEXT_END_POINTS_DOUBLED : TEXT_END_POINTS,
                   pointArgs, 1);
    formatGameText(lines[2], TEXT_SIZE, carries ? TEXT_END_CARRIES : TEXT_END_NO_CARRY, carryArgs,
                   1);
    formatStanding(lines[3], TEXT_SIZE, rank, best);

    const bool draw = face != nullptr;
    // 574 less a margin of 7 on each side leaves 560 pixels for text.
    const int width = BANNER_W - 2 * BANNER_MARGIN;
    // Counts text height only; the top margin is added where each line is drawn. The result
    // therefore compares with 150 - 14 = 136, not with the full banner height.
    int y = 0;
    const char* title = gameText(titleOf(reason));
    y += drawWrappedText(face, title, TEXT_TITLE, BANNER_MARGIN, BANNER_MARGIN + y, width,
                         TEXT_ACCENT_COLOUR, draw);
    for (const char* line : lines) {
        // An empty line takes no height, so a missing standing leaves no gap.
        if (line[0] == '\0') continue;
        y += drawWrappedText(face, line, TEXT_BODY, BANNER_MARGIN, BANNER_MARGIN + y, width,
                             TEXT_COLOUR, draw);
    }
    return y;
}

// Shuffle, Enter and Clear under a veil of the backdrop's colour: painted
// into the background, which the next game paints afresh.
void dimGuessButtons(SDL_Surface* screen) {
    for (ButtonIndex button : GUESS_BUTTONS) {
        const ButtonArea& area = buttonAreas[button].area;
        // A button without a usable area, or one larger than the screen, is left undimmed.
        if (area.w <= 0 || area.h <= 0 || area.w > SCREEN_W || area.h > SCREEN_H) continue;
        SDL_Surface* veil = SDL_CreateRGBSurface(SDL_SWSURFACE, area.w, area.h, SCREEN_BPP, 0xF800,
                                                 0x07E0, 0x001F, 0);
        if (veil == nullptr) continue;
        SDL_FillRect(
            veil, nullptr,
            SDL_MapRGB(veil->format, BACKDROP_COLOUR.r, BACKDROP_COLOUR.g, BACKDROP_COLOUR.b));
        // The veil has no alpha mask, so this one value applies to the whole surface.
        SDL_SetAlpha(veil, SDL_SRCALPHA, OFF_BUTTON_ALPHA);
        SDL_Rect at = makeRect(area.x, area.y, area.w, area.h);
        SDL_UpperBlit(veil, nullptr, screen, &at);
        SDL_FreeSurface(veil);
        // Uses `area` rather than `at`, because SDL overwrites the destination rectangle with the
        // clipped one during the blit.
        markAreaChanged(area.x, area.y, area.w, area.h);
    }
}

}  // namespace

int endBannerTextHeight(int reason, int found, int answers, int points, int carried, bool doubled,
                        bool carries, int rank, long long best) {
    return layOut(nullptr, reason, found, answers, points, carried, doubled, carries, rank, best);
}

void showEndBanner(SDL_Surface* screen, const ScoreOutcome* table) {
    // Comes before the text check, so the buttons dim even when no banner can be drawn. Each call
    // blends another veil over the last, so call it once per game end.
    dimGuessButtons(screen);
    if (textAvailable() == 0) return;
    SDL_Surface* face = makeBackdrop(BANNER_W, BANNER_H);
    if (face == nullptr) return;
    const bool doubled = gameState.allFound != 0;
    // A found-every-word game counts its points twice.
    const int points = doubled ? 2 * gameState.gameScore : gameState.gameScore;
    // Without a kept table the rank is NO_TABLE_RANK, and formatStanding then ignores the best
    // points passed beside it.
    layOut(face, gameState.endReason, gameState.foundCount, gameState.answerCount, points,
           gameState.runningScore, doubled, gameState.fullWordFound != 0,
           table != nullptr && table->kept ? table->rank : NO_TABLE_RANK,
           table != nullptr ? static_cast<long long>(table->bestPoints) : 0);
    showOverlay(OVERLAY_BANNER, face, BANNER_X, BANNER_Y);
}

void hideEndBanner() { hideOverlay(OVERLAY_BANNER); }
