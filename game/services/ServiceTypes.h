#pragma once

namespace engine {
class TypeRegistry;
}

/// The device service types that scene files can name.
void RegisterServiceTypes(engine::TypeRegistry& registry);
