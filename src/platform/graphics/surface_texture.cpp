/*
 * Holds pictures as RGBA32 surfaces and makes renderer textures from them on demand. Get is the
 * centre: it drops uploads belonging to an earlier renderer, refreshes changed pixels, and for a
 * variant not yet uploaded has Surface supply the pixels and Make upload them. Textures with a
 * path then free their pixels, since the file can supply them again, and ReleaseIdle trims the
 * uploads of those textures alone. The byte total, frame counter and texture list are shared by
 * all textures without locking, so calls belong on one thread.
 */
#include "platform/graphics/surface_texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/core/log.h"
#include "platform/graphics/graphics_system.h"

namespace engine {
namespace {

// Must equal the number of Variant values and the length of the per-variant arrays in the class.
constexpr int kVariants = 3;

// Rec. 601 luma weights, in 1/1000.
constexpr int kLumaR = 299, kLumaG = 587, kLumaB = 114;

// The sum of uploadedBytes_ over all textures; Get and ReleaseVariant change both figures together
// to keep them in step.
int64_t g_uploadedBytes = 0;
uint64_t g_frame = 0;

/// Every texture read from an image file, which can let go of its uploads and read the file again.
std::vector<SurfaceTexture*>& FileTextures() {
    static auto* all = new std::vector<SurfaceTexture*>();  // never destroyed: textures in statics outlive it
    return *all;
}

// The interface is this many units tall, whatever the screen's pixels.
constexpr float kInterfaceUnitsTall = 1138;
// A picture with at least this many texels to a screen pixel loses nothing seen at half size.
constexpr float kHalvingTexelsPerPixel = 2;

// Laid directly over surface memory, so its order and four-byte size must match RGBA32, which
// names the byte order r, g, b, a on any platform.
struct Rgba {
    uint8_t r, g, b, a;
};

}  // namespace

SurfaceTexture::SurfaceTexture(std::string name, SDL_Surface* surface) {
    name_ = std::move(name);
    // The pixel loops below rely on this format. The original is freed even when conversion fails,
    // because ownership was already taken; surface_ is then null.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        surface = converted;
    }
    surface_ = surface;
    if (surface_) {
        SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
        width_ = surface_->w;
        height_ = surface_->h;
    }
}

std::unique_ptr<SurfaceTexture> SurfaceTexture::FromFile(const std::string& path, const std::string& name, int width,
                                                         int height, int bleedPasses, bool halved) {
    // make_unique cannot reach the private default constructor.
    std::unique_ptr<SurfaceTexture> t(new SurfaceTexture());
    t->name_ = name;
    t->path_ = path;
    t->width_ = width;
    t->height_ = height;
    t->bleedPasses_ = bleedPasses;
    t->halved_ = halved;
    // The list holds a plain pointer, which the destructor removes only when path_ is set, so
    // `path` must not be empty.
    FileTextures().push_back(t.get());
    return t;
}

bool SurfaceTexture::ReadsAtHalfSize(float texelsPerUnit, int screenHeight) {
    if (texelsPerUnit <= 0 || screenHeight <= 0) return false;
    // With 2 texels per unit, a 1080-pixel screen gives 2 * 1138 / 1080, about 2.1, and the
    // picture is halved; at 1440 pixels it is about 1.6 and stays whole.
    return texelsPerUnit * kInterfaceUnitsTall / float(screenHeight) >= kHalvingTexelsPerPixel;
}

