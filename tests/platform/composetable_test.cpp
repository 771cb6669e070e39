/*
 * Calls skipComposeTable under three settings of XCOMPOSEFILE and reads the result back from the
 * environment.
 */
#include "platform/composetable.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/testutil.h"

namespace {

// A table the player chose, even an empty setting, is kept.
TEST(ComposeTableTest, EmptyTableOnlyWhereThePlayerSetNone) {
    struct Case {
        const char* players;  // null: unset
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, EMPTY_COMPOSE_TABLE},
        {"/home/player/.XCompose", "/home/player/.XCompose"},
        {"", ""},
    };
    for (const Case& c : cases) {
        // Puts the variable back at the end of the pass, so what skipComposeTable set for the
        // unset case does not reach the next one.
        ScopedEnv composeFile("XCOMPOSEFILE", c.players);
        skipComposeTable();
        const char* value = getenv("XCOMPOSEFILE");
        ASSERT_NE(value, nullptr) << (c.players ? c.players : "unset");
        EXPECT_STREQ(value, c.expected);
    }
}

}  // namespace
