// The plain stdio reference: the same conversion written the straightforward way,
// every number read with fscanf("%lf") and every field formed with snprintf("%e") and
// written with fputs. It writes the same shape of library file as quorvel (CR LF line
// ends, three exponent digits, 14-character table fields), so the two can be timed
// against each other and their outputs compared line by line. It is a yardstick for
// well-formed inputs like the generated ones, not a second implementation of every
// rule of the record reader.
//
// Usage: bench_stdio_reference INPUT OUTPUT Z1 .. ZN   (N = port count, 1 to 8)

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int MAX_PORTS = 8;

struct Pair {
    double first;
    double second;
};

// "%e" with exactly three exponent digits and no minus sign for zero, padded on the
// left to `width`. glibc writes at least two exponent digits; the third is inserted.
void put_exponent(std::FILE* out, double value, int width)
{
    if (value == 0) {
        value = 0.0;  // drops the sign of a negative zero
    }
    char text[40];
    int length = std::snprintf(text, sizeof text, "%e", value);
    char* e = std::strchr(text, 'e');
    if (e != nullptr && length - static_cast<int>(e - text) == 4) {  // "e+dd"
        std::memmove(e + 3, e + 2, 3);
        e[2] = '0';
        ++length;
    }
    char field[48];
    int pad = width > length ? width - length : 0;
    std::memset(field, ' ', static_cast<std::size_t>(pad));
    std::memcpy(field + pad, text, static_cast<std::size_t>(length) + 1);
    std::fputs(field, out);
}

// Copies the rest of an input line as a "*" comment line.
void copy_line(std::FILE* in, std::FILE* out)
{
    std::fputs("*", out);
    int c;
    while ((c = std::getc(in)) != EOF && c != '\n') {
        if (c != '\r') {
            std::putc(c, out);
        }
    }
    std::fputs("\r\n", out);
}

