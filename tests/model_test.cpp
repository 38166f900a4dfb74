#include "model/network_data.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(NetworkData, StartsZeroedAndHoldsTheLargestNetwork)
{
    NetworkData* network = create_network_data();
    ASSERT_NE(network, nullptr);
    EXPECT_EQ(network->port_count, 0);
    EXPECT_EQ(network->point_count, 0);
    EXPECT_EQ(network->impedance_count, 0);
    EXPECT_TRUE(network->subcircuit_name.empty());
    EXPECT_EQ(network->frequency[MAX_POINTS], 0.0);
    EXPECT_EQ(network->s_value[MAX_POINTS][MAX_PORTS][MAX_PORTS].second, 0.0);

    // The last pair sits at the very end of the record: storing it disturbs nothing else.
    network->frequency[MAX_POINTS] = 1.0;
    network->s_value[MAX_POINTS][MAX_PORTS][MAX_PORTS] = {2.0, 3.0};
    EXPECT_EQ(reinterpret_cast<const char*>(&network->s_value[MAX_POINTS][MAX_PORTS][MAX_PORTS] + 1),
              reinterpret_cast<const char*>(network) + sizeof(NetworkData));
    EXPECT_EQ(network->frequency[MAX_POINTS], 1.0);
    EXPECT_EQ(network->point_count, 0);
    destroy_network_data(network);
}
