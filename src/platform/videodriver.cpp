/*
 * Matches driver names exactly, case included; a non-empty SDL_VIDEODRIVER settles videoUnseen
 * before the driver's name is looked at.
 */
#include "platform/videodriver.h"

#include <cstdlib>
#include <cstring>

int headlessVideoDriver(const char* name) {
    return name != nullptr && (strcmp(name, "offscreen") == 0 || strcmp(name, "dummy") == 0);
}

int videoUnseen(const char* driverName) {
    const char* chosen = getenv("SDL_VIDEODRIVER");
    if (chosen != nullptr && chosen[0] != '\0') return 0;
    return headlessVideoDriver(driverName);
}
