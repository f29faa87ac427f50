#pragma once
// The self-play tool's command line.

#include <cstdint>
#include <string>
#include <vector>

namespace varko::selfplay {

enum class Seat1Policy { Classic, Expert, Master };
enum class Seat2Policy { Random, Computer, Expert, Master };

struct SelfPlayOptions {
    std::uint64_t seed = 1;
    int games = 1;
    int target = 501;
    bool change7 = true;
    bool overtrump = true;
    Seat1Policy seat1 = Seat1Policy::Classic;
    Seat2Policy seat2 = Seat2Policy::Random;
    // Samples per decision of an expert seat.
    int expertSamples = 24;
    // A time budget per expert decision in microseconds, on the steady clock; 0 for none. With a
    // budget a run no longer replays exactly, so the tool's command line does not offer it.
    std::int64_t expertBudgetMicroseconds = 0;
    // Search iterations per decision of a master seat, and its time budget as above.
    int masterIterations = 1500;
    std::int64_t masterBudgetMicroseconds = 0;
    // Threads of a master seat's search.
    int masterThreads = 1;
    // Where the JSON Lines log goes; empty for none.
    std::string logPath;
};

struct ParsedArgs {
    SelfPlayOptions options;
    // Empty when the arguments were understood; else what was wrong, for the user.
    std::string error;
};

// Reads the arguments after the program's name.
ParsedArgs ParseSelfPlayArgs(const std::vector<std::string>& args);

std::string SelfPlayUsage();

} // namespace varko::selfplay
