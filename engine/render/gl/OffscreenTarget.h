#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/gl/GlApi.h"

namespace engine {

/// The frame is drawn into this framebuffer (colour and depth), then copied to the window; it keeps the
/// last frame for screenshots.
class OffscreenTarget {
public:
    OffscreenTarget() = default;
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    /// Makes it the draw target at this size (re-allocating when the size changed).
    void Bind(int width, int height);
    /// Copies the frame onto the window's framebuffer, scaled to its size.
    void BlitToWindow(int windowWidth, int windowHeight) const;
    /// RGBA rows of the last frame, bottom row first (as GL reads them).
    std::vector<uint8_t> ReadPixels() const;
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void Allocate(int width, int height);
    void Release();

    GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
