/*
 * Checks when a sweep next has to move, and how its alpha slices are laid out in a limited number
 * of slots. The motion test reads poses sampled at a fixed rate. The slot tests turn a shape and a
 * progress into a pose, cut the pose into slices, place those in slots and compare the slots with
 * the slices they came from.
 */
#include "SliceSlots.h"
#include "SweepPose.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Samples per second, so the pose with index i stands at i / 30 s.
constexpr double rate = 30;

// The answer is the elapsed time itself when the poses on either side of it differ, otherwise the
// start of the next pair that differs, and nothing if there is none. In the held word, 1.2 samples
// lies between poses 1 and 2, both b; the first differing pair is 3 and 4, so motion resumes at 3
// / 30 = 0.1 s.
TEST(SweepMotion, NextMotionIsNowWhileMovingAndTheNextStretchWhileHolding)
{
    const SweepPose a{0}, b{10}, c{20};
    struct Case {
        const char* name;
        std::vector<SweepPose> poses;
        double elapsed;
        std::optional<double> motion;
    };
    const Case cases[] = {
        {"moving from the start", {a, b, c}, 0, 0},
        {"moving in the middle", {a, b, c}, 1.5 / rate, 1.5 / rate},
        {"a held word until the third sample", {a, b, b, b, c}, 1.2 / rate, 3 / rate},
        {"moving again after the hold", {a, b, b, b, c}, 3.4 / rate, 3.4 / rate},
        {"past the last sample", {a, b, c}, 5 / rate, std::nullopt},
        {"held for good (karaoke off, a sung line)", {b, b, b, b}, 0, std::nullopt},
        {"one still sample (paused)", {b}, 0, std::nullopt},
        {"no samples", {}, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<double> motion = nextMotion(c.poses, rate, c.elapsed);
        ASSERT_EQ(motion.has_value(), c.motion.has_value()) << c.name;
        // The assertion above has shown that both have a value or neither has, so testing one is
        // enough to read both.
        if (motion) {
            EXPECT_DOUBLE_EQ(*motion, *c.motion) << c.name;
        }
    }
}

AlphaSlices slicesAt(const SweepShape& shape, const SweepPose& pose)
{
    AlphaSlices slices;
    sliceSweep(shape, pose, slices);
    return slices;
}

SliceSlots slotsOf(const SweepShape& shape, const SweepPose& pose)
{
    SliceSlots slots;
    placeSlices(slicesAt(shape, pose), shape.natural, pose.shift, slots);
    return slots;
}

// The ranges are half open, so a point where two pieces touch belongs to the right one, and an
// empty piece matches no point. A point outside the pieces counts as fully transparent.
double alphaAt(const SliceSlots& slots, double x)
{
    for (std::size_t i = 0; i < slots.count; ++i)
        if (x >= slots.pieces[i].x0 && x < slots.pieces[i].x1)
            return slots.pieces[i].alpha;
    return 0;
}

TEST(SliceSlots, ThePiecesDrawTheSlicesAndOnlyTheCellsAtTheRampChange)
{
    const struct {
        const char* name;
        SweepShape shape;
        double progress;
    } cases[] = {
        {"a line half sung", {.natural = 459, .width = 480, .edge = 26}, 0.5},
        {"a line just begun", {.natural = 459, .width = 480, .edge = 26}, 0.02},
        {"a long line scrolled", {.natural = 900, .width = 300, .edge = 26}, 0.5},
    };
    for (const auto& c : cases) {
        const SweepPose pose = sweepPose(c.shape, c.progress, true);
        const AlphaSlices slices = slicesAt(c.shape, pose);
        const SliceSlots slots = slotsOf(c.shape, pose);
        ASSERT_LE(slots.count, SliceSlots::capacity) << c.name;
        // Every point of the line shows at the alpha of its slice, once.
        for (std::size_t i = 0; i < slices.count; ++i) {
            // The middle of a slice keeps clear of its edges, where the neighbour's alpha could be
            // read instead.
            const double x = (slices.slices[i].x0 + slices.slices[i].x1) / 2;
            EXPECT_DOUBLE_EQ(alphaAt(slots, x), slices.slices[i].alpha) << c.name << " at " << x;
        }
        // An overlap or a gap away from the tested midpoints would change the total width, so the
        // sums are compared as well. Unused or reversed pieces count as zero.
        double covered = 0;
        for (std::size_t i = 0; i < slots.count; ++i)
            covered += std::max(slots.pieces[i].x1 - slots.pieces[i].x0, 0.0);
        double drawn = 0;
        for (std::size_t i = 0; i < slices.count; ++i)
            drawn += slices.slices[i].x1 - slices.slices[i].x0;
        EXPECT_NEAR(covered, drawn, 1e-9) << c.name;
    }

    // One frame later, a line that does not scroll changes only near the ramp: the ramp moved by
    // a few points, and each piece that changed lies within a cell of the old or the new ramp.
    const SweepShape shape{.natural = 459, .width = 480, .edge = 26};
    const SweepPose before = sweepPose(shape, 0.50, true);
    const SweepPose after = sweepPose(shape, 0.51, true);
    const SliceSlots a = slotsOf(shape, before);
    const SliceSlots b = slotsOf(shape, after);
    const double cell = sliceCellWidth(shape.natural);
    // The ramp moves right as the progress grows, so the start of the old ramp and the end of the
    // new one, each widened by a cell, enclose both.
    const double from = shape.litEnd(before.maskLeft) - cell;
    const double to = shape.litEnd(after.maskLeft) + shape.edge + cell;
    int changed = 0;
    // Going up to the larger count also covers a slot that only one of the two frames uses. The
    // width check below skips a piece that draws nothing.
    for (std::size_t i = 0; i < std::max(a.count, b.count); ++i) {
        if (a.pieces[i] == b.pieces[i])
            continue;
        ++changed;
        for (const AlphaSlice* piece : {&a.pieces[i], &b.pieces[i]}) {
            if (piece->x1 > piece->x0) {
                EXPECT_GE(piece->x0, from) << "slot " << i;
                EXPECT_LE(piece->x1, to) << "slot " << i;
            }
        }
    }
    // Without this, two identical layouts would pass the loop without testing anything.
    EXPECT_GT(changed, 0);
}

// A line of ordinary length uses the standard cell width. A longer one is divided into cellLimit
// cells, however wide they become, so the number of pieces stays within the fixed capacity.
TEST(SliceSlots, VeryLongLinesHaveWiderCells)
{
    EXPECT_EQ(sliceCellWidth(400), SliceSlots::cellWidth);
    EXPECT_EQ(sliceCellWidth(3072), 3072.0 / double(SliceSlots::cellLimit));
    const SweepShape shape{.natural = 3072, .width = 300, .edge = 26};
    EXPECT_LE(slotsOf(shape, sweepPose(shape, 0.5, true)).count, SliceSlots::capacity);
}

} // namespace
