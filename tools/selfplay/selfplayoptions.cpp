/*
 * Turns the tool's argument list into SelfPlayOptions, starting from their defaults.
 * ParseSelfPlayArgs walks the arguments left to right. It handles the two switches on their own
 * and reads the next argument as the value of each other known flag, with numbers checked by
 * parseNumber for whole text and range. The first unknown flag, missing value or bad value stops
 * the walk and is reported in ParsedArgs::error, leaving the options read so far in place.
 */
#include "selfplayoptions.h"

#include <charconv>
#include <limits>

namespace varko::selfplay {

namespace {

// The whole text as a decimal number in [low, high]; nothing for anything else.
template <typename Number>
bool parseNumber(const std::string& text, Number low, Number high, Number& out) {
    Number value{};
    const char* end = text.data() + text.size();
    // from_chars takes no leading space or plus, and no minus for an unsigned type; out-of-range
    // text sets ec, and ptr != end rejects trailing text such as "12x".
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || ptr != end || value < low || value > high)
        return false;
    // out is written only on success, so a rejected value leaves the earlier setting alone; "0"
    // for --games fails the low bound of 1.
    out = value;
    return true;
}

} // namespace

// Budgets and thread count have no flag here, so ParseSelfPlayArgs leaves them at their defaults.
std::string SelfPlayUsage() {
    return "usage: varko-selfplay [--seed S] [--games N] [--target 501|1001] [--no-change7]\n"
           "                      [--no-overtrump] [--seat1 classic|expert|master]\n"
           "                      [--seat2 random|ai|expert|master] [--expert-samples N]\n"
           "                      [--master-iterations N] [--log FILE]\n";
}

ParsedArgs ParseSelfPlayArgs(const std::vector<std::string>& args) {
    ParsedArgs parsed;
    SelfPlayOptions& o = parsed.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--no-change7") {
            o.change7 = false;
            continue;
        }
        if (flag == "--no-overtrump") {
            o.overtrump = false;
            continue;
        }
        // A flag is either one of these or a switch above; anything else, a stray value included,
        // is reported as unknown.
        const bool takesValue = flag == "--seed" || flag == "--games" || flag == "--target" ||
                                flag == "--seat1" || flag == "--seat2" ||
                                flag == "--expert-samples" || flag == "--master-iterations" ||
                                flag == "--log";
        if (!takesValue) {
            parsed.error = "unknown argument '" + flag + "'";
            return parsed;
        }
        if (i + 1 == args.size()) {
            parsed.error = flag + " needs a value";
            return parsed;
        }
        // The next argument is taken as the value even when it starts with "--": "--log --seed"
        // logs to a file named "--seed".
        const std::string& value = args[++i];
        bool ok = true;
        // A repeated flag overwrites the earlier value.
        if (flag == "--seed") {
            ok = parseNumber<std::uint64_t>(value, 0, std::numeric_limits<std::uint64_t>::max(),
                                            o.seed);
        } else if (flag == "--games") {
            ok = parseNumber(value, 1, std::numeric_limits<int>::max(), o.games);
        } else if (flag == "--target") {
            // Only the exact texts 501 and 1001 pass; "0501" does not.
            ok = value == "501" || value == "1001";
            if (ok)
                o.target = value == "501" ? 501 : 1001;
        } else if (flag == "--seat1") {
            ok = value == "classic" || value == "expert" || value == "master";
            if (ok)
                o.seat1 = value == "classic"  ? Seat1Policy::Classic
                          : value == "expert" ? Seat1Policy::Expert
                                              : Seat1Policy::Master;
        } else if (flag == "--seat2") {
            ok = value == "random" || value == "ai" || value == "expert" || value == "master";
            if (ok)
                o.seat2 = value == "random"   ? Seat2Policy::Random
                          : value == "ai"     ? Seat2Policy::Computer
                          : value == "expert" ? Seat2Policy::Expert
                                              : Seat2Policy::Master;
        } else if (flag == "--expert-samples") {
            ok = parseNumber(value, 1, 100000, o.expertSamples);
        } else if (flag == "--master-iterations") {
            ok = parseNumber(value, 1, 1000000, o.masterIterations);
        } else {
            // Only --log reaches this branch, since every other value-taking flag is handled
            // above; an empty name is refused.
            ok = !value.empty();
            o.logPath = value;
        }
        if (!ok) {
            // Picks the hint that matches the flag's rule, e.g. "bad value '0' for --games:
            // expected a whole number from 1".
            const char* expected = flag == "--seed"             ? "a whole number from 0"
                                   : flag == "--games"          ? "a whole number from 1"
                                   : flag == "--target"         ? "501 or 1001"
                                   : flag == "--seat1"          ? "classic, expert or master"
                                   : flag == "--seat2"          ? "random, ai, expert or master"
                                   : flag == "--expert-samples" ? "a whole number from 1 to 100000"
                                   : flag == "--master-iterations"
                                       ? "a whole number from 1 to 1000000"
                                       : "a file name";
            parsed.error = "bad value '" + value + "' for " + flag + ": expected " + expected;
            return parsed;
        }
    }
    return parsed;
}

} // namespace varko::selfplay
