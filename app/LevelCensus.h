#pragma once
#include <vector>

#include "engine/core/Ref.h"

class Enemy;
class FloatingUnit;
class Level;

/// The bot rafts and floating gunmen of the level being played, as the autopilot looks at them. A level
/// brings all of its own when it is instantiated and gains none as it plays (bots come back and floating
/// gunmen reappear on their own objects), so the scene is searched once per level instance, inactive
/// objects included; each look then keeps those on active objects. What a look lists is what a search of
/// the loaded scenes would list at that moment, in the same hierarchy order.
class LevelCensus {
public:
    /// The rafts that are not the player's, enabled or not, on active objects.
    const std::vector<Enemy*>& Rafts();
    /// The floating gunmen on active objects.
    const std::vector<FloatingUnit*>& FloatingUnits();

private:
    /// Searches the scene again when the level in play is not the one last searched (or there is none).
    void Refresh();

    engine::Ref<Level> level_;
    std::vector<engine::Ref<Enemy>> rafts_;
    std::vector<engine::Ref<FloatingUnit>> floatingUnits_;
    std::vector<Enemy*> activeRafts_;
    std::vector<FloatingUnit*> activeFloatingUnits_;
};
