#include "env/soundfile.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/datafile.h"

namespace {

constexpr long RIFF_HEADER_BYTES = 12;  // "RIFF", its size, "WAVE"
constexpr long CHUNK_HEADER_BYTES = 8;  // four-letter id and size
constexpr long FMT_BYTES = 16;
constexpr long EXTENSIBLE_FMT_BYTES = 40;
constexpr uint32_t EXTENSIBLE_EXTRA_BYTES = 22;
constexpr long EXTENSIBLE_SUBFORMAT_AT = 24;
constexpr uint32_t FORMAT_PCM = 1;
constexpr uint32_t FORMAT_MS_ADPCM = 2;
constexpr uint32_t FORMAT_ALAW = 6;
constexpr uint32_t FORMAT_MULAW = 7;
constexpr uint32_t FORMAT_IMA_ADPCM = 0x11;
constexpr uint32_t FORMAT_EXTENSIBLE = 0xFFFE;
// The sub-format of an extensible header is a GUID whose first two bytes
// are the plain format tag and whose other fourteen are always these.
constexpr unsigned char SUBFORMAT_TAIL[] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                            0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

__attribute__((format(printf, 1, 2))) WaveCheck refused(const char* format, ...) {
    WaveCheck check{};
    va_list args;
    va_start(args, format);
    vsnprintf(check.problem, sizeof check.problem, format, args);
    va_end(args);
    return check;
}

bool printableId(const unsigned char* id) {
    for (int i = 0; i < 4; ++i) {
        if (id[i] < 0x20 || id[i] > 0x7E) return false;
    }
    return true;
}

// Fills in the sample format of the format chunk at `fmt` (`length` bytes),
// or says why the mixer cannot play it.
WaveCheck checkFormat(const unsigned char* fmt, long length) {
    if (length < FMT_BYTES) return refused("its format chunk is cut short");
    uint32_t tag = readLittleEndian(fmt, 2);
    if (tag == FORMAT_EXTENSIBLE) {
        if (length < EXTENSIBLE_FMT_BYTES || readLittleEndian(fmt + 16, 2) < EXTENSIBLE_EXTRA_BYTES)
            return refused("its extensible format chunk is cut short");
        const unsigned char* subformat = fmt + EXTENSIBLE_SUBFORMAT_AT;
        tag = readLittleEndian(subformat, 2);
        if (memcmp(subformat + 2, SUBFORMAT_TAIL, sizeof SUBFORMAT_TAIL) != 0 ||
            (tag != FORMAT_PCM && tag != FORMAT_ALAW && tag != FORMAT_MULAW))
            return refused("an extensible format other than PCM, A-law or mu-law");
    }
    uint32_t channels = readLittleEndian(fmt + 2, 2);
    uint32_t rate = readLittleEndian(fmt + 4, 4);
    uint32_t blockAlign = readLittleEndian(fmt + 12, 2);
    uint32_t bits = readLittleEndian(fmt + 14, 2);
    if (channels < 1 || channels > SOUND_MAX_CHANNELS)
        return refused("%u channels (1 to %ld play)", channels, SOUND_MAX_CHANNELS);
    if (rate < SOUND_MIN_RATE || rate > SOUND_MAX_RATE)
        return refused("a rate of %u Hz (%ld to %ld Hz play)", rate, SOUND_MIN_RATE,
                       SOUND_MAX_RATE);
    switch (tag) {
        case FORMAT_PCM:
            if (bits != 8 && bits != 16)
                return refused("%u-bit samples (8 and 16 bits play)", bits);
            break;
        case FORMAT_ALAW:
        case FORMAT_MULAW:
            if (bits != 8) return refused("%u-bit A-law or mu-law samples (8 bits play)", bits);
            break;
        case FORMAT_MS_ADPCM:
        case FORMAT_IMA_ADPCM:
            // The decoder checks its own block layout.
            if (bits != 4) return refused("%u-bit ADPCM samples (4 bits play)", bits);
            break;
        default: return refused("sample format %u (PCM, A-law, mu-law and ADPCM play)", tag);
    }
    const bool adpcm = tag == FORMAT_MS_ADPCM || tag == FORMAT_IMA_ADPCM;
    if (!adpcm && blockAlign != channels * bits / 8)
        return refused("a block size of %u bytes, which does not fit its samples", blockAlign);
    WaveCheck check{};
    check.formatTag = tag;
    check.extensible = readLittleEndian(fmt, 2) == FORMAT_EXTENSIBLE;
    return check;
}

}  // namespace

