#pragma once

namespace engine {

/// The keys the game reacts to, whatever the window system calls them; every other key is Unknown.
/// Letters are by the character the key types.
enum class KeyCode { Unknown, Escape, Backspace, Return, F12, Left, Right, Up, Down, W, A, S, D, P, M };

}  // namespace engine
