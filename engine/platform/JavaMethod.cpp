/*
 * Matches arguments to a plug-in method's parameters and spells its signature for error messages.
 */
#include "engine/platform/JavaMethod.h"

namespace engine {

bool JavaMethod::Accepts(const std::vector<JavaValue>& arguments) const {
    // Equal counts come first, so the loop can index both lists.
    if (arguments.size() != parameters.size()) return false;
    for (size_t i = 0; i < arguments.size(); ++i)
        if (!JavaAccepts(parameters[i], arguments[i].type())) return false;
    return true;
}

std::string JavaMethod::Signature() const {
    std::string text = name + "(";
    for (size_t i = 0; i < parameters.size(); ++i) text += (i ? ", " : "") + JavaTypeName(parameters[i]);
    return text + ")";
}

}  // namespace engine
