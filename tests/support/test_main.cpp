// The main of every test program: GoogleTest with the record guard.
#include <gtest/gtest.h>

#include "support/records.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    installRecordGuard();
    return RUN_ALL_TESTS();
}
