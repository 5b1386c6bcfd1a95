#pragma once

namespace engine {

/// What the renderer draws into and shows: on the desktop a window (Window), in the browser the page's
/// canvas (BrowserWindow). Its GL context is current while the renderer lives.
class RenderSurface {
public:
    virtual ~RenderSurface() = default;

    /// Size in pixels of what GL draws into.
    virtual int drawableWidth() const = 0;
    virtual int drawableHeight() const = 0;
    /// Size in points (the pointer's coordinates), which high-DPI screens scale to drawable pixels.
    virtual int pointWidth() const = 0;
    virtual int pointHeight() const = 0;
    /// Shows the frame drawn.
    virtual void SwapBuffers() = 0;
};

}  // namespace engine
