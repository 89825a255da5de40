#pragma once
// Draws the frame: for each camera in depth order, every drawable it sees, sorted and batched into as few draw calls
// as the materials allow. The host attaches the renderer and calls Render in the frame's Draw phase.

#include <cstdint>
#include <vector>

struct SDL_Renderer;

namespace engine {

class Camera;
class Drawable;

struct RenderStats {
    int drawCalls = 0;  ///< geometry submissions in the last rendered frame
    int items = 0;      ///< draw-list items in the last rendered frame
    int cameras = 0;
};

class GraphicsSystem {
public:
    /// The renderer to draw with (not owned). Attaching another one drops every uploaded texture.
    static void Attach(SDL_Renderer* renderer);
    static void Detach();
    static SDL_Renderer* Renderer();
    /// Changes whenever the renderer changes; uploaded textures compare it to know they are stale.
    static uint64_t Generation();

    /// Clears the screen and draws every enabled camera.
    static void Render();
    /// Off: Render still has every drawable fill its draw list (the interface lays itself out and takes touches from
    /// what it drew), but nothing is sorted, uploaded or sent to the renderer. On by default.
    static void SetSubmitting(bool on);
    static bool Submitting();
    /// Bytes of pixels the renderer holds for the textures uploaded so far and not released.
    static int64_t TextureBytes();
    static const RenderStats& Stats();

    static void AddDrawable(Drawable* d);
    static void RemoveDrawable(Drawable* d);
    static void AddCamera(Camera* c);
    static void RemoveCamera(Camera* c);
    /// Enabled cameras in drawing order.
    static std::vector<Camera*> Cameras();

    /// Forgets drawables and cameras (a fresh world); keeps the attached renderer.
    static void Reset();
};

}  // namespace engine
