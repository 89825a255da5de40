#pragma once
// A texture kept as pixels in memory and uploaded to the renderer on first use. Keeping the pixels lets the renderer
// make the grey and silhouette variants when first asked for, lets glyph pages grow, and lets textures outlive a
// renderer (the host may make a new one).

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/graphics/texture.h"

namespace engine {

class SurfaceTexture : public Texture {
public:
    enum class Variant { Normal, Grey, Silhouette };

    /// Takes ownership of `surface`, converting it to RGBA32 when needed.
    SurfaceTexture(std::string name, SDL_Surface* surface);
    ~SurfaceTexture() override;
    /// Loads a PNG (or any format SDL_image reads); null and an error in the log when it cannot.
    static std::unique_ptr<SurfaceTexture> Load(const std::string& path, const std::string& name);

    SDL_Surface* Surface() const { return surface_; }
    /// The pixels changed; the next use uploads them again.
    void MarkDirty() { dirty_ = true; }
    /// Spreads the colour of visible pixels into neighbouring fully transparent ones, so linear filtering at sprite
    /// edges does not blend in black.
    void BleedEdges(int passes);
    SDL_Texture* Get(SDL_Renderer* renderer, Variant variant);

private:
    void Release();
    SDL_Texture* Make(SDL_Renderer* renderer, Variant variant);

    SDL_Surface* surface_ = nullptr;
    SDL_Texture* uploaded_[3] = {};
    SDL_Renderer* owner_ = nullptr;
    uint64_t generation_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
