// varko-calendar as a person runs it: its output, and its answer to wrong arguments.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

// status keeps its -1 when popen fails or the child does not exit normally, and either case fails
// both tests' status checks; out collects everything the tool wrote to stdout.
struct ToolRun {
    int status = -1;
    std::string out;
};

// Runs the tool with the arguments (already quoted for the shell); stderr is discarded.
ToolRun runTool(const std::string& arguments) {
    // VARKO_CALENDAR_TOOL must be defined at build time as the tool's path. The trailing
    // redirection throws away error messages, which lets the wrong-argument test demand empty
    // output.
    const std::string command = std::string(VARKO_CALENDAR_TOOL) + " " + arguments + " 2>/dev/null";
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[512];
    // fgets reads at most 511 bytes per call, so a longer line arrives in pieces that are appended
    // unchanged.
    while (std::fgets(buffer, sizeof buffer, pipe))
        run.out += buffer;
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace

TEST(CalendarTool, PrintsTheHintsOfADayAndTheEasterSundaysOfAYear) {
    struct Case {
        const char* arguments;
        const char* out;
    };
    // Each expected output is exact, newlines included.
    const Case cases[] = {
        {"2026-04-12",
         "Aries\nYear Of The Horse\nFirst human flight into space (65-th anniversary)\n"
         "Cosmonautics Day (Russian Festival)\nEaster (The Orthodox holiday)\n"},
        {"2024-09-12 1", "Дева\nГод Дракона\nДень программиста\n"},
        {"2026-12-13 0", "Sagittarius\nYear Of The Horse\n"},
        {"--easter 2026", "2026-04-05\n2026-04-12\n"},
        {"--easter 2100", "2100-03-28\n2100-05-02\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ToolRun run = runTool(c.arguments);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, c.out);
    }
}

TEST(CalendarTool, WrongArgumentsGiveStatusTwoAndNoOutput) {
    // The empty string runs the tool with no arguments at all.
    for (const char* arguments :
         {"", "2026-02-29", "2026-13-01", "2026-4-12", "12.04.2026", "2026-04-12 10",
          "2026-04-12 x", "2026-04-12 1 2", "--easter", "--easter 1582", "--easter 10000",
          "--easter 20a6", "--easter -5", "1000-01-01"}) {
        SCOPED_TRACE(arguments);
        const ToolRun run = runTool(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
    }
}
