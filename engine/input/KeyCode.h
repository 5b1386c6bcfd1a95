#pragma once

namespace engine {

/// The keys the game reacts to, whatever the window system calls them; every other key is Unknown.
enum class KeyCode { Unknown, Escape, Backspace, Return, F12 };

}  // namespace engine
