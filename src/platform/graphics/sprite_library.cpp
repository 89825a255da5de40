#include "platform/graphics/sprite_library.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/graphics/graphics_system.h"
#include "platform/host/input.h"
#include "platform/graphics/surface_texture.h"

namespace engine {
namespace {

// Rings of colour spread into the transparent padding: bilinear filtering reads one texel beyond an edge.
constexpr int kBleedPasses = 1;
constexpr float kEdgeInset = 0.5f;  // texels

struct Library {
    std::map<std::string, std::unique_ptr<SurfaceTexture>, std::less<>> textures;  // by atlas name
    std::map<std::string, SpriteFrame, std::less<>> sprites;                       // by sprite name
    std::vector<std::string> missing;
};

Library& L() {
    static Library l;
    return l;
}

void NoteMissing(std::string_view name) {
    auto& m = L().missing;
    if (std::find(m.begin(), m.end(), name) == m.end()) m.emplace_back(name);
}

glm::vec2 Vec2(const nlohmann::json& j, glm::vec2 fallback) {
    if (!j.is_array() || j.size() != 2) return fallback;
    return {j[0].get<float>(), j[1].get<float>()};
}

bool LoadAtlas(const std::filesystem::path& jsonPath) {
    const std::string atlas = jsonPath.stem().string();
    nlohmann::json doc;
    try {
        std::ifstream in(jsonPath);
        doc = nlohmann::json::parse(in);
    } catch (const std::exception& e) {
        Log::Errorf("atlas {} is not valid JSON: {}", jsonPath.string(), e.what());
        return false;
    }
    try {
        const auto& size = doc.at("size");
        const int width = size.at(0).get<int>(), height = size.at(1).get<int>();
        const auto image = jsonPath.parent_path() / doc.at("image").get<std::string>();
        if (width <= 0 || height <= 0) throw std::runtime_error("the size is not positive");
        if (!std::filesystem::exists(image)) throw std::runtime_error("its image " + image.string() + " is missing");
        // The picture is read when first drawn: most screens use few of the atlases.
        const float scale = doc.value("scale", 2.0f);
        // A picture finer than the screen shows is read at half size, a quarter of the memory, when every sprite
        // starts on an even texel: no texel of the halved picture then mixes a sprite with its neighbour, since the
        // next one starts on an even texel too, past an odd edge's last column.
        bool evenStarts = true;
        for (auto& [name, s] : doc.at("sprites").items())
            for (int k = 0; k < 2; ++k)
                evenStarts = evenStarts && std::lround(s.at("rect")[k].get<float>()) % 2 == 0;
        const bool halved = evenStarts && SurfaceTexture::ReadsAtHalfSize(scale, Screen::Height());
        auto texture = SurfaceTexture::FromFile(image.string(), atlas, width, height, kBleedPasses, halved);
        // The inset below is half a texel of the picture as uploaded.
        const float texel = halved ? 2.0f : 1.0f;
        const float tw = float(width), th = float(height);
        for (auto& [name, s] : doc.at("sprites").items()) {
            const auto& rect = s.at("rect");
            const float x = rect[0].get<float>(), y = rect[1].get<float>();
            const float w = rect[2].get<float>(), h = rect[3].get<float>();
            SpriteFrame f;
            f.name = name;
            f.atlas = atlas;
            f.texture = texture.get();
            // Half a texel in from the edge: filtering then never reaches the transparent padding, so sprites
            // that meet (a backdrop in two halves) show no seam.
            const float inX = w > texel ? kEdgeInset * texel : 0.0f, inY = h > texel ? kEdgeInset * texel : 0.0f;
            f.uvMin = {(x + inX) / tw, 1.0f - (y + h - inY) / th};
            f.uvMax = {(x + w - inX) / tw, 1.0f - (y + inY) / th};
            f.size = {w / scale, h / scale};
            f.pivot = Vec2(s.value("pivot", nlohmann::json()), {0.5f, 0.5f});
            if (auto b = s.find("border"); b != s.end() && b->is_array() && b->size() == 4)
                f.border = {(*b)[0].get<float>(), (*b)[1].get<float>(), (*b)[2].get<float>(), (*b)[3].get<float>()};
            if (L().sprites.count(name)) Log::Warningf("sprite {} appears in more than one atlas", name);
            L().sprites[name] = std::move(f);
        }
        L().textures[atlas] = std::move(texture);
    } catch (const std::exception& e) {
        Log::Errorf("atlas {} is malformed: {}", jsonPath.string(), e.what());
        return false;
    }
    return true;
}

}  // namespace

bool SpriteLibrary::LoadFolder(const std::string& folder) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec))
        if (it->path().extension() == ".json") files.push_back(it->path());
    if (ec) {
        Log::Errorf("cannot read the atlas folder {}: {}", folder, ec.message());
        return false;
    }
    std::sort(files.begin(), files.end());
    bool ok = true;
    for (auto& f : files)
        ok = LoadAtlas(f) && ok;
    return ok;
}

const SpriteFrame* SpriteLibrary::Find(std::string_view name) {
    auto it = L().sprites.find(name);
    if (it != L().sprites.end()) return &it->second;
    NoteMissing(name);
    return nullptr;
}

const SpriteFrame* SpriteLibrary::Find(std::string_view atlas, std::string_view name) {
    auto it = L().sprites.find(name);
    if (it != L().sprites.end() && it->second.atlas == atlas) return &it->second;
    NoteMissing(name);
    return nullptr;
}

const std::vector<std::string>& SpriteLibrary::Missing() {
    return L().missing;
}

std::vector<std::string> SpriteLibrary::AtlasNames() {
    std::vector<std::string> out;
    for (auto& [name, t] : L().textures)
        out.push_back(name);
    return out;
}

bool SpriteLibrary::Preload(std::string_view atlas) {
    auto it = L().textures.find(atlas);
    SDL_Renderer* r = GraphicsSystem::Renderer();
    return it != L().textures.end() && r && it->second->Get(r, SurfaceTexture::Variant::Normal);
}

void SpriteLibrary::Reset() {
    L().sprites.clear();
    L().textures.clear();
    L().missing.clear();
}

}  // namespace engine
