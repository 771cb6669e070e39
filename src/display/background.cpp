#include "display/background.h"

#include "display/colourkey.h"
#include "display/glyphs.h"
#include "display/rect.h"
#include "display/windowupdate.h"
#include "platform/report.h"

namespace {

constexpr int GRID_LEFT = 70;
constexpr int GRID_TOP = 380;
constexpr int ANSWERS_PER_COLUMN = 11;
constexpr int ROW_PITCH = 19;
constexpr int BOX_SIZE = 16;
constexpr int BOX_PITCH = 18;
constexpr int COLUMN_GAP = 9;
constexpr int GLYPH_OFFSET_X = 3;
constexpr int GLYPH_OFFSET_Y = 1;

// One letter box: black shows along its top and left edges only.
void drawBox(SDL_Surface* screen, int x, int y, Uint32 fill) {
    // Each fill gets its own rectangle: SDL narrows it in place where the
    // box is clipped at the screen's edge.
    SDL_Rect border = makeRect(x, y, BOX_SIZE, BOX_SIZE);
    SDL_FillRect(screen, &border, 0);
    SDL_Rect inside = makeRect(x + 1, y + 1, BOX_SIZE - 1, BOX_SIZE - 1);
    SDL_FillRect(screen, &inside, fill);
}

// Where the grid puts the next answer's first box: the one walk of the
// layout, shared by the drawing and by the fit test.
struct GridCursor {
    int columnLeft;
    int boxY;
    int inColumn;  // answers already in the current column
    int widest;    // greatest letter count so far
};

GridCursor gridStart() { return GridCursor{GRID_LEFT, GRID_TOP, 0, 0}; }

void gridAdvance(GridCursor* cursor, int letters) {
    ++cursor->inColumn;
    // never reset: later columns keep the widest answer's room
    if (letters > cursor->widest) cursor->widest = letters;
    if (cursor->inColumn == ANSWERS_PER_COLUMN) {
        cursor->inColumn = 0;
        cursor->boxY = GRID_TOP;
        cursor->columnLeft += cursor->widest * BOX_PITCH + COLUMN_GAP;
    } else {
        cursor->boxY += ROW_PITCH;
    }
}

// A palette image keys the entry nearest magenta, which may be a label's
// colour when the palette has no exact magenta: such an image is keyed in
// full colour, where only magenta itself matches.
SDL_Surface* inFullColour(SDL_Surface* image) {
    if (image->format->palette == nullptr) return image;
    SDL_Surface* full = SDL_CreateRGBSurface(SDL_SWSURFACE, image->w, image->h, 32, 0xFF0000,
                                             0x00FF00, 0x0000FF, 0);
    if (full != nullptr) SDL_UpperBlit(image, nullptr, full, nullptr);
    SDL_FreeSurface(image);
    return full;
}

// One answer's boxes at the cursor, with its letters once it is revealed.
void drawAnswer(SDL_Surface* screen, const GridCursor& cursor, const AnswerEntry* answer,
                Uint32 fill) {
    for (int i = 0; i < answer->letters; ++i) {
        int boxX = cursor.columnLeft + BOX_PITCH * i;
        drawBox(screen, boxX, cursor.boxY, fill);
        if (answer->revealed) {
            blitGlyph(smallLetterBank, letterCell(answer->text[i]), SMALL_LETTER_CELL_W,
                      SMALL_LETTER_CELL_H, screen, boxX + GLYPH_OFFSET_X,
                      cursor.boxY + GLYPH_OFFSET_Y, true);
        }
    }
}

// Found answers are white and those not yet found pale blue. An answer shown
// without the player (only once the game is over) is a darker blue, so what
// was missed stands apart from what was found (over 3:1) and its dark
// letters still read on it (over 4.5:1).
Uint32 boxFill(SDL_Surface* screen, const AnswerEntry* answer) {
    const BoxColour& colour = answer->byPlayer   ? FOUND_FILL
                              : answer->revealed ? MISSED_FILL
                                                 : HIDDEN_FILL;
    return SDL_MapRGB(screen->format, colour.r, colour.g, colour.b);
}

}  // namespace

void drawBackground(const char* path, SDL_Surface* screen, int x, int y) {
    // An image of any other size is refused before SDL allocates for it.
    SDL_Surface* image = loadSizedBmp(path, SCREEN_W, SCREEN_H);
    if (image != nullptr) image = inFullColour(image);
    markScreenChanged();
    if (image == nullptr) {
        reportError("Couldn't load %s: %s\n", path, SDL_GetError());
        // Clear what the image would have covered: the last game's picture
        // and answers must not show through the new grid.
        SDL_Rect area = makeRect(x, y, SCREEN_W, SCREEN_H);
        SDL_FillRect(screen, &area, 0);
        return;
    }
    setMagentaKey(image);
    SDL_Rect at = makeRect(x, y, 0, 0);
    SDL_UpperBlit(image, nullptr, screen, &at);
    SDL_FreeSurface(image);
}

int answerGridRight(const AnswerEntry* answers) {
    int right = GRID_LEFT;
    GridCursor cursor = gridStart();
    for (const AnswerEntry* answer = answers; answer != nullptr; answer = answer->next) {
        if (answer->letters > 0) {
            int lastBoxRight = cursor.columnLeft + BOX_PITCH * (answer->letters - 1) + BOX_SIZE;
            if (lastBoxRight > right) right = lastBoxRight;
        }
        gridAdvance(&cursor, answer->letters);
    }
    return right;
}

void drawAnswerGrid(const AnswerEntry* answers, SDL_Surface* screen) {
    markScreenChanged();
    GridCursor cursor = gridStart();
    for (const AnswerEntry* answer = answers; answer != nullptr; answer = answer->next) {
        drawAnswer(screen, cursor, answer, boxFill(screen, answer));
        gridAdvance(&cursor, answer->letters);
    }
}

int drawAnswerHighlighted(const AnswerEntry* answers, int index, SDL_Surface* screen,
                          int highlighted) {
    GridCursor cursor = gridStart();
    const AnswerEntry* answer = answers;
    for (int i = 0; answer != nullptr && i < index; ++i, answer = answer->next)
        gridAdvance(&cursor, answer->letters);
    if (answer == nullptr || index < 0) return 0;
    Uint32 fill = highlighted ? SDL_MapRGB(screen->format, HIGHLIGHT_FILL.r, HIGHLIGHT_FILL.g,
                                           HIGHLIGHT_FILL.b)
                              : boxFill(screen, answer);
    drawAnswer(screen, cursor, answer, fill);
    markAreaChanged(cursor.columnLeft, cursor.boxY, BOX_PITCH * answer->letters, BOX_SIZE);
    return 1;
}

int answerGridFits(const AnswerEntry* answers) {
    return answerGridRight(answers) <= SCREEN_W ? 1 : 0;
}
