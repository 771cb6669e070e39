/*
 * Builds SDL input events by hand: each starts zeroed, so whatever a function does not set reads
 * as 0, and the type and the fields given by its arguments are then filled in.
 */
#include "support/events.h"

SDL_Event keyRelease(int sym) {
    SDL_Event event{};
    event.type = SDL_KEYUP;
    event.key.keysym.sym = static_cast<SDLKey>(sym);
    return event;
}

SDL_Event keyPress(int sym, SDLMod mod, Uint16 unicode) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = static_cast<SDLKey>(sym);
    event.key.keysym.mod = mod;
    event.key.keysym.unicode = unicode;
    return event;
}

std::vector<SDL_Event> typedKeys(const char* keys) {
    std::vector<SDL_Event> events;
    for (const char* key = keys; *key != '\0'; ++key) {
        // "a\n" gives two releases, 'a' by its character code and then SDLK_RETURN.
        events.push_back(keyRelease(*key == '\n' ? int{SDLK_RETURN} : *key));
    }
    return events;
}

SDL_Event mousePress(int x, int y, Uint8 button) {
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = button;
    event.button.x = static_cast<Uint16>(x);
    event.button.y = static_cast<Uint16>(y);
    return event;
}
