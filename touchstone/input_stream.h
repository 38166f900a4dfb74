// The input side of the text conventions: bytes in large blocks, CR LF read as LF,
// 0x1A ending the input, an end of input distinct from every byte, one push-back; and
// for a reader that takes many bytes at once, a window onto the unread ones.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string_view>

inline constexpr int END_OF_INPUT = -1;
inline constexpr std::size_t INPUT_BLOCK_SIZE = 1 << 18;

// The block holds bytes already translated: every CR LF is a single LF and nothing
// from a 0x1A on is ever in it, so reading a character is a compare and a load.
// block[0] stays free so that a character pushed back always has a slot before `next`.
struct InputStream {
    std::FILE* file;                // null for a source held in memory
    const unsigned char* source_begin;  // all the bytes of a source held in memory
    const unsigned char* source;    // its unread bytes
    const unsigned char* source_end;
    unsigned char* next;            // unread characters of the current block
    unsigned char* end;
    bool at_end;                    // end of file or 0x1A met: once the block is used up,
                                    // every later read is END_OF_INPUT
    bool held_cr;                   // the last byte of the previous fill was a CR whose
                                    // partner, if any, is the first byte of the next fill
    long long line_feeds_passed;    // in the fills before the current one: counted once per
                                    // fill, so that reading a character stays a compare and a load
    unsigned char block[INPUT_BLOCK_SIZE];
};

// Opens a file by name for reading; false when it cannot be opened.
bool open_input_file(InputStream& in, const char* name);
// Reads from bytes held by the caller, which must outlive the stream.
void open_input_memory(InputStream& in, std::string_view bytes);
// Safe to call again; afterwards every read is END_OF_INPUT.
void close_input(InputStream& in);

// Refills the block and returns its first character, or END_OF_INPUT.
int read_char_refill(InputStream& in);

inline int read_char(InputStream& in)
{
    if (in.next != in.end) {
        return *in.next++;
    }
    return read_char_refill(in);
}

// Takes characters up to and including the next line feed, or to the end of the input.
void skip_past_line_feed(InputStream& in);

// The number of the line that the next character belongs to, counting from 1.
long long current_line_number(const InputStream& in);

// Passes over a UTF-8 byte-order mark at the very start of the input.
void skip_byte_order_mark(InputStream& in);

// Pushing back END_OF_INPUT does nothing: the input simply stays at its end.
void push_back_char(InputStream& in, int c);

// The unread bytes of the block, already translated. `final`: nothing follows `last`,
// so a reader that ran into it has seen all there is.
struct InputWindow {
    const unsigned char* first;
    const unsigned char* last;
    bool final;
};

inline InputWindow input_window(const InputStream& in)
{
    return {in.next, in.end, in.at_end};
}

// The reader of a window took its bytes up to `to`, which lies in that window.
inline void take_input(InputStream& in, const unsigned char* to)
{
    in.next = in.block + (to - in.block);
}

// For readers that share the input out between threads: the bytes as they stand in the
// file (CR LF two bytes, 0x1A like any other), at any offset.

// The number of those bytes; -1 when they cannot be read at an offset (a pipe, a
// platform without such reads).
long long input_size(const InputStream& in);

// Up to `size` of them from `offset` into `to`: the count, short only at the end, or -1.
// Several threads may read at once; the stream itself does not move.
long long read_input_at(const InputStream& in, unsigned char* to, std::size_t size, long long offset);

// Goes on from `offset`, the start of a line (0, or just after a line feed), as though
// everything before it had been read; `line_feeds_before` is the count of line feeds
// there. A stream that cannot be moved is at its end.
void reposition_input(InputStream& in, long long offset, long long line_feeds_before);

// Keeps the unread bytes and makes the window longer: they move to the front of the
// block and more of the input follows them. False when nothing more came: the input has
// ended (the window is then final) or the unread bytes fill the block.
bool extend_input_window(InputStream& in);