SDL_Surface* SurfaceTexture::Halve(const SDL_Surface* source) {
    const int w = source->w, h = source->h;
    // Odd sides round up, 5 to 3, and the clamp on sx and sy repeats the last column or row to
    // fill the block.
    const int hw = std::max(1, (w + 1) / 2), hh = std::max(1, (h + 1) / 2);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, hw, hh, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    const auto* in = static_cast<const Rgba*>(source->pixels);
    auto* px = static_cast<Rgba*>(out->pixels);
    // Rows may be padded, so stepping down a row uses the pitch in pixels, not the width.
    const int inStride = source->pitch / 4, outStride = out->pitch / 4;
    for (int y = 0; y < hh; ++y)
        for (int x = 0; x < hw; ++x) {
            int covered[3] = {}, plain[3] = {}, alpha = 0, n = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const int sx = std::min(2 * x + dx, w - 1), sy = std::min(2 * y + dy, h - 1);
                    const Rgba& p = in[sy * inStride + sx];
                    const uint8_t c[3] = {p.r, p.g, p.b};
                    for (int k = 0; k < 3; ++k) {
                        covered[k] += c[k] * p.a;
                        plain[k] += c[k];
                    }
                    alpha += p.a;
                    ++n;
                }
            uint8_t c[3];
            // One opaque red texel among three transparent black ones stays at red 255 with alpha
            // 64; a plain mean would darken it to 64. Adding half the divisor rounds to nearest.
            for (int k = 0; k < 3; ++k)
                c[k] = uint8_t(alpha > 0 ? (covered[k] + alpha / 2) / alpha : (plain[k] + n / 2) / n);
            px[y * outStride + x] = {c[0], c[1], c[2], uint8_t((alpha + n / 2) / n)};
        }
    return out;
}

SDL_Surface* SurfaceTexture::Surface() {
    // A picture made in memory has no path, so this returns what it has; a file that failed once
    // is not tried again.
    if (surface_ || path_.empty() || fileFailed_) return surface_;
    SDL_Surface* s = IMG_Load(path_.c_str());
    if (s && s->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        s = converted;
    }
    if (!s) {
        fileFailed_ = true;  // said once, not every frame
        Log::Errorf("cannot read image {}: {}", path_, IMG_GetError());
        return nullptr;
    }
    // A mismatch is only logged: width_ and height_ keep the caller's figures.
    if (s->w != width_ || s->h != height_)
        Log::Warningf("image {} is {}x{}, not the {}x{} its atlas says", path_, s->w, s->h, width_, height_);
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    surface_ = s;
    // Bleeding must come before halving: where all four texels are transparent Halve keeps their
    // mean colour, so the spread colours carry over into the smaller picture.
    if (bleedPasses_ > 0) BleedEdges(bleedPasses_);
    if (halved_) {
        // Texture coordinates are fractions of the picture, so sprites find their places in the halved one.
        if (SDL_Surface* half = Halve(surface_)) {
            SDL_FreeSurface(surface_);
            surface_ = half;
            SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
        }
    }
    return surface_;
}

SurfaceTexture::~SurfaceTexture() {
    // Leaves the list before anything is freed, so ReleaseIdle never meets a destroyed texture.
    if (!path_.empty()) std::erase(FileTextures(), this);
    Release();
    if (surface_) SDL_FreeSurface(surface_);
}

std::unique_ptr<SurfaceTexture> SurfaceTexture::Load(const std::string& path, const std::string& name) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        Log::Errorf("cannot read image {}: {}", path, IMG_GetError());
        return nullptr;
    }
    auto t = std::make_unique<SurfaceTexture>(name, s);
    // The constructor leaves path_ empty, so Surface reads no file here and is null exactly when
    // the conversion failed.
    if (!t->Surface()) {
        Log::Errorf("cannot convert image {}: {}", path, SDL_GetError());
        return nullptr;
    }
    return t;
}

std::unique_ptr<Texture> Texture::FromPixels(std::string name, const uint8_t* rgba, int width, int height) {
    if (width <= 0 || height <= 0 || !rgba) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    // `rgba` is tightly packed while the surface's rows may be padded, so each row is copied to
    // its own pitch offset.
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, rgba + size_t(y) * size_t(width) * 4,
                    size_t(width) * 4);
    return std::make_unique<SurfaceTexture>(std::move(name), s);
}

std::unique_ptr<Texture> Texture::Load(const std::string& path) {
    return SurfaceTexture::Load(path, path);
}

int64_t SurfaceTexture::UploadedBytes() {
    return g_uploadedBytes;
}

