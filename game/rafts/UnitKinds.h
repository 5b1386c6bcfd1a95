#pragma once
#include <string>

/// The three gunman kinds, compared as exact strings, and their template index on a plate.
struct UnitKinds {
    static constexpr const char* Pistol = "Pistol";
    static constexpr const char* Rifle = "Rifle";
    static constexpr const char* Minigun = "Minigun";

    /// 0, 1, 2 for the three kinds; -1 for any other string.
    static int TemplateIndex(const std::string& kind) {
        if (kind == Pistol) return 0;
        if (kind == Rifle) return 1;
        if (kind == Minigun) return 2;
        return -1;
    }
};
