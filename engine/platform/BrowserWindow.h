#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/input/WindowEvent.h"
#include "engine/math/MathTypes.h"
#include "engine/platform/RenderSurface.h"

struct EmscriptenTouchEvent;
struct EmscriptenMouseEvent;

namespace engine {

/// The page's canvas (`#canvas`) as the game's window in the browser: a WebGL 2 context made current on
/// it, its drawing buffer kept at the canvas's size on the page times the device's pixel ratio times the
/// render scale (the browser scales it to the screen, which costs far less there than drawing more
/// pixels), and the page's touches and mouse as the engine's pointer events, as the desktop window gives
/// them: in drawable pixels (origin bottom-left, y up), touches by the browser's ids (several fingers are
/// several pointers), the mouse while a button is held as pointer InputQueue::kMouse. Touches are not
/// turned into mouse events as well, so none is handled twice.
class BrowserWindow : public RenderSurface {
public:
    /// nullptr (with the reason logged) when the page has no canvas or the browser no WebGL 2.
    static std::unique_ptr<BrowserWindow> Create(float renderScale);
    /// The render scale that gives at most two drawing pixels per CSS pixel: 1 up to a pixel ratio of 2.
    static float DefaultRenderScale();
    ~BrowserWindow() override;
    BrowserWindow(const BrowserWindow&) = delete;
    BrowserWindow& operator=(const BrowserWindow&) = delete;

    using EventCallback = std::function<void(const WindowEvent&)>;
    void SetEventCallback(EventCallback callback) { callback_ = std::move(callback); }
    /// Calls `frame` once per animation frame of the page for as long as it returns true, and returns at
    /// once: the browser drives the frames. Before each call the drawing buffer follows the canvas's size
    /// and the events that came since the last frame go to the event callback, in order.
    void RunFrames(std::function<bool()> frame);

    int drawableWidth() const override { return drawableWidth_; }
    int drawableHeight() const override { return drawableHeight_; }
    int pointWidth() const override { return pointWidth_; }
    int pointHeight() const override { return pointHeight_; }
    /// Nothing to do: the browser shows the drawing buffer when the frame's callback returns.
    void SwapBuffers() override {}

private:
    BrowserWindow(intptr_t context, float renderScale);
    void FitToPage();
    /// CSS pixels from the canvas's top-left corner to drawable pixels from its bottom-left.
    Vector2 ToScreen(long x, long y) const;
    void Queue(PointerInput::Kind kind, int id, Vector2 at) { pending_.push_back(PointerInput{kind, id, at, {0, 0}}); }
    static int OnTouch(int type, const EmscriptenTouchEvent* event, void* window);
    static int OnMouse(int type, const EmscriptenMouseEvent* event, void* window);
    static void OnAnimationFrame(void* window);

    intptr_t context_;
    float renderScale_;
    EventCallback callback_;
    std::vector<WindowEvent> pending_;
    bool mouseHeld_ = false;
    Vector2 mouseAt_{0, 0};  // where the mouse was last seen on the canvas
    std::function<bool()> frame_;
    int drawableWidth_ = 1, drawableHeight_ = 1;
    int pointWidth_ = 1, pointHeight_ = 1;
};

}  // namespace engine