void SurfaceTexture::Release() {
    for (int v = 0; v < kVariants; ++v)
        ReleaseVariant(v);
    // Cleared last, because ReleaseVariant needs owner_ to decide whether the handle may still be
    // destroyed.
    owner_ = nullptr;
}

void SurfaceTexture::ReleaseVariant(int variant) {
    SDL_Texture*& t = uploaded_[variant];
    if (!t) return;
    // Textures of a renderer that has gone were freed with it.
    if (owner_ && generation_ == GraphicsSystem::Generation()) SDL_DestroyTexture(t);
    // The bytes come off the total even when the handle went with its renderer, otherwise the
    // total would count textures that no longer exist.
    g_uploadedBytes -= uploadedBytes_[variant];
    uploadedBytes_[variant] = 0;
    t = nullptr;
}

void SurfaceTexture::BeginFrame() {
    ++g_frame;
}

void SurfaceTexture::ReleaseIdle(int64_t budgetBytes, uint64_t idleFrames) {
    if (g_uploadedBytes <= budgetBytes) return;
    struct Idle {
        uint64_t lastUsed;
        SurfaceTexture* texture;
        int variant;
    };
    std::vector<Idle> idle;
    // Uploads of pictures made in memory count towards the total but are not candidates, so the
    // total can remain above the budget. Variants are judged separately: a grey copy can go while
    // the normal one stays.
    for (SurfaceTexture* t : FileTextures())
        for (int v = 0; v < kVariants; ++v)
            if (t->uploaded_[v] && g_frame - t->lastUsed_[v] >= idleFrames) idle.push_back({t->lastUsed_[v], t, v});
    std::sort(idle.begin(), idle.end(), [](const Idle& a, const Idle& b) { return a.lastUsed < b.lastUsed; });
    // With a budget of 100 MB, 130 held and idle variants of 20, 15 and 10, the first two go,
    // leaving 95, and the third stays.
    for (const Idle& i : idle) {
        if (g_uploadedBytes <= budgetBytes) break;
        i.texture->ReleaseVariant(i.variant);
    }
}

SDL_Texture* SurfaceTexture::Get(SDL_Renderer* renderer, Variant variant) {
    if (!renderer) return nullptr;
    // A new renderer may be given the old one's address, so the generation is compared as well as
    // the pointer.
    if (owner_ != renderer || generation_ != GraphicsSystem::Generation()) {
        // Runs before generation_ is updated, so ReleaseVariant can still tell that the old
        // handles died with their renderer.
        Release();
        owner_ = renderer;
        generation_ = GraphicsSystem::Generation();
    }
    // The normal variant is overwritten in place over its full area, so changed pixels must keep
    // the surface's size.
    if (dirty_ && surface_) {
        dirty_ = false;
        if (uploaded_[0]) SDL_UpdateTexture(uploaded_[0], nullptr, surface_->pixels, surface_->pitch);
        for (int v = 1; v < kVariants; ++v)
            ReleaseVariant(v);  // made again from the new pixels when next asked for
    }
    // A reference into uploaded_, so assigning it below stores the new texture.
    SDL_Texture*& slot = uploaded_[static_cast<int>(variant)];
    lastUsed_[static_cast<int>(variant)] = g_frame;
    if (slot) return slot;
    if (!Surface()) return nullptr;
    slot = Make(renderer, variant);
    if (slot) {
        // Measured on the surface because width_ and height_ stay those of the full picture: a
        // 2048 x 2048 file read at half size counts 4 MiB, not 16.
        uploadedBytes_[static_cast<int>(variant)] = int64_t(surface_->w) * surface_->h * 4;
        g_uploadedBytes += uploadedBytes_[static_cast<int>(variant)];
    }
    // A pointer that Surface returned earlier for a file texture is no longer valid after this.
    if (!path_.empty()) {
        // The file can be read again for another variant or another renderer.
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
    }
    return slot;
}

