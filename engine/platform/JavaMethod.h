#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/JavaType.h"
#include "engine/platform/JavaValue.h"

namespace engine {

/// One method of a desktop plug-in: its name and signature, and what it does with arguments the bridge
/// has already checked against that signature.
struct JavaMethod {
    std::string name;
    std::vector<JavaType> parameters;
    JavaType returns = JavaType::Void;
    std::function<JavaValue(const std::vector<JavaValue>&)> invoke;

    /// Whether every argument fits its parameter.
    bool Accepts(const std::vector<JavaValue>& arguments) const;
    /// "VibrateWaveform(long[], int)".
    std::string Signature() const;
};

}  // namespace engine
