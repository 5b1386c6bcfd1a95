#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "engine/input/InputQueue.h"

namespace engine {

/// The SDL side of the window: its handles, the open game controllers and where their sticks point.
struct Window::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::map<SDL_JoystickID, SDL_GameController*> controllers;
    std::map<SDL_JoystickID, Vector2> sticks;

    ~Native() {
        for (const auto& [id, controller] : controllers) SDL_GameControllerClose(controller);
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
    }

    /// The engine event an SDL event stands for, if it is input the game takes.
    std::optional<WindowEvent> Translate(const SDL_Event& e);
    void OpenController(int deviceIndex);
    std::optional<WindowEvent> CloseController(SDL_JoystickID id);
    std::optional<WindowEvent> MoveStick(const SDL_ControllerAxisEvent& e);
};

namespace {
std::unique_ptr<Window> Fail(const char* what) {
    Log::Warning("window: {}: {}", what, SDL_GetError());
    return nullptr;
}

// SDL's video and its GL library stay loaded once started, until the process ends: unloading them with
// the last window would unload the GL driver, which the next window would load again.
bool StartVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    return SDL_GL_LoadLibrary(nullptr) == 0;
}

bool ShowsSomething(const std::string& driver) { return driver != "offscreen" && driver != "dummy" && driver != "evdev"; }

/// The video drivers that could show a window here, in SDL's order, as SDL_VIDEODRIVER lists them. Wayland
/// needs the runtime folder its socket lives in; without one no compositor runs, and its client library
/// would print an error for trying.
std::string DriversThatShow() {
    const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    std::string list;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string driver = SDL_GetVideoDriver(i);
        if (!ShowsSomething(driver) || (driver == "wayland" && !(runtimeFolder && *runtimeFolder))) continue;
        list += (list.empty() ? "" : ",") + driver;
    }
    return list;
}

KeyCode Key(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_F12: return KeyCode::F12;
        case SDLK_LEFT: return KeyCode::Left;
        case SDLK_RIGHT: return KeyCode::Right;
        case SDLK_UP: return KeyCode::Up;
        case SDLK_DOWN: return KeyCode::Down;
        case SDLK_w: return KeyCode::W;
        case SDLK_a: return KeyCode::A;
        case SDLK_s: return KeyCode::S;
        case SDLK_d: return KeyCode::D;
        case SDLK_p: return KeyCode::P;
        case SDLK_m: return KeyCode::M;
        default: return KeyCode::Unknown;
    }
}

float StickAxis(Sint16 value) { return std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f); }

/// Window points (origin top-left) or normalised touch coordinates to screen pixels (origin bottom-left).
struct PixelMapping {
    float width, height, pointWidth, pointHeight;
    Vector2 Mouse(int x, int y) const {
        return {static_cast<float>(x) * width / pointWidth, height - static_cast<float>(y) * height / pointHeight};
    }
    Vector2 Finger(float x, float y) const { return {x * width, height - y * height}; }
};

std::optional<WindowEvent> PointerEvent(const SDL_Event& e, const PixelMapping& at) {
    using Kind = PointerInput::Kind;
    const int finger = static_cast<int>(e.tfinger.fingerId);
    switch (e.type) {
        // Touches also arrive as synthetic mouse events, which are dropped: the finger events carry them.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return PointerInput{e.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, InputQueue::kMouse,
                                at.Mouse(e.button.x, e.button.y)};
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || e.motion.state == 0) return std::nullopt;
            return PointerInput{Kind::Move, InputQueue::kMouse, at.Mouse(e.motion.x, e.motion.y)};
        case SDL_FINGERDOWN: return PointerInput{Kind::Down, finger, at.Finger(e.tfinger.x, e.tfinger.y)};
        case SDL_FINGERUP: return PointerInput{Kind::Up, finger, at.Finger(e.tfinger.x, e.tfinger.y)};
        case SDL_FINGERMOTION: return PointerInput{Kind::Move, finger, at.Finger(e.tfinger.x, e.tfinger.y)};
        default: return std::nullopt;
    }
}
}  // namespace

