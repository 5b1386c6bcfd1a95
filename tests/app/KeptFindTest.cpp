/*
 * Checks KeptFind, which remembers the object it found, against engine::FindObjectOfType, which
 * searches afresh. One test puts a scene through a chain of changes with at most one active canvas
 * and expects equal answers after each. The other has two canvases, where the kept answer may
 * differ from a search until the kept object goes inactive.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/KeptFind.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectUtility.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "tests/support/TestEngine.h"

using engine::Canvas;
using engine::GameObject;

// With one canvas at a time in the scene, the kept find answers as a fresh search does, whatever happens.
TEST(KeptFind, AnswersAsASearchWhereTheSceneHoldsOne) {
    engine::Engine eng(testsupport::TestOptions());
    KeptFind<Canvas> find;
    // The changes capture these pointers by reference: the second entry sets canvas and the fifth
    // sets later, so entries after them depend on the table's order.
    Canvas* canvas = nullptr;
    Canvas* later = nullptr;
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"none in the scene", [] {}},
        {"one appeared after a search that found none", [&] { canvas = GameObject::Create("a")->AddComponent<Canvas>(); }},
        {"switched off (a search still finds it)", [&] { canvas->SetEnabled(false); }},
        {"its object deactivated", [&] { canvas->gameObject()->SetActive(false); }},
        {"another one while it is inactive", [&] { later = GameObject::Create("b")->AddComponent<Canvas>(); }},
        {"that one destroyed", [&] {
             engine::Destroy(later->gameObject());
             eng.Step(1.0f / 60);
         }},
        {"the first active again", [&] { canvas->gameObject()->SetActive(true); }},
        {"its parent deactivated", [&] {
             // The canvas object's own active flag stays on here. Only its parent is off, so this
             // entry covers a canvas that is inactive through the hierarchy alone.
             GameObject* parent = GameObject::Create("parent");
             canvas->transform()->SetParent(parent->transform(), false);
             parent->SetActive(false);
         }},
    };
    // The changes add up in one scene, and the same find object is asked after each, so whatever
    // it kept from the previous entry is put to the test.
    for (const Change& change : changes) {
        change.apply();
        EXPECT_EQ(find.Get(), engine::FindObjectOfType<Canvas>()) << change.what;
    }
}

TEST(KeptFind, KeepsTheFoundOneWhileItLasts) {
    engine::Engine eng(testsupport::TestOptions());
    Canvas* first = GameObject::Create("first")->AddComponent<Canvas>();
    Canvas* second = GameObject::Create("second")->AddComponent<Canvas>();
    KeptFind<Canvas> find;
    // With the first canvas inactive, the second is the only one the initial search can return,
    // which fixes what is kept.
    first->gameObject()->SetActive(false);
    EXPECT_EQ(find.Get(), second);
    first->gameObject()->SetActive(true);
    EXPECT_EQ(find.Get(), second) << "kept, though a search now finds the first";
    second->gameObject()->SetActive(false);
    EXPECT_EQ(find.Get(), first) << "searched again once the kept one left";
}
