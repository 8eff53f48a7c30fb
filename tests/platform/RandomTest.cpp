/*
 * Tests the seeded generator. The fixture builds a Random on a ManualClock, so the test sets the
 * wall time, and each case reseeds first so every sequence repeats exactly. The cases check the
 * one-bound draw, the two-bound draw in either order of its bounds, Order as a repeatable
 * permutation, seeding from the clock, and an even spread over small ranges.
 */
#include "platform/Random.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace ludora {
namespace {

class RandomTest : public ::testing::Test {
protected:
    // Declared before random so it is built first; random is constructed from it.
    ManualClock clock;
    Random random{clock};
};

TEST_F(RandomTest, DrawStaysInRange) {
    random.Seed(12345);
    // INT_MAX checks the widest range an int bound allows.
    for (const int n : {1, 2, 3, 6, 7, 10, 26, 100, 1000, INT_MAX}) {
        for (int i = 0; i < 2000; ++i) {
            const int x = random.draw(n);
            ASSERT_GE(x, 0) << "n=" << n;
            ASSERT_LT(x, n) << "n=" << n;
        }
    }
}

// Every bound of zero or below, down to INT_MIN, must give 0 rather than a negative or
// out-of-range value.
TEST_F(RandomTest, EmptyOrNegativeRangeDrawsZero) {
    random.Seed(7);
    for (const int n : {0, -1, -100, INT_MIN})
        EXPECT_EQ(random.draw(n), 0) << "n=" << n;
}

TEST_F(RandomTest, TwoBoundDrawFollowsTheOrderOfItsBounds) {
    random.Seed(99);
    struct Case {
        int a, b, low, high; // low <= x <= high
    };
    // Traced: {3,8} and {8,3} both give 3..7, so the bounds are taken in either order and the
    // higher one is excluded; {-5,5} gives -5..4; equal bounds give that one value.
    const Case cases[] = {
        {3, 8, 3, 7}, {8, 3, 3, 7}, {-5, 5, -5, 4}, {5, 5, 5, 5}, {0, 1, 0, 0}, {-3, -3, -3, -3},
    };
    for (const Case& c : cases) {
        // One flag per value that may be drawn, e.g. 3..7 gives 5 flags; with a fixed seed, a
        // value never seen fails the test every time.
        std::vector<bool> seen(c.high - c.low + 1);
        for (int i = 0; i < 1000; ++i) {
            const int x = random.draw(c.a, c.b);
            ASSERT_GE(x, c.low) << c.a << "," << c.b;
            ASSERT_LE(x, c.high) << c.a << "," << c.b;
            seen[x - c.low] = true;
        }
        for (size_t v = 0; v < seen.size(); ++v)
            EXPECT_TRUE(seen[v]) << c.a << "," << c.b << " never drew " << c.low + int(v);
    }
}

TEST_F(RandomTest, OrderHoldsEachNumberOnceAndFollowsTheSeed) {
    // For -3 and 0 the expected list stays empty, so Order must return no numbers.
    for (const int n : {-3, 0, 1, 2, 7, 54}) {
        random.Seed(31);
        const QList<int> order = random.Order(n);
        QList<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        QList<int> expected;
        for (int i = 0; i < n; ++i)
            expected.append(i);
        EXPECT_EQ(sorted, expected) << "n=" << n;
        // Reseeding with the same seed must reproduce the very same permutation.
        random.Seed(31);
        EXPECT_EQ(random.Order(n), order) << "n=" << n;
    }
    // Not the identity for a long list: the draws really shuffle.
    random.Seed(5);
    QList<int> identity;
    for (int i = 0; i < 54; ++i)
        identity.append(i);
    EXPECT_NE(random.Order(54), identity);
}

TEST_F(RandomTest, SameSeedSameSequence) {
    std::vector<int> first;
    random.Seed(2024);
    for (int i = 0; i < 50; ++i)
        first.push_back(random.draw(1000));
    random.Seed(2024);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(random.draw(1000), first[i]) << i;
}

TEST_F(RandomTest, RandomizeSeedsFromTheClock) {
    clock.SetWall(1'000'000);
    random.Randomize();
    const int a = random.draw(1'000'000);
    // Reseeding and drawing in between must not change what the next Randomize yields: the seed
    // comes only from the wall time.
    random.Seed(0);
    random.draw(10);
    random.Randomize();
    EXPECT_EQ(random.draw(1'000'000), a);

    // One tick later the seed differs; only the first of the five later draws is compared with a.
    clock.Advance(1);
    random.Randomize();
    std::vector<int> later;
    for (int i = 0; i < 5; ++i)
        later.push_back(random.draw(1'000'000));
    EXPECT_NE(later.front(), a);
}

// A fixed seed makes these counts exact, so the bounds cannot flake. They
// catch a generator whose small ranges come from its weak low bits.
TEST_F(RandomTest, SmallRangesAreEvenAndDoNotAlternate) {
    random.Seed(1);
    const int draws = 60000;
    int counts[6] = {};
    for (int i = 0; i < draws; ++i)
        ++counts[random.draw(6)];
    for (const int count : counts) {
        // draws / 6 is 10000, so each face must land strictly between 9500 and 10500.
        EXPECT_GT(count, draws / 6 * 95 / 100);
        EXPECT_LT(count, draws / 6 * 105 / 100);
    }

    // For fair bits about half of 10000 neighbouring pairs match; a generator that alternates 0
    // and 1 would score near 0.
    int repeats = 0;
    int previous = random.draw(2);
    for (int i = 0; i < 10000; ++i) {
        const int x = random.draw(2);
        repeats += x == previous;
        previous = x;
    }
    EXPECT_GT(repeats, 4500);
    EXPECT_LT(repeats, 5500);
}

} // namespace
} // namespace ludora
