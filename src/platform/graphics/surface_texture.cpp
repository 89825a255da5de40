#include "platform/graphics/surface_texture.h"

#include <SDL_image.h>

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
    if (!surface_ || !renderer) return nullptr;
    if (owner_ != renderer || generation_ != GraphicsSystem::Generation()) {
        Release();
        owner_ = renderer;
        generation_ = GraphicsSystem::Generation();
    }
    if (dirty_) {
        dirty_ = false;
        if (uploaded_[0]) SDL_UpdateTexture(uploaded_[0], nullptr, surface_->pixels, surface_->pitch);
        for (int v = 1; v < kVariants; ++v)
            if (uploaded_[v]) {
                SDL_DestroyTexture(uploaded_[v]);
                uploaded_[v] = nullptr;
            }
    }
    SDL_Texture*& slot = uploaded_[static_cast<int>(variant)];
    if (!slot) slot = Make(renderer, variant);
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
    std::vector<uint8_t> visible(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            visible[size_t(y) * size_t(w) + size_t(x)] = px[y * stride + x].a > 0;
    std::vector<std::pair<int, Rgba>> filled;
    for (int pass = 0; pass < passes; ++pass) {
        filled.clear();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (visible[size_t(y) * size_t(w) + size_t(x)]) continue;
                int r = 0, g = 0, b = 0, n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                        if (!visible[size_t(ny) * size_t(w) + size_t(nx)]) continue;
                        const Rgba& q = px[ny * stride + nx];
                        r += q.r, g += q.g, b += q.b, ++n;
                    }
                if (n) filled.push_back({y * w + x, Rgba{uint8_t(r / n), uint8_t(g / n), uint8_t(b / n), 0}});
            }
        if (filled.empty()) break;
        for (auto& [i, c] : filled) {
            px[(i / w) * stride + i % w] = c;
            visible[size_t(i)] = 1;
        }
    }
    dirty_ = true;
}

}  // namespace engine
