#pragma once
#include <string>

namespace engine {

/// A named input axis that code sets and reads, independent of any device.
class VirtualAxis {
public:
    explicit VirtualAxis(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    float GetValue() const { return value_; }
    void Update(float value) { value_ = value; }

private:
    std::string name_;
    float value_ = 0;
};

}  // namespace engine
