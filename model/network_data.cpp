#include "model/network_data.h"

#include <cstdlib>
#include <type_traits>

static_assert(std::is_trivially_copyable_v<NetworkData>);
static_assert(std::is_aggregate_v<NetworkData>);

NetworkData* create_network_data()
{
    return static_cast<NetworkData*>(std::calloc(1, sizeof(NetworkData)));
}

void destroy_network_data(NetworkData* network)
{
    std::free(network);
}
