#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace testsupport {

/// A component that writes every lifecycle call it gets into a shared journal, as "<label>.<call>".
class Probe : public engine::Behaviour {
public:
    static std::vector<std::string>& Journal();

    std::string label = "probe";
    engine::Ref<engine::GameObject> other;  // a reference for copy and load tests
    engine::Ref<Probe> peer;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(const std::string& what) { Journal().push_back(label + "." + what); }
    void Ping() { Note("Ping"); }
};

/// Wakes before ordinary components, as a bootstrap does.
class EarlyProbe : public Probe {
public:
    static constexpr int ExecutionOrder = -100;
};

/// Overrides no step method: the frame never visits it.
class QuietProbe : public engine::Behaviour {
public:
    int awakeCount = 0;
    void Awake() override { ++awakeCount; }
};

}  // namespace testsupport
