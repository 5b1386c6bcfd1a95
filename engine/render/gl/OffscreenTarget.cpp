/*
 * Owns a framebuffer with colour and depth renderbuffers and scales its image onto another
 * framebuffer. Bind allocates storage on first use and whenever the size changes, so callers draw
 * between Bind and BlitInto without managing it. Both leave their target bound with a matching
 * viewport.
 */
#include "engine/render/gl/OffscreenTarget.h"

#include <stdexcept>

namespace engine {

OffscreenTarget::~OffscreenTarget() { Release(); }

// GL ignores the name 0, so this also works before the first allocation; zeroing the names makes
// the next Bind allocate again.
void OffscreenTarget::Release() {
    glDeleteRenderbuffers(1, &depth_);
    glDeleteRenderbuffers(1, &colour_);
    glDeleteFramebuffers(1, &framebuffer_);
    framebuffer_ = colour_ = depth_ = 0;
}

void OffscreenTarget::Allocate(int width, int height) {
    Release();
    width_ = width;
    height_ = height;
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the off-screen framebuffer is incomplete");
}

void OffscreenTarget::Bind(int width, int height) {
    // The zero test forces allocation even when the requested size equals the stored one.
    if (width != width_ || height != height_ || framebuffer_ == 0) Allocate(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
}

void OffscreenTarget::BlitInto(GLuint framebuffer, int width, int height) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Colour only: GL rejects a linear filter when depth is copied.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    // Binds both the read and draw targets, which the blit had set apart.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
}

}  // namespace engine
