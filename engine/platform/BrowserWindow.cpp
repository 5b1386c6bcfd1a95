/*
 * Ties the page's canvas to the engine: a WebGL context is made first, then the window is built
 * around it, sizes the drawing buffer and hooks the listeners. The listeners only convert
 * positions and queue pointer events. Each animation frame then fits the buffer to the page, hands
 * the queued events to the callback and runs the game's frame. Browser callbacks carry the
 * window's raw address, so it must stay alive and in place while they can fire.
 */
#include "engine/platform/BrowserWindow.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/InputQueue.h"

namespace engine {

namespace {
constexpr const char* kCanvas = "#canvas";
constexpr double kMostPixelsPerPoint = 2;
}  // namespace

std::unique_ptr<BrowserWindow> BrowserWindow::Create(float renderScale) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;  // the renderer draws into its own target, then copies it here
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;  // a multisampled drawing buffer cannot take that copy
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
    // Context handles are positive; zero or a negative number is an error code.
    if (context <= 0) {
        Log::Warning("window: the page's canvas has no WebGL 2 context (error {})", static_cast<int>(context));
        return nullptr;
    }
    emscripten_webgl_make_context_current(context);
    // The constructor is private, so make_unique could not reach it.
    return std::unique_ptr<BrowserWindow>(new BrowserWindow(context, renderScale));
}

BrowserWindow::BrowserWindow(intptr_t context, float renderScale) : context_(context), renderScale_(renderScale) {
    // The sizes must be known before an event arrives, as ToScreen scales by them.
    FitToPage();
    emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(kCanvas, this, EM_TRUE, OnMouse);
    // A button let go beyond the canvas still ends the press (at the last place seen on it).
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
}

BrowserWindow::~BrowserWindow() {
    // This takes away every HTML5 listener set through Emscripten, not just this window's. They
    // hold `this`, so none may outlive it.
    emscripten_html5_remove_all_event_listeners();
    emscripten_webgl_destroy_context(context_);
}

float BrowserWindow::DefaultRenderScale() {
    // A pixel ratio of 1 gives min(1, 2) = 1; a ratio of 3 gives 2/3, so 3 * 2/3 = 2 drawing
    // pixels per CSS pixel.
    return static_cast<float>(std::min(1.0, kMostPixelsPerPoint / emscripten_get_device_pixel_ratio()));
}

// Points are rounded CSS pixels; drawable pixels are rounded only after scaling, so fractions of a
// CSS pixel still count. With a CSS width of 400.4, a device ratio of 2 and a render scale of 1,
// there are 400 points and 801 drawable pixels.
void BrowserWindow::FitToPage() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio() * renderScale_;
    // A collapsed canvas still counts as one point, which keeps ToScreen from dividing by zero.
    pointWidth_ = std::max(1, static_cast<int>(std::lround(cssWidth)));
    pointHeight_ = std::max(1, static_cast<int>(std::lround(cssHeight)));
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    // Setting a canvas's size clears its drawing buffer even when the size is the same, so an
    // unchanged one is left alone.
    if (width == drawableWidth_ && height == drawableHeight_) return;
    emscripten_set_canvas_element_size(kCanvas, width, height);
    drawableWidth_ = width;
    drawableHeight_ = height;
}

// With 400x300 points and 800x600 drawable pixels, (100, 50) from the top left becomes (200, 600 -
// 100) = (200, 500) from the bottom left.
Vector2 BrowserWindow::ToScreen(long x, long y) const {
    const float sx = static_cast<float>(drawableWidth_) / static_cast<float>(pointWidth_);
    const float sy = static_cast<float>(drawableHeight_) / static_cast<float>(pointHeight_);
    return {static_cast<float>(x) * sx, static_cast<float>(drawableHeight_) - static_cast<float>(y) * sy};
}

int BrowserWindow::OnTouch(int type, const EmscriptenTouchEvent* event, void* data) {
    auto& window = *static_cast<BrowserWindow*>(data);
    using Kind = PointerInput::Kind;
    // A cancelled touch ends as Up too, so no pointer stays down after the browser takes the touch
    // away.
    const Kind kind = type == EMSCRIPTEN_EVENT_TOUCHSTART ? Kind::Down : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? Kind::Move : Kind::Up;
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        // The event also lists fingers that did not change; without this check, lifting one finger
        // would send Up for the others still resting on the canvas.
        if (!touch.isChanged) continue;
        window.Queue(kind, static_cast<int>(touch.identifier), window.ToScreen(touch.targetX, touch.targetY));
    }
    return EM_TRUE;  // handled: the browser neither scrolls nor sends the same touch again as mouse events
}

int BrowserWindow::OnMouse(int type, const EmscriptenMouseEvent* event, void* data) {
    auto& window = *static_cast<BrowserWindow*>(data);
    using Kind = PointerInput::Kind;
    if (type == EMSCRIPTEN_EVENT_MOUSEUP) {
        // The release is heard on the window, so its target coordinates are not the canvas's; the
        // stored position is used instead. A release with no press on the canvas queues nothing.
        if (window.mouseHeld_) window.Queue(Kind::Up, InputQueue::kMouse, window.mouseAt_);
        window.mouseHeld_ = false;
        return EM_TRUE;
    }
    // Tracked even with no button held, though only presses and drags are queued.
    window.mouseAt_ = window.ToScreen(event->targetX, event->targetY);
    // A second button pressed during a press adds no second Down: all buttons share one pointer,
    // and the first release ends it.
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && !window.mouseHeld_) {
        window.mouseHeld_ = true;
        window.Queue(Kind::Down, InputQueue::kMouse, window.mouseAt_);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE && window.mouseHeld_) {
        window.Queue(Kind::Move, InputQueue::kMouse, window.mouseAt_);
    }
    return EM_TRUE;
}

void BrowserWindow::RunFrames(std::function<bool()> frame) {
    // Stored before the loop starts, because the loop is given only `this` and finds the function
    // there.
    frame_ = std::move(frame);
    // A rate of 0 means the browser's own animation frames, and EM_FALSE lets this call return to
    // its caller instead of unwinding the stack.
    emscripten_set_main_loop_arg(OnAnimationFrame, this, 0, EM_FALSE);
}

void BrowserWindow::OnAnimationFrame(void* data) {
    auto& window = *static_cast<BrowserWindow*>(data);
    window.FitToPage();
    std::vector<WindowEvent> events;
    // Swapping empties the queue before the callback runs, so anything queued meanwhile waits for
    // the next frame and cannot disturb the loop. With no callback set, the events are dropped.
    events.swap(window.pending_);
    if (window.callback_)
        for (const WindowEvent& event : events) window.callback_(event);
    if (!window.frame_()) emscripten_cancel_main_loop();
}

}  // namespace engine
