/*
 * Spoils one asset file at a time in a private copy of the shipped assets, starts the match and
 * compares the whole error text. Each case's lambda edits the JSON and also returns the message to
 * expect, since the location in it can depend on indices in that file. Cases that return an empty
 * string mark unusual values that must still load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/MatchOptions.h"
#include "engine/assets/FieldContext.h"
#include "engine/assets/LoadError.h"
#include "engine/runtime/Engine.h"
#include "tests/support/TestEngine.h"

using engine::Json;

namespace {
/// A copy of the shipped assets with one file spoiled.
class SpoiledAssets {
public:
    // dir_ is built before this body runs, so the copy has a directory to go to. Edits stay in the
    // copy and leave the shipped files as they are.
    SpoiledAssets() { std::filesystem::copy(testsupport::GameAssetsRoot(), dir_.path(), std::filesystem::copy_options::recursive); }
    const std::string& root() const { return dir_.path(); }
    /// Rewrites `path` with `spoil` applied to its JSON; returns what `spoil` returns.
    std::string Spoil(const std::string& path, const std::function<std::string(Json&)>& spoil) const {
        const std::filesystem::path file = std::filesystem::path(root()) / path;
        // The input stream is a temporary that closes here, before the same file is opened for
        // writing and so emptied.
        Json doc = Json::parse(std::ifstream(file));
        std::string result = spoil(doc);
        std::ofstream(file) << doc.dump(1);
        return result;
    }

private:
    testsupport::TempDir dir_;
};

/// Starts the match as the executable does and returns the load error, or "" when the match starts.
std::string StartError(const std::string& assetsRoot) {
    engine::Engine eng(testsupport::TestOptions(assetsRoot));
    try {
        // Only a LoadError is turned into text; another kind of exception leaves this function and
        // fails the test.
        MatchOptions{}.Start(eng);
    } catch (const engine::LoadError& e) {
        return e.what();
    }
    return "";
}

/// The index of the object with that name in a scene or prefab file.
size_t At(const Json& doc, const std::string& name) {
    // With two objects of one name the first wins, and an unnamed object reads as "".
    const Json& objects = doc["objects"];
    for (size_t i = 0; i < objects.size(); ++i)
        if (objects[i].value("name", "") == name) return i;
    // A wrong name is a mistake in the test itself, so it throws instead of returning an index
    // that could be misused.
    throw std::logic_error("no object named " + name);
}

/// Removes an object and every object under it from a scene or prefab file.
void RemoveWithChildren(Json& doc, const std::string& name) {
    // Holds the ids removed so far. One pass is enough when parents come first: removing 1, with 2
    // under 1 and 3 under 2, adds 2, then 3 because its parent 2 is already listed.
    std::vector<int64_t> gone = {doc["objects"][At(doc, name)]["id"].get<int64_t>()};
    Json kept = Json::array();
    for (const Json& o : doc["objects"]) {  // parents come before their children in the shipped files
        const bool under = o.contains("parent") && std::find(gone.begin(), gone.end(), o["parent"].get<int64_t>()) != gone.end();
        if (o["id"] == gone.front() || under)
            gone.push_back(o["id"].get<int64_t>());
        else
            kept.push_back(o);
    }
    doc["objects"] = kept;
}

// Returns a reference into doc, so callers edit the file's JSON through it; it must not be used
// after the object or component arrays change.
Json& Component(Json& doc, const std::string& object, const std::string& type) {
    for (Json& c : doc["objects"][At(doc, object)]["components"])
        if (c["type"] == type) return c;
    throw std::logic_error(object + " has no " + type);
}

struct Case {
    const char* what;
    const char* file;
    std::function<std::string(Json&)> spoil;  // edits the file and returns the expected error ("" for none)
};

const std::string kConfig = "config/GameConfig.asset.json";
const std::string kLevel1 = "levels/Level1.prefab.json";
const std::string kScene = "scenes/Gameplay.scene.json";

/// ": at <location>" of an object's component of that type (and a field of it) in a scene or prefab file.
std::string Loc(const Json& doc, const std::string& object, const std::string& type, const std::string& field = "") {
    // Indices count from 0, and `field` brings its own leading slash, giving for example
    // /objects/4/components/1/initPlates. Call it after the edits: removing objects shifts the
    // indices that the loader will report.
    const Json& components = doc["objects"][At(doc, object)]["components"];
    for (size_t i = 0; i < components.size(); ++i)
        if (components[i]["type"] == type)
            return ": at /objects/" + std::to_string(At(doc, object)) + "/components/" + std::to_string(i) + field;
    throw std::logic_error(object + " has no " + type);
}
}  // namespace

TEST(BadMatchData, EndsInOneLineNamingTheFileTheLocationAndTheReason) {
    const Case cases[] = {
        {"an empty enemiesBorderColor", "config/GameConfig.asset.json",
         [](Json& d) {
             d["enemiesBorderColor"] = Json::array();
             return kConfig + ": at /enemiesBorderColor: lists no colour: every bot draws its colours from these lists";
         }},
        {"a short enemiesCrossColor", "config/GameConfig.asset.json",
         [](Json& d) {
             // Dropping one of four colours leaves 3 against 4; enemiesBorderColor is the list the
             // other two are measured by.
             d["enemiesCrossColor"].erase(1);
             return kConfig + ": at /enemiesCrossColor: lists 3 colours and enemiesBorderColor 4: the three lists are read at one index";
         }},
        {"an empty enemiesBorderLightColor", "config/GameConfig.asset.json",
         [](Json& d) {
             d["enemiesBorderLightColor"] = Json::array();
             return kConfig +
                    ": at /enemiesBorderLightColor: lists 0 colours and enemiesBorderColor 4: the three lists are read at one index";
         }},
        {"Levels: [null]", "config/GameConfig.asset.json",
         [](Json& d) {
             d["Levels"] = Json::array({nullptr});
             return kConfig + ": at /Levels/0: names no level template";
         }},
        {"no level at all", "config/GameConfig.asset.json",
         [](Json& d) {
             d["Levels"] = Json::array();
             return kConfig + ": at /Levels: lists no level template to play";
         }},
        {"a level root without a Level", "config/GameConfig.asset.json",
         [](Json& d) {
             // An existing prefab of the wrong kind: the file is there, but its root has no Level.
             d["Levels"][1] = "prefabs/floating/FloatingPistol.prefab.json";
             return kConfig + ": at /Levels/1: the level template \"FloatingPistol\" has no Level on its root object";
         }},
        {"a platePrefab without a Plate", "config/GameConfig.asset.json",
         [](Json& d) {
             d["platePrefab"] = "prefabs/units/Pistol.prefab.json";
             return kConfig + ": at /platePrefab: the prefab \"Pistol\" has no Plate on its root object";
         }},
        {"a player raft without its first plate", "levels/Level1.prefab.json",
         [](Json& d) {
             // The raft's plate is a nested prefab, found by its parent id and renamed so that
             // RemoveWithChildren can look it up by name.
             for (Json& o : d["objects"])
                 if (o.contains("prefab") && o["parent"] == d["objects"][At(d, "PlayerRaft")]["id"]) o["name"] = "PlayerPlate";
             RemoveWithChildren(d, "PlayerPlate");
             return kLevel1 + Loc(d, "PlayerRaft", "Player") +
                    ": the player's raft has no active Plate under it: it starts on its first plate";
         }},
        {"initPlates above 1000", "levels/Level1.prefab.json",
         [](Json& d) {
             // The first value over the limit; the case with 1000 below shows that the limit
             // itself is allowed.
             Component(d, "Bot1", "Enemy")["initPlates"] = 1001;
             return kLevel1 + Loc(d, "Bot1", "Enemy", "/initPlates") + ": 1001 is more than the 1000 plates a raft may start with";
         }},
        {"initUnits above 1000", "levels/Level1.prefab.json",
         [](Json& d) {
             Component(d, "PlayerRaft", "Player")["initUnits"] = 5000;
             return kLevel1 + Loc(d, "PlayerRaft", "Player", "/initUnits") + ": 5000 is more than the 1000 gunmen a raft may start with";
         }},
        {"a thousand plates are allowed", "levels/Level1.prefab.json",
         [](Json& d) {
             Component(d, "Neutral1", "Enemy")["initPlates"] = 1000;
             return std::string();
         }},
        {"a level without the player's raft", "levels/Level3.prefab.json",
         [](Json& d) {
             // The file spoiled is Level3, but the error points at entry 2 of the config's Levels,
             // which names it.
             RemoveWithChildren(d, "PlayerRaft");
             return kConfig + ": at /Levels/2: the level template \"Level3\" has no raft with a Player: a match needs the player's raft";
         }},
        {"a level without a bot raft", "levels/Level2.prefab.json",
         [](Json& d) {
             // The rafts stay in place and only lose their gunmen, since an Enemy counts as a bot
             // raft by starting with some. The contains check keeps operator[] from adding a null
             // "components" to objects that have none.
             for (Json& o : d["objects"])
                 if (o.contains("components"))
                     for (Json& c : o["components"])
                         if (c["type"] == "Enemy") c["initUnits"] = 0;
             return kConfig +
                    ": at /Levels/1: the level template \"Level2\" has no bot raft (an Enemy that starts with gunmen): a match needs one "
                    "to defeat";
         }},
        {"more wins asked than bots placed", "levels/Level1.prefab.json",
         [](Json& d) {
             Component(d, "Level1", "Level")["enemyNumberToWin"] = 7;  // defeated bots come back
             return std::string();
         }},
        {"no win asked at all", "levels/Level1.prefab.json",
         [](Json& d) {
             Component(d, "Level1", "Level")["enemyNumberToWin"] = 0;  // won at the first defeat
             return std::string();
         }},
        {"a scene without its _GameManager", "scenes/Gameplay.scene.json",
         [](Json& d) {
             // Loc runs after the removal, so it gives the camera's index in the spoiled file. The
             // camera is where the missing service is noticed.
             RemoveWithChildren(d, "_GameManager");
             return kScene + Loc(d, "Main Camera", "CameraMovement") +
                    ": takes the match services from the scene's _GameManager, and no active object of this scene carries one";
         }},
        {"a bare scene", "scenes/Gameplay.scene.json",
         [](Json& d) {
             // Nothing in this scene asks for the match services, so the error names /objects
             // instead of a component as in the case above.
             d["objects"] = Json::array({Json{{"id", 1}, {"name", "Nothing"}}});
             return kScene + ": at /objects: no active object carries a _GameManager: the match scene needs one";
         }},
        {"a hand-placed level without rafts", "scenes/Gameplay.scene.json",
         [](Json& d) {
             // With SpawnLevel off the match uses the level placed in the scene, so the error is
             // located in the scene file rather than the config.
             Component(d, "_GameManager", "_GameManager")["SpawnLevel"] = false;
             return kScene +
                    ": at /objects: the hand-placed level \"HandPlacedLevel\" has no raft with a Player: a match needs the player's raft";
         }},
        {"a missing gunman template", "prefabs/Plate.prefab.json",
         [](Json& d) {
             // The places are fixed as Pistol, Rifle, Minigun, so index 1 is the missing Rifle.
             Component(d, "Plate", "Plate")["unitPrefabs"][1] = nullptr;
             return "prefabs/Plate.prefab.json" + Loc(d, "Plate", "Plate", "/unitPrefabs/1") + ": names no \"Rifle\" gunman template";
         }},
        {"a gunman template in the wrong place", "prefabs/Plate.prefab.json",
         [](Json& d) {
             Component(d, "Plate", "Plate")["unitPrefabs"][2] = "prefabs/units/Rifle.prefab.json";
             return "prefabs/Plate.prefab.json" + Loc(d, "Plate", "Plate", "/unitPrefabs/2") +
                    ": the template \"Rifle\" is a \"Rifle\" in the \"Minigun\" place";
         }},
        {"two gunman templates", "prefabs/Plate.prefab.json",
         [](Json& d) {
             Component(d, "Plate", "Plate")["unitPrefabs"].erase(2);
             return "prefabs/Plate.prefab.json" + Loc(d, "Plate", "Plate", "/unitPrefabs") +
                    ": lists 2 templates: a plate needs one for each of Pistol, Rifle and Minigun";
         }},
        {"a gunman without a bullet", "prefabs/units/Pistol.prefab.json",
         [](Json& d) {
             // The key is erased, yet the location still ends in the field's name, which tells
             // where to add it.
             Component(d, "Pistol", "Unit").erase("bulletObj");
             return "prefabs/units/Pistol.prefab.json" + Loc(d, "Pistol", "Unit", "/bulletObj") +
                    ": names no bullet template: the gunman fires it";
         }},
        {"a floating gunman of no kind", "prefabs/floating/FloatingRifle.prefab.json",
         [](Json& d) {
             Component(d, "FloatingRifle", "FloatingUnit")["unitTypeName"] = "Bazooka";
             return "prefabs/floating/FloatingRifle.prefab.json" + Loc(d, "FloatingRifle", "FloatingUnit", "/unitTypeName") +
                    ": \"Bazooka\" is no gunman kind: Pistol, Rifle or Minigun";
         }},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so one spoiled file does not affect the next case.
        SpoiledAssets assets;
        // Must run before StartError: it both writes the spoiled file and yields the expected
        // text.
        const std::string expected = assets.Spoil(c.file, c.spoil);
        const std::string error = StartError(assets.root());
        EXPECT_EQ(error, expected) << c.what;
        // The equality above would accept a line break that the expected text also had; this check
        // refuses it.
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.what;
    }
}
