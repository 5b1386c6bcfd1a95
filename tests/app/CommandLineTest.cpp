/*
 * Runs the built game as a child process through the shell and judges it by its exit code and
 * printed lines. RunGame quotes the arguments, removes the display variables, merges both output
 * streams and splits the text into an Outcome. The tests cover refused arguments, a short match,
 * the version and help texts, and an automatic run of the framework scene. Runs meant to play get
 * a temporary data folder of their own.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TestEngine.h"

namespace {

struct Outcome {
    // Stays -1 when the command cannot be started or does not exit normally; a real exit code lies
    // between 0 and 255, so the two cannot be confused.
    int exitCode = -1;
    std::vector<std::string> lines;  // standard output and error together
};

// Wraps an argument in single quotes, inside which the shell takes every character literally. A
// single quote cannot stand there, so it closes the quotes, adds an escaped quote and opens them
// again: it's becomes 'it'\''s'. An empty argument becomes '' and still counts as an argument,
// which the empty --data-dir case needs.
std::string Quoted(const std::string& argument) {
    std::string quoted = "'";
    for (const char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

/// Runs the game with `arguments` where no display exists.
Outcome RunGame(const std::vector<std::string>& arguments) {
    // Appended piece by piece: GCC 12's -O3 misreads `literal + string` here as an overlapping copy.
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY ";
    command += Quoted(FLOTILLA_EXECUTABLE);
    for (const std::string& argument : arguments) {
        command += ' ';
        command += Quoted(argument);
    }
    // popen captures standard output only; the redirection brings the error lines, where refusals
    // may be written, into the same pipe.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return {};
    std::string output;
    char buffer[4096];
    // Reads to the end of the output before pclose, since closing the pipe early could end a child
    // that is still writing.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    const int status = pclose(pipe);
    // pclose returns a wait status, not the exit code itself, so the macros have to unpack it.
    Outcome outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, {}};
    std::istringstream in(output);
    // getline drops the line ends, and a final newline adds no empty entry, so one printed message
    // gives exactly one element.
    for (std::string line; std::getline(in, line);) outcome.lines.push_back(line);
    return outcome;
}

}  // namespace

TEST(CommandLine, RefusesWhatCannotBePlayedWithOneLineThatSaysWhy) {
    const std::string needsWindow =
        " needs a window: leave out --headless and run where a display exists (or under xvfb-run -a)";
    // Each row pairs the arguments with the message expected after the program name. Several
    // values sit just past a limit: 18446744073709551616 is one more than the highest unsigned
    // 64-bit number, and 2147483648 one more than the highest signed 32-bit number. The values inf
    // and nan are there because common number parsers accept them.
    const struct {
        std::vector<std::string> arguments;
        std::string line;
    } cases[] = {
        {{"--seconds", "1e39"}, "--seconds: 1e39 is not a number more than 0 and at most 86400"},
        {{"--seconds", "inf"}, "--seconds: inf is not a number more than 0 and at most 86400"},
        {{"--seconds", "nan"}, "--seconds: nan is not a number more than 0 and at most 86400"},
        {{"--seconds", "0"}, "--seconds: 0 is not a number more than 0 and at most 86400"},
        {{"--seconds", "5s"}, "--seconds: 5s is not a number more than 0 and at most 86400"},
        {{"--screenshot", "shot.png", "--at", "-1"}, "--at: -1 is not a number from 0 to 86400"},
        {{"--seed", "-1"}, "--seed: -1 is not a whole number from 0 to 18446744073709551615"},
        {{"--seed", "18446744073709551616"}, "--seed: 18446744073709551616 is not a whole number from 0 to 18446744073709551615"},
        {{"--scene", "Nowhere"}, "--scene: Nowhere not in {Gameplay,Framework,Haptics}"},
        {{"--level", "0"}, "--level: 0 is not a whole number from 1 to 2147483647"},
        {{"--level", "2147483648"}, "--level: 2147483648 is not a whole number from 1 to 2147483647"},
        {{"--level", "1.5"}, "--level: 1.5 is not a whole number from 1 to 2147483647"},
        {{"--width", "0"}, "--width: 0 is not a whole number from 1 to 16384"},
        {{"--data-dir", ""}, "--data-dir: must not be empty"},
        {{"--at", "5"}, "--at requires --screenshot"},
        {{"--reckless"}, "--reckless requires --autoplay"},
        {{"--headless", "--fps-log"}, "--fps-log" + needsWindow},
        {{"--fps-log"}, "--fps-log" + needsWindow},
        {{"--headless", "--mute"}, "--mute" + needsWindow},
        {{"--screenshot", "shot.png"}, "--screenshot" + needsWindow},
    };
    testsupport::TempDir data;
    for (const auto& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        // The row about --data-dir keeps its own empty value, as a second --data-dir would change
        // what is tested; the other rows get the temporary folder.
        if (arguments[0] != "--data-dir") arguments.insert(arguments.end(), {"--data-dir", data.path()});
        const Outcome outcome = RunGame(arguments);
        SCOPED_TRACE(c.line);
        EXPECT_EQ(outcome.exitCode, 2);
        // Comparing the whole list also fails on additional output, such as a usage text after the
        // message.
        EXPECT_EQ(outcome.lines, std::vector<std::string>{"flotilla: " + c.line});
    }
}

TEST(CommandLine, PlaysAHeadlessMatchWithinTheBounds) {
    testsupport::TempDir data;
    // The seed is the highest value the option accepts, the near side of the limit refused in the
    // test above. No --headless is passed, so the run has to manage without a display by itself.
    const Outcome outcome = RunGame({"--seed", "18446744073709551615", "--level", "2", "--seconds", "0.5", "--data-dir", data.path()});
    EXPECT_EQ(outcome.exitCode, 0);
    ASSERT_FALSE(outcome.lines.empty());
    // rfind with position 0 can match only at the start of the line, which makes this a prefix
    // check; the rest of the line is left open.
    EXPECT_EQ(outcome.lines.back().rfind("level=2 template=", 0), 0u) << outcome.lines.back();
}

TEST(CommandLine, TellsItsVersionAndShowsEachOptionsDefault) {
    const Outcome version = RunGame({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.lines, std::vector<std::string>{"flotilla " FLOTILLA_VERSION});

    const Outcome help = RunGame({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // Each option's line, or the description line under it, ends with its default.
    std::vector<std::string> options;
    for (size_t i = 0; i < help.lines.size(); ++i) {
        const std::string& line = help.lines[i];
        // An option's own line begins with two spaces and its dashes, so only a match at position
        // 0 counts and options mentioned within a description are passed over.
        const size_t dashes = line.find("  --");
        if (dashes != 0 || line.find("--help") != std::string::npos || line.find("--version") != std::string::npos) continue;
        // Cuts the name out between the indent and the next space: in "  --seed N" that space is
        // at 8, so 6 characters from position 2 give "--seed".
        const std::string option = line.substr(2, line.find_first_of(" ", 2) - 2);
        options.push_back(option);
        // When the option's line shows no default, the next line is taken as its description. The
        // last line of the help stands for itself, which keeps the index in range.
        const std::string& description = line.find("[default: ") != std::string::npos || i + 1 == help.lines.size() ? line : help.lines[i + 1];
        EXPECT_NE(description.find("[default: "), std::string::npos) << option;
    }
    // Without these names the loop above would also pass on a help text in which it recognised no
    // option at all.
    for (const char* option : {"--seed", "--assets", "--autoplay"})  // valued options and a flag were read
        EXPECT_NE(std::find(options.begin(), options.end(), option), options.end()) << option;
    // Built from the executable's own path, so the expectation holds wherever the build folder
    // lies.
    const std::string assets = std::filesystem::path(FLOTILLA_EXECUTABLE).parent_path() / "assets";
    EXPECT_TRUE(std::any_of(help.lines.begin(), help.lines.end(),
                            [&](const std::string& l) { return l.find("[default: " + assets + "]") != std::string::npos; }))
        << "the assets are looked for beside the executable: " << assets;
}

TEST(CommandLine, PlaysTheFrameworkSceneHeadlessAndSaysTheLevelReached) {
    testsupport::TempDir data;
    const Outcome outcome = RunGame({"--scene", "Framework", "--autoplay", "--seconds", "5", "--data-dir", data.path()});
    EXPECT_EQ(outcome.exitCode, 0);
    ASSERT_FALSE(outcome.lines.empty());
    // The whole line has to match, so the win must fall within the five seconds; a run that ends
    // sooner in the flow prints a lower level and fails. The duration given as 5 is printed with
    // two decimals.
    EXPECT_EQ(outcome.lines.back(), "scene=Framework framework_level=2 seconds=5.00") << "the pilot won the first level";
}
