#include "app/output_file.h"

#include "app/interrupt_cleanup.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The kernel gives up on a chain of links at about this length as well.
constexpr int MAX_LINK_HOPS = 40;
constexpr int MAX_NAME_TRIES = 100;

// The name the bytes end up under: a link is replaced through, never by a plain file.
// A chain that does not end is given back unresolved; opening it then fails as it would.
fs::path follow_links(const fs::path& name)
{
    fs::path at = name;
    for (int hop = 0; hop < MAX_LINK_HOPS; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(at, error))) {
            return at;
        }
        fs::path target = fs::read_symlink(at, error);
        if (error) {
            return at;
        }
        at = target.is_absolute() ? target : at.parent_path() / target;
    }
    return at;
}

// A name of its own in `directory`, created exclusively so that no other file is ever
// written through it; the varying part only makes a clash with a left-over file rare.
std::FILE* create_temporary(const fs::path& directory, std::string& created, const void* seed)
{
    const auto ticks = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const auto place = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(seed));
    for (int attempt = 0; attempt < MAX_NAME_TRIES; ++attempt) {
        std::uint64_t mark = ticks ^ (place << 7) ^ (static_cast<std::uint64_t>(attempt) * 0x9E3779B97F4A7C15u);
        char digits[16];
        auto written = std::to_chars(digits, digits + sizeof digits, mark, 16);
        std::string leaf = ".quorvel-" + std::string(digits, written.ptr) + ".tmp";
        std::string candidate = (directory / leaf).string();
        errno = 0;
        if (std::FILE* opened = std::fopen(candidate.c_str(), "wbx")) {
            created = candidate;
            return opened;
        }
        if (errno != EEXIST) {
            return nullptr;
        }
    }
    return nullptr;
}

}  // namespace

bool open_library(OutputFile& file, OutputStream& out, const std::string& name)
{
    file.final_name.clear();
    file.temporary_name.clear();

    const fs::path target = follow_links(name);
    std::error_code error;
    const fs::file_status existing = fs::status(target, error);
    const bool replaces = fs::is_regular_file(existing);
    if (!replaces && existing.type() != fs::file_type::not_found) {
        // A device, a pipe, a directory or an unreadable path: written, or refused, as
        // it stands. Renaming over a device would replace the device.
        return open_output_file(out, name.c_str());
    }
    if (replaces) {
        // A library the user may not write stays refused, as when it was opened in
        // place; appending nothing leaves it as it is.
        std::FILE* probe = std::fopen(target.c_str(), "ab");
        if (probe == nullptr) {
            return false;
        }
        std::fclose(probe);
    }

    // From here until the rename or the removal, a signal that ends the run removes the
    // temporary file first.
    begin_interrupt_cleanup();
    std::FILE* temporary = create_temporary(target.parent_path(), file.temporary_name, &file);
    if (temporary == nullptr) {
        end_interrupt_cleanup();
        return false;
    }
    arm_interrupt_cleanup(file.temporary_name.c_str());
    if (replaces) {
        // Set before the first byte, so that a library kept private never shows its
        // contents under wider bits. Set-id bits are not carried over to a new file.
        fs::permissions(file.temporary_name, existing.permissions() & fs::perms::all,
                        fs::perm_options::replace, error);
    }
    file.final_name = target.string();
    open_output_handle(out, temporary);
    return true;
}

bool commit_library(OutputFile& file, OutputStream& out)
{
    bool written = close_output(out);
    if (file.temporary_name.empty()) {
        return written;
    }
    // The handler is put away only after the rename: a signal in between finds no file
    // under the temporary name, and the library is complete.
    if (written && std::rename(file.temporary_name.c_str(), file.final_name.c_str()) == 0) {
        end_interrupt_cleanup();
        file.temporary_name.clear();
        return true;
    }
    std::remove(file.temporary_name.c_str());
    end_interrupt_cleanup();
    file.temporary_name.clear();
    return false;
}

void abandon_library(OutputFile& file, OutputStream& out)
{
    close_output(out);
    if (!file.temporary_name.empty()) {
        std::remove(file.temporary_name.c_str());
        end_interrupt_cleanup();
        file.temporary_name.clear();
    }
}
