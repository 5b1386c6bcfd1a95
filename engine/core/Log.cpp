/*
 * Sends log lines through one spdlog logger to two sinks, the coloured stderr console and a sink
 * that passes them on to the attached captures. Log's static methods reach both through Sinks(),
 * which builds them on first use.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"

namespace engine {
namespace {

LogLevel ToLogLevel(spdlog::level::level_enum level) {
    if (level == spdlog::level::warn) return LogLevel::Warning;
    // Critical lies above err and also becomes Error, while trace and debug fall through to Info.
    if (level >= spdlog::level::err) return LogLevel::Error;
    return LogLevel::Info;
}

spdlog::level::level_enum ToSpdlogLevel(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
        case LogLevel::Info: break;
    }
    return spdlog::level::info;
}

}  // namespace

/// Hands each logged line to the captures alive at that moment.
class LogCaptureSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    void Attach(LogCapture& capture) {
        // This is the base sink's mutex, which spdlog also holds around sink_it_, so the list
        // cannot change while a line is being delivered. It is not recursive: Record must not log,
        // attach or detach on this sink.
        std::lock_guard lock(mutex_);
        captures_.push_back(&capture);
    }
    void Detach(LogCapture& capture) {
        std::lock_guard lock(mutex_);
        std::erase(captures_, &capture);
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // The payload is a view without a terminating null, so it is copied by length, once for
        // all captures. It holds the bare message, without the level prefix the console pattern
        // adds.
        const std::string text(msg.payload.data(), msg.payload.size());
        for (LogCapture* capture : captures_) capture->Record(ToLogLevel(msg.level), text);
    }
    void flush_() override {}

private:
    std::vector<LogCapture*> captures_;
};

namespace {

struct LogSinks {
    std::shared_ptr<spdlog::sinks::stderr_color_sink_mt> console =
        std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    std::shared_ptr<LogCaptureSink> capture = std::make_shared<LogCaptureSink>();
    spdlog::logger logger{"flotilla", {console, capture}};

    LogSinks() {
        logger.set_pattern("[%l] %v");
        logger.set_level(spdlog::level::info);
    }
};

// Created on first use and never destroyed, so objects torn down at exit can still log.
LogSinks& Sinks() {
    static LogSinks* sinks = new LogSinks();
    return *sinks;
}

}  // namespace

void Log::SetConsoleEnabled(bool enabled) {
    // Only the console sink's level changes, so captures still receive lines while the console is
    // off.
    Sinks().console->set_level(enabled ? spdlog::level::trace : spdlog::level::off);
}

void Log::Write(LogLevel level, std::string_view line) { Sinks().logger.log(ToSpdlogLevel(level), line); }

void Log::Attach(LogCapture& capture) { Sinks().capture->Attach(capture); }

void Log::Detach(LogCapture& capture) { Sinks().capture->Detach(capture); }

}  // namespace engine
