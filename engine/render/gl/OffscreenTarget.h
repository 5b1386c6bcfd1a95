#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/gl/GlApi.h"

namespace engine {

/// A framebuffer (colour and depth) drawn into off the screen: the scene at its render scale, or the frame
/// that is copied to the window and kept for screenshots.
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
    /// Copies the image onto `destination`, filtered to its size, and leaves that bound as the draw target.
    void BlitTo(const OffscreenTarget& destination) const;
    /// RGBA rows of the last frame, bottom row first (as GL reads them).
    std::vector<uint8_t> ReadPixels() const;
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void Allocate(int width, int height);
    void Release();
    void BlitInto(GLuint framebuffer, int width, int height) const;

    GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
