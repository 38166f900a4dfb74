/*
 * Collects output in one fixed buffer and passes it on in large blocks to a file or to a string.
 * An open call resets the state, the writers fill `buffer` up to `used`, and hand_over empties it
 * through put_bytes, the single place where the target is chosen. write_piece goes round the
 * buffer but first puts the waiting bytes in front of its own, so the order of output is kept. A
 * failure sets `failed`, which stays set until the next open; writing carries on meanwhile, and
 * close_output reports the result at the end.
 */
#include "netlist/output_stream.h"

#include <cstring>

// A file takes precedence over a string. With neither set, as after a failed open or after
// close_output, the bytes are dropped and `failed` is left alone, so a caller must heed the result
// of open_output_file.
static void put_bytes(OutputStream& out, const char* bytes, std::size_t size)
{
    if (out.file != nullptr) {
        // A short count is the sign of failure; the rest of the block is not tried again.
        if (std::fwrite(bytes, 1, size, out.file) != size) {
            out.failed = true;
        }
    } else if (out.memory != nullptr) {
        out.memory->append(bytes, size);
    }
}

// Afterwards the buffer is empty whether or not the write succeeded. The loop in write_text relies
// on this: a full buffer that stayed full after a failed write would leave no room, and the loop
// would not end.
static void hand_over(OutputStream& out)
{
    if (out.used == 0) {
        return;
    }
    put_bytes(out, out.buffer, out.used);
    out.used = 0;
}

bool open_output_file(OutputStream& out, const char* name)
{
    // Binary mode matters because write_text puts the CR in itself; on Windows a text mode file
    // would turn its CR LF into CR CR LF.
    std::FILE* file = std::fopen(name, "wb");
    // Called for a null file too, so that the fields, which have no initial values of their own,
    // are set even when the open fails.
    open_output_handle(out, file);
    return file != nullptr;
}

// Whatever the stream held before is forgotten, neither written nor closed, so a stream in use
// must go through close_output first. The file must not have been read or written yet, because the
// C library allows setvbuf only before any other operation on it.
void open_output_handle(OutputStream& out, std::FILE* file)
{
    out.file = file;
    out.memory = nullptr;
    out.failed = false;
    out.used = 0;
    if (file != nullptr) {
        // Our own buffer does the gathering; the library's would only copy it again.
        std::setvbuf(file, nullptr, _IONBF, 0);
    }
}

// The string is not cleared: new bytes go after what it already contains, and they appear there
// only when the buffer is handed over, so it is complete only after flush_output or close_output.
void open_output_memory(OutputStream& out, std::string& sink)
{
    out.file = nullptr;
    out.memory = &sink;
    out.failed = false;
    out.used = 0;
}

void flush_output(OutputStream& out)
{
    hand_over(out);
    // For a string the hand-over above is all there is to do.
    if (out.file != nullptr && std::fflush(out.file) != 0) {
        out.failed = true;
    }
}

// Calling it again is harmless: there is no file and nothing buffered by then, so the second call
// returns the same answer as the first.
bool close_output(OutputStream& out)
{
    // This has to come before fclose, since the bytes still in our buffer are unknown to the C
    // library and would be lost.
    flush_output(out);
    if (out.file != nullptr) {
        if (std::fclose(out.file) != 0) {
            out.failed = true;
        }
        // fclose gives up the file even when it reports an error, so the pointer must not be used
        // again in either case.
        out.file = nullptr;
    }
    out.memory = nullptr;
    return !out.failed;
}

// Leaves `used` as it was, so the space is not claimed until commit_output. No other write to this
// stream may come between the two calls, as it would use the same bytes. Example: with 262000
// bytes used and 330 asked for, only 144 of the 262144 are left, so the buffer is handed over and
// the result is its start.
char* reserve_output(OutputStream& out, std::size_t size)
{
    // `used` is at most the buffer size, so this subtraction cannot wrap below zero, whereas
    // adding `size` to `used` could overflow for a huge `size`.
    if (OUTPUT_BUFFER_SIZE - out.used < size) {
        hand_over(out);
    }
    return out.buffer + out.used;
}

// `end` must point into this stream's buffer, at or after the pointer that reserve_output
// returned. Passing that same pointer back keeps nothing, and an earlier one would cut off bytes
// written before.
void commit_output(OutputStream& out, const char* end)
{
    out.used = static_cast<std::size_t>(end - out.buffer);
}

static inline void put_byte(OutputStream& out, char c)
{
    // The test comes before the store, so the buffer may rest completely full between calls, and a
    // CR and its LF may go out in two separate writes.
    if (out.used == OUTPUT_BUFFER_SIZE) {
        hand_over(out);
    }
    out.buffer[out.used++] = c;
}

// Works line by line: memchr finds the next line feed, the bytes before it are copied in blocks,
// then CR LF is put in its place. "a\nb" becomes a, CR, LF, b. A CR already in the text is copied
// like any other byte, so text that has CR LF would come out as CR CR LF. Empty text writes
// nothing.
void write_text(OutputStream& out, std::string_view text)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end) {
        const void* found = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
        const char* stop = found != nullptr ? static_cast<const char*>(found) : end;
        std::size_t length = static_cast<std::size_t>(stop - p);
        // A line longer than the room left is split over several hand-overs: 300000 bytes into an
        // empty buffer go as 262144 and then 37856. An empty line skips the loop.
        while (length > 0) {
            if (out.used == OUTPUT_BUFFER_SIZE) {
                hand_over(out);
            }
            std::size_t room = OUTPUT_BUFFER_SIZE - out.used;
            std::size_t piece = length < room ? length : room;
            std::memcpy(out.buffer + out.used, p, piece);
            out.used += piece;
            p += piece;
            length -= piece;
        }
        // Without a line feed `stop` equals `end`, so a last line that lacks one gets none added.
        if (stop != end) {
            put_byte(out, '\r');
            put_byte(out, '\n');
            // The inner loop has moved `p` on to the line feed itself; this steps over it, so that
            // the next search does not find it again.
            ++p;
        }
    }
}

// The bytes just before `data` may be overwritten, up to `room` of them, so they must belong to
// the same allocation and hold nothing that is still needed. Line feeds are not translated here.
void write_piece(OutputStream& out, char* data, std::size_t size, std::size_t room)
{
    // When the waiting bytes do not fit before `data` they go out in a write of their own. That
    // sets `used` to 0, so the lines below then write the piece alone, starting at `data`.
    if (out.used > room) {
        hand_over(out);
    }
    // With 100 bytes waiting, `start` is 100 bytes before `data`, and a single write of size + 100
    // bytes covers both parts in order. As the file has no buffer in the C library, joining them
    // saves a separate small write.
    char* const start = data - out.used;
    if (out.used > 0) {
        std::memcpy(start, out.buffer, out.used);
    }
    put_bytes(out, start, out.used + size);
    // The waiting bytes have gone out as part of the joined write; leaving the count would send
    // them a second time.
    out.used = 0;
}
