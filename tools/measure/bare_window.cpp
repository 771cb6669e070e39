// The yardstick for start-up and rest: a bare SDL 1.2 window of the game's
// size and depth that waits for events until it is closed, drawing nothing.
#include <SDL.h>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) < 0) return 1;
    SDL_Surface* screen = SDL_SetVideoMode(800, 600, 16, SDL_HWSURFACE | SDL_DOUBLEBUF);
    if (screen == nullptr) return 1;
    SDL_WM_SetCaption("bare SDL 1.2 window", "bare");
    SDL_Flip(screen);
    SDL_Event event;
    while (SDL_WaitEvent(&event) == 1 && event.type != SDL_QUIT) {}
    SDL_Quit();
    return 0;
}
