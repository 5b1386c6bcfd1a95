#pragma once
#include <cstdint>
#include <sstream>
#include <string>

#include <CLI/CLI.hpp>

#include "app/WindowedRun.h"

/// The checks of the flotilla command line, kept in one place: every value is refused with one line
/// that names a readable bound (never silently wrapped, capped or turned into infinity), and options
/// that need another one or a window are refused where they would do nothing.
namespace OptionChecks {

/// The longest run the command line accepts, in simulated seconds (a day).
constexpr double kLongestRun = 24 * 60 * 60;

/// A finite real number from `lowest` to `highest`; `lowest` itself is refused unless `lowestAllowed`.
CLI::Validator Real(double lowest, double highest, bool lowestAllowed);
/// A whole number written in decimal digits only, from `lowest` to `highest`.
CLI::Validator Whole(uint64_t lowest, uint64_t highest);
/// Any text but the empty one.
CLI::Validator NotEmpty();

/// An option's help text with what it is when not given, as --help shows it.
inline std::string WithDefault(const std::string& text, const std::string& byDefault) {
    return text + " [default: " + byDefault + "]";
}
template <class Number> std::string WithDefault(const std::string& text, Number byDefault) {
    std::ostringstream shown;
    shown << byDefault;
    return WithDefault(text, shown.str());
}

/// Why the window options cannot be used when no window will open; empty when they can.
std::string WindowOnlyRefusal(bool windowless, const WindowedRun::Options& windowed);

}  // namespace OptionChecks
