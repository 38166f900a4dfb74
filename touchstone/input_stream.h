// The input side of the text conventions: bytes in large blocks, CR LF read as LF,
// 0x1A ending the input, an end of input distinct from every byte, one push-back.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string_view>

inline constexpr int END_OF_INPUT = -1;
inline constexpr std::size_t INPUT_BLOCK_SIZE = 1 << 16;

struct InputStream {
    std::FILE* file;                // null for a source held in memory
    const unsigned char* next;      // unread bytes of the current block
    const unsigned char* end;
    bool at_end;                    // end of file or 0x1A met: every later read is END_OF_INPUT
    int pushed_back;                // a pushed-back character, or END_OF_INPUT for none
    unsigned char block[INPUT_BLOCK_SIZE];
};

// Opens a file by name for reading; false when it cannot be opened.
bool open_input_file(InputStream& in, const char* name);
// Reads from bytes held by the caller, which must outlive the stream.
void open_input_memory(InputStream& in, std::string_view bytes);
void close_input(InputStream& in);

int read_char(InputStream& in);
void push_back_char(InputStream& in, int c);

// Formatted input of a double ("%lf"): skips blanks, then reads an optional sign, digits
// with at most one full stop and, after a digit, an optional exponent. Stores into
// `value` only when a number was found; the character that ends the number stays unread.
void read_number(InputStream& in, double& value);
// The same rule applied to a text (a word of the option line, an impedance typed on
// the command line); characters after the number are ignored.
void read_number_text(std::string_view text, double& value);
