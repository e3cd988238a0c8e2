/*
 * Checks per stirpes division by StirpesAllocator::allocate and the cent rounding of
 * EqualSplit::of. Each allocation case gives issue lines and the (person, amount) pairs expected,
 * in output order; the loop checks the person, the amount, the section cite passed through, and
 * that the shares add up to the amount. A predeceased line's share is divided again among its
 * children, to any depth, and the worked figures match EqualSplit's rule that the first share
 * takes up the rounding difference.
 */
#include "intestacy/StirpesAllocator.hpp"

#include <gtest/gtest.h>

#include "IntestacyTestSupport.hpp"
#include "intestacy/EqualSplit.hpp"

namespace corvane {
namespace {

using namespace testing;

// One expected allocation, by person number and amount text.
struct Expected {
    int person;
    const char* amount;
};

struct AllocationCase {
    const char* name;
    const char* amount;
    std::vector<IssueLine> lines;
    std::vector<Expected> expected;
};

TEST(StirpesAllocator, DividesPerStirpesAsTheWorkedFiguresShow) {
    // 200 / 3 = 66.666… rounds to 66.67 each, and the first gets 200 - 2 x 66.67 = 66.66. When the
    // first line has predeceased, its 33.34 is split three ways again as 11.12, 11.11, 11.11.
    // Two-way, 10.005 gives 5.00 each and the first takes 10.005 - 5.00 = 5.005.
    const AllocationCase cases[] = {
        {"100 among three alive", "100", {alive(1), alive(2), alive(3)}, {{1, "33.34"}, {2, "33.33"}, {3, "33.33"}}},
        {"200 among three alive", "200", {alive(1), alive(2), alive(3)}, {{1, "66.66"}, {2, "66.67"}, {3, "66.67"}}},
        {"90: alive A, predeceased B with two children",
         "90",
         {alive(1), predeceased(2, {alive(3), alive(4)})},
         {{1, "45"}, {3, "22.50"}, {4, "22.50"}}},
        {"100: predeceased P with three children, alive Q",
         "100",
         {predeceased(1, {alive(2), alive(3), alive(4)}), alive(5)},
         {{2, "16.66"}, {3, "16.67"}, {4, "16.67"}, {5, "50"}}},
        {"10.005 between two alive", "10.005", {alive(1), alive(2)}, {{1, "5.005"}, {2, "5.00"}}},
        {"a first predeceased line passes the level's remainder down",
         "100",
         {predeceased(1, {alive(2), alive(3), alive(4)}), alive(5), alive(6)},
         {{2, "11.12"}, {3, "11.11"}, {4, "11.11"}, {5, "33.33"}, {6, "33.33"}}},
        {"a single line takes an amount with more than two places unchanged",
         "100.0049",
         {alive(1)},
         {{1, "100.0049"}}},
        {"nothing to divide gives every taker zero", "0", {alive(1), posthumous(2)}, {{1, "0"}, {2, "0"}}},
        {"nested predeceased lines are followed to any depth",
         "90",
         {predeceased(1, {predeceased(2, {alive(3), predeceased(4, {alive(5), alive(6)})})}), alive(7), alive(8)},
         {{3, "15"}, {5, "7.50"}, {6, "7.50"}, {7, "30"}, {8, "30"}}},
        {"a posthumous child takes like a living one", "50", {posthumous(1), alive(2)}, {{1, "25"}, {2, "25"}}},
        {"the same person reached through two lines is allocated twice",
         "100",
         {alive(1), predeceased(2, {alive(1), alive(3)})},
         {{1, "50"}, {1, "25"}, {3, "25"}}},
        {"an empty list yields nothing", "1000", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cite string is copied onto every allocation unchanged.
        const auto allocations = StirpesAllocator::allocate(money(c.amount), c.lines, "s 127");
        ASSERT_EQ(allocations.size(), c.expected.size());
        Decimal sum;
        for (std::size_t i = 0; i < allocations.size(); ++i) {
            EXPECT_EQ(allocations[i].personID, pid(c.expected[i].person)) << "allocation " << i;
            EXPECT_EQ(allocations[i].amount, money(c.expected[i].amount)) << "allocation " << i;
            EXPECT_EQ(allocations[i].sectionCite, "s 127");
            sum += allocations[i].amount.amount;
        }
        // An empty list gives no allocations, so the sum check is skipped; otherwise the shares
        // must add up to exactly the input amount.
        if (!c.expected.empty()) {
            EXPECT_EQ(sum, dec(c.amount)) << "the shares add up to the amount";
        }
    }
}

TEST(StirpesAllocator, CountsButSkipsLinesThatBreakThePrecondition) {
    // A stillborn line still counts in its level's division and takes nothing; it is never the
    // first line, so the remainder lands on the first living line.
    const auto withStillborn =
        StirpesAllocator::allocate(money("100"), {IssueLine::stillborn(), alive(1), alive(2)}, "s 129");
    ASSERT_EQ(withStillborn.size(), 2u);
    // The stillborn line counts as one of three shares, so only 66.67 of the 100 is allocated.
    EXPECT_EQ(withStillborn[0].amount, money("33.34"));
    EXPECT_EQ(withStillborn[1].amount, money("33.33"));
    EXPECT_EQ(withStillborn[0].sectionCite, "s 129");

    // An empty predeceased line still halves the amount: person 2 gets 50, and the other 50 goes
    // to no one.
    const auto withEmptyLine = StirpesAllocator::allocate(money("100"), {predeceased(1, {}), alive(2)}, "s 127");
    ASSERT_EQ(withEmptyLine.size(), 1u);
    EXPECT_EQ(withEmptyLine[0].amount, money("50"));
}

struct SplitCase {
    const char* name;
    const char* amount;
    std::size_t takers;
    const char* first;
    const char* each;
};

TEST(EqualSplit, PutsTheRoundingDifferenceOnTheFirstTaker) {
    const SplitCase cases[] = {
        {"100 among three", "100", 3, "33.34", "33.33"},
        {"200 among three", "200", 3, "66.66", "66.67"},
        {"100.01 between two: the half cent rounds up, the first gives it back", "100.01", 2, "50.00", "50.01"},
        {"one taker takes all", "123.456", 1, "123.456", "123.46"},
        {"even split", "1000000", 4, "250000", "250000"},
        {"a cent among three", "0.01", 3, "0.01", "0"},
        {"two cents among three", "0.02", 3, "0", "0.01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // 'each' is the rounded share and first = amount - each x (takers - 1); for example 100.01
        // / 2 = 50.005 rounds to 50.01, so first = 50.00, and 0.02 / 3 rounds to 0.01, so first =
        // 0.
        const EqualSplit split = EqualSplit::of(money(c.amount), c.takers);
        EXPECT_EQ(split.first, money(c.first));
        // With one taker, 'each' is not compared; the first share is the whole amount, three
        // places and all.
        if (c.takers > 1) {
            EXPECT_EQ(split.each, money(c.each));
        }
        EXPECT_EQ(
            split.first.amount + split.each.amount * Decimal::fromInteger(static_cast<std::int64_t>(c.takers) - 1),
            dec(c.amount));
    }
}

}  // namespace
}  // namespace corvane
