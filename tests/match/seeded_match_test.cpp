/*
 * Plays whole matches from seeds and compares their fingerprints: the same seed must repeat
 * exactly, another must differ.
 */
#include "support/seeded_match.h"

#include <gtest/gtest.h>

#include "engine/scene/fault.h"
#include "support/captured_log.h"

namespace pelmora::test {
namespace {

// The benchmarks play two hundred of each style.
TEST(SeededMatchTest, ErraticPlayEndsOnThePitchAndReplaysExactly) {
    const CapturedLog log;
    // Taken beforehand, because the counter may already hold faults from earlier tests.
    const int faults = FaultCount();
    const MatchOutcome first = PlaySeededMatch(1, PlayStyle::Erratic), other = PlaySeededMatch(4, PlayStyle::Erratic);
    EXPECT_EQ(first.problem + other.problem, "");
    EXPECT_EQ(PlaySeededMatch(1, PlayStyle::Erratic).fingerprint, first.fingerprint);
    EXPECT_NE(other.fingerprint, first.fingerprint);
    EXPECT_EQ(FaultCount(), faults);
}

}  // namespace
}  // namespace pelmora::test
