#include "touchstone/input_stream.h"

#include "model/host.h"

#include <cstring>

namespace {

constexpr unsigned char SUBSTITUTE = 0x1A;

void reset_block(InputStream& in)
{
    in.next = in.block + 1;
    in.end = in.block + 1;
}

// Byte-wide sums over short runs: the compiler turns them into compares on whole
// vectors, which keeps the count to a small part of a block's reading.
long long line_feeds_in(const unsigned char* start, const unsigned char* stop)
{
    constexpr std::ptrdiff_t RUN = 240;  // at most 255 line feeds fit a byte
    long long count = 0;
    const unsigned char* p = start;
    while (stop - p >= RUN) {
        unsigned char run_count = 0;
        for (std::ptrdiff_t i = 0; i < RUN; ++i) {
            run_count = static_cast<unsigned char>(run_count + (p[i] == '\n'));
        }
        count += run_count;
        p += RUN;
    }
    for (; p != stop; ++p) {
        count += *p == '\n';
    }
    return count;
}

std::size_t fetch(InputStream& in, unsigned char* to, std::size_t room)
{
    if (in.file != nullptr) {
        // A read error ends the input like the end of the file does.
        return std::fread(to, 1, room, in.file);
    }
    std::size_t left = static_cast<std::size_t>(in.source_end - in.source);
    std::size_t count = left < room ? left : room;
    if (count > 0) {
        std::memcpy(to, in.source, count);
        in.source += count;
    }
    return count;
}

// Turns every CR LF into LF in place; returns the new length.
std::size_t join_line_ends(unsigned char* start, std::size_t count)
{
    void* found = std::memchr(start, '\r', count);
    if (found == nullptr) {
        return count;
    }
    unsigned char* write = static_cast<unsigned char*>(found);
    const unsigned char* read = write;
    const unsigned char* const stop = start + count;
    while (read != stop) {
        unsigned char b = *read++;
        if (b == '\r' && read != stop && *read == '\n') {
            continue;
        }
        *write++ = b;
    }
    return static_cast<std::size_t>(write - start);
}

// Appends translated bytes after the window's end until some came; false when the
// input ends first. The block has room for two bytes at least after `end`.
bool fill_after_end(InputStream& in)
{
    while (!in.at_end) {
        unsigned char* const start = in.end;
        const std::size_t room = static_cast<std::size_t>(in.block + INPUT_BLOCK_SIZE - start);
        std::size_t count = 0;
        if (in.held_cr) {
            start[0] = '\r';
            count = 1;
            in.held_cr = false;
        }
        std::size_t got = fetch(in, start + count, room - count);
        if (got == 0) {
            in.at_end = true;
        }
        count += got;
        if (void* stop = std::memchr(start, SUBSTITUTE, count)) {
            count = static_cast<std::size_t>(static_cast<unsigned char*>(stop) - start);
            in.at_end = true;
        }
        // A CR that ends the fill may be the first half of a CR LF split between two
        // fills: it waits for the next one. At the very end it is an ordinary character.
        if (!in.at_end && count > 0 && start[count - 1] == '\r') {
            in.held_cr = true;
            --count;
        }
        count = join_line_ends(start, count);
        in.end = start + count;
        if (count > 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool open_input_file(InputStream& in, const char* name)
{
    in.file = std::fopen(name, "rb");
    in.source_begin = nullptr;
    in.source = nullptr;
    in.source_end = nullptr;
    in.at_end = in.file == nullptr;
    in.held_cr = false;
    in.line_feeds_passed = 0;
    reset_block(in);
    if (in.file == nullptr) {
        return false;
    }
    // The block is our buffer; the library's would only copy every byte once more.
    std::setvbuf(in.file, nullptr, _IONBF, 0);
    return true;
}

void open_input_memory(InputStream& in, std::string_view bytes)
{
    in.file = nullptr;
    in.source_begin = reinterpret_cast<const unsigned char*>(bytes.data());
    in.source = in.source_begin;
    in.source_end = in.source + bytes.size();
    in.at_end = false;
    in.held_cr = false;
    in.line_feeds_passed = 0;
    reset_block(in);
}

void close_input(InputStream& in)
{
    if (in.file != nullptr) {
        std::fclose(in.file);
        in.file = nullptr;
    }
    in.source_begin = nullptr;
    in.source = nullptr;
    in.source_end = nullptr;
    in.at_end = true;
    in.held_cr = false;
    reset_block(in);
}

int read_char_refill(InputStream& in)
{
    // Every character of the fill that ends here has been read: a character pushed back
    // went into the slot it came from.
    in.line_feeds_passed += line_feeds_in(in.block + 1, in.end);
    reset_block(in);
    if (fill_after_end(in)) {
        return *in.next++;
    }
    reset_block(in);
    return END_OF_INPUT;
}

bool extend_input_window(InputStream& in)
{
    unsigned char* const start = in.block + 1;
    const std::size_t unread = static_cast<std::size_t>(in.end - in.next);
    if (in.at_end || unread + 2 > INPUT_BLOCK_SIZE - 1) {
        return false;
    }
    if (in.next > start) {
        in.line_feeds_passed += line_feeds_in(start, in.next);
    }
    std::memmove(start, in.next, unread);
    in.next = start;
    in.end = start + unread;
    return fill_after_end(in);
}

long long current_line_number(const InputStream& in)
{
    return in.line_feeds_passed + line_feeds_in(in.block + 1, in.next) + 1;
}

void skip_byte_order_mark(InputStream& in)
{
    const int first = read_char(in);
    // A fill holds the whole file, or more than three bytes of it.
    if (first == 0xEF && in.end - in.next >= 2 && in.next[0] == 0xBB && in.next[1] == 0xBF) {
        in.next += 2;
        return;
    }
    push_back_char(in, first);
}

void push_back_char(InputStream& in, int c)
{
    // After any read `next` is past block[0], so the slot before it is free; only a
    // second push-back in a row can find no room.
    if (c == END_OF_INPUT || in.next == in.block) {
        return;
    }
    *--in.next = static_cast<unsigned char>(c);
}

void skip_past_line_feed(InputStream& in)
{
    for (;;) {
        const std::size_t left = static_cast<std::size_t>(in.end - in.next);
        if (void* line_feed = std::memchr(in.next, '\n', left)) {
            in.next = static_cast<unsigned char*>(line_feed) + 1;
            return;
        }
        in.next = in.end;
        int c = read_char_refill(in);
        if (c == '\n' || c == END_OF_INPUT) {
            return;
        }
    }
}

long long input_size(const InputStream& in)
{
    if (in.file != nullptr) {
        return regular_file_size(file_descriptor(in.file));
    }
    if (in.source_begin != nullptr) {
        return in.source_end - in.source_begin;
    }
    return -1;
}

long long read_input_at(const InputStream& in, unsigned char* to, std::size_t size, long long offset)
{
    if (in.file != nullptr) {
        return read_file_at(file_descriptor(in.file), to, size, offset);
    }
    const long long length = in.source_end - in.source_begin;
    if (in.source_begin == nullptr || offset < 0 || offset > length) {
        return -1;
    }
    const auto left = static_cast<std::size_t>(length - offset);
    const std::size_t count = left < size ? left : size;
    if (count > 0) {
        std::memcpy(to, in.source_begin + offset, count);
    }
    return static_cast<long long>(count);
}

void reposition_input(InputStream& in, long long offset, long long line_feeds_before)
{
    reset_block(in);
    in.held_cr = false;
    in.at_end = false;
    in.line_feeds_passed = line_feeds_before;
    if (in.file != nullptr) {
        // A stream that cannot seek is read no further, as after a read error.
        in.at_end = offset < 0 || std::fseek(in.file, static_cast<long>(offset), SEEK_SET) != 0;
    } else if (in.source_begin != nullptr && offset >= 0 && offset <= in.source_end - in.source_begin) {
        in.source = in.source_begin + offset;
    } else {
        in.at_end = true;
    }
}
