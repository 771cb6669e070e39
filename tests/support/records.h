// The game's program-wide records in tests: a keeper that puts one back as
// it was, and the guard that every test program runs (tests/support/
// test_main.cpp), which fails a test that leaves a record changed.
#pragma once

#include <cstring>
#include <type_traits>

#include "display/effects.h"
#include "display/glyphs.h"
#include "env/buttons.h"
#include "env/datadir.h"
#include "env/sounds.h"
#include "game/input.h"
#include "game/hold.h"
#include "game/state.h"

// Saves a record when made and puts it back when it goes: a fixture member
// for a record its tests must change (destroyed after TearDown, so what the
// fixture frees there is gone before the record is restored).
template <typename T>
struct KeepRecord {
    static_assert(std::is_trivially_copyable_v<T>, "records are plain data");
    T& record;
    unsigned char saved[sizeof(T)];
    explicit KeepRecord(T& kept) : record(kept) { memcpy(saved, &kept, sizeof(T)); }
    ~KeepRecord() { memcpy(&record, saved, sizeof(T)); }
    KeepRecord(const KeepRecord&) = delete;
    KeepRecord& operator=(const KeepRecord&) = delete;
};

// Every program-wide record kept, for a fixture that plays a whole game.
// Put it first among the fixture's members, so it is restored last. The
// fixture still frees what it loaded (sounds, glyph banks) in TearDown.
struct KeepAllRecords {
    KeepRecord<GameState> state{gameState};
    KeepRecord<decltype(buttonAreas)> buttons{buttonAreas};
    KeepRecord<decltype(dataDir)> dir{dataDir};
    KeepRecord<decltype(pathBuffer)> path{pathBuffer};
    KeepRecord<SoundEffect*> sounds{soundList};
    KeepRecord<SDL_Surface*> letters{letterBank};
    KeepRecord<SDL_Surface*> smallLetters{smallLetterBank};
    KeepRecord<SDL_Surface*> numbers{numberBank};
    KeepRecord<Effects> shownEffects{effects};
    KeepRecord<KeyPresses> keys{keyPresses};
    KeepRecord<Hold> held{hold};
};

// Installs the guard on the running GoogleTest program: before each test it
// snapshots every record; after it, a record that differs fails that test,
// naming the record (and the field of gameState), and is put back.
void installRecordGuard();
