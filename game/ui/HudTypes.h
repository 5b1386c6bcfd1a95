#pragma once

namespace engine {
class TypeRegistry;
}

/// The match HUD and result panel types that scene files can name, with the panel buttons' handlers.
void RegisterHudTypes(engine::TypeRegistry& registry);
