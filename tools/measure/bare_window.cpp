// The yardstick for start-up and rest: a bare SDL 1.2 window of the game's
// size and depth that paints one picture (two colours, so that it shows as
// painted) and waits for events until it is closed, drawing nothing more.
#include <SDL.h>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) < 0) return 1;
    SDL_Surface* screen = SDL_SetVideoMode(800, 600, 16, SDL_HWSURFACE | SDL_DOUBLEBUF);
    if (screen == nullptr) return 1;
    SDL_WM_SetCaption("bare SDL 1.2 window", "bare");
    SDL_Rect half = {0, 0, 800, 300};
    SDL_FillRect(screen, &half, SDL_MapRGB(screen->format, 40, 80, 160));
    SDL_Flip(screen);
    SDL_Event event;
    while (SDL_WaitEvent(&event) == 1 && event.type != SDL_QUIT) {}
    SDL_Quit();
    return 0;
}
