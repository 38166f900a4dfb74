// Pieces of the output formed by several threads at once into a ring of buffers and
// taken by one writer in their order, so that the file is still written in one forward
// pass while the pieces after the one being written are formed.
#pragma once

#include "model/host.h"

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// A formed piece: its bytes, with `room` bytes before `data` that its writer may use.
struct FormedPiece {
    char* data;
    std::size_t size;
    std::size_t room;
};

class PieceRing {
public:
    // Forms piece `index` into `into`, which has room for `capacity` bytes; returns the end.
    using Form = std::function<char*(std::size_t index, char* into)>;

    // `slots` buffers of `capacity` bytes, each with `room` bytes before it, for `count`
    // pieces formed by `form`. Check ready() before anything else.
    PieceRing(std::size_t slots, std::size_t capacity, std::size_t room, std::size_t count, Form form);
    // False when the buffers could not be had.
    bool ready() const { return storage_.data() != nullptr; }

    // A helper's part: forms pieces until every one has been formed or is being formed.
    void form_pieces();
    // The writer's part, for each piece in order: the piece, once it is formed (forming
    // others meanwhile, where a buffer is free); then give_back once it is written.
    FormedPiece take(std::size_t index);
    void give_back(std::size_t index);

private:
    bool can_claim() const { return next_claim_ < count_ && next_claim_ < next_taken_ + slots_; }
    // Forms the next piece, with the lock held on entry and on return.
    void form_next(std::unique_lock<std::mutex>& lock);
    char* buffer(std::size_t index) const;

    std::size_t slots_;
    std::size_t capacity_;
    std::size_t room_;
    std::size_t count_;
    Form form_;
    // On huge pages where the platform has them: megabytes written into at once.
    Block storage_;
    std::mutex mutex_;
    std::condition_variable slot_free_;
    std::condition_variable piece_formed_;
    std::size_t next_claim_ = 0;
    std::size_t next_taken_ = 0;       // the piece the writer takes next
    int waiting_ = 0;                  // helpers waiting for a free buffer
    std::vector<std::size_t> formed_;  // per slot: 1 + the piece formed there, or 0
    std::vector<std::size_t> sizes_;
};
