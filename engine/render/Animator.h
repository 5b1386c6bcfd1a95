#pragma once
#include <string>
#include <unordered_map>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"

namespace engine {

/// Animation parameters by name that the game sets and the animation of an object reads.
class Animator : public Behaviour {
public:
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    float GetFloat(const std::string& name) const;
    void SetTrigger(const std::string& name) { bools_[name] = true; }

    static void Describe(TypeBuilder<Animator>& type);

private:
    std::unordered_map<std::string, bool> bools_;
    std::unordered_map<std::string, float> floats_;
};

}  // namespace engine
