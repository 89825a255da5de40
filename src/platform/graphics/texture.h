#pragma once
// A picture the renderer can draw; made by the renderer from image files or pixels.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Texture {
public:
    virtual ~Texture() = default;
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Name() const { return name_; }

    /// A texture of RGBA8 rows from the top (straight alpha). Null when the size is not positive.
    static std::unique_ptr<Texture> FromPixels(std::string name, const uint8_t* rgba, int width, int height);
    /// A texture from an image file; null (and a log line) when it cannot be read.
    static std::unique_ptr<Texture> Load(const std::string& path);

protected:
    int width_ = 0, height_ = 0;
    std::string name_;
};

}  // namespace engine
