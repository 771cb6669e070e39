// The nine sound effects, loaded once from audio/ in the working directory
// and looked up by key whenever the game plays one. The list owns each
// record, its key copy and its sample.
#pragma once

#include <SDL_mixer.h>

struct SoundEffect {
    char* key;
    Mix_Chunk* chunk;  // null when the file failed to load: the effect is mute
    SoundEffect* next;
};

// The effects' keys, each spelt once: a misspelt key fails to compile
// instead of playing nothing.
constexpr const char* SOUND_CLICK_ANSWER = "click-answer";
constexpr const char* SOUND_CLICK_SHUFFLE = "click-shuffle";
constexpr const char* SOUND_FOUND_BIG = "foundbig";
constexpr const char* SOUND_FOUND = "found";
constexpr const char* SOUND_CLEAR = "clear";
constexpr const char* SOUND_DUPLICATE = "duplicate";
constexpr const char* SOUND_BAD_WORD = "badword";
constexpr const char* SOUND_SHUFFLE = "shuffle";
constexpr const char* SOUND_CLOCK_TICK = "clock-tick";

extern SoundEffect* soundList;

// Adds the nine effects in their fixed order.
void loadSounds(SoundEffect** list);

// Loads `path` and pushes a record for `key` at the head of the list.
void addSound(SoundEffect** list, const char* key, const char* path);

// The sample loaded under `key` (exact bytes), or null.
Mix_Chunk* findSound(const char* key);

// Frees every record with its key and sample; the head becomes null.
void freeSounds(SoundEffect** list);

// Plays the effect once on the first free channel; a mute or unknown effect
// does nothing.
void playSound(const char* key);
