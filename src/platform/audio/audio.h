#pragma once
// The sound output and its master settings. The device opens on first use; when there is none (no driver, or a
// dummy one that fails) everything goes on silently: sources keep their own time and report playing as they would.

#include <string>

namespace engine {

class Audio {
public:
    /// Multiplies every sound.
    static inline float masterVolume = 1;
    /// Master mutes for music (music clips) and for effects (everything else).
    static inline bool musicMuted = false;
    static inline bool effectsMuted = false;

    /// Opens the device when it is not open yet; false when there is none (the game then runs silently).
    static bool Open();
    static bool Available();
    /// Why the device could not be opened, for the log.
    static const std::string& Failure();
    /// Frames per second, channels of the open device (44100 and 2 when there is none).
    static int Frequency();
    static int Channels();
    /// Stops everything and closes the device.
    static void Close();
};

}  // namespace engine
