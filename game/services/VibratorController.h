#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Toggle.h"
#include "game/services/Vibrator.h"

namespace Orbel::Vibrator {

/// The haptics diagnostics panel: at start it prints the device and what its vibrator supports into the
/// console; a waveform typed into the timings field as comma-separated numbers plays on the play button
/// (repeating from the start while the repeat toggle is on), the cancel button stops it.
class VibratorController : public engine::Behaviour {
public:
    void Start() override;
    void OnDestroy() override;

    /// The play button: the last parsed timings, unless the last edit had parse errors (or none was made).
    void TestWaveForm();
    void CancelHandler();
    /// The end of an edit of the timings field: parses `value` into the timings.
    void TimingsEditHandler(const std::string& value);
    void TestVibrate() {}
    void TestEffect() {}
    void TestComposition() {}

    /// The timings of the last finished edit; none before the first.
    const std::optional<std::vector<int64_t>>& timings() const { return timings_; }
    int32_t parseErrors() const { return parseErrors_; }

    static void Describe(engine::TypeBuilder<VibratorController>& type);

private:
    std::string CapabilityReport();
    void AppendToConsole(const std::string& line);

    engine::Ref<Vibrator> vibrator_;
    engine::Ref<engine::RichText> console_;
    engine::Ref<engine::InputField> timingsField_;
    engine::Ref<engine::Toggle> repeat_;
    engine::Ref<engine::Button> play_;
    engine::Ref<engine::Button> cancel_;
    std::optional<std::vector<int64_t>> timings_;
    int32_t parseErrors_ = 0;
};

}  // namespace Orbel::Vibrator
