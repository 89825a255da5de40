#include "platform/graphics/surface_texture.h"

#include <SDL_image.h>

#include <cstring>
#include <vector>

#include "platform/core/log.h"
#include "platform/graphics/graphics_system.h"

namespace engine {
namespace {

constexpr int kVariants = 3;

// Rec. 601 luma weights, in 1/1000.
constexpr int kLumaR = 299, kLumaG = 587, kLumaB = 114;

struct Rgba {
    uint8_t r, g, b, a;
};

}  // namespace

SurfaceTexture::SurfaceTexture(std::string name, SDL_Surface* surface) {
    name_ = std::move(name);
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
                                                         int height, int bleedPasses) {
    std::unique_ptr<SurfaceTexture> t(new SurfaceTexture());
    t->name_ = name;
    t->path_ = path;
    t->width_ = width;
    t->height_ = height;
    t->bleedPasses_ = bleedPasses;
    return t;
}

SDL_Surface* SurfaceTexture::Surface() {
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
    if (s->w != width_ || s->h != height_)
        Log::Warningf("image {} is {}x{}, not the {}x{} its atlas says", path_, s->w, s->h, width_, height_);
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    surface_ = s;
    if (bleedPasses_ > 0) BleedEdges(bleedPasses_);
    return surface_;
}

SurfaceTexture::~SurfaceTexture() {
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
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, rgba + size_t(y) * size_t(width) * 4,
                    size_t(width) * 4);
    return std::make_unique<SurfaceTexture>(std::move(name), s);
}

std::unique_ptr<Texture> Texture::Load(const std::string& path) {
    return SurfaceTexture::Load(path, path);
}

void SurfaceTexture::Release() {
    // Textures of a renderer that has gone were freed with it.
    if (owner_ && generation_ == GraphicsSystem::Generation())
        for (auto& t : uploaded_)
            if (t) SDL_DestroyTexture(t);
    for (auto& t : uploaded_)
        t = nullptr;
    owner_ = nullptr;
}

SDL_Texture* SurfaceTexture::Get(SDL_Renderer* renderer, Variant variant) {
    if (!renderer) return nullptr;
    if (owner_ != renderer || generation_ != GraphicsSystem::Generation()) {
        Release();
        owner_ = renderer;
        generation_ = GraphicsSystem::Generation();
    }
    if (dirty_ && surface_) {
        dirty_ = false;
        if (uploaded_[0]) SDL_UpdateTexture(uploaded_[0], nullptr, surface_->pixels, surface_->pitch);
        for (int v = 1; v < kVariants; ++v)
            if (uploaded_[v]) {
                SDL_DestroyTexture(uploaded_[v]);
                uploaded_[v] = nullptr;
            }
    }
    SDL_Texture*& slot = uploaded_[static_cast<int>(variant)];
    if (slot) return slot;
    if (!Surface()) return nullptr;
    slot = Make(renderer, variant);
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
    if (variant != Variant::Normal) {
        copy = SDL_DuplicateSurface(surface_);
        if (!copy) return nullptr;
        auto* px = static_cast<Rgba*>(copy->pixels);
        const int stride = copy->pitch / 4;
        for (int y = 0; y < copy->h; ++y)
            for (int x = 0; x < copy->w; ++x) {
                Rgba& p = px[y * stride + x];
                if (variant == Variant::Grey) {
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
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

void SurfaceTexture::BleedEdges(int passes) {
    if (!surface_) return;
    auto* px = static_cast<Rgba*>(surface_->pixels);
    const int w = surface_->w, h = surface_->h, stride = surface_->pitch / 4;
    const size_t n = size_t(w) * size_t(h);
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
                if (count) filled.push_back({i, Rgba{uint8_t(r / count), uint8_t(g / count), uint8_t(b / count), 0}});
            }
        if (filled.empty()) break;
        for (auto& [i, c] : filled) {
            px[int(i / size_t(w)) * stride + int(i % size_t(w))] = c;
            visible[i] = 1;
        }
    }
}

}  // namespace engine
