#pragma once
// A picture the renderer can draw; made by the renderer from image files or pixels.

#include <cstdint>
#include <string>

namespace engine {

class Texture {
public:
    virtual ~Texture() = default;
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Name() const { return name_; }

protected:
    int width_ = 0, height_ = 0;
    std::string name_;
};

}  // namespace engine
