#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/render/gl/GlApi.h"

namespace engine {

/// A copy of a drawn frame: RGBA pixels, top row first (as image files store them).
class Screenshot {
public:
    /// Reads back the colour of `framebuffer` (0: the window's back buffer), `width` x `height` pixels from
    /// its lower left corner.
    static Screenshot Capture(GLuint framebuffer, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    /// The pixel at column x, row y counted from the top.
    Color32 At(int x, int y) const;
    /// Writes a PNG file; throws when it cannot.
    void WritePng(const std::string& path) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
