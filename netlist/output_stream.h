// The output side: one large buffer, every line feed written as CR LF, and a
// remembered failure so that the run driver can report a failed write.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

inline constexpr std::size_t OUTPUT_BUFFER_SIZE = 1 << 18;

struct OutputStream {
    std::FILE* file;       // null when the bytes go to `memory`
    std::string* memory;
    bool failed;           // a write, flush or close failed
    std::size_t used;
    char buffer[OUTPUT_BUFFER_SIZE];
};

// Creates or empties the file; false when it cannot be opened.
bool open_output_file(OutputStream& out, const char* name);
// Takes over a file already open for writing; close_output closes it.
void open_output_handle(OutputStream& out, std::FILE* file);
// Appends every byte to `sink`, which must outlive the stream.
void open_output_memory(OutputStream& out, std::string& sink);
// Hands the buffered bytes to the file and flushes it.
void flush_output(OutputStream& out);
// Flushes and closes; false when any write, flush or the close itself failed.
bool close_output(OutputStream& out);

// Room for `size` bytes (at most OUTPUT_BUFFER_SIZE) at the end of the buffer, for a
// writer that forms a line in place; commit_output keeps what it wrote, up to `end`.
// Those bytes go out as they stand: the writer puts its CR LF itself.
char* reserve_output(OutputStream& out, std::size_t size);
void commit_output(OutputStream& out, const char* end);

// Appends text as it stands, each line feed becoming CR LF.
void write_text(OutputStream& out, std::string_view text);

// Appends `size` bytes at `data` as they stand, after the buffered ones, without a copy
// of its own: for the writer of pieces formed elsewhere. Where the buffered bytes fit in
// the `room` bytes before `data`, which the caller gives up, they move there and all of
// them go out in one write.
void write_piece(OutputStream& out, char* data, std::size_t size, std::size_t room);

