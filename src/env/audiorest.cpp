#include "env/audiorest.h"

#include <SDL_mixer.h>

#include <cstdlib>

namespace {

struct AudioRest {
    bool resting = false;
    bool wokenAtExit = false;  // the exit handler is registered
};

AudioRest audioRest;

// Closing the device waits for its mixing thread, which a held lock would
// keep parked for ever: whatever way the game ends, the device is woken
// first. Registered after SDL's own exit handler, so it runs before it.
void wakeAudioAtExit() { wakeAudio(); }

}  // namespace

void restAudioWhenSilent() {
    if (audioRest.resting || Mix_Playing(-1) != 0) return;
    if (!audioRest.wokenAtExit) {
        audioRest.wokenAtExit = true;
        atexit(wakeAudioAtExit);
    }
    SDL_PauseAudio(1);
    SDL_LockAudio();
    audioRest.resting = true;
}

void wakeAudio() {
    if (!audioRest.resting) return;
    audioRest.resting = false;
    SDL_PauseAudio(0);
    SDL_UnlockAudio();
}

int audioResting() { return audioRest.resting ? 1 : 0; }
