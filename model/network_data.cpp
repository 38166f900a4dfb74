#include "model/network_data.h"

#include <climits>
#include <cstdlib>
#include <type_traits>

static_assert(std::is_trivially_copyable_v<NetworkData>);
static_assert(std::is_aggregate_v<NetworkData>);

namespace {

// With slot 0, a series of pairs then takes 128 KiB: a block that the allocator maps
// on its own, so that growing it remaps pages instead of copying them, and pages that
// no point reaches are never touched. A small file pays in address space only.
constexpr int FIRST_POINT_CAPACITY = (1 << 13) - 1;

// realloc keeps the old block when it fails, so the series stays as it was.
template <typename T>
bool grow_series(T*& series, int capacity)
{
    void* grown = std::realloc(series, (static_cast<std::size_t>(capacity) + 1) * sizeof(T));
    if (grown == nullptr) {
        return false;
    }
    series = static_cast<T*>(grown);
    return true;
}

}  // namespace

NetworkData* create_network_data()
{
    return static_cast<NetworkData*>(std::calloc(1, sizeof(NetworkData)));
}

void destroy_network_data(NetworkData* network)
{
    if (network == nullptr) {
        return;
    }
    std::free(network->frequency);
    for (auto& row : network->s_series) {
        for (ValuePair* series : row) {
            std::free(series);
        }
    }
    std::free(network);
}

bool reserve_points(NetworkData& network, int count)
{
    if (count <= network.point_capacity) {
        return true;
    }
    // Doubling keeps the copies of the smaller blocks to once the data in all.
    int capacity = FIRST_POINT_CAPACITY;
    if (network.point_capacity > 0) {
        capacity = network.point_capacity <= (INT_MAX - 1) / 2 ? 2 * network.point_capacity + 1 : INT_MAX - 1;
    }
    if (capacity < count) {
        capacity = count;
    }
    if (count >= INT_MAX) {
        return false;
    }
    if (!grow_series(network.frequency, capacity)) {
        return false;
    }
    const int ports = stored_port_count(network);
    for (int l = 1; l <= ports; ++l) {
        for (int m = 1; m <= ports; ++m) {
            if (!grow_series(network.s_series[l][m], capacity)) {
                return false;
            }
        }
    }
    network.point_capacity = capacity;
    return true;
}
