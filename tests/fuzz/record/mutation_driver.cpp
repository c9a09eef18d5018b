// A seeded mutation harness for the fuzz targets, for compilers without libFuzzer. It runs every
// file of the corpus folders, then mutates them (bytes flipped, inserted, erased, copied between
// inputs, JSON tokens spliced in) until the time is up:
//   game_data_fuzz [-seconds N] [-seed N] CORPUS_DIR...
// A failing input aborts (the sanitizers or the target's own checks), after its text is printed.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

int Run(const std::string& input) {
    return LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

const char* const kTokens[] = {"{",     "}",          "[",           "]",           ",",        ":",  "\"",
                               "null",  "true",       "NaN",         "-Infinity",   "1e400",    "4.7", "-5",
                               "0",     "2147483647", "-2147483648", "9223372036854775808", "\"map999\"",
                               "\"../x\"", "\\u0000", "\"userLevel\":", "\"boosterLevel\":[", "\"storageData\":{"};

std::string Mutate(std::string s, const std::vector<std::string>& corpus, std::mt19937_64& rng) {
    const int steps = 1 + static_cast<int>(rng() % 4);
    for (int k = 0; k < steps; ++k) {
        const std::size_t at = s.empty() ? 0 : rng() % (s.size() + 1);
        switch (rng() % 6) {
            case 0:
                if (!s.empty()) s[at % s.size()] = static_cast<char>(rng());
                break;
            case 1: s.insert(at, 1, static_cast<char>(rng())); break;
            case 2:
                if (!s.empty()) s.erase(at % s.size(), 1 + rng() % 16);
                break;
            case 3: s.insert(at, kTokens[rng() % std::size(kTokens)]); break;
            case 4: {
                const std::string& other = corpus[rng() % corpus.size()];
                if (other.empty()) break;
                const std::size_t from = rng() % other.size();
                s.insert(at, other.substr(from, 1 + rng() % 64));
                break;
            }
            case 5: s.resize(at); break;
        }
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 60;
    std::uint64_t seed = 1;
    std::vector<std::string> corpus;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-seconds" && i + 1 < argc) {
            seconds = std::atof(argv[++i]);
        } else if (arg == "-seed" && i + 1 < argc) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else {
            for (const auto& entry : std::filesystem::directory_iterator(arg)) {
                std::ifstream in(entry.path(), std::ios::binary);
                corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
        }
    }
    if (corpus.empty()) corpus.emplace_back("{}");
    for (const std::string& input : corpus) Run(input);

    std::mt19937_64 rng(seed);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::uint64_t tried = corpus.size();
    while (std::chrono::steady_clock::now() < end) {
        for (int batch = 0; batch < 16; ++batch, ++tried) Run(Mutate(corpus[rng() % corpus.size()], corpus, rng));
    }
    // The closing line the fuzz script reports.
    std::printf("mutation harness: %llu inputs tried, 0 crashes, seed %llu\n", static_cast<unsigned long long>(tried),
                static_cast<unsigned long long>(seed));
    return 0;
}
