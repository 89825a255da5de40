/*
 * Renders a new frame, reads its pixels back from the renderer and encodes them as PNG through
 * SDL_image. Save joins Read and WritePng, and an empty pixel vector is what tells it that reading
 * failed.
 */
#include "platform/graphics/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/log.h"
#include "platform/graphics/graphics_system.h"

namespace engine {

std::vector<uint8_t> Screenshot::Read(int& width, int& height) {
    width = height = 0;
    SDL_Renderer* r = GraphicsSystem::Renderer();
    if (!r || SDL_GetRendererOutputSize(r, &width, &height) != 0 || width <= 0 || height <= 0) {
        Log::Error("cannot read the screen: nothing is drawing");
        return {};
    }
    // The read comes straight after drawing, before the frame is presented, while the renderer
    // still holds the picture.
    GraphicsSystem::Render();
    std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4);
    if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) != 0) {
        Log::Errorf("cannot read the screen: {}", SDL_GetError());
        // The sizes stay set on this path, so callers must test the vector, not width and height.
        return {};
    }
    // The screen is opaque; its alpha channel holds whatever blending left there.
    for (size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 255;
    return pixels;
}

bool Screenshot::Save(const std::string& path) {
    int w = 0, h = 0;
    std::vector<uint8_t> pixels = Read(w, h);
    return !pixels.empty() && WritePng(path, pixels.data(), w, h);
}

bool Screenshot::WritePng(const std::string& path, const uint8_t* rgba, int width, int height) {
    // The surface wraps the caller's pixels without copying, so they must outlive it, and freeing
    // it leaves them alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), width, height, 32, width * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) Log::Errorf("cannot write the screenshot {}: {}", path, IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine
