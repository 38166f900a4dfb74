#include "model/points.h"

#include <gtest/gtest.h>

#include <utility>

TEST(Points, StartEmptyWithNoRoom)
{
    Points points(2, 1e9);
    EXPECT_EQ(points.port_count(), 2);
    EXPECT_EQ(points.count(), 0);
    EXPECT_EQ(points.capacity(), 0);
    Points none;
    EXPECT_EQ(none.port_count(), 0);
    // A port count out of range names no series beyond MAX_PORTS.
    EXPECT_EQ(Points(MAX_PORTS + 3, 1.0).port_count(), MAX_PORTS);
    EXPECT_EQ(Points(-1, 1.0).port_count(), 0);
}

TEST(Points, RoomGrowsAndKeepsThePointsStored)
{
    // The room grows from nothing, or out of one block taken for a count known first.
    for (int ports : {1, 2, 8}) {
        for (bool block : {false, true}) {
            SCOPED_TRACE(block ? "from one block" : "from nothing");
            Points points(ports, 1e6);
            if (block) {
                ASSERT_TRUE(points.reserve_block(3001));
                EXPECT_EQ(points.capacity(), 3001);
                EXPECT_FALSE(points.reserve_block(5000));  // only while there is no room at all
            }
            // Enough growth steps to move every series several times.
            constexpr int POINTS = 100000;
            for (int k = 1; k <= POINTS; ++k) {
                if (k > points.capacity()) {
                    ASSERT_TRUE(points.reserve(k));
                    ASSERT_GE(points.capacity(), k);
                }
                points.set_frequency(k, k);
                points.pair(k, 1, ports) = {static_cast<double>(k), 3.0};
                points.pair(k, ports, ports) = {-static_cast<double>(k), 2.0};
                points.set_count(k);
            }
            for (int k = 1; k <= POINTS; k += 997) {
                ASSERT_EQ(points.frequency(k), k) << ports;
                ASSERT_EQ(points.frequency_hz(k), k * 1e6) << ports;
                ASSERT_EQ(points.pair(k, ports, ports).first, -k);
                ASSERT_EQ(points.series(ports, ports)[k].first, -k);
                if (ports > 1) {
                    ASSERT_EQ(points.pair(k, 1, ports).first, k);
                }
            }
            // Asking for room already there changes nothing.
            const int capacity = points.capacity();
            EXPECT_TRUE(points.reserve(5));
            EXPECT_EQ(points.capacity(), capacity);
            // More than the storage can ever hold is refused, and the points stay.
            EXPECT_FALSE(points.reserve(2147483647));
            EXPECT_EQ(points.capacity(), capacity);
            EXPECT_EQ(points.frequency(POINTS), POINTS);
        }
    }
}

TEST(Points, EachParameterHasItsOwnSeries)
{
    Points points(3, 1.0);
    ASSERT_TRUE(points.reserve(2));
    for (int l = 1; l <= 3; ++l) {
        for (int m = 1; m <= 3; ++m) {
            points.pair(2, l, m) = {10.0 * l + m, 0.0};
        }
    }
    for (int l = 1; l <= 3; ++l) {
        for (int m = 1; m <= 3; ++m) {
            EXPECT_EQ(points.series(l, m)[2].first, 10.0 * l + m) << l << m;
        }
    }
}

TEST(Points, MovingHandsOverTheStorage)
{
    Points points(2, 1e3);
    ASSERT_TRUE(points.reserve(1));
    points.set_frequency(1, 5.0);
    points.pair(1, 2, 1) = {0.5, 90.0};
    points.set_count(1);
    Points moved(std::move(points));
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.frequency_hz(1), 5e3);
    EXPECT_EQ(moved.pair(1, 2, 1).second, 90.0);
    Points assigned(1, 1.0);
    ASSERT_TRUE(assigned.reserve(1));
    assigned = std::move(moved);
    EXPECT_EQ(assigned.port_count(), 2);
    EXPECT_EQ(assigned.pair(1, 2, 1).first, 0.5);
}