void skip_line(std::FILE* in)
{
    int c;
    while ((c = std::getc(in)) != EOF && c != '\n') {
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4 || argc > 3 + MAX_PORTS) {
        std::fputs("usage: bench_stdio_reference INPUT OUTPUT Z1 .. ZN\n", stdout);
        return 2;
    }
    const int ports = argc - 3;
    double impedance[MAX_PORTS + 1] = {};
    for (int p = 1; p <= ports; ++p) {
        impedance[p] = std::strtod(argv[2 + p], nullptr);
    }
    std::FILE* in = std::fopen(argv[1], "r");
    std::FILE* out = in != nullptr ? std::fopen(argv[2], "w") : nullptr;
    if (out == nullptr) {
        std::fputs("Can't open file\n", stdout);
        return 1;
    }

    // First line: the stem of the input name and the port list.
    const char* name = argv[1];
    const char* dot = std::strrchr(name, '.');
    std::fputs(".SUBCKT ", out);
    std::fwrite(name, 1, dot != nullptr ? static_cast<std::size_t>(dot - name) : std::strlen(name), out);
    std::fputs(" ", out);
    for (int p = 1; p <= ports + 1; ++p) {
        std::fprintf(out, "%d ", p);
    }
    std::fputs("\r\n", out);

    // Header: comment lines, the option line, the comment lines after it.
    int c = std::getc(in);
    while (c == '!') {
        copy_line(in, out);
        c = std::getc(in);
    }
    while (c != EOF && c != '#') {
        c = std::getc(in);
    }
    if (c == EOF) {
        std::fputs("# not found in input file\n", stdout);
        return 1;
    }
    char option[1000];
    if (std::fgets(option, sizeof option, in) == nullptr) {
        option[0] = '\0';
    }
    option[std::strcspn(option, "\r\n")] = '\0';
    std::fprintf(out, "*%s\r\n", option);
    char unit[16] = "", kind[16] = "", format[16] = "";
    std::sscanf(option, "%15s %15s %15s", unit, kind, format);
    double multiplier = 1;
    if (strcasecmp(unit, "khz") == 0) multiplier = 1e3;
    if (strcasecmp(unit, "mhz") == 0) multiplier = 1e6;
    if (strcasecmp(unit, "ghz") == 0) multiplier = 1e9;
    const bool unwrap = strcasecmp(format, "ri") != 0;
    const char* comment_form = strcasecmp(format, "db") == 0   ? "*S%d%d FREQ DB PHASE\r\n"
                               : strcasecmp(format, "ma") == 0 ? "*S%d%d FREQ MAG PHASE\r\n"
                                                               : "*S%d%d FREQ REAL IMAG\r\n";
    const char* keyword = strcasecmp(format, "db") == 0 ? "DB" : strcasecmp(format, "ma") == 0 ? "MAG" : "R_I";
    c = std::getc(in);
    while (c == '!') {
        copy_line(in, out);
        c = std::getc(in);
    }
    if (c != EOF) {
        std::ungetc(c, in);
    }

    // Port network.
    std::fputs("*", out);
    for (int p = 1; p <= ports; ++p) {
        std::fprintf(out, " Z%d=%7.6f", p, impedance[p]);
    }
    std::fputs("\r\n\r\n", out);
    for (int p = 1; p <= ports; ++p) {
        std::fprintf(out, "R%dN %d %d ", p, p, 10 * p);
        put_exponent(out, -impedance[p], 0);
        std::fprintf(out, "\r\nR%dP %d %d ", p, 10 * p, 10 * p + 1);
        put_exponent(out, 2 * impedance[p], 0);
        std::fputs("\r\n", out);
    }
    std::fputs("\r\n", out);

    // Records: the frequency, then N x N pairs; for 2 ports the file's order is
    // S11 S21 S12 S22. The rest of a record's line and the comment lines after it
    // are skipped. The storage grows with the file, so that the reference converts
    // every point whatever limit quorvel has.
    const int cells = ports * ports;
    int capacity = 0;
    double* frequency = nullptr;
    Pair* value = nullptr;
    int points = 0;
    double previous = 0;
    for (;;) {
        double f = 0;
        if (std::fscanf(in, "%lf", &f) != 1 || !(f > previous)) {
            break;
        }
        if (points == capacity) {
            capacity = capacity == 0 ? 1024 : 2 * capacity;
            frequency = static_cast<double*>(std::realloc(frequency, static_cast<std::size_t>(capacity) * sizeof(double)));
            value = static_cast<Pair*>(
                std::realloc(value, static_cast<std::size_t>(capacity) * static_cast<std::size_t>(cells) * sizeof(Pair)));
            if (frequency == nullptr || value == nullptr) {
                std::fputs("out of memory\n", stdout);
                return 1;
            }
        }
        frequency[points] = f;
        previous = f;
        Pair* record = value + static_cast<std::size_t>(points) * static_cast<std::size_t>(cells);
        for (int i = 0; i < cells; ++i) {
            record[i] = {0, 0};
        }
        for (int i = 0; i < cells; ++i) {
            int slot = i;
            if (ports == 2) {
                slot = (i % 2) * 2 + i / 2;  // file order 11 21 12 22 into row order
            }
            if (std::fscanf(in, "%lf %lf", &record[slot].first, &record[slot].second) != 2) {
                break;
            }
        }
        ++points;
        skip_line(in);
        while ((c = std::getc(in)) == '!') {
            skip_line(in);
        }
        if (c == EOF) {
            break;
        }
        std::ungetc(c, in);
    }
    std::fclose(in);
    std::printf("%d frequency values will be processed.\n", points);

    // Source blocks, row by row, with the phase unwrapped for DB and MA.
    for (int l = 1; l <= ports; ++l) {
        for (int m = 1; m <= ports; ++m) {
            std::fprintf(out, comment_form, l, m);
            if (m < ports) {
                std::fprintf(out, "E%d%d %d%d %d%d FREQ {V(%d,%d)}= %s\r\n", l, m, l, m, l, m + 1, 10 * m, ports + 1, keyword);
            } else {
                std::fprintf(out, "E%d%d %d%d %d FREQ {V(%d,%d)}= %s\r\n", l, m, l, m, ports + 1, 10 * m, ports + 1, keyword);
            }
            double offset = 0, previous_angle = 0;
            for (int k = 0; k < points; ++k) {
                const Pair& pair = value[static_cast<std::size_t>(k) * static_cast<std::size_t>(cells) + static_cast<std::size_t>((l - 1) * ports + (m - 1))];
                double second = pair.second;
                if (unwrap) {
                    double jump = second - previous_angle;
                    if ((jump < 0 ? -jump : jump) > 180.0) {
                        offset -= jump < 0 ? -360.0 : 360.0;
                    }
                    previous_angle = second;
                    second += offset;
                }
                std::fputs("+(", out);
                put_exponent(out, frequency[k] * multiplier, 14);
                std::fputs(",", out);
                put_exponent(out, pair.first, 14);
                std::fputs(",", out);
                put_exponent(out, second, 14);
                std::fputs(")\r\n", out);
            }
            std::fputs("\r\n", out);
        }
    }
    std::fputs(".ENDS\r\n", out);
    std::fclose(out);
    std::free(frequency);
    std::free(value);
    std::fputs("Processing completed\n", stdout);
    return 0;
}
