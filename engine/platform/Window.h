#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/input/WindowEvent.h"
#include "engine/platform/RenderSurface.h"

namespace engine {

/// The game's window with an OpenGL 3.3 core context made current on it, on SDL2 (which stays private to
/// this class: the rest of the code sees engine events only). Resizable and high-DPI aware: drawable sizes
/// are in pixels, which may exceed the window's points. Game controllers are opened as they connect.
class Window : public RenderSurface {
public:
    using EventCallback = std::function<void(const WindowEvent&)>;

    /// Whether a window can be opened here: SDL's video starts and reports at least one display.
    static bool DisplayAvailable();
    /// Opens a window; nullptr (with the reason logged) when no display or no GL 3.3 context is available.
    static std::unique_ptr<Window> Create(int width, int height, const std::string& title);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Handles pending events. Returns false once the user closes the window or presses Escape.
    /// The input among them goes to the event callback as engine events: the mouse while a button is held
    /// as pointer InputQueue::kMouse and touches by finger id, both in screen pixels (origin bottom-left,
    /// y up); key presses and releases, typed text, the left stick of each game controller, and the
    /// window losing the keyboard focus.
    bool PumpEvents();
    void SetEventCallback(EventCallback callback) { callback_ = std::move(callback); }

    int drawableWidth() const override;
    int drawableHeight() const override;
    int pointWidth() const override;
    int pointHeight() const override;
    void SwapBuffers() override;

private:
    struct Native;
    explicit Window(std::unique_ptr<Native> native);

    std::unique_ptr<Native> native_;
    EventCallback callback_;
};

}  // namespace engine
