#pragma once
// The picture on the screen, drawn afresh from the current state (the last presented frame cannot be read back).

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Screenshot {
public:
    /// RGBA8 rows from the top, opaque; empty (and a log line) without a renderer or when it cannot be read.
    static std::vector<uint8_t> Read(int& width, int& height);
    /// Writes the picture as PNG; false (and a log line) when it cannot.
    static bool Save(const std::string& path);
    /// Writes RGBA8 rows from the top as PNG; false (and a log line) when it cannot.
    static bool WritePng(const std::string& path, const uint8_t* rgba, int width, int height);
};

}  // namespace engine
