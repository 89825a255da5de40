#pragma once
// Sounds by id from the content folder: sound/<id>.wav, described by sound/sounds.json (kind, length, loop).
// Each is read on first use and kept.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace engine {

class AudioLibrary {
public:
    /// Where the sounds are (content/sound); reads sounds.json there. False (logged) when it cannot be read; ids
    /// can still be found by their files.
    static bool SetFolder(std::string folder);
    /// The clip, or null when it has no file or the file is unreadable (logged once, and listed in Missing).
    static std::shared_ptr<AudioClip> Find(std::string_view id);
    /// Whether sounds.json lists the id.
    static bool Listed(std::string_view id);
    /// Ids asked for and not found since start (the scripted player's lint reports them).
    static const std::vector<std::string>& Missing();
    static void Reset();
};

}  // namespace engine
