/*
 * Ties SDL's audio and video to the lifetime of objects and reports which effects are playing.
 * FixtureSounds generates the WAV files in a temporary directory and has loadSounds read them into
 * the program-wide soundList. The queries then recognise an effect by comparing the address of a
 * channel's chunk with the loaded ones, so they depend on that list still being in place.
 */
#include "support/sdl_session.h"

#include <SDL_mixer.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

#include "display/screen.h"
#include "env/sounds.h"

namespace {

void putLittleEndian(std::vector<char>& out, uint32_t value, int bytes) {
    // Lowest byte first, whatever the machine's own order: 22050 (0x5622) in two bytes goes out as
    // 0x22, 0x56.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

constexpr const char* EFFECT_FILES[] = {
    "click-answer", "click-shuffle", "foundbig", "found",      "clearword",
    "duplicate",    "badword",       "shuffle",  "clock-tick",
};

}  // namespace

void writeTestWav(const std::string& path, int frames) {
    constexpr uint32_t rate = 22050;
    std::vector<char> wav;
    uint32_t dataBytes = static_cast<uint32_t>(frames) * 2;
    wav.insert(wav.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own first 8 bytes, so the 44-byte header counts as 36: 100
    // frames give 200 data bytes and a size of 236.
    putLittleEndian(wav, 36 + dataBytes, 4);
    wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    // Length of the format fields that follow, up to the "data" mark: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    putLittleEndian(wav, 16, 4);
    putLittleEndian(wav, 1, 2);  // PCM
    putLittleEndian(wav, 1, 2);  // mono
    putLittleEndian(wav, rate, 4);
    // Bytes per second; after it come the bytes per frame and the bits per sample.
    putLittleEndian(wav, rate * 2, 4);
    putLittleEndian(wav, 2, 2);
    putLittleEndian(wav, 16, 2);
    wav.insert(wav.end(), {'d', 'a', 't', 'a'});
    putLittleEndian(wav, dataBytes, 4);
    for (int i = 0; i < frames; ++i) {
        auto sample = static_cast<int16_t>(1000 * std::sin(i * 0.05));
        putLittleEndian(wav, static_cast<uint16_t>(sample), 2);
    }
    writeFile(path, std::string(wav.begin(), wav.end()));
}

AudioSession::AudioSession() {
    // On failure `open` stays false, which tells a test that there is no device.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) return;
    open = Mix_OpenAudio(22050, AUDIO_S16LSB, 1, 256) == 0;
}

AudioSession::~AudioSession() {
    if (open) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

FixtureSounds::FixtureSounds() {
    // Each file a different length, so a chunk tells which file it came from.
    int frames = 22050;
    // The length grows before each write: click-answer gets 22150 frames and clock-tick, the
    // ninth, 22950.
    for (const char* name : EFFECT_FILES)
        writeTestWav(dir / ("audio/" + std::string(name) + ".wav"), frames += 100);
    // loadSounds is given no directory, so the current one is switched while it runs and restored
    // when the constructor returns.
    ScopedChdir inDir(dir.path);
    loadSounds(&soundList);
}

FixtureSounds::~FixtureSounds() {
    // Silence comes first, so that no channel is still playing a chunk when it is freed.
    stopAllSounds();
    freeSounds(&soundList);
}

void stopAllSounds() { Mix_HaltChannel(-1); }

std::string playingSoundKey() {
    std::string key;
    // An argument of -1 asks for the number of channels without changing it.
    int channels = Mix_AllocateChannels(-1);
    for (int channel = 0; channel < channels; ++channel) {
        // Mix_GetChunk can still return the last chunk of a channel that has finished, so idle
        // channels are passed over.
        if (!Mix_Playing(channel)) continue;
        for (const SoundEffect* effect = soundList; effect != nullptr; effect = effect->next) {
            if (effect->chunk != nullptr && effect->chunk == Mix_GetChunk(channel))
                key = effect->key;
        }
    }
    return key;
}

int channelsPlaying(const char* key) {
    Mix_Chunk* chunk = findSound(key);
    int count = 0;
    int channels = Mix_AllocateChannels(-1);
    for (int channel = 0; channel < channels; ++channel) {
        // The null check keeps an unknown key from matching a channel that has no chunk.
        if (chunk != nullptr && Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) ++count;
    }
    return count;
}

VideoSession::VideoSession() {
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_VIDEO) < 0) return;
    screen = SDL_SetVideoMode(SCREEN_W, SCREEN_H, SCREEN_BPP, SCREEN_FLAGS);
}

// SDL_Quit shuts down every subsystem, audio too, and frees the screen surface itself.
VideoSession::~VideoSession() { SDL_Quit(); }
