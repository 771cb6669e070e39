/*
 * Resets the button table with one raw copy and halves areas in integers: a width of 5 gives x +
 * 2.
 */
#include "support/buttons.h"

#include <cstring>

void resetButtonAreas() { memcpy(buttonAreas, DEFAULT_BUTTON_AREAS, sizeof buttonAreas); }

ScreenPoint areaCentre(const ButtonArea& area) {
    return {area.x + area.w / 2, area.y + area.h / 2};
}
