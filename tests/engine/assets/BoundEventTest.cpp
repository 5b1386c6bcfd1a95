/*
 * Clicks a button from the "Bound" scene and reads a shared journal to see which handlers ran, in
 * what order, and that a non-interactable button runs none.
 */
#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "tests/support/Probe.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;

TEST(BoundEvents, FileBoundCallsRunFirstThenCodeListeners) {
    engine::Engine eng(testsupport::TestOptions());
    eng.LoadScene("Bound");
    auto* button = GameObject::Find("Button")->GetComponent<engine::Button>();
    bool codeListener = false;
    button->onClick.AddListener([&] {
        codeListener = true;
        testsupport::Probe::Journal().push_back("code");
    });
    // Drops anything journaled while the scene loaded, so the comparison sees the click alone. The
    // log capture starts just as late, for the same reason.
    testsupport::Probe::Journal().clear();
    engine::LogCapture log;
    button->Click();
    EXPECT_EQ(testsupport::Probe::Journal(), (std::vector<std::string>{"listener.Ping", "code"}));
    EXPECT_EQ(log.Entries().size(), 1u);  // the unknown method is reported, not called
    EXPECT_TRUE(codeListener);

    button->interactable = false;
    testsupport::Probe::Journal().clear();
    button->Click();
    EXPECT_TRUE(testsupport::Probe::Journal().empty());
}
