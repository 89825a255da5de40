/*
 * Keeps the registered drawables and cameras and draws a frame from them through SDL. Render goes
 * through the enabled cameras by depth; for each, DrawCamera lets the visible drawables fill the
 * one shared DrawList, sorts it and hands runs of matching items to DrawBatch, which turns them
 * into SDL geometry. With submitting off, drawables still get their Draw call, but the list
 * discards what they add and nothing is drawn.
 */
#include "platform/graphics/graphics_system.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/drawable.h"
#include "platform/graphics/surface_texture.h"
#include "platform/graphics/text.h"
#include "platform/host/input.h"

namespace engine {
namespace {

// Above this many bytes of textures, those of image files not drawn for the idle time are let go. The battle and
// the town's tab draw from this much and more, so it is pictures of screens left behind that go.
constexpr int64_t kTextureBudgetBytes = int64_t(256) << 20;
constexpr uint64_t kTextureIdleFrames = 600;  // ten seconds

struct State {
    SDL_Renderer* renderer = nullptr;
    // Goes up on each Attach and Detach, so comparing it with a remembered value shows whether the
    // renderer has been changed since.
    uint64_t generation = 1;
    std::vector<Drawable*> drawables;
    std::vector<Camera*> cameras;
    RenderStats stats;
    bool rendering = false;
    bool submitting = true;
    DrawList list;
    // Scratch for the batch being drawn, refilled by DrawBatch; keeping it here reuses its
    // capacity.
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

State& S() {
    static State s;
    return s;
}

/// Where a camera's world lands on the screen.
struct View {
    glm::vec2 center;
    float pixelsPerUnit;
    float halfWidth, halfHeight;
    // Gives the same result as Camera::WorldToScreen, but from values read once per camera instead
    // of once per vertex.
    SDL_FPoint ToPixel(glm::vec2 w) const {
        return {halfWidth + (w.x - center.x) * pixelsPerUnit, halfHeight - (w.y - center.y) * pixelsPerUnit};
    }
};

uint8_t Channel(float v) {
    // Without the clamp a value above 1 would not fit the byte. 0.5 becomes 127.5 and rounds to
    // 128.
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
SDL_Color ToSdl(const Color& c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// Rounds outwards so that partly covered pixels stay visible: edges at 10.3 and 20.2 become 10 and
// 21, a width of 11. The top comes from clip.y + clip.h because pixel y runs down.
SDL_Rect ClipToPixels(const ClipRect& clip, const View& view) {
    SDL_FPoint tl = view.ToPixel({clip.x, clip.y + clip.h});
    SDL_FPoint br = view.ToPixel({clip.x + clip.w, clip.y});
    int left = int(std::floor(tl.x)), top = int(std::floor(tl.y));
    int right = int(std::ceil(br.x)), bottom = int(std::ceil(br.y));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

bool SameBatch(const DrawList::Item& a, const DrawList::Item& b) {
    return a.material == b.material && a.clip == b.clip;
}

void Submit(SDL_Renderer* r, SDL_Texture* texture, State& s) {
    if (s.indices.empty()) return;
    SDL_RenderGeometry(r, texture, s.vertices.data(), int(s.vertices.size()), s.indices.data(), int(s.indices.size()));
    ++s.stats.drawCalls;
}

SDL_Texture* TextureFor(SDL_Renderer* r, const Texture* t, SurfaceTexture::Variant v) {
    // Every texture the engine makes is a SurfaceTexture; uploading one changes none of its pixels.
    auto* st = const_cast<SurfaceTexture*>(dynamic_cast<const SurfaceTexture*>(t));
    // A null texture also ends up here as null, since dynamic_cast passes null through.
    return st ? st->Get(r, v) : nullptr;
}

/// Draws items [first, last) of the sorted list, which share one material and clip.
void DrawBatch(State& s, const View& view, size_t first, size_t last) {
    const DrawList& list = s.list;
    const auto& items = list.Items();
    const Material& m = items[first].material;
    SDL_Renderer* r = s.renderer;
    auto variant = m.grey ? SurfaceTexture::Variant::Grey : SurfaceTexture::Variant::Normal;
    SDL_Texture* texture = TextureFor(r, m.texture, variant);
    // A material without a texture goes on and draws plain colour. One whose texture cannot be had
    // is skipped, or its quads would show as solid blocks.
    if (m.texture && !texture) return;

    s.vertices.clear();
    s.indices.clear();
    for (size_t i = first; i < last; ++i) {
        const auto& item = items[i];
        // Shifts the item's own indices to its place in the batch: for a second quad base is 4,
        // and 0, 1, 2, 0, 2, 3 becomes 4, 5, 6, 4, 6, 7.
        const int base = int(s.vertices.size());
        for (uint32_t v = 0; v < item.vertexCount; ++v) {
            const Vertex& src = list.Vertices()[item.firstVertex + v];
            s.vertices.push_back({view.ToPixel(src.position), ToSdl(src.color), {src.uv.x, 1.0f - src.uv.y}});
        }
        for (uint32_t k = 0; k < item.indexCount; ++k)
            s.indices.push_back(base + int(list.Indices()[item.firstIndex + k]));
    }

    // The clip rectangle stays set on the renderer between batches, so a batch without one has to
    // clear it.
    if (items[first].clip) {
        SDL_Rect rect = ClipToPixels(*items[first].clip, view);
        if (rect.w <= 0 || rect.h <= 0) return;
        SDL_RenderSetClipRect(r, &rect);
    } else {
        SDL_RenderSetClipRect(r, nullptr);
    }
    // SDL takes the blend mode from the texture, or from the renderer's draw state when geometry
    // has no texture.
    const SDL_BlendMode blend = m.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (texture)
        SDL_SetTextureBlendMode(texture, blend);
    else
        SDL_SetRenderDrawBlendMode(r, blend);
    Submit(r, texture, s);

    if (m.flash.a > 0) {
        // The flash is the item's silhouette drawn over it in the flash colour: at full strength it paints the
        // item solid (a hit flash in black or white), less blends towards it.
        SDL_Texture* silhouette = TextureFor(r, m.texture, SurfaceTexture::Variant::Silhouette);
        SDL_Color flash = ToSdl(m.flash);
        for (auto& v : s.vertices) {
            // Multiplies the two alphas, so a faded item flashes more faintly: 128 and 128 give
            // 64. The vertices are changed in place, which is why the normal pass has to be
            // submitted first.
            v.color.a = uint8_t(int(v.color.a) * int(flash.a) / 255);
            v.color.r = flash.r, v.color.g = flash.g, v.color.b = flash.b;
        }
        if (silhouette)
            SDL_SetTextureBlendMode(silhouette, blend);
        else
            SDL_SetRenderDrawBlendMode(r, blend);
        Submit(r, silhouette, s);
    }
}

/// A drawable that throws is reported like any escaping exception; the frame goes on without it.
void ReportDrawFailure(const Drawable& d, const char* what) {
    const std::string where = d.Describe() + " Draw";
    if (World::Exists())
        World::Current().Guard(where, [&] { throw std::runtime_error(what); });
    else
        Log::Exception(what, where);
}

// Draws one camera's view. The list is emptied first, so items never mix between cameras, whose
// world coordinates map to different pixels.
void DrawCamera(State& s, Camera& camera) {
    const float w = float(Screen::Width()), h = float(Screen::Height());
    glm::vec3 p = camera.GetObject().WorldPosition();
    View view{{p.x, p.y}, 1.0f / camera.UnitsPerPixel(), 0.5f * w, 0.5f * h};
    if (camera.clear && s.submitting) {
        SDL_Color bg = ToSdl(camera.background);
        SDL_RenderSetClipRect(s.renderer, nullptr);
        SDL_SetRenderDrawColor(s.renderer, bg.r, bg.g, bg.b, bg.a);
        // This wipes the whole target, including what cameras of lower depth have drawn.
        SDL_RenderClear(s.renderer);
    }
    s.list.Clear();
    s.list.SetDiscarding(!s.submitting);
    // A drawable may switch others off while drawing: removal then leaves a hole (see RemoveDrawable).
    s.rendering = true;
    // Draw may also register drawables, which can reallocate the vector. Indexing and rereading
    // the size cope with that, and a newcomer is still visited in this pass.
    for (size_t i = 0; i < s.drawables.size(); ++i) {
        Drawable* d = s.drawables[i];
        if (!d || !d->IsActiveAndEnabled() || !camera.Sees(d->GetObject().layer)) continue;
        try {
            d->Draw(s.list, camera);
        } catch (const std::exception& e) {
            ReportDrawFailure(*d, e.what());
        } catch (...) {
            ReportDrawFailure(*d, "unknown exception");
        }
    }
    s.rendering = false;
    // Holes are removed only after the loop, as erasing during it would shift the entries and skip
    // one. This comes before the early return so that it also happens when not submitting.
    std::erase(s.drawables, nullptr);
    if (!s.submitting) return;
    s.list.Sort();
    const auto& items = s.list.Items();
    s.stats.items += int(items.size());
    for (size_t first = 0; first < items.size();) {
        size_t last = first + 1;
        // Only neighbours are joined, because merging across another item would change what covers
        // what. Materials A, A, B, A make three batches.
        while (last < items.size() && SameBatch(items[first], items[last]))
            ++last;
        DrawBatch(s, view, first, last);
        first = last;
    }
    SDL_RenderSetClipRect(s.renderer, nullptr);
}

}  // namespace

void GraphicsSystem::Attach(SDL_Renderer* renderer) {
    S().renderer = renderer;
    ++S().generation;
}

void GraphicsSystem::Detach() {
    S().renderer = nullptr;
    ++S().generation;
}

SDL_Renderer* GraphicsSystem::Renderer() {
    return S().renderer;
}
uint64_t GraphicsSystem::Generation() {
    return S().generation;
}
void GraphicsSystem::SetSubmitting(bool on) {
    S().submitting = on;
}
bool GraphicsSystem::Submitting() {
    return S().submitting;
}
int64_t GraphicsSystem::TextureBytes() {
    return SurfaceTexture::UploadedBytes();
}

const RenderStats& GraphicsSystem::Stats() {
    return S().stats;
}

void GraphicsSystem::Render() {
    State& s = S();
    // Reset before the renderer check, so a frame without a renderer reports zeros.
    s.stats = {};
    if (!s.renderer) return;
    Text::BeginFrame();
    SurfaceTexture::BeginFrame();
    SurfaceTexture::ReleaseIdle(kTextureBudgetBytes, kTextureIdleFrames);
    if (s.submitting) {
        SDL_RenderSetClipRect(s.renderer, nullptr);
        SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
        SDL_RenderClear(s.renderer);
    }
    // Cameras returns a copy, so a camera enabled or disabled during drawing changes the
    // registered list but not this loop.
    for (Camera* c : Cameras()) {
        DrawCamera(s, *c);
        ++s.stats.cameras;
    }
}

void GraphicsSystem::AddDrawable(Drawable* d) {
    auto& v = S().drawables;
    // A second registration is ignored; otherwise the drawable would be drawn twice per camera.
    if (std::find(v.begin(), v.end(), d) == v.end()) v.push_back(d);
}

void GraphicsSystem::RemoveDrawable(Drawable* d) {
    auto& v = S().drawables;
    auto it = std::find(v.begin(), v.end(), d);
    if (it == v.end()) return;
    // While DrawCamera walks the vector, the entry is only nulled, so the positions of the others
    // hold.
    if (S().rendering)
        *it = nullptr;
    else
        v.erase(it);
}

void GraphicsSystem::AddCamera(Camera* c) {
    auto& v = S().cameras;
    if (std::find(v.begin(), v.end(), c) == v.end()) v.push_back(c);
}

void GraphicsSystem::RemoveCamera(Camera* c) {
    std::erase(S().cameras, c);
}

std::vector<Camera*> GraphicsSystem::Cameras() {
    std::vector<Camera*> out;
    for (Camera* c : S().cameras)
        if (c->IsActiveAndEnabled()) out.push_back(c);
    // Cameras of equal depth keep the order in which they were registered.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

// Forgets the scene but keeps the renderer and its generation, so drawing can go on without
// another Attach.
void GraphicsSystem::Reset() {
    S().drawables.clear();
    S().cameras.clear();
    S().list.Clear();
    S().stats = {};
    S().submitting = true;
}

}  // namespace engine
