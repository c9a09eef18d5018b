/*
 * Reads channel count, sample rate and length from the bytes of a WAV or Ogg Vorbis file without
 * decoding any sound. WAV is tried first, then Ogg, each recognised by its leading magic bytes.
 * Numbers are assembled byte by byte as little-endian, so neither alignment nor the host's byte
 * order matters.
 */
#include <cstdint>
#include <cstring>

#include "engine/audio/audio_clip.h"

namespace engine {
namespace {
uint32_t U32(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    // Bytes 44 AC 00 00 (hex) give 68 + 44032 = 44100. The top byte is widened first so its shift
    // cannot reach an int's sign bit.
    return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
}
uint16_t U16(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
}
uint64_t U64(const char* p) { return U32(p) | (static_cast<uint64_t>(U32(p + 4)) << 32); }

bool ReadWav(std::string_view b, AudioClipInfo& out) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return false;
    uint32_t byteRate = 0;
    bool haveFormat = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string_view id = b.substr(at, 4);
        const uint32_t size = U32(b.data() + at + 4);
        const size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= b.size()) {
            out.channels = U16(b.data() + body + 2);
            out.sampleRate = static_cast<int>(U32(b.data() + body + 4));
            byteRate = U32(b.data() + body + 8);
            haveFormat = true;
        } else if (id == "data" && haveFormat) {
            if (byteRate == 0) return false;
            // A truncated file plays what it holds.
            const size_t available = std::min<size_t>(size, b.size() - body);
            // At 176400 bytes per second, 352800 bytes last 2 seconds.
            out.lengthSeconds = static_cast<double>(available) / byteRate;
            return true;
        }
        // A chunk of size 5 is followed by one pad byte, so the next header is 6 bytes past the
        // body.
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    return false;
}

// Ogg Vorbis: the rate is in the identification header of the first page; the length is the
// granule position (samples) of the last page.
bool ReadOgg(std::string_view b, AudioClipInfo& out) {
    if (b.size() < 58 || b.compare(0, 4, "OggS") != 0) return false;
    const size_t segments = static_cast<unsigned char>(b[26]);
    // The packet follows the 27-byte page header and its segment table, whose length is in byte
    // 26.
    const size_t packet = 27 + segments;
    if (packet + 16 > b.size() || b[packet] != 1 || b.compare(packet + 1, 6, "vorbis") != 0) return false;
    out.channels = static_cast<unsigned char>(b[packet + 11]);
    out.sampleRate = static_cast<int>(U32(b.data() + packet + 12));
    if (out.sampleRate <= 0) return false;
    // Searches backwards, so the first match is the last page; the break at zero keeps the
    // unsigned index from wrapping.
    for (size_t at = b.size() >= 27 ? b.size() - 27 : 0;; --at) {
        if (b.compare(at, 4, "OggS") == 0 && at + 14 <= b.size()) {
            const uint64_t granule = U64(b.data() + at + 6);
            out.lengthSeconds = static_cast<double>(granule) / out.sampleRate;
            return true;
        }
        if (at == 0) break;
    }
    return false;
}
}  // namespace

bool ReadAudioClipInfo(std::string_view bytes, AudioClipInfo& out) {
    // Filled apart from the result, so the caller's value is untouched on failure.
    AudioClipInfo info;
    if (ReadWav(bytes, info) || ReadOgg(bytes, info)) {
        out = info;
        return true;
    }
    return false;
}

}  // namespace engine
