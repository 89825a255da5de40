#pragma once
// A texture uploaded to the renderer on first use, from pixels in memory or from an image file. Pixels made in memory
// are kept (glyph pages grow); a file is read when a variant is first needed and its pixels dropped once uploaded, so
// the many atlases cost memory only while the renderer holds them. From the pixels the renderer makes the grey and
// silhouette variants when first asked for; textures outlive a renderer (the host may make a new one). Over a memory
// budget, variants of files left undrawn for a while are let go: screens the player has left cost nothing.

#include <SDL.h>

#include <cstdint>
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
    /// An image file of the given size, read when first drawn. `bleedPasses`: see BleedEdges. `halved`: read at half
    /// size (see Halve).
    static std::unique_ptr<SurfaceTexture> FromFile(const std::string& path, const std::string& name, int width,
                                                    int height, int bleedPasses, bool halved = false);
    /// Whether a picture of `texelsPerUnit` (texels per interface unit) loses nothing seen when read at half size on
    /// a screen `screenHeight` pixels tall: it then has at least two texels to each pixel.
    static bool ReadsAtHalfSize(float texelsPerUnit, int screenHeight);
    /// Halves a picture, each texel the mean of four with colours weighted by their cover, so the colour of fully
    /// transparent texels (see BleedEdges) bleeds in only where nothing covers. Null when it cannot.
    static SDL_Surface* Halve(const SDL_Surface* rgba);

    /// The pixels (reading the file if need be); null when they cannot be had.
    SDL_Surface* Surface();
    /// The pixels changed; the next use uploads them again.
    void MarkDirty() { dirty_ = true; }
    /// Spreads the colour of visible pixels into neighbouring fully transparent ones, so linear filtering at sprite
    /// edges does not blend in black.
    void BleedEdges(int passes);
    SDL_Texture* Get(SDL_Renderer* renderer, Variant variant);

    /// Bytes of pixels the renderer holds for every texture uploaded and not yet released, variants included.
    static int64_t UploadedBytes();
    /// Counts a frame: a variant's use is reckoned in frames.
    static void BeginFrame();
    /// While the renderer holds more than `budgetBytes`, lets go of variants of image files that have not been drawn
    /// for `idleFrames` frames, the longest unused first. They are read from their files again when next drawn.
    static void ReleaseIdle(int64_t budgetBytes, uint64_t idleFrames);

private:
    void Release();
    void ReleaseVariant(int variant);
    SDL_Texture* Make(SDL_Renderer* renderer, Variant variant);
    SurfaceTexture() = default;

    SDL_Surface* surface_ = nullptr;
    std::string path_;  // set for a texture read from a file
    int bleedPasses_ = 0;
    bool halved_ = false;
    bool fileFailed_ = false;
    SDL_Texture* uploaded_[3] = {};
    uint64_t lastUsed_[3] = {};      // frame of each variant's last use
    int64_t uploadedBytes_[3] = {};  // as uploaded: a picture read at half size holds a quarter
    SDL_Renderer* owner_ = nullptr;
    uint64_t generation_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
