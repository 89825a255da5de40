// Runs a fuzz target without the fuzzing engine: every file of the corpus folders given, then variations of them
// made by a small mutator from a fixed seed, so that a test can run a target over a few thousand inputs under the
// sanitizers of an ordinary build. A failing input is printed (escaped) before the process ends.
//
//   fuzz_<target> CORPUS_DIR... [-runs=N] [-seed=S] [-max_len=L]

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

#if defined(__SANITIZE_ADDRESS__)
// Declared by hand for AddressSanitizer builds; main hands it PrintCurrent.
extern "C" void __sanitizer_set_death_callback(void (*callback)());
#endif

namespace {

namespace fs = std::filesystem;
using Input = std::vector<uint8_t>;

/// Pieces the game's texts are made of, so that variations reach past the first checks.
const char* const kTokens[] = {",",
                               "\"",
                               "\"\"",
                               "[",
                               "]",
                               "[-]",
                               "[ff8800]",
                               "{",
                               "}",
                               ":",
                               "\x1f",
                               "\n",
                               "\r\n",
                               "_",
                               "kelvandrino_",
                               "0",
                               "1",
                               "-1",
                               "9223372036854775808",
                               "\"result\":1",
                               "\"msg\":\"",
                               "AllKeys",
                               "WeaponData",
                               "{\"list\":[",
                               "eyJ",
                               "==",
                               "\\u0000"};

// Points at the input now running, owned by the caller of Run, and is null between runs, so a
// crash outside a target prints no input.
const Input* g_current = nullptr;

// Writes straight to file descriptor 2, so nothing waits in a stdio buffer when the process dies.
// Printable bytes stand for themselves and the rest become hex: A stays A, a newline becomes \x0a.
// The backslash is escaped too, as \x5c, so that a literal one can't be mistaken for the start of
// an escape.
void PrintCurrent() {
    if (!g_current) return;
    static const char kHead[] = "\nthe failing input, escaped:\n";
    (void)!write(2, kHead, sizeof kHead - 1);
    char buffer[8];
    for (uint8_t b : *g_current) {
        int n = (b >= 0x20 && b < 0x7f && b != '\\') ? std::snprintf(buffer, sizeof buffer, "%c", b)
                                                     : std::snprintf(buffer, sizeof buffer, "\\x%02x", b);
        (void)!write(2, buffer, size_t(n));
    }
    (void)!write(2, "\n", 1);
}

// Prints the input, then raises the same signal with its default action restored, so the process
// still ends by that signal and whoever started it sees a crash, not a normal exit.
void OnSignal(int signal) {
    PrintCurrent();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// The input must outlive the call, since only its address is kept. A temporary from Mutate does:
// it lives until the end of the full expression in main.
void Run(const Input& input) {
    g_current = &input;
    LLVMFuzzerTestOneInput(input.data(), input.size());
    g_current = nullptr;
}

// Starts from a random corpus entry, or from nothing if the corpus is empty, and applies one to
// four random edits. All choices come from rng, so the same seed, corpus order and length limit
// give the same sequence of inputs.
Input Mutate(const std::vector<Input>& corpus, std::mt19937_64& rng, size_t maxLen) {
    auto pick = [&](size_t n) { return n == 0 ? size_t(0) : size_t(rng() % n); };
    Input in = corpus.empty() ? Input{} : corpus[pick(corpus.size())];
    const int steps = 1 + int(rng() % 4);
    for (int s = 0; s < steps; ++s) {
        // One past the last byte is a valid choice, so insertions can also append, and an empty
        // input still has position 0.
        const size_t at = pick(in.size() + 1);
        switch (rng() % 7) {
            case 0:
                if (!in.empty()) in[pick(in.size())] ^= uint8_t(1u << (rng() % 8));
                break;
            case 1:
                if (!in.empty()) in[pick(in.size())] = uint8_t(rng());
                break;
            case 2:
                in.insert(in.begin() + long(at), uint8_t(rng()));
                break;
            case 3:
                if (!in.empty()) {
                    const size_t from = pick(in.size());
                    // Removes 1 to 16 bytes, stopping at the end: with 10 bytes, from 8 and a pick
                    // of 5, the end is min(10, 14) = 10 and bytes 8 and 9 go.
                    in.erase(in.begin() + long(from), in.begin() + long(std::min(in.size(), from + 1 + pick(16))));
                }
                break;
            case 4: {
                const char* t = kTokens[pick(std::size(kTokens))];
                in.insert(in.begin() + long(at), t, t + std::strlen(t));
                break;
            }
            case 5:
                if (!in.empty()) {
                    // The length is 1 to 64 but never runs past the end: with 10 bytes and from 7,
                    // at most 3 are taken.
                    const size_t from = pick(in.size()), len = 1 + pick(std::min<size_t>(in.size() - from, 64));
                    // Copied out first, because a vector must not be given a range of its own
                    // elements to insert.
                    Input piece(in.begin() + long(from), in.begin() + long(from + len));
                    in.insert(in.begin() + long(at), piece.begin(), piece.end());
                }
                break;
            default:
                // Joins two inputs: the first bytes of this one, up to the chosen position, and a
                // tail of another entry. Keeping 3 bytes and taking an 8-byte entry from 5 gives 6
                // bytes. Either part may be empty.
                if (!corpus.empty()) {
                    const Input& other = corpus[pick(corpus.size())];
                    const size_t from = pick(other.size() + 1);
                    in.resize(at);
                    in.insert(in.end(), other.begin() + long(from), other.end());
                }
                break;
        }
    }
    // Insertions and joins can outgrow the limit, so it is applied once after the last edit.
    // Corpus files themselves run at full length.
    if (in.size() > maxLen) in.resize(maxLen);
    return in;
}

}  // namespace

int main(int argc, char** argv) {
    long runs = 1000;
    uint64_t seed = 1;
    size_t maxLen = 4096;
    std::vector<Input> corpus;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Finding the prefix at position 0 is a starts-with test, and the number begins right
        // after it: 6 characters in for this option and the seed, 9 for the length limit.
        if (a.rfind("-runs=", 0) == 0) {
            runs = std::atol(a.c_str() + 6);
        } else if (a.rfind("-seed=", 0) == 0) {
            seed = std::strtoull(a.c_str() + 6, nullptr, 10);
        } else if (a.rfind("-max_len=", 0) == 0) {
            maxLen = size_t(std::atol(a.c_str() + 9));
        } else if (fs::is_directory(a)) {
            std::vector<fs::path> files;
            for (const auto& entry : fs::directory_iterator(a))
                files.push_back(entry.path());
            // Mutate picks corpus entries by index, so a different file order would make the same
            // seed produce other variations.
            std::sort(files.begin(), files.end());  // the same order on every machine
            for (const fs::path& file : files) {
                std::ifstream f(file, std::ios::binary);
                corpus.emplace_back(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
            }
        } else {
            // An argument that is neither a known option nor a folder ends the run before a single
            // input is tried.
            std::fprintf(stderr, "usage: %s CORPUS_DIR... [-runs=N] [-seed=S] [-max_len=L]\n", argv[0]);
            return 2;
        }
    }
    std::signal(SIGABRT, OnSignal);
    std::signal(SIGSEGV, OnSignal);
#if defined(__SANITIZE_ADDRESS__)
    // A sanitizer report can end the process without raising either signal above, so the input is
    // printed through this callback as well.
    __sanitizer_set_death_callback(PrintCurrent);
#endif
    // The files run unchanged and before the variations, so an input already in the corpus that
    // fails is reported as it stands.
    for (const Input& input : corpus)
        Run(input);
    std::mt19937_64 rng(seed);
    for (long i = 0; i < runs; ++i)
        Run(Mutate(corpus, rng, maxLen));
    std::printf("%zu corpus inputs and %ld variations ran\n", corpus.size(), runs);
    return 0;
}