SDL_Texture* SurfaceTexture::Make(SDL_Renderer* renderer, Variant variant) {
    SDL_Surface* source = surface_;
    SDL_Surface* copy = nullptr;
    // Recolouring works on a copy, since surface_ must keep its true colours for the other
    // variants. Alpha is untouched, so the shape survives.
    if (variant != Variant::Normal) {
        copy = SDL_DuplicateSurface(surface_);
        if (!copy) return nullptr;
        auto* px = static_cast<Rgba*>(copy->pixels);
        const int stride = copy->pitch / 4;
        for (int y = 0; y < copy->h; ++y)
            for (int x = 0; x < copy->w; ++x) {
                Rgba& p = px[y * stride + x];
                if (variant == Variant::Grey) {
                    // The weights add up to 1000, so white stays 255 and the result fits a byte;
                    // pure red gives 76.
                    auto l = static_cast<uint8_t>((p.r * kLumaR + p.g * kLumaG + p.b * kLumaB) / 1000);
                    p.r = p.g = p.b = l;
                } else {
                    p.r = p.g = p.b = 255;
                }
            }
        source = copy;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, source);
    if (copy) SDL_FreeSurface(copy);
    if (!t) {
        Log::Errorf("cannot upload texture {}: {}", name_, SDL_GetError());
        return nullptr;
    }
    // SDL copies the surface's blend mode to the texture, and that is NONE here, so blending has
    // to be switched on.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

void SurfaceTexture::BleedEdges(int passes) {
    // Works only on pixels already in hand and does not read the file; Surface calls it once the
    // file is loaded.
    if (!surface_) return;
    auto* px = static_cast<Rgba*>(surface_->pixels);
    const int w = surface_->w, h = surface_->h, stride = surface_->pitch / 4;
    const size_t n = size_t(w) * size_t(h);
    // Both masks are packed w by h without row padding, so their indices differ from the
    // surface's, which use stride.
    std::vector<uint8_t> visible(n), across(n);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            visible[size_t(y) * size_t(w) + size_t(x)] = px[y * stride + x].a > 0;
    std::vector<std::pair<size_t, Rgba>> filled;
    for (int pass = 0; pass < passes; ++pass) {
        // Transparent pixels with a visible neighbour take their neighbours' mean colour. The neighbourhood test is
        // a 3 x 3 dilation done as two 3-wide ones, which keeps the scan of a large atlas cheap.
        for (int y = 0; y < h; ++y) {
            const uint8_t* v = &visible[size_t(y) * size_t(w)];
            uint8_t* a = &across[size_t(y) * size_t(w)];
            for (int x = 0; x < w; ++x)
                a[x] = v[x] | (x > 0 ? v[x - 1] : 0) | (x + 1 < w ? v[x + 1] : 0);
        }
        filled.clear();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t i = size_t(y) * size_t(w) + size_t(x);
                if (visible[i]) continue;
                const bool near = across[i] || (y > 0 && across[i - size_t(w)]) || (y + 1 < h && across[i + size_t(w)]);
                if (!near) continue;
                int r = 0, g = 0, b = 0, count = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                        if (!visible[size_t(ny) * size_t(w) + size_t(nx)]) continue;
                        const Rgba& q = px[ny * stride + nx];
                        r += q.r, g += q.g, b += q.b, ++count;
                    }
                // Alpha stays 0, so only filtering sees the new colour. Results are held back
                // until the scan ends; written at once, they would feed later pixels of the same
                // pass and smear along the scan.
                if (count) filled.push_back({i, Rgba{uint8_t(r / count), uint8_t(g / count), uint8_t(b / count), 0}});
            }
        // No transparent pixel touches a visible one any more, so further passes would change
        // nothing.
        if (filled.empty()) break;
        for (auto& [i, c] : filled) {
            px[int(i / size_t(w)) * stride + int(i % size_t(w))] = c;
            // Counts as visible from the next pass on despite its zero alpha, so two passes colour
            // a rim two pixels wide.
            visible[i] = 1;
        }
    }
}

}  // namespace engine
