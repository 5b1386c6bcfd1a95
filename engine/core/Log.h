#pragma once
#include <fmt/format.h>

#include <string_view>
#include <utility>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class LogCapture;

/// One-line messages at info, warning and error, formatted with fmt, written to the "flotilla" spdlog
/// logger (console on stderr) and to every live LogCapture.
class Log {
public:
    template <class... A> static void Info(fmt::format_string<A...> format, A&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<A>(args)...));
    }
    template <class... A> static void Warning(fmt::format_string<A...> format, A&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<A>(args)...));
    }
    template <class... A> static void Error(fmt::format_string<A...> format, A&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<A>(args)...));
    }

    /// Silences (or restores) the console; captures keep receiving lines.
    static void SetConsoleEnabled(bool enabled);

private:
    friend class LogCapture;

    static void Write(LogLevel level, std::string_view line);
    static void Attach(LogCapture& capture);
    static void Detach(LogCapture& capture);
};

}  // namespace engine
