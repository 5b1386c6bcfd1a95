/*
 * Checks the link between match events and their sounds and particle effects, mostly on the
 * shipped level with a fixed seed. An autopilot plays one match to its end with effects and again
 * with the effect objects destroyed, and both must give the same summary. The other tests drive
 * the hub or the gunmen directly: a hit passes from a unit through its effects component to a
 * pooled effect, and a sound goes to the sound service or else to the bootstrap's player. The
 * helpers read the engine that is current, so a fixture must exist when they are called.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "app/Autopilot.h"
#include "engine/core/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ObjectUtility.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"
#include "game/bootstrap/StageManager.h"
#include "game/combat/Unit.h"
#include "game/bootstrap/AudioPlayer.h"
#include "game/bootstrap/_GameManager.h"
#include "engine/math/Vec3.h"
#include "game/presentation/match/GunmanEffects.h"
#include "game/presentation/match/MatchEffects.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/presentation/vfx/VFXController.h"
#include "tests/support/MatchFixture.h"

using testsupport::MatchFixture;
using Type = Orbel::Visual::VFXtypes::VFXTypes;

namespace {

engine::EngineOptions ShippedGame(uint64_t seed) {
    engine::EngineOptions options = testsupport::TestOptions(testsupport::GameAssetsRoot());
    options.seed = seed;
    return options;
}

/// What decides a match: when and how it ended, and where every gunman stands.
struct MatchSummary {
    // Stays at -1 if the level had already ended before the first step of PlayOut; otherwise it is
    // the index of the last frame stepped.
    int64_t endFrame = -1;
    bool won = false;
    std::vector<engine::Vector3> gunmen;
    // The vector compares element by element, so a gunman more or less, another order or the
    // slightest shift in a position makes two summaries differ.
    bool operator==(const MatchSummary&) const = default;
};

/// How often each clip was started by the framework's sound service: every start plays one of its copies.
std::map<std::string, uint64_t> SoundManagerStarts() {
    std::map<std::string, uint64_t> starts;
    // Several copies may share a clip, so their counts are added up under the clip's name. A clip
    // without a copy gets no key, which is why the tests can ask for presence with count().
    for (const auto& copy : SoundManager::Instance()->instantiatedAudioSources) starts[copy->clip->name] += copy->playCount();
    return starts;
}

MatchSummary PlayOut(MatchFixture& match, Autopilot& pilot) {
    MatchSummary summary;
    // The frame limit keeps a match that never ends from hanging the test; such a run leaves
    // endFrame at 14399 and won false.
    for (int frame = 0; frame < 240 * 60 && !match.stage().isLevelEnded(); ++frame) {
        pilot.Drive();
        match.Step();
        summary.endFrame = frame;
    }
    summary.won = match.stage().isGameWin();
    for (Unit* unit : engine::FindObjectsOfType<Unit>()) summary.gunmen.push_back(unit->transform()->position());
    return summary;
}

std::map<Type, int> PooledByType() {
    std::map<Type, int> count;
    // Counts pooled effects whether or not they are still in use, so one that finished long before
    // the end of the match is still found. The controller must exist, as its pointer is used
    // unchecked.
    for (const auto& vfx : engine::FindObjectOfType<Orbel::Visual::VFXController>()->vfxPull) ++count[vfx->type];
    return count;
}

TEST(MatchEffects, AMatchSoundsAndShowsItsMomentsAndPlaysTheSameWithoutThem) {
    MatchSummary withEffects;
    {
        // The inner block ends this match before the second one is built; the summary is declared
        // outside it so that it can be compared afterwards.
        MatchFixture match("Gameplay", ShippedGame(1));
        Autopilot pilot(match.engine());
        match.Step();
        EXPECT_TRUE(PooledByType().empty()) << "the rafts' own gunmen do not count as joining";
        withEffects = PlayOut(match, pilot);
        match.Advance(1);  // the outcome is announced after its delay
        ASSERT_TRUE(withEffects.won);
        const std::map<Type, int> effects = PooledByType();
        for (Type type : {Type::hair, Type::spray, Type::plusOne, Type::flyingCoins, Type::coinShower})
            EXPECT_GT(effects.count(type), 0u) << Orbel::Visual::VFXtypes::Name(type);
        const std::map<std::string, uint64_t> sounds = SoundManagerStarts();
        for (const char* clip : {"shot", "hit", "join", "raft_defeated", "win"}) EXPECT_GT(sounds.count(clip), 0u) << clip;
        // A win must not start the losing sound: no copy for that clip may exist at all.
        EXPECT_EQ(sounds.count("lose"), 0u);
        EXPECT_TRUE(_GameManager::audioPlayer()->audioSource->pendingOneShots().empty()) << "the service plays them all";
        // Confetti sprays from the screen's upper corners over the won panel.
        const engine::Camera& camera = *engine::Camera::main();
        const float w = static_cast<float>(engine::Screen::width());
        const float h = static_cast<float>(engine::Screen::height());
        for (const char* name : {"LeftSpray", "RightSpray"}) {
            engine::GameObject* spray = engine::GameObject::Find(name);
            ASSERT_NE(spray, nullptr) << name;
            EXPECT_TRUE(spray->GetComponent<engine::ParticleSystem>()->isPlaying()) << name;
            // A positive z means the point lies in front of the camera, and y grows upwards. On a
            // screen 1000 high the spray must therefore stand between 700 and 1000, and within the
            // outer tenth of the width on its own side.
            const engine::Vector3 onScreen = camera.WorldToScreenPoint(spray->transform()->position());
            EXPECT_GT(onScreen.z, 0) << name;
            EXPECT_GT(onScreen.y, 0.7f * h) << name;
            EXPECT_LT(onScreen.y, h) << name;
            if (name == std::string("LeftSpray"))
                EXPECT_LT(onScreen.x, 0.1f * w);
            else
                EXPECT_GT(onScreen.x, 0.9f * w);
        }
    }
    MatchFixture match("Gameplay", ShippedGame(1));
    // The objects go before the first step, so no frame of this match runs with them.
    for (const char* name : {"Effects", "MatchEffects", "SoundManager"}) engine::Destroy(engine::GameObject::Find(name));
    Autopilot pilot(match.engine());
    // Both matches take one step before PlayOut. Without it here the frames would be counted from
    // a different start and endFrame could not agree.
    match.Step();
    EXPECT_EQ(engine::FindObjectOfType<Orbel::Visual::VFXController>(), nullptr);
    EXPECT_EQ(PlayOut(match, pilot), withEffects);
}

/// Hits are shown late in the frame in the order the gunmen were made, whatever order the bullets came in;
/// a gunman whose effects are switched off shows its hit once they run again.
TEST(MatchEffects, HitsOfAFrameShowInTheGunmensOrderOfCreationAndASwitchedOffGunmanShowsItsLater) {
    MatchFixture match("Gameplay", ShippedGame(1));
    match.Step();
    match.Step();  // the rafts' gunmen, built in the first frame, have started
    std::vector<Unit*> gunmen = engine::FindObjectsOfType<Unit>();
    ASSERT_GE(gunmen.size(), 3u);
    // Sorting by the instance id of the effects component gives the order in which the hits are
    // expected to show, whatever order the search returned.
    std::sort(gunmen.begin(), gunmen.end(), [](const Unit* a, const Unit* b) {
        return a->GetComponent<GunmanEffects>()->GetInstanceID() < b->GetComponent<GunmanEffects>()->GetInstanceID();
    });
    Unit& first = *gunmen.front();
    // With at least three gunmen the front, the second and the back are three different ones.
    Unit& switchedOff = *gunmen[1];
    Unit& last = *gunmen.back();
    const Type hit = MatchEffects::Instance()->hit.effect;
    const auto shownAt = [&] {  // where the busy hit effects stand, in pool order
        std::vector<engine::Vector3> at;
        for (const auto& vfx : engine::FindObjectOfType<Orbel::Visual::VFXController>()->vfxPull)
            if (vfx->type == hit && vfx->inUse) at.push_back(vfx->transform()->position());
        return at;
    };
    ASSERT_TRUE(shownAt().empty());
    switchedOff.GetComponent<GunmanEffects>()->SetEnabled(false);
    // The last gunman is hit before the first, so effects shown in order of arrival would come out
    // the wrong way round below.
    for (Unit* gunman : {&last, &switchedOff, &first}) gunman->MinusHP(1);
    match.Step();
    const std::vector<engine::Vector3> shown = shownAt();
    // Three gunmen were hit but two effects are busy: the switched-off one has shown nothing yet.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_LT(engine::Vec3::Distance(shown[0], first.transform()->position()), 1e-3f);
    EXPECT_LT(engine::Vec3::Distance(shown[1], last.transform()->position()), 1e-3f);

    switchedOff.GetComponent<GunmanEffects>()->SetEnabled(true);
    match.Step();
    ASSERT_EQ(shownAt().size(), 3u);
    // The two earlier effects are still busy, so the late hit is the third entry in pool order.
    EXPECT_LT(engine::Vec3::Distance(shownAt()[2], switchedOff.transform()->position()), 1e-3f);
    match.Step();
    EXPECT_EQ(shownAt().size(), 3u) << "each hit shows once";
}

/// Where a moment's sound goes: to the framework's sound service when the scene holds one (it survives
/// reloads, and the reloaded scene's own manager is refused without leaving an object behind), else once
/// to the bootstrap's player.
TEST(MatchEffects, SoundsPlayThroughTheSoundManagerWhenThereIsOneElseThroughTheBootstrapsPlayer) {
    for (const bool withManager : {true, false}) {
        MatchFixture match("Gameplay", ShippedGame(1));
        if (!withManager) engine::Destroy(engine::GameObject::Find("SoundManager"));
        match.Step();
        MatchEffects& hub = *MatchEffects::Instance();
        hub.Play(hub.shot, {0, 0, 0});
        hub.Play(hub.win, {0, 0, 0});
        engine::AudioSource& player = *_GameManager::audioPlayer()->audioSource;
        if (!withManager) {
            ASSERT_EQ(SoundManager::Instance(), nullptr);
            // No step runs between the two Play calls and this check, so both sounds are still
            // waiting in the order they were played.
            ASSERT_EQ(player.pendingOneShots().size(), 2u);
            EXPECT_EQ(player.pendingOneShots()[0].clip->name, "shot");
            EXPECT_FLOAT_EQ(player.pendingOneShots()[0].volumeScale, hub.shot.volume);
            continue;
        }
        EXPECT_TRUE(player.pendingOneShots().empty());
        SoundManager* manager = SoundManager::Instance();
        // Comparing the whole map also rules out any further clip or a second start.
        EXPECT_EQ(SoundManagerStarts(), (std::map<std::string, uint64_t>{{"shot", 1}, {"win", 1}}));

        match.engine().RequestSceneLoad("Gameplay");
        match.Step();
        match.Step();
        EXPECT_EQ(SoundManager::Instance(), manager);
        EXPECT_EQ(engine::FindObjectsOfType<SoundManager>().size(), 1u);
        int managerObjects = 0;
        // Adds one for each root of that name. This catches an empty object left over from the
        // refused manager, which the component count above would miss.
        for (const auto* root : match.engine().world().persistentScene().roots()) managerObjects += root->name() == "SoundManager";
        EXPECT_EQ(managerObjects, 1);
        // The instance is fetched again because `hub` still refers to the one from before the
        // reload.
        MatchEffects& reloaded = *MatchEffects::Instance();
        match.Advance(3);  // both sounds have run their length
        reloaded.Play(reloaded.shot, {0, 0, 0});
        EXPECT_EQ(SoundManagerStarts(), (std::map<std::string, uint64_t>{{"shot", 2}, {"win", 1}}));
        // Three starts came from two copies: the second shot reused the copy whose first sound was
        // over.
        EXPECT_EQ(manager->instantiatedAudioSources.size(), 2u);
    }
}

}  // namespace
