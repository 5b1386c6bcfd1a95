/*
 * Loads scenes and prefabs from JSON and inspects the live objects that result: hierarchy, field
 * values, references between components, and render settings. Probe components write their wake-up
 * calls to a journal shared by the tests, so those that compare it clear it first. Further tests
 * cover copying a hierarchy, replacing a scene at the end of a frame, and checking a scene without
 * putting it to use. A parameterised suite feeds in broken files and matches the text of the
 * resulting error, which has to name the file, the place and the reason.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/LoadError.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectUtility.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Quat.h"
#include "engine/render/RenderSettings.h"
#include "engine/runtime/Engine.h"
#include "tests/support/Probe.h"
#include "tests/support/TestEngine.h"

using engine::Engine;
using engine::GameObject;
using testsupport::Probe;

TEST(SceneLoading, BuildsObjectsHierarchyFieldsReferencesAndPrefabInstances) {
    Engine eng(testsupport::TestOptions());
    eng.LoadScene("Basic");
    GameObject* root = GameObject::Find("Root");
    ASSERT_NE(root, nullptr);
    auto* probe = root->GetComponent<Probe>();
    EXPECT_EQ(probe->label, "root");
    EXPECT_EQ(probe->other.get(), GameObject::Find("Child"));
    EXPECT_EQ(probe->peer->label, "child");
    // Forward pointing along +x shows that the child's rotation was read from the file and
    // applied.
    EXPECT_NEAR(GameObject::Find("Child")->transform()->forward().x, 1.0f, 1e-5f);

    GameObject* placed = GameObject::Find("Placed");
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->tag(), "Enemy");
    EXPECT_EQ(placed->layer(), 3);
    EXPECT_FLOAT_EQ(placed->transform()->position().z, -3.0f);
    auto* placedProbe = placed->GetComponent<Probe>();
    EXPECT_EQ(placedProbe->label, "placed");  // the override
    // The copy's references point into the copy, not at the template.
    GameObject* part = placedProbe->other.get();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->transform()->parent(), placed->transform());
    // The nested part refers back to the probe on the instance's root, so references have to be
    // remapped upwards as well as downwards.
    EXPECT_EQ(part->GetComponent<Probe>()->peer.get(), placedProbe);
    EXPECT_FALSE(part->GetComponent<Probe>()->enabled());

    // Fog belongs to the scene file but ends up in global render settings, not on an object.
    EXPECT_TRUE(engine::RenderSettings::fog());
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogEndDistance(), 60.0f);
}

TEST(SceneLoading, InstantiateCopiesAndRemapsInnerReferencesOnly) {
    Engine eng(testsupport::TestOptions());
    eng.LoadScene("Basic");
    GameObject* root = GameObject::Find("Root");
    GameObject* outside = GameObject::Find("Placed");
    // Replaces the loaded reference to Child with one to an object that won't be copied, while
    // peer keeps pointing inside. The copy must then keep the first as it is and redirect the
    // second.
    root->GetComponent<Probe>()->other = outside;  // points outside the copied hierarchy
    Probe::Journal().clear();

    GameObject* copy = engine::Instantiate(root, engine::Vector3(7, 0, 0), engine::Quat::identity());
    EXPECT_EQ(copy->name(), "Root(Clone)");
    EXPECT_FLOAT_EQ(copy->transform()->position().x, 7.0f);
    auto* copyProbe = copy->GetComponent<Probe>();
    EXPECT_EQ(copyProbe->other.get(), outside);
    EXPECT_EQ(copyProbe->peer.get(), copy->transform()->GetChild(0)->gameObject()->GetComponent<Probe>());
    // Together with the line above, this rules out a peer that still points at the original child.
    EXPECT_NE(copyProbe->peer.get(), root->transform()->GetChild(0)->gameObject()->GetComponent<Probe>());
    // The whole copy wakes before Instantiate returns, with its fields already set.
    EXPECT_EQ(Probe::Journal(), (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));

    GameObject* prefab = eng.assets().LoadPrefab("prefabs/Thing.prefab.json");
    // Given a component instead of an object, Instantiate copies the object that owns it and
    // returns the matching component of the copy.
    auto* fromPrefab = engine::Instantiate(prefab->GetComponent<Probe>());
    EXPECT_EQ(fromPrefab->label, "thing");
    // The template is not part of a running scene, but its copy must land in the active one.
    EXPECT_EQ(fromPrefab->gameObject()->scene(), &eng.world().activeScene());
    EXPECT_FALSE(prefab->activeInHierarchy());  // templates never wake
}

TEST(SceneLoading, InstantiateRemapsEveryInnerReferenceOfALargeHierarchyToTheMatchingCopy) {
    Engine eng(testsupport::TestOptions());
    // Each part refers to the one before it (through a field of a base type, for the derived probes)
    // and to the root; enough parts to fill several lookup slots per copy.
    constexpr int kParts = 40;
    // Built in code, not loaded, so the expected target of each reference follows from the loop
    // index.
    GameObject* root = GameObject::Create("Root");
    auto* rootProbe = root->AddComponent<Probe>();
    std::vector<Probe*> parts;
    for (int i = 0; i < kParts; ++i) {
        GameObject* part = GameObject::Create("Part" + std::to_string(i));
        part->transform()->SetParent(root->transform(), false);
        // Odd parts get the derived probe, even parts the plain one. Both are kept as Probe
        // pointers, so peer refers to derived components through the base type.
        Probe* probe = i % 2 ? part->AddComponent<testsupport::EarlyProbe>() : part->AddComponent<Probe>();
        probe->peer = parts.empty() ? rootProbe : parts.back();
        probe->other = root;
        parts.push_back(probe);
    }
    // Closes the chain into a ring: part 0 points at the root, each later part at the one before,
    // and the root at part 39. The root's reference therefore names a component deep in the list
    // of children, so remapping can't rely on targets having been copied before the objects that
    // refer to them.
    rootProbe->peer = parts.back();

    GameObject* copy = engine::Instantiate(root);
    auto* copyProbe = copy->GetComponent<Probe>();
    ASSERT_EQ(copy->transform()->childCount(), kParts);
    // Finds the copied probe by child position, which works because the copy keeps the order of
    // the children.
    const auto copiedPart = [&](int i) { return copy->transform()->GetChild(i)->gameObject()->GetComponent<Probe>(); };
    EXPECT_EQ(copyProbe->peer.get(), copiedPart(kParts - 1));
    for (int i = 0; i < kParts; ++i) {
        SCOPED_TRACE(i);
        Probe* part = copiedPart(i);
        ASSERT_NE(part, nullptr);
        // Part 0 has no predecessor, so its peer must be the copied root's probe. Part 5, for
        // example, must point at copied part 4.
        EXPECT_EQ(part->peer.get(), i == 0 ? copyProbe : copiedPart(i - 1));
        EXPECT_EQ(part->other.get(), copy);
        // The copy must keep the concrete type: odd parts are still derived probes although they
        // are handled through base pointers.
        EXPECT_EQ(dynamic_cast<testsupport::EarlyProbe*>(part) != nullptr, i % 2 == 1);
    }
}

TEST(SceneLoading, ReloadKeepsSurvivorsAndReplacesTheRest) {
    Engine eng(testsupport::TestOptions());
    eng.LoadScene("Basic");
    GameObject* keeper = GameObject::Create("Keeper");
    engine::DontDestroyOnLoad(keeper);
    // Held as a Ref because the object is about to be destroyed: a Ref then tests false, where a
    // raw pointer would dangle.
    engine::Ref<GameObject> oldRoot = GameObject::Find("Root");
    // Unlike eng.LoadScene, which has the scene ready on return, this call only requests the load.
    // The Step below carries it out.
    engine::SceneManager::LoadScene("Basic");
    EXPECT_TRUE(oldRoot);  // the load waits for the end of the frame
    eng.Step(0.01f);
    EXPECT_FALSE(oldRoot);
    EXPECT_NE(GameObject::Find("Root"), nullptr);
    // The same address, not just the same name: the kept object survives as itself and is not
    // rebuilt.
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Basic");
    // Old roots left beside the new ones would raise this count.
    EXPECT_EQ(eng.world().activeScene().roots().size(), 2u);
}

namespace {
// One broken scene: what labels the case and becomes part of the test name, scene is the complete
// text of the file.
struct BadFile {
    const char* what;
    const char* scene;
    const char* expected;  // part of the error message
};

class LoadErrors : public ::testing::TestWithParam<BadFile> {};
}  // namespace

TEST_P(LoadErrors, NameTheFileTheLocationAndTheReason) {
    // A private asset folder holds the scene under test plus helper files that only some cases
    // refer to. They are written for every case, which does no harm because a file matters only
    // once a scene names it.
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir.path() + "/scenes");
    std::filesystem::create_directories(dir.path() + "/prefabs");
    std::ofstream(dir.path() + "/scenes/Bad.scene.json") << GetParam().scene;
    // This prefab places an instance of itself, so following it without a check would never end.
    std::ofstream(dir.path() + "/prefabs/Loop.prefab.json") << R"({"objects":[{"id":1,"prefab":"prefabs/Loop.prefab.json"}]})";
    // 1e999 is beyond even a double, whose limit is about 1.8e308. The 1e39 in the material below
    // fits a double but not a float, so the two take different error paths.
    std::ofstream(dir.path() + "/prefabs/Huge.prefab.json") << R"({"objects":[{"id":1,"scale":[1,1,1e999]}]})";
    std::filesystem::create_directories(dir.path() + "/materials");
    std::ofstream(dir.path() + "/materials/Bright.material.json")
        << R"({"type":"Material","colors":[{"name":"_BaseColor","value":[1,1,1e39,1]}]})";
    // Makes the temporary folder the asset root, which is why the paths in the messages start at
    // "scenes/" or "prefabs/".
    Engine eng(testsupport::TestOptions(dir.path()));
    try {
        eng.LoadScene("Bad");
        FAIL() << "loaded a bad scene: " << GetParam().what;
    } catch (const engine::LoadError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().expected), std::string::npos) << e.what();
    }
}

// The numeric cases sit on different limits. 1e39 and -3.5e38 pass a float's maximum of about
// 3.4e38, 1e-50 would round to zero in a float, 4294967296 is 2^32 and misses a 32-bit int, and
// 18446744073709551615 is 2^64 - 1 and misses a signed 64-bit id. 1e999 fits no field whatever its
// type, yet the error still has to give its location. At the top level there is no path to give,
// so the byte is named: 5, the length of "1e999".
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadErrors,
    ::testing::Values(
        BadFile{"malformed", R"({"objects": [)", "scenes/Bad.scene.json: at byte"},
        BadFile{"unknown type", R"({"objects":[{"id":1,"components":[{"type":"Nope"}]}]})",
                "scenes/Bad.scene.json: at /objects/0/components/0: unknown component type \"Nope\""},
        BadFile{"unknown field", R"({"objects":[{"id":1,"components":[{"type":"Probe","lable":"x"}]}]})",
                "at /objects/0/components/0: unknown field \"lable\" of Probe"},
        BadFile{"wrong value type", R"({"objects":[{"id":1,"components":[{"type":"Probe","label":3}]}]})",
                "at /objects/0/components/0/label: expected a string"},
        BadFile{"dangling reference", R"({"objects":[{"id":1,"components":[{"type":"Probe","other":9}]}]})",
                "at /objects/0/components/0/other: no object with id 9"},
        BadFile{"missing prefab", R"({"objects":[{"id":1,"prefab":"prefabs/None.prefab.json"}]})",
                "prefabs/None.prefab.json: cannot open"},
        BadFile{"path outside assets", R"({"objects":[{"id":1,"prefab":"../secret.json"}]})", "stay inside it"},
        BadFile{"prefab inside itself", R"({"objects":[{"id":1,"prefab":"prefabs/Loop.prefab.json"}]})",
                "the prefab contains itself"},
        BadFile{"duplicate id", R"({"objects":[{"id":1},{"id":1}]})", "at /objects/1: id 1 is used twice"},
        BadFile{"parent loop", R"({"objects":[{"id":1,"parent":2},{"id":2,"parent":1}]})", "the parent chain loops"},
        // Numbers that do not fit their field, and numbers too large for any.
        BadFile{"float too large", R"({"objects":[{"id":1,"components":[{"type":"Rigidbody","mass":1e39}]}]})",
                "at /objects/0/components/0/mass: the number 1e+39 is too large for this field"},
        BadFile{"float rounding to zero", R"({"objects":[{"id":1,"components":[{"type":"SphereCollider","radius":1e-50}]}]})",
                "at /objects/0/components/0/radius: the number 1e-50 is too small for this field"},
        BadFile{"vector element too large", R"({"objects":[{"id":1,"position":[0,-3.5e38,0]}]})",
                "at /objects/0/position/1: the number -3.5e+38 is too large"},
        BadFile{"integer field too large", R"({"objects":[{"id":1,"layer":4294967296}]})",
                "at /objects/0/layer: the integer 4294967296 is out of range (-2147483648..2147483647)"},
        BadFile{"integer written as a huge float", R"({"objects":[{"id":1,"components":[{"type":"CapsuleCollider","direction":1e20}]}]})",
                "at /objects/0/components/0/direction: the integer 1e+20 is out of range"},
        BadFile{"id beyond 64 signed bits", R"({"objects":[{"id":18446744073709551615}]})",
                "at /objects/0/id: the integer 18446744073709551615 is out of range"},
        BadFile{"1e999 in the scene", R"({"objects":[{"id":1,"components":[{"type":"SphereCollider","radius":1e999}]}]})",
                "scenes/Bad.scene.json: at /objects/0/components/0/radius: a number too large for any field"},
        BadFile{"-1e999 in an array", R"({"objects":[{"id":1,"position":[1,-1e999,0]}]})",
                "scenes/Bad.scene.json: at /objects/0/position/1: a number too large for any field"},
        BadFile{"1e999 in a prefab", R"({"objects":[{"id":1,"prefab":"prefabs/Huge.prefab.json"}]})",
                "prefabs/Huge.prefab.json: at /objects/0/scale/2: a number too large for any field"},
        BadFile{"1e999 at the top", "1e999", "scenes/Bad.scene.json: at byte 5: a number too large for any field"},
        BadFile{"a data asset's number too large",
                R"({"objects":[{"id":1,"components":[{"type":"MeshRenderer","sharedMaterials":["materials/Bright.material.json"]}]}]})",
                "materials/Bright.material.json: at /colors/0/value/2: the number 1e+39 is too large"}),
    [](const ::testing::TestParamInfo<BadFile>& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so "-1e999 in an
        // array" becomes "_1e999_in_an_array". Labels must still differ after the replacement,
        // because test names have to be unique within the suite.
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST(SceneLoading, CheckingASceneReadsItWithoutWakingOrReplacingAnything) {
    Engine eng(testsupport::TestOptions());
    GameObject* keeper = GameObject::Create("Keeper");
    Probe::Journal().clear();
    eng.assets().CheckScene("Basic");
    EXPECT_TRUE(Probe::Journal().empty());
    EXPECT_EQ(GameObject::Find("Root"), nullptr);
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
    // Loading "Basic" for real turns fog on, so its being off shows that the check left the global
    // settings alone.
    EXPECT_FALSE(engine::RenderSettings::fog());
    // Taken before the frame ends, while the objects built for the check still count although Find
    // can't see them.
    const size_t objects = eng.world().objectCount();
    eng.Step(0.01f);
    EXPECT_LT(eng.world().objectCount(), objects);  // the checked objects are gone after the frame
    EXPECT_THROW(eng.assets().CheckScene("NoSuchScene"), engine::LoadError);
}

TEST(SceneLoading, MissingSceneIsALoadError) {
    Engine eng(testsupport::TestOptions());
    EXPECT_THROW(eng.LoadScene("NoSuchScene"), engine::LoadError);
}
