/*
 * Plays the part of a Java VM with in-process plug-ins. Creating an object runs the factory
 * registered for its class and files the result under a new number; a call looks that number up,
 * picks the one overload that fits, checks the result kind and runs it. Failures on the way are
 * thrown as JavaError.
 */
#include "engine/platform/DesktopJavaBridge.h"

#include "engine/core/TimeState.h"
#include "engine/platform/JavaError.h"

namespace engine {

void DesktopJavaBridge::RegisterClass(const std::string& className, Factory factory) {
    // Objects already made by an earlier factory live on, since each entry in objects_ owns its
    // plug-in.
    classes_[className] = std::move(factory);
}

void DesktopJavaBridge::SetStatic(const std::string& className, const std::string& field, JavaValue value) {
    statics_[className][field] = std::move(value);
}

JavaValue DesktopJavaBridge::GetStatic(const std::string& className, const std::string& field) {
    const auto cls = statics_.find(className);
    // A class counts as known if it has a factory or at least one static field, so a class with
    // statics alone can be read but not created.
    if (cls == statics_.end() && !classes_.contains(className)) throw JavaError("no class " + className);
    if (cls != statics_.end())
        if (const auto it = cls->second.find(field); it != cls->second.end()) return it->second;
    throw JavaError("no static field " + field + " in " + className);
}

JavaHandle DesktopJavaBridge::Create(const std::string& className, const std::vector<JavaValue>& arguments) {
    const auto cls = classes_.find(className);
    if (cls == classes_.end()) throw JavaError("no class " + className);
    std::unique_ptr<JavaPlugin> plugin = cls->second(arguments);
    if (!plugin) throw JavaError("no constructor " + className + JavaSignature(arguments));
    // The number is taken only once the plug-in exists. Numbers start at 1, leaving 0 for no
    // object, and are not reused, so a stale handle cannot reach a newer object; they also keep
    // the map in creation order.
    const JavaHandle handle{++lastId_};
    objects_[handle.id] = {className, std::move(plugin)};
    return handle;
}

// Goes through all the overloads rather than stopping at the first fit, to catch ambiguity: given
// f(int[]) and f(long[]), a long[] picks the second, while a null fits both and throws. The
// reference returned points into the plug-in's own list.
const JavaMethod& DesktopJavaBridge::Resolve(const Object& object, const std::string& method,
                                             const std::vector<JavaValue>& arguments) const {
    const JavaMethod* chosen = nullptr;
    bool named = false;
    for (const JavaMethod& m : object.plugin->Methods()) {
        if (m.name != method) continue;
        named = true;
        if (!m.Accepts(arguments)) continue;
        // Two overloads that both take the arguments (nulls for either array) leave the call undecided.
        if (chosen) throw JavaError("ambiguous call " + object.className + "." + method + JavaSignature(arguments));
        chosen = &m;
    }
    if (!named) throw JavaError("no method " + method + " in " + object.className);
    if (!chosen) throw JavaError("no method " + object.className + "." + method + JavaSignature(arguments));
    return *chosen;
}

JavaValue DesktopJavaBridge::Call(JavaHandle object, const std::string& method,
                                  const std::vector<JavaValue>& arguments, JavaType returns) {
    const auto it = objects_.find(object.id);
    if (it == objects_.end()) throw JavaError("call of " + method + " on a released or unknown object");
    const JavaMethod& m = Resolve(it->second, method, arguments);
    // Checked before invoking, so a call with the wrong result kind throws without having had any
    // effect. The kinds must be equal: an int method cannot be called for a long.
    if (m.returns != returns)
        throw JavaError(it->second.className + "." + m.Signature() + " returns " + JavaTypeName(m.returns) +
                        ", not " + JavaTypeName(returns));
    JavaValue result = m.invoke(arguments);
    // A method of an array type may answer null; anything else must be what it declared.
    if (returns != JavaType::Void && !JavaAccepts(returns, result.type()))
        throw JavaError(it->second.className + "." + m.Signature() + " answered a " + JavaTypeName(result.type()));
    // Whatever a void method's function hands back is dropped, and the caller gets null.
    return returns == JavaType::Void ? JavaValue() : result;
}

// Erasing destroys the plug-in; an unknown number erases nothing.
void DesktopJavaBridge::Release(JavaHandle object) { objects_.erase(object.id); }

void DesktopJavaBridge::EndFrame() {
    for (const auto& [id, object] : objects_) object.plugin->Tick(time_.unscaledDeltaTime);
}

}  // namespace engine
