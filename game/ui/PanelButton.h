#pragma once

/// What the result panels' continue buttons share: the pause before acting, so the button's press can
/// be seen, and the scene they reload.
namespace PanelButton {
inline constexpr float delay = 0.14f;
inline constexpr const char* gameplayScene = "Gameplay";
}  // namespace PanelButton
