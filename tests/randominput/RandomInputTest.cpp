#include "RandomInputRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{

// The short form: fixed seeds, a minute of input each.
constexpr std::chrono::seconds kShortRun{60};

class RandomInputTest : public ::testing::TestWithParam<unsigned long long>
{
};

TEST_P(RandomInputTest, TheEditorHoldsUnderRandomInput)
{
    RandomInputRun run(GetParam(), kShortRun);
    const std::string failure = run.Run();
    std::printf("%s\n", run.Summary().c_str());
    EXPECT_TRUE(failure.empty()) << failure;
}

INSTANTIATE_TEST_SUITE_P(Seed1, RandomInputTest, ::testing::Values(1ULL));
INSTANTIATE_TEST_SUITE_P(Seed2, RandomInputTest, ::testing::Values(2ULL));
INSTANTIATE_TEST_SUITE_P(Seed3, RandomInputTest, ::testing::Values(3ULL));

// The long form, run by scripts/random-input.sh: the seed and the seconds
// come from VARC_RANDOM_SEED and VARC_RANDOM_SECONDS.
TEST(DISABLED_RandomInputLong, TheEditorHoldsUnderRandomInput)
{
    const char* seed = std::getenv("VARC_RANDOM_SEED");
    const char* length = std::getenv("VARC_RANDOM_SECONDS");
    ASSERT_TRUE(seed != nullptr && length != nullptr) << "VARC_RANDOM_SEED and VARC_RANDOM_SECONDS name the run";
    RandomInputRun run(std::stoull(seed), std::chrono::seconds(std::stoll(length)));
    const std::string failure = run.Run();
    std::printf("%s\n", run.Summary().c_str());
    EXPECT_TRUE(failure.empty()) << failure;
}

} // namespace
