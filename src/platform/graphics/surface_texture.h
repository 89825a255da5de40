#pragma once
// A texture uploaded to the renderer on first use, from pixels in memory or from an image file. Pixels made in memory
// are kept (glyph pages grow); a file is read when a variant is first needed and its pixels dropped once uploaded, so
// the many atlases cost memory only while the renderer holds them. From the pixels the renderer makes the grey and
// silhouette variants when first asked for; textures outlive a renderer (the host may make a new one).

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
    /// Loads a PNG (or any format SDL_image reads) now; null and an error in the log when it cannot.
    static std::unique_ptr<SurfaceTexture> Load(const std::string& path, const std::string& name);
    /// An image file of the given size, read when first drawn. `bleedPasses`: see BleedEdges.
    static std::unique_ptr<SurfaceTexture> FromFile(const std::string& path, const std::string& name, int width,
                                                    int height, int bleedPasses);

    /// The pixels (reading the file if need be); null when they cannot be had.
    SDL_Surface* Surface();
    /// The pixels changed; the next use uploads them again.
    void MarkDirty() { dirty_ = true; }
    /// Spreads the colour of visible pixels into neighbouring fully transparent ones, so linear filtering at sprite
    /// edges does not blend in black.
    void BleedEdges(int passes);
    SDL_Texture* Get(SDL_Renderer* renderer, Variant variant);

private:
    void Release();
    SDL_Texture* Make(SDL_Renderer* renderer, Variant variant);
    SurfaceTexture() = default;

    SDL_Surface* surface_ = nullptr;
    std::string path_;  // set for a texture read from a file
    int bleedPasses_ = 0;
    bool fileFailed_ = false;
    SDL_Texture* uploaded_[3] = {};
    SDL_Renderer* owner_ = nullptr;
    uint64_t generation_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
