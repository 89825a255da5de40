#pragma once
// The stand-in of an analytics or attribution service: it keeps what it was told, in memory and in a local file of
// bounded size (once the file outgrows its limit the older half is dropped), and sends nothing anywhere.

#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class EventRecorder {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    struct Entry {
        std::string name;
        Parameters parameters;
    };

    /// `file` empty: memory only.
    explicit EventRecorder(std::filesystem::path file, size_t maxBytes = 256 * 1024);

    void Record(const std::string& name, const Parameters& parameters = {});
    /// What the service was told in this run, oldest first (the newest 1000).
    const std::vector<Entry>& Entries() const { return entries_; }
    const std::filesystem::path& File() const { return file_; }

    static constexpr size_t kKeptEntries = 1000;

private:
    void Trim();

    std::filesystem::path file_;
    size_t maxBytes_;
    std::vector<Entry> entries_;
};

}  // namespace engine
