#pragma once
#include <functional>
#include <memory>
#include <string>

#include <SDL.h>

namespace engine {

/// The game's SDL window with an OpenGL 3.3 core context made current on it.
/// Resizable and high-DPI aware: drawable sizes are in pixels, which may exceed the window's points.
class Window {
public:
    using EventCallback = std::function<void(const SDL_Event&)>;

    /// Opens a window; nullptr (with the reason logged) when no display or no GL 3.3 context is available.
    static std::unique_ptr<Window> Create(int width, int height, const std::string& title);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Handles pending events. Returns false once the user closes the window or presses Escape.
    /// Mouse, touch, key and text-input events go to the event callback.
    bool PumpEvents();
    void SetEventCallback(EventCallback callback) { callback_ = std::move(callback); }

    /// Size in pixels of what GL draws into.
    int drawableWidth() const;
    int drawableHeight() const;
    /// Size in window points (mouse coordinates), which high-DPI screens scale to drawable pixels.
    int pointWidth() const;
    int pointHeight() const;
    void SwapBuffers();

private:
    Window(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {}
    static bool Forwarded(const SDL_Event& event);

    SDL_Window* window_;
    SDL_GLContext context_;
    EventCallback callback_;
};

}  // namespace engine
