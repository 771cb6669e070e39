// SDL for tests, with the dummy drivers CTest sets: an audio session with
// the game's nine effects loaded from generated WAV files, and a video
// session with the game's 800 x 600 16-bit screen.
#pragma once

#include <SDL.h>

#include <string>

#include "support/testutil.h"

// Writes a mono 16-bit 22,050 Hz PCM WAV of `frames` samples of a quiet tone.
void writeTestWav(const std::string& path, int frames);

// Opens the audio device; closes it and quits SDL's audio at the end.
struct AudioSession {
    bool open = false;
    AudioSession();
    ~AudioSession();
    AudioSession(const AudioSession&) = delete;
    AudioSession& operator=(const AudioSession&) = delete;
};

// audio/ with all nine effects (one second each, so they are still playing
// when a test looks), loaded into soundList, freed at the end.
struct FixtureSounds {
    TempDir dir;
    FixtureSounds();
    ~FixtureSounds();
    FixtureSounds(const FixtureSounds&) = delete;
    FixtureSounds& operator=(const FixtureSounds&) = delete;
};

// Stops every channel, so the next check sees only what is played after it.
void stopAllSounds();

// The key of the effect playing on a channel, or "" when none is; with
// several, the one on the highest channel (the most recent start).
std::string playingSoundKey();

// Number of channels playing the effect loaded under `key`.
int channelsPlaying(const char* key);

// Timer, audio and video started, the game's screen set.
struct VideoSession {
    SDL_Surface* screen = nullptr;
    VideoSession();
    ~VideoSession();
    VideoSession(const VideoSession&) = delete;
    VideoSession& operator=(const VideoSession&) = delete;
};
