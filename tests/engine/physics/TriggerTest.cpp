#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/core/ObjectUtility.h"
#include "engine/core/Ref.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Engine.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "tests/support/TestEngine.h"

using engine::Collider;
using engine::GameObject;
using engine::Vector3;
using physicstest::AddBox;
using physicstest::AddFloatingBody;
using physicstest::Spawn;

namespace {

/// Writes the trigger messages its object gets as "enter other", with runs of "stay" collapsed.
class TriggerLog : public engine::Behaviour {
public:
    std::vector<std::string> lines;
    void OnTriggerEnter(Collider& other) override { Note("enter " + other.name()); }
    void OnTriggerStay(Collider& other) override { Note("stay " + other.name()); }
    void OnTriggerExit(Collider& other) override { Note("exit " + other.name()); }

private:
    void Note(const std::string& line) {
        if (lines.empty() || lines.back() != line || line.rfind("stay", 0) != 0) lines.push_back(line);
    }
};

/// A TriggerLog that wants its messages only while `wants` is set.
class Ear : public TriggerLog {
public:
    bool wants = true;
    bool WantsTriggerMessages() const override { return wants; }
};

/// A static trigger zone at the origin (2 units wide) and a ball body 0.5 in radius.
struct ZoneScene {
    engine::Engine eng{testsupport::TestOptions()};
    GameObject* zone = Spawn("zone", {0, 0, 0});
    engine::BoxCollider* zoneCollider = AddBox(zone, {2, 2, 2}, true);
    TriggerLog* zoneLog = zone->AddComponent<TriggerLog>();
    GameObject* ball = Spawn("ball", {-3, 0, 0});
    engine::SphereCollider* ballCollider = ball->AddComponent<engine::SphereCollider>();
    TriggerLog* ballLog = ball->AddComponent<TriggerLog>();
    engine::Rigidbody* ballBody = AddFloatingBody(ball);

    void Steps(int n) {
        for (int i = 0; i < n; ++i) eng.Step(0.02f);
    }
    /// Puts the ball well inside the zone and lets one step see it.
    void EnterZone() {
        ball->transform()->SetPosition({0, 0, 0});
        Steps(2);
    }
};

/// Runs `act` once, at the first OnTriggerEnter that names `other`.
class ActOnEnter : public engine::Behaviour {
public:
    std::string other;
    std::function<void()> act;
    void OnTriggerEnter(Collider& collider) override {
        if (collider.name() != other || !act) return;
        std::exchange(act, nullptr)();
    }
};

/// The zone and three balls inside it, side by side, all entering in the same step.
struct CrowdedZone {
    engine::Engine eng{testsupport::TestOptions()};
    GameObject* zone = Spawn("zone", {0, 0, 0});
    engine::BoxCollider* zoneCollider = AddBox(zone, {2, 2, 2}, true);
    std::map<std::string, engine::Ref<TriggerLog>> logs{{"zone", zone->AddComponent<TriggerLog>()}};
    std::map<std::string, GameObject*> balls;

    CrowdedZone() {
        const Vector3 places[] = {{-0.6f, 0, 0}, {0.6f, 0, 0}, {0, 0, 0.9f}};
        for (int i = 0; i < 3; ++i) {
            const std::string name = "ball" + std::to_string(i + 1);
            GameObject* ball = Spawn(name, places[i]);
            ball->AddComponent<engine::SphereCollider>();
            logs[name] = ball->AddComponent<TriggerLog>();
            AddFloatingBody(ball);
            balls[name] = ball;
        }
    }
    /// The logs whose objects still exist.
    std::map<std::string, std::vector<std::string>> Lines() const {
        std::map<std::string, std::vector<std::string>> out;
        for (const auto& [name, log] : logs)
            if (log) out[name] = log->lines;
        return out;
    }
};

}  // namespace

