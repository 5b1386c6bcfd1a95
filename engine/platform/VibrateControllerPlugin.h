#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/HapticAnswers.h"
#include "engine/platform/HapticDevice.h"
#include "engine/platform/JavaPlugin.h"
#include "engine/platform/RumblePattern.h"

namespace engine {

class DesktopJavaBridge;

/// The desktop stand-in of the vibration plug-in "com.example.vibratecontroller.VibrateController": the
/// same methods, played as rumble on a HapticDevice (none: every call is answered and nothing shakes).
/// Durations and timings are milliseconds, amplitudes 0 to 255 (-1 the default, full strength). Every
/// call is kept in `calls()` as "Name(arguments)", for tests and diagnostics.
class VibrateControllerPlugin : public JavaPlugin {
public:
    static constexpr const char* kClassName = "com.example.vibratecontroller.VibrateController";

    VibrateControllerPlugin(HapticAnswers answers, std::unique_ptr<HapticDevice> device);

    /// Registers the class on `bridge`: each object is built from one Object argument (the activity) and
    /// takes the device `openDevice` gives, with answers that match it.
    static void Register(DesktopJavaBridge& bridge, std::function<std::unique_ptr<HapticDevice>()> openDevice);
    /// Registers the class with fixed answers and no motor; tests give known answers this way.
    static void RegisterWithAnswers(DesktopJavaBridge& bridge, HapticAnswers answers);

    const std::vector<JavaMethod>& Methods() const override { return methods_; }
    void Tick(float seconds) override;

    const std::vector<std::string>& calls() const { return calls_; }
    /// The strength the motor is at now (0 when still or when there is no motor).
    float strength() const { return strength_; }

private:
    void Play(RumblePattern pattern);
    void Drive();
    void Reject(const std::string& why);
    JavaMethod Method(std::string name, std::vector<JavaType> parameters, JavaType returns,
                      std::function<JavaValue(const std::vector<JavaValue>&)> body);

    HapticAnswers answers_;
    std::unique_ptr<HapticDevice> device_;
    std::vector<JavaMethod> methods_;
    std::vector<std::string> calls_;
    RumblePattern pattern_;
    double elapsedMs_ = 0;
    float strength_ = 0;
    double toldUntilMs_ = 0;
};

}  // namespace engine