bool Window::DisplayAvailable() {
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return SDL_GetNumVideoDisplays() > 0 && (ShowsSomething(SDL_GetCurrentVideoDriver()) || SDL_GetHint(SDL_HINT_VIDEODRIVER));
    // Left to itself SDL falls back to drivers that show nothing; those count only when asked for by name.
    const bool askedByName = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    const std::string drivers = askedByName ? std::string() : DriversThatShow();
    if (!askedByName && drivers.empty()) return false;
    if (!askedByName) SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    const bool available = StartVideo() && SDL_GetNumVideoDisplays() > 0;
    if (!askedByName) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!available) SDL_QuitSubSystem(SDL_INIT_VIDEO);  // nothing of it is needed without a display
    return available;
}

std::unique_ptr<Window> Window::Create(int width, int height, const std::string& title) {
    if (!StartVideo()) return Fail("cannot start SDL video with OpenGL");
    // Without a controller subsystem the game still plays by touch and mouse.
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning("window: no game controllers: {}", SDL_GetError());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    auto native = std::make_unique<Native>();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    native->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!native->window) return Fail("cannot open a window");
    native->context = SDL_GL_CreateContext(native->window);
    if (!native->context) return Fail("cannot create an OpenGL 3.3 core context");
    SDL_GL_SetSwapInterval(1);
    return std::unique_ptr<Window>(new Window(std::move(native)));
}

Window::Window(std::unique_ptr<Native> native) : native_(std::move(native)) {}

Window::~Window() = default;

std::optional<WindowEvent> Window::Native::Translate(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN: return KeyInput{Key(e.key.keysym.sym), e.key.repeat != 0};
        case SDL_KEYUP: return KeyInput{Key(e.key.keysym.sym), false, true};
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return FocusLost{};
            return std::nullopt;
        case SDL_TEXTINPUT: return TextInput{e.text.text};
        case SDL_CONTROLLERDEVICEADDED: OpenController(e.cdevice.which); return std::nullopt;
        case SDL_CONTROLLERDEVICEREMOVED: return CloseController(e.cdevice.which);
        case SDL_CONTROLLERAXISMOTION: return MoveStick(e.caxis);
        default: {
            // Sizes as of this event: a resize earlier in the same batch already counts.
            int width = 0, height = 0, pointWidth = 0, pointHeight = 0;
            SDL_GL_GetDrawableSize(window, &width, &height);
            SDL_GetWindowSize(window, &pointWidth, &pointHeight);
            return PointerEvent(e, {static_cast<float>(width), static_cast<float>(height), static_cast<float>(pointWidth),
                                    static_cast<float>(pointHeight)});
        }
    }
}

void Window::Native::OpenController(int deviceIndex) {
    if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex))
        controllers[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))] = controller;
}

std::optional<WindowEvent> Window::Native::CloseController(SDL_JoystickID id) {
    if (auto it = controllers.find(id); it != controllers.end()) {
        SDL_GameControllerClose(it->second);
        controllers.erase(it);
    }
    if (!sticks.erase(id)) return std::nullopt;
    return ControllerInput{id, Vector2{0, 0}};  // a stick that goes away comes to rest
}

std::optional<WindowEvent> Window::Native::MoveStick(const SDL_ControllerAxisEvent& e) {
    if (e.axis != SDL_CONTROLLER_AXIS_LEFTX && e.axis != SDL_CONTROLLER_AXIS_LEFTY) return std::nullopt;
    Vector2& stick = sticks[e.which];
    if (e.axis == SDL_CONTROLLER_AXIS_LEFTX)
        stick.x = StickAxis(e.value);
    else
        stick.y = -StickAxis(e.value);  // SDL's y grows downward
    return ControllerInput{e.which, stick};
}

bool Window::PumpEvents() {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT || (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE)) open = false;
        if (const std::optional<WindowEvent> event = native_->Translate(e); event && callback_) callback_(*event);
    }
    return open;
}

int Window::drawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(native_->window, &w, &h);
    return w;
}

int Window::drawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(native_->window, &w, &h);
    return h;
}

int Window::pointWidth() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(native_->window, &w, &h);
    return w;
}

int Window::pointHeight() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(native_->window, &w, &h);
    return h;
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(native_->window); }

}  // namespace engine
