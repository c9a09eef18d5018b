#pragma once
// Tiny sound files for the tests, written byte by byte.
#include <cstdint>
#include <string>

namespace audio_test {

inline void Put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 255));
}
inline void Put16(std::string& s, uint16_t v) {
    s.push_back(static_cast<char>(v & 255));
    s.push_back(static_cast<char>(v >> 8));
}

// A silent PCM WAV; `extraChunk` puts a LIST chunk (odd-sized, padded) before the data.
inline std::string MakeWav(int sampleRate, int channels, int bitsPerSample, double seconds, bool extraChunk = false) {
    const uint32_t frames = static_cast<uint32_t>(sampleRate * seconds);
    const uint32_t blockAlign = static_cast<uint32_t>(channels * bitsPerSample / 8);
    const uint32_t dataSize = frames * blockAlign;
    std::string body;
    body += "WAVE";
    body += "fmt ";
    Put32(body, 16);
    Put16(body, 1);
    Put16(body, static_cast<uint16_t>(channels));
    Put32(body, static_cast<uint32_t>(sampleRate));
    Put32(body, static_cast<uint32_t>(sampleRate) * blockAlign);
    Put16(body, static_cast<uint16_t>(blockAlign));
    Put16(body, static_cast<uint16_t>(bitsPerSample));
    if (extraChunk) {
        body += "LIST";
        Put32(body, 5);
        body += "INFOx";
        body.push_back('\0');  // pad byte
    }
    body += "data";
    Put32(body, dataSize);
    body.append(dataSize, bitsPerSample == 8 ? '\x80' : '\0');
    std::string file = "RIFF";
    Put32(file, static_cast<uint32_t>(body.size()));
    return file + body;
}

}  // namespace audio_test
