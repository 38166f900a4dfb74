// The frequency points of a network: the frequencies and one series of value pairs per
// parameter. The record reader fills them and the writer reads them; nobody else knows
// how they are laid out.
#pragma once

#include "model/limits.h"

#include <vector>

struct ValuePair {
    double first;
    double second;
};

// The pairs of one point, by row and column: what a reader fills as it goes. It holds
// the series' addresses itself, so that filling a point reads nothing else.
class PointSlots {
public:
    PointSlots(ValuePair* const* series, int port_count, int k) : series_(series), port_count_(port_count), k_(k) {}
    ValuePair& operator()(int l, int m) const { return series_[(l - 1) * port_count_ + (m - 1)][k_]; }

private:
    ValuePair* const* series_;
    int port_count_;
    int k_;
};

// Points count from 1 to count(). Each parameter (row l, column m, counted from 1) has a
// series of its own, contiguous, because the writer goes through one parameter's points
// at a time. The storage grows with the file; growth that fails leaves the points as
// they were. Where the count is known before the first point, all the series share one
// block taken at once.
class Points {
public:
    Points() = default;
    // `port_count` ports (held to 0 to MAX_PORTS) give port_count squared series; a
    // frequency in the file's unit times `hertz_per_unit` is in hertz. No storage yet.
    Points(int port_count, double hertz_per_unit);
    Points(Points&& other) noexcept;
    Points& operator=(Points&& other) noexcept;
    Points(const Points&) = delete;
    Points& operator=(const Points&) = delete;
    ~Points();

    int port_count() const { return port_count_; }
    int count() const { return count_; }
    int capacity() const { return capacity_; }
    double hertz_per_unit() const { return hertz_per_unit_; }

    // Makes room for points 1 to `count`. False, with the room as it was, when the memory
    // cannot be had.
    bool reserve(int count);
    // Makes room for points 1 to `count` in one block, on huge pages where the platform
    // has them; only while there is no room at all. False, with no room, when the memory
    // cannot be had. Growing past it afterwards moves the points into series of their own.
    bool reserve_block(int count);
    // Points 1 to `count` (at most capacity()) are the ones stored.
    void set_count(int count) { count_ = count; }

    // Point k's frequency in the file's unit, and in hertz.
    double frequency(int k) const { return frequencies_[k]; }
    double frequency_hz(int k) const { return frequencies_[k] * hertz_per_unit_; }
    void set_frequency(int k, double frequency) { frequencies_[k] = frequency; }

    // The series of row l, column m: its point k at index k.
    ValuePair* series(int l, int m) { return series_[index(l, m)]; }
    const ValuePair* series(int l, int m) const { return series_[index(l, m)]; }
    // The pair of row l, column m at point k, in the file's format.
    ValuePair& pair(int k, int l, int m) { return series(l, m)[k]; }
    const ValuePair& pair(int k, int l, int m) const { return series(l, m)[k]; }
    // The pairs of point k, within capacity(); only good until the storage grows.
    PointSlots slots(int k) { return PointSlots(series_.data(), port_count_, k); }

private:
    std::size_t index(int l, int m) const
    {
        return static_cast<std::size_t>((l - 1) * port_count_ + (m - 1));
    }
    void release();
    bool grow_out_of_block(int capacity);

    int port_count_ = 0;
    int count_ = 0;
    int capacity_ = 0;
    double hertz_per_unit_ = 1.0;
    double* frequencies_ = nullptr;
    std::vector<ValuePair*> series_;
    // The one block that holds the frequencies and every series, when there is one.
    void* block_ = nullptr;
    std::size_t block_size_ = 0;
};
