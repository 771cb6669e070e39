#include "env/soundfile.h"

#include <cstdint>
#include <cstring>

#include "platform/datafile.h"

namespace {

constexpr long RIFF_HEADER_BYTES = 12;  // "RIFF", its size, "WAVE"
constexpr long CHUNK_HEADER_BYTES = 8;  // four-letter id and size
constexpr long FMT_BYTES = 16;
constexpr uint32_t FORMAT_PCM = 1;

bool formatPlayable(const unsigned char* fmt) {
    uint32_t format = readLittleEndian(fmt, 2);
    uint32_t channels = readLittleEndian(fmt + 2, 2);
    uint32_t rate = readLittleEndian(fmt + 4, 4);
    uint32_t blockAlign = readLittleEndian(fmt + 12, 2);
    uint32_t bits = readLittleEndian(fmt + 14, 2);
    return format == FORMAT_PCM && (channels == 1 || channels == 2) && (bits == 8 || bits == 16) &&
           blockAlign == channels * bits / 8 && rate >= SOUND_MIN_RATE && rate <= SOUND_MAX_RATE;
}

}  // namespace

int wavePlayable(const unsigned char* bytes, long size) {
    if (size < RIFF_HEADER_BYTES || memcmp(bytes, "RIFF", 4) != 0 ||
        memcmp(bytes + 8, "WAVE", 4) != 0)
        return 0;
    bool formatSeen = false;
    long at = RIFF_HEADER_BYTES;
    while (size - at >= CHUNK_HEADER_BYTES) {
        const unsigned char* chunk = bytes + at;
        long length = readLittleEndian(chunk + 4, 4);
        if (length > size - at - CHUNK_HEADER_BYTES) return 0;  // runs past the end of the file
        if (memcmp(chunk, "fmt ", 4) == 0) {
            if (length < FMT_BYTES || !formatPlayable(chunk + CHUNK_HEADER_BYTES)) return 0;
            formatSeen = true;
        } else if (memcmp(chunk, "data", 4) == 0) {
            return formatSeen ? 1 : 0;
        }
        at += CHUNK_HEADER_BYTES + length + (length & 1);  // chunks are padded to even sizes
    }
    return 0;
}
