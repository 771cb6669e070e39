// The six buttons painted into the background: one rectangle each, built-in
// defaults that the data directory's optional config.ini may replace.
#pragma once

#include <cstdint>

struct ButtonArea {
    int32_t x;
    int32_t y;
    int32_t w;
    int32_t h;
};

struct ButtonEntry {
    const char* key;
    ButtonArea area;
};

enum ButtonIndex {
    BUTTON_SOLVE,
    BUTTON_NEW,
    BUTTON_QUIT,
    BUTTON_SHUFFLE,
    BUTTON_ENTER,
    BUTTON_CLEAR,
    BUTTON_COUNT
};

// Six button lines take a few hundred bytes; a larger file is no
// configuration of ours.
constexpr long CONFIG_MAX_BYTES = 64L * 1024;

// Where our backgrounds paint the buttons (tools/make-art), so that the game
// without a config.ini still hits each one: the English art exactly, and the
// middle of every other language's button. Shuffle, Enter and Clear stand
// in one column right of the tile rows.
constexpr ButtonEntry DEFAULT_BUTTON_AREAS[BUTTON_COUNT] = {
    {"solve", {612, 0, 66, 30}},     {"new", {686, 0, 46, 30}},     {"quit", {742, 0, 58, 30}},
    {"shuffle", {690, 203, 72, 35}}, {"enter", {690, 254, 72, 35}}, {"clear", {690, 304, 72, 40}},
};

// The window the buttons are painted in: a line whose area holds no point
// of it is refused.
constexpr int32_t BUTTON_FIELD_W = 800;
constexpr int32_t BUTTON_FIELD_H = 600;

// Program-wide table in the order of ButtonIndex; starts as the defaults.
extern ButtonEntry buttonAreas[BUTTON_COUNT];

// Reads `path` (lines "key = x y w h", ';' comments) into buttonAreas. A
// line belongs to the key it begins with, in any case ("Enter" is enter);
// lines that begin with no key (a "[section]") are passed over silently. A
// missing file, or one that is no regular file, leaves the defaults,
// silently; one over CONFIG_MAX_BYTES leaves them and says so.
void readButtonConfig(const char* path);

// Replaces `area` with the four integers after the line's first '=' when
// a click can land inside that rectangle and the window. Returns 1 if it
// did, 0 if the line is refused (area untouched), with a trace line saying
// why: no '=', fewer than four numbers, a comma or other text where a
// number stands, a number beyond 32 bits, or an area no click can reach.
int parseButtonLine(ButtonArea* area, const char* line);

// 1 when x < px < x + w and y < py < y + h: edges are outside.
int insideArea(int x, int y, int w, int h, int px, int py);