TEST(TriggerZone, HandlersMayTakeAnyColliderOutWhileMessagesAreSent) {
    using Lines = std::map<std::string, std::vector<std::string>>;
    struct Case {
        const char* name;
        const char* actor;  // whose OnTriggerEnter acts
        const char* meeting;
        std::function<void(CrowdedZone&)> act;
        Lines expected;  // after two steps, for the objects that still exist
    };
    const auto disable = [](const char* ball) {
        return [ball](CrowdedZone& z) { z.balls.at(ball)->GetComponent<engine::SphereCollider>()->SetEnabled(false); };
    };
    const Case cases[] = {
        {"the zone disables the ball it meets", "zone", "ball2", disable("ball2"),
         {{"zone", {"enter ball1", "enter ball2", "exit ball2", "enter ball3", "stay ball1", "stay ball3"}},
          {"ball1", {"enter zone", "stay zone"}},
          {"ball2", {}},
          {"ball3", {"enter zone", "stay zone"}}}},
        {"the zone deactivates a ball it met before", "zone", "ball2", [](CrowdedZone& z) { z.balls.at("ball1")->SetActive(false); },
         {{"zone", {"enter ball1", "enter ball2", "exit ball1", "enter ball3", "stay ball2", "stay ball3"}},
          {"ball1", {"enter zone", "exit zone"}},
          {"ball2", {"enter zone", "stay zone"}},
          {"ball3", {"enter zone", "stay zone"}}}},
        {"the zone disables a ball not reached yet", "zone", "ball2", disable("ball3"),
         {{"zone", {"enter ball1", "enter ball2", "stay ball1", "stay ball2"}},
          {"ball1", {"enter zone", "stay zone"}},
          {"ball2", {"enter zone", "stay zone"}},
          {"ball3", {}}}},
        {"the zone disables itself", "zone", "ball2", [](CrowdedZone& z) { z.zoneCollider->SetEnabled(false); },
         {{"zone", {"enter ball1", "enter ball2", "exit ball1", "exit ball2"}},
          {"ball1", {"enter zone", "exit zone"}},
          {"ball2", {}},
          {"ball3", {}}}},
        {"a ball deactivates itself", "ball2", "zone", [](CrowdedZone& z) { z.balls.at("ball2")->SetActive(false); },
         {{"zone", {"enter ball1", "enter ball2", "exit ball2", "enter ball3", "stay ball1", "stay ball3"}},
          {"ball1", {"enter zone", "stay zone"}},
          {"ball2", {"enter zone", "exit zone"}},
          {"ball3", {"enter zone", "stay zone"}}}},
        {"a ball destroys itself", "ball2", "zone", [](CrowdedZone& z) { engine::Destroy(z.balls.at("ball2")); },
         {{"zone", {"enter ball1", "enter ball2", "enter ball3", "exit ball2", "stay ball1", "stay ball3"}},
          {"ball1", {"enter zone", "stay zone"}},
          {"ball3", {"enter zone", "stay zone"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CrowdedZone z;
        GameObject* actor = c.actor == std::string("zone") ? z.zone : z.balls.at(c.actor);
        auto* trigger = actor->AddComponent<ActOnEnter>();
        trigger->other = c.meeting;
        trigger->act = [&z, &c] { c.act(z); };
        z.eng.Step(0.02f);
        z.eng.Step(0.02f);
        EXPECT_EQ(z.Lines(), c.expected);
    }
}

TEST(TriggerZone, BallPassingThroughEntersStaysAndExits) {
    for (const bool ballIsTrigger : {false, true}) {  // a solid ball, and two triggers meeting
        SCOPED_TRACE(ballIsTrigger);
        ZoneScene s;
        s.ballCollider->SetIsTrigger(ballIsTrigger);
        s.ballBody->SetVelocity({5, 0, 0});
        s.Steps(10);  // the ball at x = -2: not touching yet
        EXPECT_TRUE(s.zoneLog->lines.empty());
        s.Steps(60);  // through and out at x = +4
        const std::vector<std::string> expected{"enter ball", "stay ball", "exit ball"};
        EXPECT_EQ(s.zoneLog->lines, expected);
        EXPECT_EQ(s.ballLog->lines, (std::vector<std::string>{"enter zone", "stay zone", "exit zone"}));
    }
}

TEST(TriggerZone, OverlapUsesExactShapesNotBoxes) {
    ZoneScene s;
    // The ball's box overlaps the zone's corner; the ball itself does not.
    s.ball->transform()->SetPosition({1.4f, 1.4f, 0});
    s.Steps(3);
    EXPECT_TRUE(s.zoneLog->lines.empty());
    s.ball->transform()->SetPosition({1.3f, 1.3f, 0});
    s.Steps(1);
    EXPECT_EQ(s.zoneLog->lines, std::vector<std::string>{"enter ball"});
}

TEST(TriggerZone, TwoStaticCollidersSendNothing) {
    ZoneScene s;
    engine::Destroy(s.ballBody);
    s.Steps(1);  // the body goes at the end of the frame
    s.EnterZone();
    EXPECT_TRUE(s.zoneLog->lines.empty());
}

TEST(TriggerZone, LeavingTheSimulationWhileInsideSendsExitOnce) {
    struct Case {
        const char* name;
        std::function<void(ZoneScene&)> leave;
        std::function<void(ZoneScene&)> comeBack;  // empty when the ball is gone for good
    };
    const Case cases[] = {
        {"disable collider", [](ZoneScene& t) { t.ballCollider->SetEnabled(false); },
         [](ZoneScene& t) { t.ballCollider->SetEnabled(true); }},
        {"deactivate object", [](ZoneScene& t) { t.ball->SetActive(false); }, [](ZoneScene& t) { t.ball->SetActive(true); }},
        {"destroy collider", [](ZoneScene& t) { engine::Destroy(t.ballCollider); }, nullptr},
        {"destroy object", [](ZoneScene& t) { engine::Destroy(t.ball); }, nullptr},
        {"disable the zone", [](ZoneScene& t) { t.zoneCollider->SetEnabled(false); },
         [](ZoneScene& t) { t.zoneCollider->SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZoneScene t;
        t.EnterZone();
        c.leave(t);
        t.Steps(3);
        EXPECT_EQ(t.zoneLog->lines, (std::vector<std::string>{"enter ball", "stay ball", "exit ball"}));
        if (!c.comeBack) continue;
        EXPECT_EQ(t.ballLog->lines, (std::vector<std::string>{"enter zone", "stay zone", "exit zone"}));
        c.comeBack(t);
        t.Steps(1);
        EXPECT_EQ(t.zoneLog->lines.back(), "enter ball");
    }
}

TEST(TriggerZone, TriggerUnderABodyBelongsToItAndFollowsIt) {
    ZoneScene s;
    GameObject* sensor = Spawn("sensor", {0, 0, 0}, s.ball);
    auto* sensorCollider = AddBox(sensor, {0.5f, 0.5f, 0.5f}, true);
    EXPECT_EQ(sensorCollider->attachedRigidbody(), s.ballBody);
    auto* wall = AddBox(Spawn("wall", {3, 0, 0}), {1, 4, 4});
    auto* wallLog = wall->gameObject()->AddComponent<TriggerLog>();
    s.ballBody->SetVelocity({5, 0, 0});
    s.ballCollider->SetEnabled(false);  // only the sensor touches things
    s.Steps(80);  // the sensor reaches the wall at x = 2.25
    ASSERT_FALSE(wallLog->lines.empty());
    EXPECT_EQ(wallLog->lines.front(), "enter sensor");
}

// Triggers far apart on one body: each meets what lies at its own end, and only that.
TEST(TriggerZone, TriggersOfOneBodyEachMeetWhatTouchesThem) {
    engine::Engine eng{testsupport::TestOptions()};
    engine::Rigidbody* raft = AddFloatingBody(Spawn("raft", {0, 0, 0}));
    std::map<std::string, TriggerLog*> logs;
    for (const auto& [name, x] : {std::pair{"west", -20.0f}, std::pair{"middle", 0.0f}, std::pair{"east", 20.0f}}) {
        GameObject* end = Spawn(name, {x, 0, 0}, raft->gameObject());
        AddBox(end, {1, 1, 1}, true);
        logs[name] = end->AddComponent<TriggerLog>();
    }
    AddBox(Spawn("westPost", {-20.9f, 0, 0}), {1, 1, 1});                      // touches the west end
    AddBox(Spawn("eastPost", {20.5f, 0.2f, 0}), {1, 1, 1}, true);                // a static trigger at the east end
    AddBox(Spawn("gap", {10, 0, 0}), {1, 1, 1});                                  // inside the raft's box, near no end
    AddBox(AddFloatingBody(Spawn("boat", {0, 0, 0.9f}))->gameObject(), {1, 1, 1});  // another body at the middle
    eng.Step(0.02f);
    EXPECT_EQ(logs["west"]->lines, std::vector<std::string>{"enter westPost"});
    EXPECT_EQ(logs["east"]->lines, std::vector<std::string>{"enter eastPost"});
    EXPECT_EQ(logs["middle"]->lines, std::vector<std::string>{"enter boat"});
}

/// Counts the stay messages its object gets.
class StayCounter : public engine::Behaviour {
public:
    int stays = 0;
    void OnTriggerStay(Collider&) override { ++stays; }
};

TEST(TriggerZone, StillPairsKeepTheirStayMessagesAndEveryChangeIsNoticed) {
    // A crate body resting inside the zone: nothing moves, and the zone hears of it at every step. Then
    // one change that is not a simulated motion takes it out. In the turned zone the crate's box sits by
    // a corner, so it stays inside the zone's bounding box after the change and only the exact test
    // can tell.
    struct Case {
        const char* name;
        bool turnedZone;
        std::function<void(ZoneScene&, GameObject* crate)> change;
    };
    const Case cases[] = {
        {"crate moved by code", false, [](ZoneScene&, GameObject* crate) { crate->transform()->SetPosition({5, 0, 0}); }},
        {"zone moved by code", false, [](ZoneScene& s, GameObject*) { s.zone->transform()->SetPosition({5, 0, 0}); }},
        {"zone centre moved", false, [](ZoneScene& s, GameObject*) { s.zoneCollider->SetCenter({5, 0, 0}); }},
        {"zone scaled", false, [](ZoneScene& s, GameObject*) { s.zone->transform()->SetLocalScale({0.05f, 0.05f, 0.05f}); }},
        {"crate's box re-parented far away", false,
         [](ZoneScene&, GameObject* crate) { crate->transform()->GetChild(0)->SetParent(Spawn("far", {9, 0, 0})->transform(), false); }},
        {"turned zone shrunk", true, [](ZoneScene& s, GameObject*) { s.zoneCollider->SetSize({1.8f, 2, 1.8f}); }},
        {"crate's box moved inside its body", true,
         [](ZoneScene&, GameObject* crate) { crate->transform()->GetChild(0)->SetLocalPosition({0.1f, 0, 0.1f}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZoneScene s;
        engine::Destroy(s.ball);
        if (c.turnedZone) s.zone->transform()->SetLocalEulerAngles({0, 45, 0});
        GameObject* crate = Spawn("crate", c.turnedZone ? Vector3(0.9f, 0, 0.9f) : Vector3(0.8f, 0, 0));
        AddFloatingBody(crate);
        AddBox(Spawn("box", {0, 0, 0}, crate), {0.5f, 0.5f, 0.5f});
        auto* counter = s.zone->AddComponent<StayCounter>();
        s.Steps(2);
        const int staysBefore = counter->stays;
        s.Steps(5);
        EXPECT_EQ(counter->stays - staysBefore, 5);
        EXPECT_EQ(s.zoneLog->lines, (std::vector<std::string>{"enter box", "stay box"}));
        c.change(s, crate);
        s.Steps(2);
        EXPECT_EQ(s.zoneLog->lines, (std::vector<std::string>{"enter box", "stay box", "exit box"}));
    }
}

// A trigger riding a moving body follows what changes between it and the body, not only the body's motion.
TEST(TriggerZone, RidingTriggerFollowsChangesBetweenItAndItsBody) {
    struct Case {
        const char* name;
        std::function<void(GameObject* boat, GameObject* sensor)> change;  // brings the sensor to the wall
    };
    const Case cases[] = {
        {"moved on the body", [](GameObject*, GameObject* sensor) { sensor->transform()->SetLocalPosition({2.2f, 0, 0}); }},
        {"centre moved", [](GameObject*, GameObject* sensor) { sensor->GetComponent<engine::BoxCollider>()->SetCenter({2.2f, 0, 0}); }},
        {"body scaled", [](GameObject* boat, GameObject*) { boat->transform()->SetLocalScale({6, 1, 1}); }},
        {"moved to another body",
         [](GameObject*, GameObject* sensor) {
             GameObject* other = Spawn("other", {2.2f, 0, 0});
             AddFloatingBody(other)->SetVelocity({0, 0, 0.5f});
             sensor->transform()->SetParent(other->transform(), false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine eng{testsupport::TestOptions()};
        engine::Rigidbody* boat = AddFloatingBody(Spawn("boat", {0, 0, 0}));
        boat->SetVelocity({0, 0, 0.5f});  // along the wall: every step moves it, none brings it nearer
        GameObject* sensor = Spawn("sensor", {0, 0, 0}, boat->gameObject());
        AddBox(sensor, {1, 1, 1}, true);
        auto* wallLog = AddBox(Spawn("wall", {3, 0, 0}), {1, 4, 40})->gameObject()->AddComponent<TriggerLog>();
        for (int i = 0; i < 5; ++i) eng.Step(0.02f);
        EXPECT_TRUE(wallLog->lines.empty());
        c.change(boat->gameObject(), sensor);
        for (int i = 0; i < 2; ++i) eng.Step(0.02f);
        EXPECT_EQ(wallLog->lines, (std::vector<std::string>{"enter sensor", "stay sensor"}));
    }
}

/// Adds a StayCounter to its own object at the first OnTriggerStay it gets.
class AddsCounterOnStay : public engine::Behaviour {
public:
    StayCounter* added = nullptr;
    void OnTriggerStay(Collider&) override {
        if (!added) added = gameObject()->AddComponent<StayCounter>();
    }
};

// Messages reach the behaviours the object has when each message is sent, however its components
// changed since the last one.
TEST(TriggerZone, MessagesFollowTheComponentsOfTheObject) {
    struct Case {
        const char* name;
        std::function<StayCounter*(ZoneScene&)> change;  // the counter that should hear the next stays
    };
    const Case cases[] = {
        {"a receiver added", [](ZoneScene& s) { return s.zone->AddComponent<StayCounter>(); }},
        {"one receiver destroyed and another added in the same frame",
         [](ZoneScene& s) {
             engine::Destroy(s.zoneLog);
             s.Steps(1);  // the log goes at the end of this frame
             return s.zone->AddComponent<StayCounter>();
         }},
        {"every component but the collider destroyed, then a receiver added",
         [](ZoneScene& s) {
             for (const auto& c : s.zone->components())
                 if (c.get() != s.zoneCollider && c.get() != s.zone->transform()) engine::Destroy(c.get());
             s.Steps(1);
             return s.zone->AddComponent<StayCounter>();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZoneScene s;
        s.EnterZone();
        StayCounter* counter = c.change(s);
        s.Steps(3);
        EXPECT_EQ(counter->stays, 3);
    }
    // A behaviour added by a handler hears the messages after the one being sent.
    ZoneScene s;
    s.EnterZone();
    auto* adder = s.zone->AddComponent<AddsCounterOnStay>();
    s.Steps(1);
    ASSERT_NE(adder->added, nullptr);
    EXPECT_EQ(adder->added->stays, 0);
    s.Steps(2);
    EXPECT_EQ(adder->added->stays, 2);
}

// A handler may even unload the scene at once: every collider and receiver goes in the middle of the
// step's messages, and nothing freed is touched (the sanitizer build watches this).
TEST(TriggerZone, AHandlerUnloadingTheSceneEndsTheMessages) {
    CrowdedZone z;
    auto* unload = z.zone->AddComponent<ActOnEnter>();
    unload->other = "ball2";
    unload->act = [&z] { z.eng.LoadScene("Basic"); };
    z.eng.Step(0.02f);
    EXPECT_TRUE(z.Lines().empty());
    z.eng.Step(0.02f);
    EXPECT_EQ(z.eng.world().activeScene().name(), "Basic");
}

// Pairs are heard only by behaviours that want them, and followed only while one side wants them. A
// visitor rests inside a static zone, so nothing moves until it leaves: every change of wanting must be
// noticed although no pose changes. A watcher (which always wants) overlaps the visitor too and hears
// of it throughout, whatever the other two want.
TEST(TriggerZone, OnlyBehavioursThatWantMessagesHearThemAndSidesJoinAndLeaveAsTheyWant) {
    using Lines = std::vector<std::string>;
    struct Want {
        bool zone, visitor;
        int steps;
    };
    struct Case {
        const char* name;
        std::vector<Want> script;  // then the visitor leaves (one more step, wants as in the last entry)
        Lines zone, visitor;
    };
    const Case cases[] = {
        {"neither wants", {{false, false, 4}}, {}, {}},
        {"the zone starts wanting while it touches the visitor", {{false, false, 3}, {true, false, 2}},
         {"enter visitor", "stay visitor", "exit visitor"}, {}},
        {"only the visitor wants", {{false, true, 3}}, {}, {"enter zone", "stay zone", "exit zone"}},
        {"the zone joins a pair the visitor hears already", {{false, true, 2}, {true, true, 2}},
         {"enter visitor", "stay visitor", "exit visitor"}, {"enter zone", "stay zone", "exit zone"}},
        {"the zone stops wanting while the visitor hears on", {{true, true, 2}, {false, true, 2}},
         {"enter visitor", "stay visitor"}, {"enter zone", "stay zone", "exit zone"}},
        {"both stop wanting: nobody hears the exit", {{true, true, 2}, {false, false, 2}},
         {"enter visitor", "stay visitor"}, {"enter zone", "stay zone"}},
        {"the zone stops and starts again inside", {{true, false, 2}, {false, false, 2}, {true, false, 2}},
         {"enter visitor", "stay visitor", "enter visitor", "stay visitor", "exit visitor"}, {}},
        {"the zone stops and starts again inside while the visitor hears on", {{true, true, 2}, {false, true, 2}, {true, true, 2}},
         {"enter visitor", "stay visitor", "enter visitor", "stay visitor", "exit visitor"}, {"enter zone", "stay zone", "exit zone"}},
    };
    struct Kind {
        const char* name;
        bool trigger;        // the visitor's collider
        bool onOwnBody;      // the collider is the body's own, else a child of the body
        bool beforeTheZone;  // created first: it tests the pair
    };
    const Kind kinds[] = {
        {"a ball body", false, true, false},
        {"a solid part of a body", false, false, false},
        {"a trigger on a body", true, false, false},
        {"a trigger on a body, made before the zone", true, false, true},
    };
    for (const Kind& kind : kinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ": " + c.name);
            engine::Engine eng{testsupport::TestOptions()};
            const auto makeVisitor = [&] {
                GameObject* body = Spawn(kind.onOwnBody ? "visitor" : "boat", {0.5f, 0, 0});
                AddFloatingBody(body);
                GameObject* visitor = kind.onOwnBody ? body : Spawn("visitor", {0, 0, 0}, body);
                AddBox(visitor, {0.5f, 0.5f, 0.5f}, kind.trigger);
                return visitor;
            };
            GameObject* visitor = kind.beforeTheZone ? makeVisitor() : nullptr;
            GameObject* zone = Spawn("zone", {0, 0, 0});
            AddBox(zone, {2, 2, 2}, true);
            auto* zoneEar = zone->AddComponent<Ear>();
            if (!visitor) visitor = makeVisitor();
            auto* visitorEar = visitor->AddComponent<Ear>();
            GameObject* watcher = Spawn("watcher", {0.9f, 0, 0});
            AddBox(watcher, {0.5f, 0.5f, 0.5f}, true);
            auto* watcherLog = watcher->AddComponent<TriggerLog>();
            for (const Want& want : c.script) {
                zoneEar->wants = want.zone;
                visitorEar->wants = want.visitor;
                for (int i = 0; i < want.steps; ++i) eng.Step(0.02f);
            }
            visitor->transform()->root()->SetPosition({9, 0, 0});
            eng.Step(0.02f);
            EXPECT_EQ(zoneEar->lines, c.zone);
            Lines aboutTheZone;  // the visitor hears of the watcher as well: its lines about the zone, stays collapsed
            for (const std::string& line : visitorEar->lines)
                if (line.ends_with(" zone") && (aboutTheZone.empty() || line != aboutTheZone.back() || !line.starts_with("stay")))
                    aboutTheZone.push_back(line);
            EXPECT_EQ(aboutTheZone, c.visitor);
            EXPECT_EQ(watcherLog->lines, (Lines{"enter visitor", "stay visitor", "exit visitor"}));
        }
    }
}

// Whether a behaviour wants a message is asked as each one is sent: a handler can make another stop
// hearing within the same step. A behaviour that wants again later hears Stay, as the other behaviour
// of its object kept its side of the pair.
TEST(TriggerZone, WantingIsAskedAtEachMessage) {
    CrowdedZone z;
    auto* ear = z.zone->AddComponent<Ear>();
    auto* silence = z.balls.at("ball1")->AddComponent<ActOnEnter>();
    silence->other = "zone";
    silence->act = [ear] { ear->wants = false; };
    z.eng.Step(0.02f);
    z.eng.Step(0.02f);
    EXPECT_EQ(ear->lines, std::vector<std::string>{"enter ball1"});
    ear->wants = true;
    z.eng.Step(0.02f);
    EXPECT_EQ(ear->lines, (std::vector<std::string>{"enter ball1", "stay ball1", "stay ball2", "stay ball3"}));
    const std::vector<std::string> all{"enter ball1", "enter ball2", "enter ball3", "stay ball1", "stay ball2", "stay ball3",
                                       "stay ball1",  "stay ball2",  "stay ball3"};
    EXPECT_EQ(z.logs.at("zone")->lines, all);
}

/// Runs `act` once, at the first OnTriggerExit it gets.
class ActOnExit : public engine::Behaviour {
public:
    std::function<void()> act;
    void OnTriggerExit(Collider&) override {
        if (act) std::exchange(act, nullptr)();
    }
};

// A pair that neither side listens to at a step is forgotten then, not ended: even a behaviour that
// starts wanting during that step's messages hears no exit of it, but an enter at the next step.
TEST(TriggerZone, APairNobodyListensToIsForgottenWithoutAnExit) {
    engine::Engine eng{testsupport::TestOptions()};
    // Created first, so that its pair's exit comes first: the ball leaving it wakes the second zone up.
    AddBox(Spawn("first zone", {0, 0, 0}), {2, 2, 2}, true);
    GameObject* leaving = Spawn("leaving ball", {0, 0, 0});
    leaving->AddComponent<engine::SphereCollider>();
    AddFloatingBody(leaving);
    GameObject* zone = Spawn("second zone", {20, 0, 0});
    AddBox(zone, {2, 2, 2}, true);
    auto* ear = zone->AddComponent<Ear>();
    GameObject* staying = Spawn("staying ball", {20, 0, 0});
    staying->AddComponent<engine::SphereCollider>();
    AddFloatingBody(staying);
    auto* wake = leaving->AddComponent<ActOnExit>();
    wake->act = [ear] { ear->wants = true; };
    eng.Step(0.02f);
    eng.Step(0.02f);
    ear->wants = false;
    leaving->transform()->SetPosition({-9, 0, 0});
    eng.Step(0.02f);
    ASSERT_TRUE(ear->wants);
    EXPECT_EQ(ear->lines, (std::vector<std::string>{"enter staying ball", "stay staying ball"}));
    eng.Step(0.02f);
    EXPECT_EQ(ear->lines, (std::vector<std::string>{"enter staying ball", "stay staying ball", "enter staying ball"}));
}
