#include "env/sounds.h"

#include <cstdlib>
#include <cstring>

#include "platform/memory.h"

SoundEffect* soundList = nullptr;

namespace {

struct SoundFile {
    const char* key;
    const char* path;
};

constexpr SoundFile SOUND_FILES[] = {
    {"click-answer", "audio/click-answer.wav"},
    {"click-shuffle", "audio/click-shuffle.wav"},
    {"foundbig", "audio/foundbig.wav"},
    {"found", "audio/found.wav"},
    {"clear", "audio/clearword.wav"},
    {"duplicate", "audio/duplicate.wav"},
    {"badword", "audio/badword.wav"},
    {"shuffle", "audio/shuffle.wav"},
    {"clock-tick", "audio/clock-tick.wav"},
};

}  // namespace

void loadSounds(SoundEffect** list) {
    for (const SoundFile& sound : SOUND_FILES) addSound(list, sound.key, sound.path);
}

void addSound(SoundEffect** list, const char* key, const char* path) {
    auto* effect = static_cast<SoundEffect*>(checkedAlloc(sizeof(SoundEffect)));
    effect->key = checkedStrdup(key);
    SDL_RWops* stream = SDL_RWFromFile(path, "rb");
    effect->chunk = stream != nullptr ? Mix_LoadWAV_RW(stream, 1) : nullptr;  // the mixer closes it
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
    if (chunk != nullptr) Mix_PlayChannelTimed(-1, chunk, 0, -1);
}
