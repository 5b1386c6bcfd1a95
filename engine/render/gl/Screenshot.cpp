/*
 * Reads a framebuffer back into RGBA bytes, gives access to single pixels and writes them as PNG.
 * Rows are stored top first, so At and WritePng share the same orientation.
 */
#include "engine/render/gl/Screenshot.h"

#include <algorithm>
#include <stdexcept>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace engine {

Screenshot Screenshot::Capture(GLuint framebuffer, int width, int height) {
    Screenshot shot;
    shot.width_ = width;
    shot.height_ = height;
    std::vector<uint8_t> bottomUp(static_cast<size_t>(width) * height * 4);  // as GL reads them
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    shot.pixels_.resize(bottomUp.size());
    const size_t row = static_cast<size_t>(shot.width_) * 4;
    // GL returns the bottom row first, so rows are copied in reverse: with height 3, row 0 comes
    // from row 2.
    for (int y = 0; y < shot.height_; ++y)
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>((shot.height_ - 1 - y) * row), row,
                    shot.pixels_.begin() + static_cast<std::ptrdiff_t>(y * row));
    return shot;
}

// Here y counts down from the top row; coordinates outside the image throw.
Color32 Screenshot::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("pixel outside the screenshot");
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Screenshot::WritePng(const std::string& path) const {
    // An image of width 0 throws before stb is called; stb itself reports failure by returning 0.
    if (width_ == 0 || !stbi_write_png(path.c_str(), width_, height_, 4, pixels_.data(), width_ * 4))
        throw std::runtime_error("cannot write the screenshot " + path);
}

}  // namespace engine
