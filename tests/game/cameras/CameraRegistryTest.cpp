/*
 * Checks how camera rigs register with and are looked up through the manager, and how they move. A
 * rig looks for its manager the moment its component is added, so most tests create the manager
 * object before any rig. The lookup tests then query by name hash or by type, while the movement
 * tests start a move, advance the engine in fixed frames and compare the pose partway and after
 * the end. Tests that need an engine build their own, so no rig carries over from one to the next.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/runtime/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ObjectUtility.h"
#include "game/cameras/CameraUnit.h"
#include "game/cameras/CamerasManager.h"
#include "tests/support/Fields.h"
#include "tests/support/TestEngine.h"
#include "tests/support/Frame.h"

// Inside the namespace under test, so its names need no qualification.
namespace Orbel::Visual::Cameras {

namespace {
using engine::Ease;
using engine::Vector3;

using testsupport::kFrame;

// Compares axis by axis within 0.001, so a failure names the axis by index (0 is x, 2 is z)
// instead of only reporting unequal vectors.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(actual[axis], expected[axis], 1e-3f) << "axis " << axis;
}

engine::Transform& Place(const char* name, const Vector3& position, float yaw) {
    engine::Transform& t = *engine::GameObject::Create(name)->transform();
    t.SetPosition(position);
    t.SetEulerAngles({0, yaw, 0});
    return t;
}

// The name has to be set at creation because adding the component already registers the rig. The
// type is written afterwards, so a lookup by type has to work with the value the field holds after
// registration.
CameraUnit* Rig(const std::string& name, CameraTypes type) {
    auto* unit = engine::GameObject::Create(name)->AddComponent<CameraUnit>();
    testsupport::SetFields(*unit, {{"_cameraType", static_cast<int>(type)}});
    return unit;
}
}  // namespace

TEST(CameraRegistry, LookupsReturnTheFirstLiveRigRegistered) {
    engine::Engine eng(testsupport::TestOptions());
    auto* manager = engine::GameObject::Create("cameras")->AddComponent<CamerasManager>();
    CameraUnit* firstA = Rig("Rig A", CameraTypes::other);
    CameraUnit* b = Rig("Rig B", CameraTypes::mainCamera);
    CameraUnit* secondA = Rig("Rig A", CameraTypes::mainCamera);
    struct Case {
        const char* name;
        CameraUnit* byName;
        CameraTypes type;
        CameraUnit* byType;
    };
    // The trace label tells the two rounds of the same checks apart when one fails.
    const auto check = [&](const char* when, std::initializer_list<Case> cases) {
        SCOPED_TRACE(when);
        for (const Case& c : cases) {
            EXPECT_EQ(manager->GetCameraById(CameraUnit::NameToId(c.name)), c.byName) << c.name;
            EXPECT_EQ(manager->GetCameraByType(c.type), c.byType) << static_cast<int>(c.type);
        }
    };
    // Two rigs are called "Rig A" and two are of type mainCamera; in both cases the one created
    // earlier wins, so the name gives firstA and the type gives b. "Rig C" was never created and
    // yields null.
    check("all live", {{"Rig A", firstA, CameraTypes::mainCamera, b}, {"Rig B", b, CameraTypes::other, firstA}, {"Rig C", nullptr, CameraTypes::other, firstA}});
    engine::Destroy(firstA->gameObject());
    engine::Destroy(b->gameObject());
    // The step gives the destruction a frame to complete before the lookups are repeated.
    eng.Step(1.0f / 60);
    // With secondA the only rig left, it takes over both the shared name and the mainCamera type.
    // Nothing of type other remains, so that lookup gives null and not a dead rig.
    check("the first two destroyed", {{"Rig A", secondA, CameraTypes::mainCamera, secondA}, {"Rig B", nullptr, CameraTypes::other, nullptr}});
}

// Ids are the 32 hash bits read as a signed integer, so they can be negative: 0xE40C292C for "a"
// becomes -468965076. The casts keep the comparison on that signed value.
TEST(CameraRegistry, TheIdIsTheFnv1aHashOfTheName) {
    EXPECT_EQ(CameraUnit::NameToId(""), static_cast<int32_t>(0x811C9DC5u));
    EXPECT_EQ(CameraUnit::NameToId("a"), static_cast<int32_t>(0xE40C292Cu));
    EXPECT_EQ(CameraUnit::NameToId("foobar"), static_cast<int32_t>(0xBF9CF968u));
}

TEST(CameraRegistry, ARigWithoutAManagerWarnsOnceAndStaysUnregistered) {
    engine::Engine eng(testsupport::TestOptions());
    engine::LogCapture log;
    CameraUnit* orphan = Rig("Orphan", CameraTypes::other);
    // Registration is tried as soon as the component is added, so the single warning is there
    // before any frame has run.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(orphan->Id(), CameraUnit::NameToId("Orphan"));
    auto* manager = engine::GameObject::Create("cameras")->AddComponent<CamerasManager>();
    // A manager created later does not adopt rigs that already woke, although the rig's id is
    // valid without one.
    EXPECT_EQ(manager->GetCameraById(orphan->Id()), nullptr);
}

TEST(CameraRegistry, TheManagerOfASceneWakesBeforeItsRigsWhereverTheFileListsIt) {
    engine::Engine eng(testsupport::TestOptions());
    engine::LogCapture log;
    eng.LoadScene("CameraRigs");
    // A rig that wakes without a manager logs a warning, so an empty log shows that the manager
    // was ready first.
    EXPECT_TRUE(log.Entries().empty());
    CameraUnit* overview = CamerasManager::Instance()->GetCameraByType(CameraTypes::mainCamera);
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(overview->name(), "Overview");
    // The rig and its camera sit on different objects here: the rig is "Overview", the camera
    // component is on "Lens".
    EXPECT_EQ(overview->CameraComponent(), engine::GameObject::Find("Lens")->GetComponent<engine::Camera>());
}

TEST(CameraRigMoves, EachWayOfMovingReachesItsPoseInItsTimes) {
    struct Case {
        const char* name;
        std::function<void(CameraUnit&, const engine::Transform&)> move;
        float halfwayX;     // after half a second
        float halfwayYaw;
        float endYaw;       // after a second and a bit
    };
    // The expected values follow from a move of 10 units and 90 degrees over one second. Out-quad
    // at half time has covered 1 - 0.5 * 0.5 = 0.75, giving x 7.5 and yaw 67.5; linear gives x 5.
    // A turn of half a second is already complete at that point, hence yaw 90 in the last case.
    const Case cases[] = {
        {"a time: out-quad, turning with the move", [](CameraUnit& u, const engine::Transform& t) { u.MoveCameraToTransform(t, 1); },
         7.5f, 67.5f, 90},
        {"move settings alone keep the rotation",
         [](CameraUnit& u, const engine::Transform& t) { u.MoveCameraToTransform(t, CameraAnimSettings(1, Ease::Linear)); }, 5, 0, 0},
        {"rotation settings turn in their own time",
         [](CameraUnit& u, const engine::Transform& t) { u.MoveCameraToTransform(t, CameraAnimSettings(1, Ease::Linear, 0.5f, Ease::Linear)); },
         5, 90, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine eng(testsupport::TestOptions());
        engine::GameObject::Create("cameras")->AddComponent<CamerasManager>();
        CameraUnit* rig = Rig("Rig", CameraTypes::other);
        const engine::Transform& target = Place("target", {10, 0, 0}, 90);
        c.move(*rig, target);
        eng.Advance(0.5f, kFrame);
        ExpectNear(rig->transform()->position(), {c.halfwayX, 0, 0});
        EXPECT_NEAR(rig->transform()->eulerAngles().y, c.halfwayYaw, 0.5f);
        // Brings the total to 1.1 seconds, past the one-second move, so the pose has to hold at
        // the target after the end.
        eng.Advance(0.6f, kFrame);
        ExpectNear(rig->transform()->position(), target.position());
        EXPECT_NEAR(rig->transform()->eulerAngles().y, c.endYaw, 0.01f);
    }
}

TEST(CameraRigMoves, ANewMoveStopsTheRunningOneWhereItIs) {
    engine::Engine eng(testsupport::TestOptions());
    engine::GameObject::Create("cameras")->AddComponent<CamerasManager>();
    CameraUnit* rig = Rig("Rig", CameraTypes::other);
    const CameraAnimSettings linear(1, Ease::Linear);
    rig->MoveCameraToTransform(Place("first", {10, 0, 0}, 0), linear);
    eng.Advance(0.5f, kFrame);
    rig->MoveCameraToTransform(Place("second", {0, 0, 10}, 0), linear);
    eng.Advance(0.5f, kFrame);
    // The first move had reached x = 5 when it was replaced. Half of the way from (5, 0, 0) to (0,
    // 0, 10) is (2.5, 0, 5); a first move still running would pull x towards 10.
    ExpectNear(rig->transform()->position(), {2.5f, 0, 5});  // half-way from where the first move stopped
    eng.Advance(0.6f, kFrame);
    ExpectNear(rig->transform()->position(), {0, 0, 10});
}

TEST(CameraRigMoves, ResetPutsTheRigOnItsPivotAtOnceAndOnlyWithAPivot) {
    for (const bool withPivot : {false, true}) {
        SCOPED_TRACE(withPivot ? "with a pivot" : "without a pivot");
        engine::Engine eng(testsupport::TestOptions());
        engine::GameObject::Create("cameras")->AddComponent<CamerasManager>();
        CameraUnit* rig = Rig("Rig", CameraTypes::other);
        engine::Transform& pivot = Place("pivot", {0, 5, -5}, 180);
        // The field stores the reference number 1, and the second map resolves that number to the
        // pivot object.
        if (withPivot) testsupport::SetFields(*rig, {{"_defaultTransformPivot", 1}}, {{1, pivot.gameObject()}});
        const engine::Transform& target = Place("target", {10, 0, 0}, 90);
        rig->MoveCameraToTransform(target, 1);
        eng.Advance(0.5f, kFrame);
        const Vector3 midway = rig->transform()->position();
        rig->ResetTransform();
        // Compared without advancing a frame, so the jump to the pivot must happen inside the
        // call. With no pivot the rig has to stay where it was.
        ExpectNear(rig->transform()->position(), withPivot ? pivot.position() : midway);
        eng.Advance(1, kFrame);
        // Resetting to a pivot also ends the running move, otherwise the rig would drift off
        // again. Without a pivot the call leaves the move alone and it still arrives at its
        // target.
        ExpectNear(rig->transform()->position(), withPivot ? pivot.position() : target.position());
        EXPECT_NEAR(rig->transform()->eulerAngles().y, withPivot ? 180 : 90, 0.01f);
    }
}

}  // namespace Orbel::Visual::Cameras
