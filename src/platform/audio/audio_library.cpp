/*
 * Maps sound ids to shared clips, reading each WAV at its first request and answering later
 * requests from a cache. SetFolder has to come before Find, since it sets the path clips load from
 * and the table that gives them their kind and loop flag. All the state sits in one function-local
 * Library, which the static methods share and Reset replaces whole.
 */
#include "platform/audio/audio_library.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>

#include "platform/core/log.h"

namespace engine {
namespace {

struct Entry {
    SoundKind kind = SoundKind::Effect;
    bool loop = false;
};

struct Library {
    std::string folder;
    std::map<std::string, Entry, std::less<>> listed;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;  // null: known to be missing
    std::vector<std::string> missing;
};

Library& L() {
    static Library library;
    return library;
}

}  // namespace

bool AudioLibrary::SetFolder(std::string folder) {
    Library& l = L();
    l.folder = std::move(folder);
    // Cached clips and cached misses belong to the old folder, so both are dropped; `missing` is
    // kept until Reset.
    l.listed.clear();
    l.clips.clear();
    std::ifstream in(l.folder + "/sounds.json", std::ios::binary);
    if (!in) {
        Log::Warningf("cannot read {}/sounds.json", l.folder);
        return false;
    }
    try {
        const auto j = nlohmann::json::parse(in);
        for (const auto& [id, e] : j.items()) {
            Entry entry;
            entry.kind = e.value("kind", "effect") == "music" ? SoundKind::Music : SoundKind::Effect;
            entry.loop = e.value("loop", false);
            // Stored one by one: if a later entry has a wrong type and throws, the ones before it
            // stay listed.
            l.listed.emplace(id, entry);
        }
    } catch (const nlohmann::json::exception& e) {
        Log::Errorf("sounds.json: {}", e.what());
        return false;
    }
    return true;
}

std::shared_ptr<AudioClip> AudioLibrary::Find(std::string_view id) {
    Library& l = L();
    if (auto it = l.clips.find(id); it != l.clips.end()) return it->second;
    std::string error;
    auto clip = id.empty() ? nullptr : AudioClip::Load(l.folder + "/" + std::string(id) + ".wav", error);
    if (clip) {
        clip->id = id;
        if (auto e = l.listed.find(id); e != l.listed.end()) {
            clip->kind = e->second.kind;
            clip->loop = e->second.loop;
        }
    } else {
        Log::Warningf("no sound {}: {}", id, error);
        l.missing.emplace_back(id);
    }
    // A null is cached too, so a missing file is tried, logged and added to `missing` once per
    // folder.
    l.clips.emplace(std::string(id), clip);
    return clip;
}

bool AudioLibrary::Listed(std::string_view id) {
    return L().listed.count(id) > 0;
}

const std::vector<std::string>& AudioLibrary::Missing() {
    return L().missing;
}

void AudioLibrary::Reset() {
    L() = Library{};
}

}  // namespace engine
