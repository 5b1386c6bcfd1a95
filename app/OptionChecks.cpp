/*
 * Builds the validators that the command line attaches to its options, and the refusal for window
 * options in a run without a window. A validator hands CLI11 an empty string to accept a value;
 * other text refuses it and becomes the error message. The range wording is made once per
 * validator and serves both that message and the type name shown in the help.
 */
#include "app/OptionChecks.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

namespace OptionChecks {
namespace {

// Stream formatting keeps a bound short: 86400 reads as 86400, where std::to_string would give
// 86400.000000.
std::string Readable(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

/// The whole text as a real number; none for anything else (trailing characters included).
std::optional<double> ParseReal(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so 12s leaves end at the s and is
    // refused.
    if (*end != '\0') return std::nullopt;
    return value;
}

}  // namespace

CLI::Validator Real(double lowest, double highest, bool lowestAllowed) {
    const std::string range = (lowestAllowed ? "from " : "more than ") + Readable(lowest) + (lowestAllowed ? " to " : " and at most ") +
                              Readable(highest);
    const auto check = [=](std::string& text) -> std::string {
        const std::optional<double> value = ParseReal(text);
        // strtod turns 1e999 into infinity and accepts nan, so finiteness is tested besides the
        // bounds. With a lowest of 0 that is not allowed, 0 fails and 0.5 passes.
        const bool inRange = value && std::isfinite(*value) && *value <= highest && (lowestAllowed ? *value >= lowest : *value > lowest);
        return inRange ? std::string() : text + " is not a number " + range;
    };
    return CLI::Validator(check, "NUMBER " + range);
}

CLI::Validator Whole(uint64_t lowest, uint64_t highest) {
    const std::string range = "from " + std::to_string(lowest) + " to " + std::to_string(highest);
    const auto check = [=](std::string& text) -> std::string {
        uint64_t value = 0;
        // For an unsigned value from_chars takes no sign or space, so -1 is an error and not a
        // huge number; a value too large for 64 bits is an error too.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        const bool inRange = !text.empty() && error == std::errc() && end == text.data() + text.size() && value >= lowest &&
                             value <= highest;
        return inRange ? std::string() : text + " is not a whole number " + range;
    };
    return CLI::Validator(check, "WHOLE NUMBER " + range);
}

CLI::Validator NotEmpty() {
    return CLI::Validator([](std::string& text) { return text.empty() ? std::string("must not be empty") : std::string(); },
                          "TEXT");
}

std::string WindowOnlyRefusal(bool windowless, const WindowedRun::Options& windowed) {
    // The refusal names one option, the first one set in the order below, even when several are.
    if (!windowless) return "";
    const char* option = !windowed.screenshotPath.empty() ? "--screenshot"
                         : windowed.fpsLog                ? "--fps-log"
                         : windowed.mute                  ? "--mute"
                                                          : nullptr;
    if (!option) return "";
    return std::string(option) + " needs a window: leave out --headless and run where a display exists (or under xvfb-run -a)";
}

}  // namespace OptionChecks
