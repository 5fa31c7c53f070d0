#include <gtest/gtest.h>

int main(int argc, char** argv) {
    GTEST_FLAG_SET(filter, "-Long*");  // Those take minutes, and run only when they are asked for.
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
