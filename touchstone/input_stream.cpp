#include "touchstone/input_stream.h"

#include <charconv>
#include <cstring>
#include <limits>

namespace {

constexpr unsigned char SUBSTITUTE = 0x1A;

void reset_block(InputStream& in)
{
    in.next = in.block + 1;
    in.end = in.block + 1;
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

}  // namespace

bool open_input_file(InputStream& in, const char* name)
{
    in.file = std::fopen(name, "rb");
    in.source = nullptr;
    in.source_end = nullptr;
    in.at_end = in.file == nullptr;
    in.held_cr = false;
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
    in.source = reinterpret_cast<const unsigned char*>(bytes.data());
    in.source_end = in.source + bytes.size();
    in.at_end = false;
    in.held_cr = false;
    reset_block(in);
}

void close_input(InputStream& in)
{
    if (in.file != nullptr) {
        std::fclose(in.file);
        in.file = nullptr;
    }
    in.source = nullptr;
    in.source_end = nullptr;
    in.at_end = true;
    in.held_cr = false;
    reset_block(in);
}

int read_char_refill(InputStream& in)
{
    while (!in.at_end) {
        unsigned char* const start = in.block + 1;
        std::size_t count = 0;
        if (in.held_cr) {
            start[0] = '\r';
            count = 1;
            in.held_cr = false;
        }
        std::size_t got = fetch(in, start + count, INPUT_BLOCK_SIZE - 1 - count);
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
        in.next = start;
        in.end = start + count;
        if (count > 0) {
            return *in.next++;
        }
    }
    reset_block(in);
    return END_OF_INPUT;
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

namespace {

// Digits past these cannot change a correctly rounded double, except as a sticky
// non-zero: a value halfway between two doubles has at most 767 significant digits.
constexpr int KEPT_DIGITS = 800;
// The exponent stops growing here; any larger one overflows or underflows all the same.
constexpr long long EXPONENT_CAP = 1000000000000000LL;
// Past these decimal positions every double is infinite or zero.
constexpr long long OVERFLOW_POSITION = 400;
constexpr long long UNDERFLOW_POSITION = -400;

// Powers of ten that a double holds exactly.
constexpr double EXACT_POWERS_OF_TEN[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int EXACT_POWER_LIMIT = 22;
constexpr int MANTISSA_DIGITS = 19;  // always fits an unsigned 64-bit integer
constexpr unsigned long long EXACT_MANTISSA_LIMIT = 1ULL << 53;

inline bool is_blank(int c)
{
    return c == ' ' || (c >= 0x09 && c <= 0x0D);
}

inline bool is_digit(int c)
{
    return static_cast<unsigned>(c - '0') < 10u;
}

struct StreamSource {
    InputStream& in;
    int get() { return read_char(in); }
    void unget(int c) { push_back_char(in, c); }
};

struct TextSource {
    const char* next;
    const char* end;
    int get() { return next != end ? static_cast<unsigned char>(*next++) : END_OF_INPUT; }
    void unget(int c)
    {
        if (c != END_OF_INPUT) {
            --next;
        }
    }
};

template <typename Source>
bool parse_number(Source& source, double& value)
{
    int c = source.get();
    while (is_blank(c)) {
        c = source.get();
    }
    bool negative = false;
    if (c == '+' || c == '-') {
        negative = c == '-';
        c = source.get();
    }

    // The value is 0.(digits) times ten to `position`.
    char digits[KEPT_DIGITS + 1 + 32];
    int kept = 0;
    unsigned long long mantissa = 0;  // the first MANTISSA_DIGITS kept digits
    bool sticky = false;
    long long position = 0;
    bool any_digit = false;
    bool seen_point = false;
    bool seen_nonzero = false;
    for (;; c = source.get()) {
        if (is_digit(c)) {
            any_digit = true;
            if (c != '0' || seen_nonzero) {
                seen_nonzero = true;
                if (kept < MANTISSA_DIGITS) {
                    mantissa = mantissa * 10 + static_cast<unsigned>(c - '0');
                }
                if (kept < KEPT_DIGITS) {
                    digits[kept++] = static_cast<char>(c);
                } else if (c != '0') {
                    sticky = true;
                }
                if (!seen_point) {
                    ++position;
                }
            } else if (seen_point) {
                --position;
            }
        } else if (c == '.' && !seen_point) {
            seen_point = true;
        } else {
            break;
        }
    }
    if (!any_digit) {
        // A lone sign or full stop is consumed, and nothing is stored.
        source.unget(c);
        return false;
    }

    long long exponent = 0;
    if (c == 'e' || c == 'E') {
        // A dangling "e" or "e+" is consumed and leaves the value before it.
        c = source.get();
        bool exponent_negative = false;
        if (c == '+' || c == '-') {
            exponent_negative = c == '-';
            c = source.get();
        }
        while (is_digit(c)) {
            if (exponent < EXPONENT_CAP) {
                exponent = exponent * 10 + (c - '0');
            }
            c = source.get();
        }
        if (exponent_negative) {
            exponent = -exponent;
        }
    }
    source.unget(c);

    constexpr double INFINITE = std::numeric_limits<double>::infinity();
    double magnitude = 0.0;
    if (kept > 0) {
        long long decimal = position + exponent;
        if (decimal > OVERFLOW_POSITION) {
            magnitude = INFINITE;
        } else if (long long scale = decimal - kept;
                   kept <= MANTISSA_DIGITS && mantissa <= EXACT_MANTISSA_LIMIT &&
                   scale >= -EXACT_POWER_LIMIT && scale <= EXACT_POWER_LIMIT) {
            // Both operands are exact, so the one rounding of the product or quotient is
            // the correctly rounded value: most numbers of a real file end here.
            double exact = static_cast<double>(mantissa);
            magnitude = scale < 0 ? exact / EXACT_POWERS_OF_TEN[-scale]
                                  : exact * EXACT_POWERS_OF_TEN[scale];
        } else if (decimal >= UNDERFLOW_POSITION) {
            int length = kept;
            if (sticky) {
                digits[length++] = '1';
            }
            char* text_end = digits + length;
            *text_end++ = 'e';
            text_end = std::to_chars(text_end, digits + sizeof digits, decimal - length).ptr;
            auto result = std::from_chars(digits, text_end, magnitude);
            if (result.ec == std::errc::result_out_of_range) {
                magnitude = decimal > 0 ? INFINITE : 0.0;
            }
        }
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

}  // namespace

bool read_number(InputStream& in, double& value)
{
    StreamSource source{in};
    return parse_number(source, value);
}

bool read_number_text(std::string_view text, double& value)
{
    TextSource source{text.data(), text.data() + text.size()};
    return parse_number(source, value);
}
