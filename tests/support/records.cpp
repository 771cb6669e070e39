/*
 * Makes a test fail when it leaves program-wide state different from how it found it. A listener
 * takes a copy of the globals as a test starts, takes another as it ends, and compares the two;
 * differences are reported by name and the first copy is written back. The game state is compared
 * field by field through a table, which a compile-time check holds against the struct's layout. A
 * new global to be guarded needs a member in Records and a line in each of takeRecords, putBack
 * and changedRecords.
 */
#include "support/records.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "display/effects.h"
#include "display/glyphs.h"
#include "env/buttons.h"
#include "env/datadir.h"
#include "env/sounds.h"
#include "game/input.h"
#include "game/hold.h"
#include "game/state.h"

namespace {

// One field of gameState, compared on its own so the failure names it; a
// text field compares up to its terminator, since bytes after it are stale.
struct Field {
    const char* name;
    size_t offset;
    size_t size;
    // Used by the layout check alone, to work out where the padding before the field ends.
    size_t align;
    bool text;
};

// STATE_FIELD(heldMs, false) gives the name "gameState.heldMs" with the member's own offset, size
// and alignment, so an entry follows a change of the member's type by itself.
#define STATE_FIELD(field, text)                                                   \
    Field {                                                                        \
        "gameState." #field, offsetof(GameState, field), sizeof(GameState::field), \
            alignof(decltype(GameState::field)), text                              \
    }

constexpr Field STATE_FIELDS[] = {
    STATE_FIELD(shuffleRow, true),      STATE_FIELD(answerRow, true),
    STATE_FIELD(seedWord, true),        STATE_FIELD(seedLength, false),
    STATE_FIELD(answerCount, false),    STATE_FIELD(foundCount, false),
    STATE_FIELD(gameScore, false),      STATE_FIELD(runningScore, false),
    STATE_FIELD(fullWordFound, false),  STATE_FIELD(startedAt, false),
    STATE_FIELD(heldMs, false),
    STATE_FIELD(secondsElapsed, false), STATE_FIELD(clockHalted, false),
    STATE_FIELD(inputLocked, false),    STATE_FIELD(allFound, false),
    STATE_FIELD(endReason, false),      STATE_FIELD(gameRecorded, false),
    STATE_FIELD(solveRequested, false), STATE_FIELD(redrawAnswers, false),
    STATE_FIELD(judgedLetters, false),  STATE_FIELD(newGameRequested, false),
    STATE_FIELD(redrawScore, false),    STATE_FIELD(shuffleRequested, false),
    STATE_FIELD(clearRequested, false), STATE_FIELD(keptFromClear, false),
    STATE_FIELD(quitRequested, false),
    STATE_FIELD(tileSpeed, false),      STATE_FIELD(clockTile, false),
    STATE_FIELD(scoreTile, false),
};

// Every byte of GameState is a listed field or padding between them: a new
// field must be added above (in declaration order), or this fails to build.
constexpr bool fieldsCoverTheState() {
    size_t end = 0;
    for (const Field& field : STATE_FIELDS) {
        // Rounds end up to the field's alignment: with end 5 and align 4, (5 + 3) / 4 * 4 = 8. A
        // field left out of the table, unless it fits in that padding, puts the next offset beyond
        // the expected one.
        size_t expected = (end + field.align - 1) / field.align * field.align;
        if (field.offset != expected) return false;
        end = field.offset + field.size;
    }
    // After the last field there may be padding up to the struct's own alignment, so the end is
    // rounded once more before it is held against the size.
    return (end + alignof(GameState) - 1) / alignof(GameState) * alignof(GameState) ==
           sizeof(GameState);
}
static_assert(fieldsCoverTheState(), "a GameState field is missing from the record guard");

bool sameField(const Field& field, const GameState& a, const GameState& b) {
    const auto* left = reinterpret_cast<const char*>(&a) + field.offset;
    const auto* right = reinterpret_cast<const char*>(&b) + field.offset;
    // The size limits the text comparison as well, so a text that fills its field without a
    // terminator is not read past its end.
    return field.text ? strncmp(left, right, field.size) == 0
                      : memcmp(left, right, field.size) == 0;
}

// Everything program-wide that a test can leave behind.
struct Records {
    GameState state;
    ButtonEntry buttons[BUTTON_COUNT];
    char dataDir[DATA_DIR_SIZE];
    char pathBuffer[PATH_BUFFER_SIZE];
    // For the sound list and the three banks only the pointers are kept. A replaced pointer is
    // noticed; a change inside what it points to is not.
    SoundEffect* soundList;
    SDL_Surface* letterBank;
    SDL_Surface* smallLetterBank;
    SDL_Surface* numberBank;
    Effects effects;
    KeyPresses keyPresses;
    Hold hold;
};

Records takeRecords() {
    Records r{};
    memcpy(&r.state, &gameState, sizeof r.state);  // bytes, padding too
    memcpy(r.buttons, buttonAreas, sizeof r.buttons);
    memcpy(r.dataDir, dataDir, sizeof r.dataDir);
    memcpy(r.pathBuffer, pathBuffer, sizeof r.pathBuffer);
    r.soundList = soundList;
    r.letterBank = letterBank;
    r.smallLetterBank = smallLetterBank;
    r.numberBank = numberBank;
    memcpy(&r.effects, &effects, sizeof r.effects);
    r.keyPresses = keyPresses;
    memcpy(&r.hold, &hold, sizeof r.hold);
    return r;
}

// Overwrites the globals with the saved values. Nothing is freed or loaded here, so the saved
// pointers must still be valid for the tests that follow.
void putBack(const Records& r) {
    memcpy(&gameState, &r.state, sizeof gameState);
    memcpy(buttonAreas, r.buttons, sizeof buttonAreas);
    memcpy(dataDir, r.dataDir, sizeof dataDir);
    memcpy(pathBuffer, r.pathBuffer, sizeof pathBuffer);
    soundList = r.soundList;
    letterBank = r.letterBank;
    smallLetterBank = r.smallLetterBank;
    numberBank = r.numberBank;
    memcpy(&effects, &r.effects, sizeof effects);
    keyPresses = r.keyPresses;
    memcpy(&hold, &r.hold, sizeof hold);
}

// Compares keys by their text and areas by their four numbers, so padding in an entry cannot make
// two tables differ.
bool sameButtons(const ButtonEntry* a, const ButtonEntry* b) {
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        const ButtonArea& x = a[i].area;
        const ButtonArea& y = b[i].area;
        if (strcmp(a[i].key, b[i].key) != 0 || x.x != y.x || x.y != y.y || x.w != y.w || x.h != y.h)
            return false;
    }
    return true;
}

