#include "netlist/piece_ring.h"

#include <new>
#include <utility>

namespace {

// The bytes of the ring's buffers; 0, which takes no block, when they do not fit a size.
std::size_t storage_size(std::size_t slots, std::size_t capacity, std::size_t room)
{
    if (slots == 0 || capacity > (static_cast<std::size_t>(-1) - room) / slots) {
        return 0;
    }
    return slots * (room + capacity);
}

}  // namespace

PieceRing::PieceRing(std::size_t slots, std::size_t capacity, std::size_t room, std::size_t count, Form form)
    : slots_(slots), capacity_(capacity), room_(room), count_(count), form_(std::move(form)),
      storage_(storage_size(slots, capacity, room)), formed_(slots, 0), sizes_(slots, 0)
{
}

char* PieceRing::buffer(std::size_t index) const
{
    return reinterpret_cast<char*>(storage_.data()) + (index % slots_) * (room_ + capacity_) + room_;
}

void PieceRing::form_next(std::unique_lock<std::mutex>& lock)
{
    const std::size_t index = next_claim_++;
    char* const into = buffer(index);
    if (next_claim_ == count_) {
        // Nothing is left to claim: the helpers that wait for a buffer may go.
        slot_free_.notify_all();
    }
    lock.unlock();
    char* const end = form_(index, into);
    lock.lock();
    sizes_[index % slots_] = static_cast<std::size_t>(end - into);
    formed_[index % slots_] = index + 1;
}

void PieceRing::form_pieces()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        if (!can_claim() && next_claim_ < count_) {
            ++waiting_;
            slot_free_.wait(lock, [this] { return next_claim_ >= count_ || can_claim(); });
            --waiting_;
        }
        if (next_claim_ >= count_) {
            return;
        }
        // The writer woke one helper for several free buffers: each wakes the next.
        if (waiting_ > 0 && next_claim_ + 1 < count_ && next_claim_ + 1 < next_taken_ + slots_) {
            slot_free_.notify_one();
        }
        form_next(lock);
        piece_formed_.notify_one();
    }
}

FormedPiece PieceRing::take(std::size_t index)
{
    std::unique_lock<std::mutex> lock(mutex_);
    const std::size_t slot = index % slots_;
    while (formed_[slot] != index + 1) {
        // The piece is being formed elsewhere (or is this thread's to form): rather than
        // wait, form one that a free buffer can take.
        if (can_claim()) {
            form_next(lock);
        } else {
            piece_formed_.wait(lock);
        }
    }
    return {buffer(index), sizes_[slot], room_};
}

void PieceRing::give_back(std::size_t index)
{
    bool wake = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        formed_[index % slots_] = 0;
        next_taken_ = index + 1;
        // A wake-up costs the writer an interrupt of another core: it wakes one helper
        // once half the buffers are free, which still hold pieces to write meanwhile.
        const std::size_t free_slots = next_taken_ + slots_ - next_claim_;
        wake = waiting_ > 0 && free_slots >= (slots_ + 1) / 2;
    }
    if (wake) {
        slot_free_.notify_one();
    }
}
