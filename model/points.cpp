#include "model/points.h"

#include <climits>
#include <cstdlib>
#include <utility>

namespace {

// With slot 0, a series of pairs then takes 128 KiB: a block that the allocator maps
// on its own, so that growing it remaps pages instead of copying them, and pages that
// no point reaches are never touched. A small file pays in address space only: the 64
// series of 8 ports take 8 MiB of it.
constexpr int FIRST_POINT_CAPACITY = (1 << 13) - 1;
constexpr int FIRST_CAPACITY_PORTS = 8;

// More ports share those 8 MiB, so that a file of 64 ports with a few points does not
// take half a gigabyte of address space (and as many separate blocks); their series
// reach the mapped size after a few doublings.
int first_point_capacity(int port_count)
{
    if (port_count <= FIRST_CAPACITY_PORTS) {
        return FIRST_POINT_CAPACITY;
    }
    return (FIRST_POINT_CAPACITY + 1) * FIRST_CAPACITY_PORTS * FIRST_CAPACITY_PORTS / (port_count * port_count) - 1;
}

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

Points::Points(int port_count, double hertz_per_unit)
    : port_count_(stored_port_count(port_count)),
      hertz_per_unit_(hertz_per_unit),
      series_(static_cast<std::size_t>(port_count_ * port_count_), nullptr)
{
}

Points::Points(Points&& other) noexcept
    : port_count_(std::exchange(other.port_count_, 0)),
      count_(std::exchange(other.count_, 0)),
      capacity_(std::exchange(other.capacity_, 0)),
      hertz_per_unit_(other.hertz_per_unit_),
      frequencies_(std::exchange(other.frequencies_, nullptr)),
      series_(std::move(other.series_))
{
    other.series_.clear();
}

Points& Points::operator=(Points&& other) noexcept
{
    if (this != &other) {
        release();
        port_count_ = std::exchange(other.port_count_, 0);
        count_ = std::exchange(other.count_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
        hertz_per_unit_ = other.hertz_per_unit_;
        frequencies_ = std::exchange(other.frequencies_, nullptr);
        series_ = std::move(other.series_);
        other.series_.clear();
    }
    return *this;
}

Points::~Points()
{
    release();
}

void Points::release()
{
    std::free(frequencies_);
    frequencies_ = nullptr;
    for (ValuePair*& series : series_) {
        std::free(series);
        series = nullptr;
    }
}

bool Points::reserve(int count)
{
    if (count <= capacity_) {
        return true;
    }
    // Doubling keeps the copies of the smaller blocks to once the data in all.
    int capacity = first_point_capacity(port_count_);
    if (capacity_ > 0) {
        capacity = capacity_ <= (INT_MAX - 1) / 2 ? 2 * capacity_ + 1 : INT_MAX - 1;
    }
    if (capacity < count) {
        capacity = count;
    }
    if (count >= INT_MAX) {
        return false;
    }
    if (!grow_series(frequencies_, capacity)) {
        return false;
    }
    for (ValuePair*& series : series_) {
        if (!grow_series(series, capacity)) {
            return false;
        }
    }
    capacity_ = capacity;
    return true;
}
