/*
 * Appends each event to a capped in-memory list and, when a file path was given, as one
 * tab-separated line to that file. Record closes the file after its line and then calls Trim,
 * which rewrites it with the newer part once it has grown past maxBytes_. File errors are not
 * reported to the caller, and the list is filled either way.
 */
#include "platform/services/event_recorder.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

namespace {

/// One line per event: tabs and line breaks inside a value would split it, so they become spaces.
std::string Flat(std::string text) {
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return text;
}

}  // namespace

EventRecorder::EventRecorder(std::filesystem::path file, size_t maxBytes)
    : file_(std::move(file)), maxBytes_(maxBytes) {
    if (!file_.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(file_.parent_path(), ec);
    }
}

void EventRecorder::Record(const std::string& name, const Parameters& parameters) {
    entries_.push_back({name, parameters});
    // The 1001st event pushes out the first, which keeps Entries() oldest first.
    if (entries_.size() > kKeptEntries) entries_.erase(entries_.begin());
    if (file_.empty()) return;
    std::string line = Flat(name);
    for (auto& [key, value] : parameters)
        line += "\t" + Flat(key) + "=" + Flat(value);
    {
        std::ofstream out(file_, std::ios::app | std::ios::binary);
        out << line << '\n';
    }
    Trim();
}

void EventRecorder::Trim() {
    std::error_code ec;
    auto size = std::filesystem::file_size(file_, ec);
    if (ec || size <= maxBytes_) return;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    std::string text = all.str();
    // Keep the newer half, from a line start.
    size_t from = text.find('\n', text.size() / 2);
    // With 300 bytes and a line break at offset 160, bytes 161 to 299 stay; with no break in the
    // second half, nothing does.
    text = from == std::string::npos ? std::string() : text.substr(from + 1);
    std::filesystem::path temporary = file_;
    temporary += ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
    }
    std::filesystem::rename(temporary, file_, ec);
}

}  // namespace engine
