#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

/// The leak check would otherwise run at exit, while the graphics driver's and the network's threads are being
/// taken down, and its tracer has been seen to crash on a thread caught halfway through ending. Once the tests
/// are over every thread is idle, and whatever a test leaked is already unreachable.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    return result;
}
