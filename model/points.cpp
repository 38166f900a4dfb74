#include "model/points.h"

#include "model/host.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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
      series_(std::move(other.series_)),
      block_(std::exchange(other.block_, nullptr)),
      block_size_(std::exchange(other.block_size_, 0))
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
        block_ = std::exchange(other.block_, nullptr);
        block_size_ = std::exchange(other.block_size_, 0);
    }
    return *this;
}

Points::~Points()
{
    release();
}

void Points::release()
{
    if (block_ != nullptr) {
        release_block(block_, block_size_);
        block_ = nullptr;
        block_size_ = 0;
    } else {
        std::free(frequencies_);
        for (ValuePair*& series : series_) {
            std::free(series);
        }
    }
    frequencies_ = nullptr;
    for (ValuePair*& series : series_) {
        series = nullptr;
    }
}

bool Points::reserve_block(int count)
{
    if (capacity_ != 0 || count <= 0 || count >= INT_MAX) {
        return false;
    }
    // Slot 0 of every series as in the series of their own; the pairs stay 16-byte aligned
    // after the frequencies as long as their count is even.
    const auto slots = static_cast<std::size_t>(count) + 1;
    const std::size_t frequency_bytes = (slots + slots % 2) * sizeof(double);
    const std::size_t series_bytes = slots * sizeof(ValuePair);
    if (series_bytes > (SIZE_MAX - frequency_bytes) / (series_.size() + 1)) {
        return false;
    }
    const std::size_t size = frequency_bytes + series_bytes * series_.size();
    void* block = take_block(size);
    if (block == nullptr) {
        return false;
    }
    auto* bytes = static_cast<unsigned char*>(block);
    frequencies_ = reinterpret_cast<double*>(bytes);
    for (std::size_t s = 0; s < series_.size(); ++s) {
        series_[s] = reinterpret_cast<ValuePair*>(bytes + frequency_bytes + s * series_bytes);
    }
    block_ = block;
    block_size_ = size;
    capacity_ = count;
    return true;
}

bool Points::grow_out_of_block(int capacity)
{
    const auto slots = static_cast<std::size_t>(capacity) + 1;
    const auto kept = static_cast<std::size_t>(count_) + 1;
    // The frequencies, then each series: all of them or none, so that a failure leaves
    // the points in their block.
    void* taken[MAX_PORTS * MAX_PORTS + 1] = {};
    const std::size_t needed = series_.size() + 1;
    for (std::size_t t = 0; t < needed; ++t) {
        taken[t] = std::malloc(slots * (t == 0 ? sizeof(double) : sizeof(ValuePair)));
        if (taken[t] == nullptr) {
            for (std::size_t u = 0; u < t; ++u) {
                std::free(taken[u]);
            }
            return false;
        }
    }
    std::memcpy(taken[0], frequencies_, kept * sizeof(double));
    for (std::size_t s = 0; s < series_.size(); ++s) {
        std::memcpy(taken[s + 1], series_[s], kept * sizeof(ValuePair));
    }
    release_block(block_, block_size_);
    block_ = nullptr;
    block_size_ = 0;
    frequencies_ = static_cast<double*>(taken[0]);
    for (std::size_t s = 0; s < series_.size(); ++s) {
        series_[s] = static_cast<ValuePair*>(taken[s + 1]);
    }
    return true;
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
    if (block_ != nullptr) {
        if (!grow_out_of_block(capacity)) {
            return false;
        }
        capacity_ = capacity;
        return true;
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
