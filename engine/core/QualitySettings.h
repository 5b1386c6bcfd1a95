#pragma once

namespace engine {

/// Game code's access to vertical synchronisation (0 off, 1 every frame).
class QualitySettings {
public:
    static int vSyncCount();
    static void SetVSyncCount(int count);
};

}  // namespace engine
