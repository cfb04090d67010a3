#include "MonoMix.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::uint32_t bytesOf(const std::vector<float>& samples)
{
    return std::uint32_t(samples.size() * sizeof(float));
}

std::vector<float> mixed(std::vector<AudioBuffer> buffers)
{
    std::vector<float> out{99.0f}; // left-overs must not survive
    MonoMix::mix(buffers, out);
    return out;
}

TEST(MonoMix, InterleavedBufferAveragesItsChannels)
{
    const std::vector<float> stereo{1, 3, -2, 0, 0.5f, 0.5f, 7};
    EXPECT_THAT(mixed({{stereo.data(), bytesOf(stereo), 2}}), ElementsAre(2, -1, 0.5f));
    // A channel count of 0 counts as 1; a byte size with a partial sample is truncated.
    EXPECT_THAT(mixed({{stereo.data(), 9, 0}}), ElementsAre(1, 3));
}

TEST(MonoMix, PlanarBuffersAverageOverAllBuffersUpToTheShortest)
{
    const std::vector<float> left{1, 2, 3}, right{3, 4};
    EXPECT_THAT(mixed({{left.data(), bytesOf(left), 1}, {right.data(), bytesOf(right), 1}}), ElementsAre(2, 3));
    // A later buffer without data adds nothing but still counts in the average.
    EXPECT_THAT(mixed({{left.data(), bytesOf(left), 1}, {nullptr, bytesOf(left), 1}}), ElementsAre(0.5f, 1, 1.5f));
}

TEST(MonoMix, UnusableListsGiveNothing)
{
    const std::vector<float> samples{1, 2, 3};
    EXPECT_THAT(mixed({}), IsEmpty());
    EXPECT_THAT(mixed({{nullptr, 12, 1}, {samples.data(), bytesOf(samples), 1}}), IsEmpty());
    EXPECT_THAT(mixed({{samples.data(), bytesOf(samples), 4}}), IsEmpty());
}

} // namespace
