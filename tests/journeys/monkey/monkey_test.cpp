/*
 * Runs the monkey once as a desktop and once as a phone, with seed and length taken from the
 * environment or from defaults. A Finding fails the test with its trail; otherwise the report of
 * what was reached is printed.
 */
#include "journeys/monkey/monkey.h"

#include <cstdlib>
#include <iostream>

#include <gtest/gtest.h>

#include "engine/core/parse.h"
#include "journeys/monkey/checks.h"

namespace pelmora::test {
namespace {

constexpr int kShortRun = 2000;

int FromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    // A value that is set but is no number throws here, rather than quietly running with the
    // default.
    return value ? ParseInt(value).value() : otherwise;
}

// The parameter is a std::string, so the mode from the environment is compared by its text and not
// by its address.
class MonkeyTest : public testing::TestWithParam<std::string> {};

// For a long run: PELMORA_MONKEY_SEED=7 PELMORA_MONKEY_ACTIONS=100000 PELMORA_MONKEY_MODE=phone.
TEST_P(MonkeyTest, FindsNothingWrong) {
    const char* mode = std::getenv("PELMORA_MONKEY_MODE");
    // Without a mode both devices run; with one, the other device is skipped.
    if (mode && mode != GetParam()) GTEST_SKIP();
    const int seed = FromEnvironment("PELMORA_MONKEY_SEED", 1);
    // Said first, since a leak is only reported as the process ends.
    std::cout << "Seed " << seed << std::endl;

    Monkey monkey(seed, GetParam() == "phone");
    try {
        monkey.Run(FromEnvironment("PELMORA_MONKEY_ACTIONS", kShortRun));
    } catch (const Finding& finding) {
        // FAIL returns from the test, so the report below is printed only for a run without
        // findings.
        FAIL() << finding.what();
    }
    std::cout << monkey.Report() << std::endl;
}

// The generator puts the device's name, instead of an index, at the end of the test's name.
INSTANTIATE_TEST_SUITE_P(Devices, MonkeyTest, testing::Values("desktop", "phone"),
                         [](const auto& device) { return device.param; });

}  // namespace
}  // namespace pelmora::test
