// The main of every test program: GoogleTest with the record guard.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/records.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // The games the tests play keep their scores under the build tree,
    // also when a test program is run by hand, never in the player's home.
    setenv("XDG_DATA_HOME", WT_TEST_DATA_HOME, 1);
    installRecordGuard();
    return RUN_ALL_TESTS();
}
