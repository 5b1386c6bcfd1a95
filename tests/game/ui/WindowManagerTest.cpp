/*
 * Checks in which order WindowManager calls its windows, using windows that write into one shared
 * journal. The fixture creates a manager and four windows, two of them with the Result id, and
 * fills the manager's list by field name. A test sets the states directly, triggers the manager
 * and compares journal and states. Each Show or Hide entry carries the window's state at that
 * moment, so a state not yet written shows up as the wrong letter.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/ui/windows/WindowManager.h"
#include "tests/support/Fields.h"
#include "tests/support/TestEngine.h"

// Inside the namespace under test, so its names need no qualification.
namespace Orbel::WindowsManager {

namespace {

/// A window that writes each call with the state it finds as "<label>.<call>:<state>".
class RecordingWindow : public WindowBase {
public:
    // Shared by all windows, which is what makes the order between them visible. It must be set
    // before the first call, as it is used without a null check.
    std::vector<std::string>* journal = nullptr;
    std::string label;

    // The real Show runs first, so the canvas changes as usual and the entry holds the state found
    // afterwards. Hide works the same way.
    void Show() override {
        WindowBase::Show();
        Note("Show");
    }
    void Hide() override {
        WindowBase::Hide();
        Note("Hide");
    }
    // Only records the value and does not call the base. A true result is written as 1, as in
    // "Result.SetUp:1".
    void SetUp(bool result) override { journal->push_back(label + ".SetUp:" + std::to_string(result)); }

private:
    void Note(const char* call) { journal->push_back(label + "." + call + (state == WindowStates::enabled ? ":E" : ":D")); }
};

// Menu, Gameplay, Result and a second Result window, in this order in the manager's list.
class WindowManagerTest : public ::testing::Test {
protected:
    // The engine member is declared further down but is still constructed before this body runs,
    // which SetFields relies on, as it reads the current engine context.
    WindowManagerTest() {
        engine::GameObject* managerObject = engine::GameObject::Create("windows");
        manager = managerObject->AddComponent<WindowManager>();
        std::map<int64_t, engine::GameObject*> ids;
        const std::pair<const char*, Windows> entries[] = {
            {"Menu", Windows::Menu}, {"Gameplay", Windows::Gameplay}, {"Result", Windows::Result}, {"Result2", Windows::Result}};
        for (const auto& [label, id] : entries) {
            engine::GameObject* o = engine::GameObject::Create(label);
            o->AddComponent<engine::Canvas>();
            auto* w = o->AddComponent<RecordingWindow>();
            w->journal = &journal;
            w->label = label;
            // Id 1 is valid for this call only and stands for the window's own object, which holds
            // the canvas. WindowBase is named explicitly because the fields are looked up under
            // the registered type, not under the test subclass.
            testsupport::SetFields<WindowBase>(*w, {{"windowCanvas", 1}, {"window", static_cast<int>(id)}}, {{1, o}});
            windows.push_back(w);
            // Taken after push_back, the size gives the ids 1 to 4. These are the ids listed in
            // `_windows` below, so the manager's order matches `windows`.
            ids[static_cast<int64_t>(windows.size())] = o;
        }
        testsupport::SetFields(*manager, {{"_windows", {1, 2, 3, 4}}}, ids);
    }

    /// "E" or "D" per window, in list order.
    std::string States() const {
        std::string s;
        for (const WindowBase* w : windows) s += w->state == WindowStates::enabled ? 'E' : 'D';
        return s;
    }
    // Writes the states without calling Show or Hide, so journal and canvases stay as they were.
    // Expects one letter per window; a letter other than 'E' means disabled.
    void SetStates(const std::string& states) {
        for (size_t i = 0; i < windows.size(); ++i)
            windows[i]->state = states[i] == 'E' ? WindowStates::enabled : WindowStates::disabled;
    }
    bool CanvasOn(size_t i) const { return windows[i]->GetComponent<engine::Canvas>()->enabled(); }

    engine::Engine eng{testsupport::TestOptions()};
    WindowManager* manager = nullptr;
    std::vector<RecordingWindow*> windows;
    std::vector<std::string> journal;
};

}  // namespace

TEST_F(WindowManagerTest, EachWindowAppliesItsEditorStateOnceBeforeItsFirstFrame) {
    SetStates("DEDE");
    // Gives the canvas checks after the step their meaning: all four are on at first, whatever the
    // states say, so the two found off were switched off by the step.
    for (size_t i = 0; i < windows.size(); ++i) EXPECT_TRUE(CanvasOn(i)) << "untouched before the start step";
    eng.Step(1.0f / 60);
    EXPECT_EQ(journal, (std::vector<std::string>{"Menu.Hide:D", "Gameplay.Show:E", "Result.Hide:D", "Result2.Show:E"}));
    EXPECT_EQ(std::vector<bool>({CanvasOn(0), CanvasOn(1), CanvasOn(2), CanvasOn(3)}),
              (std::vector<bool>{false, true, false, true}));
    eng.Step(1.0f / 60);
    EXPECT_EQ(journal.size(), 4u) << "the start step runs once";
}

TEST_F(WindowManagerTest, ShowHideAndSetUpCallWindowsInListOrderAfterWritingTheirState) {
    struct Case {
        const char* name;
        const char* before;
        std::function<void(WindowManager&)> call;
        std::vector<std::string> calls;
        const char* after;
    };
    // In the first case "EDEE" means that all but Gameplay are shown. Showing Gameplay alone hides
    // Menu, shows Gameplay and then hides both Result windows, strictly in list order, which
    // leaves "DEDD". A window already in the wanted state gets no call, except from SetUp(), which
    // repeats Show or Hide for all four.
    const Case cases[] = {
        {"alone hides every other shown window", "EDEE", [](WindowManager& m) { m.Show(Windows::Gameplay, false); },
         {"Menu.Hide:D", "Gameplay.Show:E", "Result.Hide:D", "Result2.Hide:D"}, "DEDD"},
        {"additive leaves the others as they are", "DEDE", [](WindowManager& m) { m.Show(Windows::Menu, true); },
         {"Menu.Show:E"}, "EEDE"},
        {"a shown window is not shown again, the others still hide", "EEDD",
         [](WindowManager& m) { m.Show(Windows::Gameplay, false); }, {"Menu.Hide:D"}, "DEDD"},
        {"every window of the id shows", "EDDD", [](WindowManager& m) { m.Show(Windows::Result, false); },
         {"Menu.Hide:D", "Result.Show:E", "Result2.Show:E"}, "DDEE"},
        {"hiding a hidden window calls nothing", "DEDD", [](WindowManager& m) { m.Hide(Windows::Menu); }, {}, "DEDD"},
        {"hiding a shown id hides its windows only", "EEEE", [](WindowManager& m) { m.Hide(Windows::Result); },
         {"Result.Hide:D", "Result2.Hide:D"}, "EEDD"},
        {"set-up applies the states again without changing them", "EDED", [](WindowManager& m) { m.SetUp(); },
         {"Menu.Show:E", "Gameplay.Hide:D", "Result.Show:E", "Result2.Hide:D"}, "EDED"},
        {"set-up of an id passes its value on", "EDED", [](WindowManager& m) { m.SetUp(Windows::Result, true); },
         {"Result.SetUp:1", "Result2.SetUp:1"}, "EDED"},
    };
    // Gets the one-time start step out of the way, so that its calls cannot mix with those of a
    // case.
    eng.Step(1.0f / 60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetStates(c.before);
        // All cases share one manager and one journal, so the entries of the start step or the
        // previous case are dropped before the call.
        journal.clear();
        c.call(*manager);
        EXPECT_EQ(journal, c.calls);
        EXPECT_EQ(States(), c.after);
    }
}

}  // namespace Orbel::WindowsManager
