/*
 * Checks that the input manager finds an axis by name only as long as someone else owns it, and
 * that a name in use cannot be registered twice.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/crossinput/CrossPlatformInputManager.h"
#include "engine/crossinput/VirtualAxis.h"

namespace {

using engine::CrossPlatformInputManager;

TEST(CrossPlatformInputManager, AxesLiveWhileTheirOwnerKeepsThemAndNamesAreUnique) {
    auto axis = std::make_shared<engine::VirtualAxis>("TestSteer");
    ASSERT_TRUE(CrossPlatformInputManager::RegisterVirtualAxis(axis));
    EXPECT_FALSE(CrossPlatformInputManager::RegisterVirtualAxis(std::make_shared<engine::VirtualAxis>("TestSteer")));
    CrossPlatformInputManager::SetAxis("TestSteer", 0.75f);
    EXPECT_FLOAT_EQ(CrossPlatformInputManager::GetAxis("TestSteer"), 0.75f);
    // Drops the last owner. The manager's registration does not keep the axis alive, so the name
    // is free again and reading it gives 0.
    axis.reset();
    EXPECT_FALSE(CrossPlatformInputManager::AxisExists("TestSteer"));
    EXPECT_FLOAT_EQ(CrossPlatformInputManager::GetAxis("TestSteer"), 0);
    EXPECT_TRUE(CrossPlatformInputManager::RegisterVirtualAxis(std::make_shared<engine::VirtualAxis>("TestSteer")));
}

}  // namespace
