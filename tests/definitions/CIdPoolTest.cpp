/*
 * Checks how CIdPool gives out ids from the range named by the second and third constructor
 * arguments, both ends included. Allocate takes the lowest free id and AllocatePair takes two.
 */
#include "CIdPool.h"

#include <gtest/gtest.h>

TEST(CIdPool, NewIdsComeFromTheRangeLowestFirst)
{
    CIdPool sources(501, 301, 499);
    EXPECT_EQ(sources.Allocate(), 301);
    EXPECT_EQ(sources.Allocate(), 302);
    CIdPool destinations(701, 501, 699);
    destinations.MarkUsed(501);
    EXPECT_EQ(destinations.Allocate(), 502);
}

TEST(CIdPool, CategoriesTakeTwoIdsEach)
{
    CIdPool pool(301, 100, 299);
    int source = 0;
    int destination = 0;
    ASSERT_TRUE(pool.AllocatePair(source, destination));
    EXPECT_EQ(source, 100);
    EXPECT_EQ(destination, 101);
    ASSERT_TRUE(pool.AllocatePair(source, destination));
    EXPECT_EQ(source, 102);
    EXPECT_EQ(destination, 103);
}

TEST(CIdPool, DeletedIdsStayTakenAndIdsOutsideThePoolAreIgnored)
{
    CIdPool pool(501, 301, 499);
    pool.MarkUsed(301);
    // Deleting does not free the id: 301 is still skipped by Allocate and is listed under mark 3.
    pool.MarkDeleted(301, 3);
    pool.MarkUsed(-4);
    pool.MarkUsed(9000);
    pool.MarkDeleted(9000, 3);
    EXPECT_EQ(pool.Allocate(), 302);
    EXPECT_EQ(pool.IdsMarked(3), std::vector<int>{301});
}

TEST(CIdPool, AFullRangeGivesNoId)
{
    CIdPool pool(301, 100, 299);
    // Only 299 stays free. The pair fails without taking it, so the single allocation still
    // succeeds before -1 is given.
    for (int id = 100; id <= 298; ++id)
        pool.MarkUsed(id);
    int source = 0;
    int destination = 0;
    EXPECT_FALSE(pool.AllocatePair(source, destination));
    EXPECT_EQ(pool.Allocate(), 299);
    EXPECT_EQ(pool.Allocate(), -1);
}
