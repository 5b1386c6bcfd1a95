/*
 * Keeps the single process-wide pointer to the running engine's context, which the constructor
 * sets and the destructor clears.
 */
#include "engine/core/EngineContext.h"

#include <stdexcept>

namespace engine {

namespace {
EngineContext* installed = nullptr;
}  // namespace

EngineContext::EngineContext(CoreState core) : core_(core) {
    // Throwing before the assignment leaves the first engine installed, because the destructor
    // does not run for an object whose constructor threw.
    if (installed) throw std::logic_error("an Engine is already running; destroy it before creating another");
    installed = this;
}

EngineContext::~EngineContext() { installed = nullptr; }

EngineContext& EngineContext::Current() {
    if (!installed) throw std::logic_error("no Engine is running");
    return *installed;
}

bool EngineContext::IsInstalled() { return installed != nullptr; }

void EngineContext::MissingService(const char* typeName) {
    throw std::logic_error(std::string("the running engine provides no ") + typeName);
}

}  // namespace engine
