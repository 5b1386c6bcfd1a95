/*
 * Has a listener edit the trigger's list of entries while a press is still being passed along that
 * list, then presses again. An entry removed before its turn is not heard in the first press, and
 * an added one is first heard at the second press, even when the edit moves the whole list in
 * memory.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "game/input/PointerEventTrigger.h"
#include "tests/support/TestEngine.h"

namespace {

using Orbel::InputSystem::PointerEventTrigger;
using Orbel::InputSystem::PointerEventTriggerType;

// Three press entries A, B and C; A's listener changes the list while the press is being passed on.
TEST(PointerEventTrigger, ListenersMayChangeTheListDuringARaise) {
    struct Case {
        const char* name;
        std::function<void(std::vector<PointerEventTrigger::Entry>&)> change;
        std::vector<std::string> firstPress;  // the entries present at the start and not removed
        std::vector<std::string> secondPress;
    };
    const Case cases[] = {
        {"clear", [](auto& list) { list.clear(); }, {"A"}, {}},
        {"replace with a fresh list", [](auto& list) { list = std::vector<PointerEventTrigger::Entry>(1); }, {"A"}, {"new"}},
        {"remove B", [](auto& list) { list.erase(list.begin() + 1); }, {"A", "C"}, {"A", "C"}},
        {"remove A itself", [](auto& list) { list.erase(list.begin()); }, {"A", "B", "C"}, {"B", "C"}},
        {"add one and move the list",
         [](auto& list) {
             list.emplace_back();
             // Growing the capacity moves the entries to new storage, so a reference into the old
             // list would dangle in the middle of the raise.
             list.reserve(1024);
         },
         {"A", "B", "C"},
         {"A", "B", "C", "new"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine eng(testsupport::TestOptions());
        auto* trigger = engine::GameObject::Create("Area")->AddComponent<PointerEventTrigger>();
        std::vector<std::string> heard;
        bool changed = false;
        // The name is captured by value because the string passed in is a temporary made from a
        // literal.
        const auto listen = [&](PointerEventTrigger::Entry& entry, const std::string& name) {
            entry.eventID = PointerEventTriggerType::PointerDown;
            entry.callback->AddListener([&heard, name](engine::PointerEventData&) { heard.push_back(name); });
        };
        auto& list = trigger->triggers();
        for (const char* name : {"A", "B", "C"}) listen(list.emplace_back(), name);
        list.front().callback->AddListener([&](engine::PointerEventData&) {
            // The list is changed on the first press only; otherwise the second press would add or
            // remove once more.
            if (std::exchange(changed, true)) return;
            c.change(trigger->triggers());
            // An entry without listeners is one that `change` has just created, so it gets the
            // name "new" and the press type.
            for (auto& entry : trigger->triggers())
                if (entry.callback->ListenerCount() == 0) listen(entry, "new");
        });
        engine::PointerEventData press;
        trigger->OnPointerDown(press);
        EXPECT_EQ(heard, c.firstPress);
        heard.clear();
        trigger->OnPointerDown(press);
        trigger->OnPointerUp(press);  // no entry of that kind
        EXPECT_EQ(heard, c.secondPress);
    }
}

}  // namespace
