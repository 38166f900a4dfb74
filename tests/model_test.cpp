/*
 * Checks the life of a NetworkData: created zeroed, given room by reserve_points, filled through
 * frequency and s_value, and destroyed. Points and ports count from 1, and room for a point must
 * be reserved before it is written.
 */
#include "model/network_data.h"

#include <gtest/gtest.h>

TEST(NetworkData, StartsZeroedWithNoRoomForPoints)
{
    NetworkData* network = create_network_data();
    ASSERT_NE(network, nullptr);
    EXPECT_EQ(network->port_count, 0);
    EXPECT_EQ(network->point_count, 0);
    EXPECT_EQ(network->point_capacity, 0);
    EXPECT_EQ(network->impedance_count, 0);
    EXPECT_EQ(network->parameter, ParameterKind::S);
    EXPECT_TRUE(network->subcircuit_name.empty());
    EXPECT_EQ(network->frequency, nullptr);
    destroy_network_data(network);
    // Destroying null has to be accepted too.
    destroy_network_data(nullptr);
}

TEST(NetworkData, RoomGrowsAndKeepsThePointsStored)
{
    for (int ports : {1, 2, 8}) {
        NetworkData* network = create_network_data();
        network->port_count = ports;
        // Enough growth steps to move every series several times.
        constexpr int POINTS = 100000;
        for (int k = 1; k <= POINTS; ++k) {
            if (k > network->point_capacity) {
                ASSERT_TRUE(reserve_points(*network, k));
                ASSERT_GE(network->point_capacity, k);
            }
            // The series are reached through network afresh at each point, because growing may
            // move them and a pointer kept from before would dangle.
            network->frequency[k] = k;
            s_value(*network, k, ports, ports) = {-static_cast<double>(k), 2.0};
            network->point_count = k;
        }
        // A stride of 997 samples 101 points, from 1 to 99701, across the blocks copied at each
        // growth.
        for (int k = 1; k <= POINTS; k += 997) {
            ASSERT_EQ(network->frequency[k], k) << ports;
            ASSERT_EQ(s_value(*network, k, ports, ports).first, -k);
        }
        // Asking for room already there changes nothing.
        const int capacity = network->point_capacity;
        EXPECT_TRUE(reserve_points(*network, 5));
        EXPECT_EQ(network->point_capacity, capacity);
        // More than the storage can ever hold is refused, and the points stay.
        EXPECT_FALSE(reserve_points(*network, 2147483647));
        EXPECT_EQ(network->point_capacity, capacity);
        // The last point must survive the refused request.
        EXPECT_EQ(network->frequency[POINTS], POINTS);
        destroy_network_data(network);
    }
}
