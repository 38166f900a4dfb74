// What the host system offers beyond the standard library: reading a file at an offset,
// large blocks of memory on huge pages, the cores that the process may use, and holding
// a thread to one of them or letting it go again. Where the platform has none of it, each falls back to what the
// standard library gives, or says that it cannot.
#pragma once

#include <cstddef>
#include <cstdio>
#include <thread>
#include <vector>

// The descriptor of an open file, or -1 where the platform has no descriptors.
int file_descriptor(std::FILE* file);

// The size of the regular file open on `descriptor`; -1 for anything else (a pipe, a
// device) or where the platform cannot say.
long long regular_file_size(int descriptor);

// Up to `size` bytes of the file from `offset` into `to`, without moving the file's own
// position, so that several threads may read one file at once. The count read, which
// is short only at the end of the file; -1 on an error or where the platform has no
// such read.
long long read_file_at(int descriptor, void* to, std::size_t size, long long offset);

// `size` bytes of fresh zeroed memory, on huge pages where the platform gives them for
// the asking, so that a block of megabytes costs a few page faults instead of thousands.
// Null when it cannot be had. Given back with release_block and the same size.
void* take_block(std::size_t size);
void release_block(void* block, std::size_t size);

// A block of take_block's, given back when it goes; null when it could not be had.
class Block {
public:
    explicit Block(std::size_t size) : data_(static_cast<unsigned char*>(take_block(size))), size_(size) {}
    ~Block() { release_block(data_, size_); }
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;
    unsigned char* data() const { return data_; }

private:
    unsigned char* data_;
    std::size_t size_;
};

// The cores that this process may run on, as the system numbers them: at least one.
// Where the platform cannot tell them apart, 0 to hardware_concurrency() - 1.
std::vector<int> usable_cores();

// The core that the calling thread runs on now; -1 where the platform cannot say.
int current_core();

// Keeps `thread` on `core` from now on; a platform without it leaves the thread
// wherever the system puts it.
void pin_thread_to_core(std::thread& thread, int core);

// Lets the calling thread run on any of `cores` again.
void allow_current_thread_cores(const std::vector<int>& cores);
