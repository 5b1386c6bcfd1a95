#pragma once

namespace engine {

/// What the tween layer reports in the log.
enum class TweenLogLevel {
    ErrorsOnly,  // nothing below errors
    Default,     // warnings too
    Verbose,     // also info lines on refused sequence additions
};

/// Settings of the tween layer of one engine (Tweens::Init). Tweens are always recycled: handles carry
/// a generation, so a recycled tween never answers to an old handle.
struct TweenSettings {
    /// On: a tween whose target was destroyed is killed quietly. Off: it is killed with a warning.
    bool safeMode = true;
    TweenLogLevel logLevel = TweenLogLevel::Default;
};

}  // namespace engine
