#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/runtime/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ObjectUtility.h"
#include "game/cameras/CameraUnit.h"
#include "game/cameras/CamerasManager.h"
#include "tests/support/Fields.h"
#include "tests/support/TestEngine.h"

using namespace Orbel::Visual::Cameras;

namespace {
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
    const auto check = [&](const char* when, std::initializer_list<Case> cases) {
        SCOPED_TRACE(when);
        for (const Case& c : cases) {
            EXPECT_EQ(manager->GetCameraById(CameraUnit::NameToId(c.name)), c.byName) << c.name;
            EXPECT_EQ(manager->GetCameraByType(c.type), c.byType) << static_cast<int>(c.type);
        }
    };
    check("all live", {{"Rig A", firstA, CameraTypes::mainCamera, b}, {"Rig B", b, CameraTypes::other, firstA}, {"Rig C", nullptr, CameraTypes::other, firstA}});
    engine::Destroy(firstA->gameObject());
    engine::Destroy(b->gameObject());
    eng.Step(1.0f / 60);
    check("the first two destroyed", {{"Rig A", secondA, CameraTypes::mainCamera, secondA}, {"Rig B", nullptr, CameraTypes::other, nullptr}});
}

TEST(CameraRegistry, TheIdIsTheFnv1aHashOfTheName) {
    EXPECT_EQ(CameraUnit::NameToId(""), static_cast<int32_t>(0x811C9DC5u));
    EXPECT_EQ(CameraUnit::NameToId("a"), static_cast<int32_t>(0xE40C292Cu));
    EXPECT_EQ(CameraUnit::NameToId("foobar"), static_cast<int32_t>(0xBF9CF968u));
}

TEST(CameraRegistry, ARigWithoutAManagerWarnsOnceAndStaysUnregistered) {
    engine::Engine eng(testsupport::TestOptions());
    engine::LogCapture log;
    CameraUnit* orphan = Rig("Orphan", CameraTypes::other);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(orphan->Id(), CameraUnit::NameToId("Orphan"));
    auto* manager = engine::GameObject::Create("cameras")->AddComponent<CamerasManager>();
    EXPECT_EQ(manager->GetCameraById(orphan->Id()), nullptr);
}

TEST(CameraRegistry, TheManagerOfASceneWakesBeforeItsRigsWhereverTheFileListsIt) {
    engine::Engine eng(testsupport::TestOptions());
    engine::LogCapture log;
    eng.LoadScene("CameraRigs");
    EXPECT_TRUE(log.Entries().empty());
    CameraUnit* overview = CamerasManager::Instance()->GetCameraByType(CameraTypes::mainCamera);
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(overview->name(), "Overview");
    EXPECT_EQ(overview->CameraComponent(), engine::GameObject::Find("Lens")->GetComponent<engine::Camera>());
}
