#include "env/sounds.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "env/audiorest.h"
#include "env/soundfile.h"
#include "platform/datafile.h"
#include "platform/memory.h"
#include "platform/report.h"

SoundEffect* soundList = nullptr;

namespace {

struct SoundFile {
    const char* key;
    const char* path;
};

constexpr SoundFile SOUND_FILES[] = {
    {SOUND_CLICK_ANSWER, "audio/click-answer.wav"},
    {SOUND_CLICK_SHUFFLE, "audio/click-shuffle.wav"},
    {SOUND_FOUND_BIG, "audio/foundbig.wav"},
    {SOUND_FOUND, "audio/found.wav"},
    {SOUND_CLEAR, "audio/clearword.wav"},
    {SOUND_DUPLICATE, "audio/duplicate.wav"},
    {SOUND_BAD_WORD, "audio/badword.wav"},
    {SOUND_SHUFFLE, "audio/shuffle.wav"},
    {SOUND_CLOCK_TICK, "audio/clock-tick.wav"},
};

// The sample in `path`, or null when the file is missing, no regular file,
// or no WAVE file the mixer can take safely (then the effect is mute; only
// a missing file is mute without a word). The file is read whole and
// checked, and the mixer gets a plain copy of its format and samples.
Mix_Chunk* loadCheckedWave(const char* path) {
    DataFile sound = openDataFile(path, SOUND_MAX_BYTES);
    if (sound.file == nullptr) {
        if (!sound.missing) reportError("Couldn't load %s: %s\n", path, sound.problem);
        return nullptr;
    }
    auto* bytes = static_cast<unsigned char*>(checkedAlloc(sound.size > 0 ? sound.size : 1));
    bool whole = fread(bytes, 1, sound.size, sound.file) == static_cast<size_t>(sound.size);
    fclose(sound.file);
    const WaveCheck check = whole ? checkWave(bytes, sound.size) : WaveCheck{};
    const char* problem = whole ? check.problem : "the file could not be read whole";
    Mix_Chunk* chunk = nullptr;
    if (problem[0] == '\0') {
        const long plainSize = plainWaveSize(check);
        auto* plain = static_cast<unsigned char*>(checkedAlloc(plainSize));
        writePlainWave(bytes, check, plain, plainSize);
        SDL_RWops* stream = SDL_RWFromConstMem(plain, static_cast<int>(plainSize));
        if (stream != nullptr)
            chunk = Mix_LoadWAV_RW(stream, 1);  // the mixer closes it; the sample is a copy
        if (chunk == nullptr) problem = Mix_GetError();
        free(plain);
    }
    if (chunk == nullptr) reportError("Couldn't load %s: %s\n", path, problem);
    free(bytes);
    return chunk;
}

}  // namespace

void loadSounds(SoundEffect** list) {
    for (const SoundFile& sound : SOUND_FILES) addSound(list, sound.key, sound.path);
}

void addSound(SoundEffect** list, const char* key, const char* path) {
    auto* effect = static_cast<SoundEffect*>(checkedAlloc(sizeof(SoundEffect)));
    effect->key = checkedStrdup(key);
    effect->chunk = loadCheckedWave(path);
    effect->next = *list;
    *list = effect;
}

Mix_Chunk* findSound(const char* key) {
    for (const SoundEffect* effect = soundList; effect != nullptr; effect = effect->next) {
        if (strcmp(effect->key, key) == 0) return effect->chunk;
    }
    return nullptr;
}

void freeSounds(SoundEffect** list) {
    SoundEffect* effect = *list;
    while (effect != nullptr) {
        SoundEffect* next = effect->next;
        Mix_FreeChunk(effect->chunk);
        free(effect->key);
        free(effect);
        effect = next;
    }
    *list = nullptr;
}

void playSound(const char* key) {
    Mix_Chunk* chunk = findSound(key);
    if (chunk == nullptr) return;
    Mix_PlayChannelTimed(-1, chunk, 0, -1);
    wakeAudio();
}