WaveCheck checkWave(const unsigned char* bytes, long size) {
    if (size < RIFF_HEADER_BYTES || memcmp(bytes, "RIFF", 4) != 0 ||
        memcmp(bytes + 8, "WAVE", 4) != 0)
        return refused("not a RIFF WAVE file");
    WaveCheck format{};
    bool formatSeen = false;
    long at = RIFF_HEADER_BYTES;
    while (size - at >= CHUNK_HEADER_BYTES) {
        const unsigned char* chunk = bytes + at;
        const long body = at + CHUNK_HEADER_BYTES;
        long length = readLittleEndian(chunk + 4, 4);
        if (memcmp(chunk, "data", 4) == 0) {
            if (!formatSeen) return refused("its data chunk comes before the format chunk");
            // A recorder that was stopped before it could write the size
            // leaves 0xFFFFFFFF or a guess: the samples end with the file.
            if (length > size - body) length = size - body;
            if (length == 0) return refused("its data chunk holds no samples");
            format.samplesAt = body;
            format.sampleBytes = length;
            return format;
        }
        if (length > size - body) return refused("a chunk runs past the end of the file");
        // Only the first format chunk counts, as in the mixer.
        if (memcmp(chunk, "fmt ", 4) == 0 && !formatSeen) {
            format = checkFormat(bytes + body, length);
            if (format.problem[0] != '\0') return format;
            format.formatAt = body;
            format.formatBytes = length;
            formatSeen = true;
        }
        // Chunks are padded to even sizes, but some writers leave the pad
        // byte out: then the next chunk's id starts one byte early.
        long next = body + length;
        if ((length & 1) != 0) {
            bool padded = size - next - 1 >= CHUNK_HEADER_BYTES && printableId(bytes + next + 1);
            bool unpadded = size - next >= CHUNK_HEADER_BYTES && printableId(bytes + next);
            if (padded || !unpadded) ++next;
        }
        at = next;
    }
    return refused(formatSeen ? "no data chunk" : "no format chunk");
}

namespace {

// An extensible header is given to the mixer as the plain one of its
// sample format, which every loader reads.
long plainFormatBytes(const WaveCheck& check) {
    return check.extensible ? FMT_BYTES : check.formatBytes;
}

void putLittleEndian(unsigned char* out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<unsigned char>(value >> (8 * i) & 0xFF);
}

}  // namespace

long plainWaveSize(const WaveCheck& check) {
    long formatBytes = plainFormatBytes(check);
    return RIFF_HEADER_BYTES + CHUNK_HEADER_BYTES + formatBytes + (formatBytes & 1) +
           CHUNK_HEADER_BYTES + check.sampleBytes;
}

long writePlainWave(const unsigned char* bytes, const WaveCheck& check, unsigned char* out,
                    long outSize) {
    const long total = plainWaveSize(check);
    if (outSize < total) return 0;
    const long formatBytes = plainFormatBytes(check);
    unsigned char* at = out;
    memcpy(at, "RIFF", 4);
    putLittleEndian(at + 4, static_cast<uint32_t>(total - 8));
    memcpy(at + 8, "WAVEfmt ", 8);
    putLittleEndian(at + 16, static_cast<uint32_t>(formatBytes));
    at += RIFF_HEADER_BYTES + CHUNK_HEADER_BYTES;
    memcpy(at, bytes + check.formatAt, formatBytes);
    if (check.extensible) {
        at[0] = static_cast<unsigned char>(check.formatTag);
        at[1] = static_cast<unsigned char>(check.formatTag >> 8);
    }
    at += formatBytes;
    if ((formatBytes & 1) != 0) *at++ = 0;
    memcpy(at, "data", 4);
    putLittleEndian(at + 4, static_cast<uint32_t>(check.sampleBytes));
    memcpy(at + CHUNK_HEADER_BYTES, bytes + check.samplesAt, check.sampleBytes);
    return total;
}
