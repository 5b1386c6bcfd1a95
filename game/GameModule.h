#pragma once

namespace engine {
class TypeRegistry;
}

/// Plugs the game into every Engine created afterwards: its component and asset types, and the reset
/// of its process-wide statics (as a fresh process would find them). Safe to call more than once.
void InstallGame();

/// Registers every game component and record type that asset files can name.
void RegisterGameTypes(engine::TypeRegistry& registry);
