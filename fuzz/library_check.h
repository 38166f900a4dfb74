// Independent checks of what one run produced: the console output against the texts
// the tool can print, and the library file against its line forms. Each check returns
// an empty string when all is well, otherwise what is wrong and where.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the fuzz case asked for, so that the console can be judged exactly.
struct RunSetting {
    int argument_count;  // words after the program's name
    int answer;          // the dialogue's character, or -1 when standard input has ended
    bool same_file;      // the output name names the input file itself
    // The port count that the input name's ".sNp" ending announces, as the digits
    // without leading zeros; empty when the name has no such ending.
    std::string announced_ports;
    // The words after the input name: the impedances, when there are 2 to 8 of them.
    std::vector<std::string> impedance_words;
};

// What the console said, as far as the files depend on it.
struct ConsoleReport {
    int port_count = 0;           // the settled port count, 0 when the run never got one
    bool completed = false;       // "Processing completed" closed the run
    bool records_read = false;    // the count message came
    int point_count = -1;         // the count message's number
    std::string stop_frequency;   // the 14-character field of the stop message, empty when none
    long long first_record_line = 0;  // the line the stop message names when no point was read
    long long noise_line = 0;     // the line the note on noise parameters names; 0 when none
};

std::string check_console(std::string_view console, const RunSetting& setting, int exit_status,
                          ConsoleReport& report);

// Every line feed has its carriage return before it, and a file that is not empty ends
// in CR LF.
std::string check_line_ends(std::string_view file);

// The library file of a completed run. `impedances` holds the values the command-line
// words stand for; empty after the dialogue, when the ports take the file's references
// and only the impedance line tells them.
std::string check_library_file(std::string_view file, std::string_view subcircuit_name,
                               const ConsoleReport& report, const std::vector<double>& impedances);

// The number that formatted input of a double reads from the start of `word`; 0 when
// it holds none, as the untouched record field reads.
double number_in_word(std::string_view word);

// Whether a command-line word is an impedance the run takes: a number and nothing else,
// or directly followed by "ohm" or "ohms" in any letter case, finite and above 0.
bool is_impedance_word(std::string_view word);

// The lines the console names, against the input file: the first record's line exists,
// and a line said to begin the noise parameters holds exactly five numbers before any
// comment. Empty when both hold.
std::string check_named_lines(std::string_view input, const ConsoleReport& report);
