/*
 * Drives a panel for trying out vibration by hand. Start fills the console with a capability
 * report and connects the field and the buttons. Finishing an edit splits the text at commas and
 * stores the numbers along with a count of pieces that failed to parse. The play button reads that
 * stored state and sends a waveform only if the count is zero and an edit has taken place. Later
 * messages are appended below the report.
 */
#include "game/services/VibratorController.h"

#include <charconv>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Log.h"
#include "engine/platform/SystemInfo.h"
#include "game/services/CompositionPrimitiveId.h"
#include "game/services/VibrationEffect.h"

namespace Orbel::Vibrator {

namespace {
std::string TrueFalse(bool value) { return value ? "True" : "False"; }

std::string Row(const std::string& name, const std::string& value) { return "\n\t " + name + " \t| " + value; }

// Always gives one piece more than there are commas: "100,200" gives two, "100," gives two with
// the second empty, and an empty text gives one empty piece.
std::vector<std::string> SplitAtCommas(const std::string& value) {
    std::vector<std::string> pieces(1);
    for (char c : value) {
        if (c == ',') pieces.emplace_back();
        else pieces.back() += c;
    }
    return pieces;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

/// A 32-bit signed decimal integer with white space around it and an optional sign; none otherwise.
std::optional<int32_t> ParseInt32(const std::string& piece) {
    size_t begin = 0, end = piece.size();
    while (begin < end && IsSpace(piece[begin])) ++begin;
    while (end > begin && IsSpace(piece[end - 1])) --end;
    // from_chars takes a minus sign but not a plus sign; one sign at most either way.
    if (begin < end && piece[begin] == '+' && ++begin < end && piece[begin] == '-') return std::nullopt;
    int32_t number = 0;
    // from_chars skips no white space and stops at the first character that does not fit, which is
    // why the ends were trimmed above.
    const auto [stop, error] = std::from_chars(piece.data() + begin, piece.data() + end, number);
    // Refuses an empty piece or a lone sign, a value beyond 32 bits such as 2147483648, and
    // leftovers: "12 3" stops after 12, short of the end.
    if (error != std::errc() || stop != piece.data() + end) return std::nullopt;
    return number;
}
}  // namespace

std::string VibratorController::CapabilityReport() {
    // The vibrator reference must be set. Its answers mean something only once Vibrator::Awake has
    // run; before that they are all false or none.
    Vibrator& v = *vibrator_;
    std::string text = "[DEVICE] Type: " + engine::DeviceTypeName(engine::SystemInfo::deviceType());
    text += "\n[DEVICE] Model: " + engine::SystemInfo::deviceModel();
    text += "\n[DEVICE] Name: " + engine::SystemInfo::deviceName();
    text += "\n[Vibrator] HasVibrator: " + TrueFalse(v.HasVibrator());
    text += "\n[Vibrator] HasAmplitudeControl: " + TrueFalse(v.HasAmplitudeControl());
    text += "\n[Vibrator] IsVibrationEffectsSupported: " + TrueFalse(v.IsVibrationEffectsSupported());
    text += "\n[Vibrator] IsPredefinedEffectsSupported: " + TrueFalse(v.IsPredefinedEffectsSupported());
    text += "\n[Vibrator] IsCompositionsSupported: " + TrueFalse(v.IsCompositionsSupported());
    // A plug-in may answer fewer entries than there are effects or primitives: only those present print.
    text += "\n[Vibrator] Effects support:";
    if (const auto effects = v.EffectSupported()) {
        // Walks the fixed effect list and the answers side by side, so the plug-in's order has to
        // match kVibrationEffects. With four effects and three answers, three rows print; extra
        // answers are ignored.
        for (size_t i = 0; i < std::size(kVibrationEffects) && i < effects->size(); ++i)
            text += Row(ToString(kVibrationEffects[i]), ToString((*effects)[i]));
    } else {
        // Printed when there is no answer at all; an empty answer leaves the heading without rows.
        text += "\n\tNONE";
    }
    text += "\n[Vibrator] Primitives support:";
    if (const auto primitives = v.PrimitivesSupported()) {
        for (size_t i = 0; i < std::size(kCompositionPrimitives) && i < primitives->size(); ++i)
            text += Row(ToString(kCompositionPrimitives[i]), TrueFalse((*primitives)[i]));
    } else {
        text += "\n\tNONE";
    }
    return text;
}

void VibratorController::Start() {
    // Replaces whatever text the console held, so it comes before the listeners that append to it.
    console_->text = CapabilityReport();
    timingsField_->onEndEdit.AddListener(this, &VibratorController::TimingsEditHandler);
    play_->onClick.AddListener(this, &VibratorController::TestWaveForm);
    cancel_->onClick.AddListener(this, &VibratorController::CancelHandler);
}

void VibratorController::OnDestroy() {
    // Each reference is checked because the widgets may already be gone when this component is
    // destroyed.
    if (timingsField_) timingsField_->onEndEdit.RemoveListener(this, &VibratorController::TimingsEditHandler);
    if (play_) play_->onClick.RemoveListener(this, &VibratorController::TestWaveForm);
    if (cancel_) cancel_->onClick.RemoveListener(this, &VibratorController::CancelHandler);
}

void VibratorController::AppendToConsole(const std::string& line) { console_->text += line; }

void VibratorController::TimingsEditHandler(const std::string& value) {
    // Each edit starts from zero, so correcting the text is enough to make it playable again.
    parseErrors_ = 0;
    const std::vector<std::string> pieces = SplitAtCommas(value);
    // Replaces the earlier timings with one zero per piece. For "0,200,x" the result is 0, 200, 0
    // with one parse error: the bad piece keeps its place and its zero, and the count stops it
    // from being played.
    timings_.emplace(pieces.size(), 0);
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (const std::optional<int32_t> number = ParseInt32(pieces[i])) {
            (*timings_)[i] = *number;
        } else {
            AppendToConsole("\n[ERROR] Can't parse " + pieces[i]);
            ++parseErrors_;
        }
    }
}

void VibratorController::TestWaveForm() {
    // Checked before the timings, since a failed edit still leaves a full list behind.
    if (parseErrors_ > 0) {
        AppendToConsole("\n[ERROR] Can't play having " + std::to_string(parseErrors_) + " parse errors");
        return;
    }
    // Before the first edit there are no timings at all: nothing to play.
    if (!timings_) {
        engine::Log::Info("[Vibrator] no timings entered yet; nothing to play");
        return;
    }
    // The last argument is the index to repeat from: 0 loops the whole pattern until it is
    // cancelled, and -1 plays it once.
    vibrator_->VibrateWaveform(*timings_, repeat_->isOn() ? 0 : -1);
}

void VibratorController::CancelHandler() { vibrator_->Cancel(); }

void VibratorController::Describe(engine::TypeBuilder<VibratorController>& type) {
    type.Base<engine::Behaviour>()
        .Field("vibrator", &VibratorController::vibrator_)
        .Field("console", &VibratorController::console_)
        .Field("timingsField", &VibratorController::timingsField_)
        .Field("repeat", &VibratorController::repeat_)
        .Field("play", &VibratorController::play_)
        .Field("cancel", &VibratorController::cancel_)
        .Method("TestVibrate", &VibratorController::TestVibrate)
        .Method("TestEffect", &VibratorController::TestEffect)
        .Method("TestComposition", &VibratorController::TestComposition);
}

}  // namespace Orbel::Vibrator
