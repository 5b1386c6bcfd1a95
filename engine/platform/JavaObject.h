#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/JavaBridge.h"

namespace engine {

/// An object of a platform class, created through the running engine's JavaBridge and released when this
/// handle dies (or at Dispose). Calls name the method and the result kind they rely on; a call the bridge
/// cannot make throws JavaError.
class JavaObject {
public:
    JavaObject() = default;
    JavaObject(const std::string& className, const std::vector<JavaValue>& arguments);
    ~JavaObject() { Dispose(); }
    JavaObject(JavaObject&& other) noexcept;
    JavaObject& operator=(JavaObject&& other) noexcept;
    JavaObject(const JavaObject&) = delete;
    JavaObject& operator=(const JavaObject&) = delete;

    /// The static field `field` of `className`.
    static JavaValue GetStatic(const std::string& className, const std::string& field);

    explicit operator bool() const { return static_cast<bool>(handle_); }

    void Call(const std::string& method, const std::vector<JavaValue>& arguments = {});
    bool CallBoolean(const std::string& method, const std::vector<JavaValue>& arguments = {});
    /// An int[] result; none when the method answered null.
    std::optional<std::vector<int32_t>> CallIntArray(const std::string& method,
                                                     const std::vector<JavaValue>& arguments = {});
    /// A boolean[] result; none when the method answered null.
    std::optional<std::vector<bool>> CallBooleanArray(const std::string& method,
                                                      const std::vector<JavaValue>& arguments = {});
    /// Releases the platform object; calls afterwards throw JavaError.
    void Dispose();

private:
    JavaValue Invoke(const std::string& method, const std::vector<JavaValue>& arguments, JavaType returns);

    JavaBridge* bridge_ = nullptr;
    JavaHandle handle_;
};

}  // namespace engine
