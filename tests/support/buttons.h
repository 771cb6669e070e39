// The program-wide button table in tests: put back to the built-in areas,
// and the point a player would click.
#pragma once

#include "env/buttons.h"

// Every entry back to DEFAULT_BUTTON_AREAS, whatever a test or a
// config.ini put there.
void resetButtonAreas();

struct ScreenPoint {
    int x;
    int y;
};

// The middle of an area: inside it for any area the game draws.
ScreenPoint areaCentre(const ButtonArea& area);
