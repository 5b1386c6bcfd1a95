#pragma once
#include "engine/render/gl/GlApi.h"

namespace engine {

/// A framebuffer (colour and depth) drawn into off the screen: the scene at its render scale, or the frame
/// where the window's own framebuffer has no depth buffer to draw it in.
class OffscreenTarget {
public:
    OffscreenTarget() = default;
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    /// Makes it the draw target at this size (re-allocating when the size changed).
    void Bind(int width, int height);
    /// Copies the image onto `framebuffer` (0: the window's), filtered to its size, and leaves that bound as
    /// the draw target.
    void BlitInto(GLuint framebuffer, int width, int height) const;
    GLuint framebuffer() const { return framebuffer_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void Allocate(int width, int height);
    void Release();

    GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