// The names of the records that differ, one per line.
std::string changedRecords(const Records& before, const Records& after) {
    // Stays empty when nothing differs, which the listener takes as a pass.
    std::string changed;
    auto note = [&changed](bool same, const char* name) {
        if (!same) changed += std::string("  ") + name + "\n";
    };
    // A difference in a named field would also make the whole-struct comparison fail, so that one
    // runs just when no field has been named.
    bool fieldsSame = true;
    for (const Field& field : STATE_FIELDS) {
        bool same = sameField(field, before.state, after.state);
        note(same, field.name);
        fieldsSame = fieldsSame && same;
    }
    // A field small enough to sit in padding escapes the layout check above.
    if (fieldsSame)
        note(memcmp(&before.state, &after.state, sizeof(GameState)) == 0,
             "gameState (a field missing from tests/support/records.cpp?)");
    note(sameButtons(before.buttons, after.buttons), "buttonAreas");
    // The two path buffers compare as text up to the terminator, with the array size as the limit.
    note(strncmp(before.dataDir, after.dataDir, DATA_DIR_SIZE) == 0, "dataDir");
    note(strncmp(before.pathBuffer, after.pathBuffer, PATH_BUFFER_SIZE) == 0, "pathBuffer");
    note(before.soundList == after.soundList, "soundList");
    note(before.letterBank == after.letterBank, "letterBank");
    note(before.smallLetterBank == after.smallLetterBank, "smallLetterBank");
    note(before.numberBank == after.numberBank, "numberBank");
    note(memcmp(&before.effects, &after.effects, sizeof(Effects)) == 0, "effects");
    note(memcmp(&before.keyPresses, &after.keyPresses, sizeof(KeyPresses)) == 0, "keyPresses");
    note(memcmp(&before.hold, &after.hold, sizeof(Hold)) == 0, "hold");
    return changed;
}

// GoogleTest calls OnTestStart before it constructs the fixture and OnTestEnd after it destroys
// it, so a fixture may restore globals as late as its destructor. What a suite-wide set-up changes
// before its first test is already part of the first copy.
struct RecordGuard : testing::EmptyTestEventListener {
    Records before{};
    void OnTestStart(const testing::TestInfo&) override { before = takeRecords(); }
    void OnTestEnd(const testing::TestInfo&) override {
        std::string changed = changedRecords(before, takeRecords());
        if (changed.empty()) return;
        ADD_FAILURE() << "the test left program-wide records changed (restore them, for "
                         "example with KeepRecord from support/records.h):\n"
                      << changed;
        // Without this the next test would start from the changed values, and its own copy would
        // take them as the state to keep.
        putBack(before);
    }
};

}  // namespace

// Call it before RUN_ALL_TESTS. GoogleTest passes end events to listeners in reverse order, so an
// appended guard raises its failure before the default printer reports the test's result.
void installRecordGuard() {
    // The listener list owns and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new RecordGuard);
}
