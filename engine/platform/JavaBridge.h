#pragma once
#include <string>
#include <vector>

#include "engine/platform/JavaHandle.h"
#include "engine/platform/JavaValue.h"

namespace engine {

/// The bridge to platform classes by name: static fields, objects created with arguments, methods called
/// by name with boxed arguments. On a phone a Java VM stands behind it; on the desktop, plug-ins
/// registered by class name (DesktopJavaBridge). Every call that cannot be made throws JavaError with a
/// message naming the class, the member and the reason; nothing is half done then.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    /// The value of the static field `field` of `className`.
    virtual JavaValue GetStatic(const std::string& className, const std::string& field) = 0;
    /// A new object of `className`, built by the constructor whose parameters accept `arguments`.
    virtual JavaHandle Create(const std::string& className, const std::vector<JavaValue>& arguments) = 0;
    /// Calls the method `method` of `object` whose parameters accept `arguments` (one overload must fit)
    /// and that returns `returns`; gives its result (null for void).
    virtual JavaValue Call(JavaHandle object, const std::string& method, const std::vector<JavaValue>& arguments,
                           JavaType returns) = 0;
    /// Lets the object go; calls on it afterwards throw. Releasing no object or a released one does nothing.
    virtual void Release(JavaHandle object) = 0;
};

}  // namespace engine
