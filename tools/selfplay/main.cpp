// varko-selfplay: plays whole games headless, the computer player at seat 1 against a random or
// a computer seat 2, logs every event as JSON Lines and ends with a summary line.
//
// Exit status: 0 when every game came to its end, 1 when a move was illegal, an invariant broke
// or the log could not be written, 2 for arguments it does not understand.

#include "seat2computer.h"
#include "selfplay.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <unistd.h>

using namespace varko::selfplay;

namespace {

// The log is written beside its final name and renamed over it once whole.
std::filesystem::path temporaryPathFor(const std::string& path) {
    return path + ".part" + std::to_string(::getpid());
}

} // namespace

int main(int argc, char** argv) {
    const ParsedArgs parsed = ParseSelfPlayArgs(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "varko-selfplay: " << parsed.error << "\n" << SelfPlayUsage();
        return 2;
    }
    const SelfPlayOptions& options = parsed.options;

    std::ofstream logFile;
    std::filesystem::path temporary;
    if (!options.logPath.empty()) {
        temporary = temporaryPathFor(options.logPath);
        logFile.open(temporary, std::ios::binary | std::ios::trunc);
        if (!logFile) {
            std::cerr << "varko-selfplay: cannot write the log " << options.logPath << "\n";
            return 1;
        }
    }
    int status = 0;
    SelfPlaySummary summary;
    try {
        RunSelfPlay(options, logFile.is_open() ? &logFile : nullptr, summary);
    } catch (const SelfPlayError& e) {
        std::cerr << "varko-selfplay: " << e.what() << "\n";
        status = 1;
    }
    if (logFile.is_open()) {
        logFile.close();
        std::error_code error;
        if (logFile.fail())
            error = std::make_error_code(std::errc::io_error);
        else
            std::filesystem::rename(temporary, options.logPath, error);
        if (error) {
            std::cerr << "varko-selfplay: cannot write the log " << options.logPath << ": "
                      << error.message() << "\n";
            std::filesystem::remove(temporary, error);
            return 1;
        }
    }
    std::cout << SummaryLine(summary) << std::endl;
    return status;
}
