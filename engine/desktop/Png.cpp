/*
 * Writes and reads 8-bit RGBA PNG files without a compression library. WritePng puts a filter byte
 * before each row, wraps the rows in a zlib stream of stored (uncompressed) blocks, and frames the
 * result with Chunk, which adds lengths and CRCs. ReadPng walks the same layout backwards and
 * rejects compressed blocks, filtered rows and other pixel formats, so it suits files in the form
 * WritePng produces. Both return false and fill error on failure.
 */
#include "engine/desktop/Png.h"

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace {
// Table-driven CRC-32 with the reflected polynomial, taking one byte per step. The result lacks
// the final inversion, which Chunk applies itself.
std::uint32_t Crc(const std::uint8_t* data, std::size_t n, std::uint32_t crc = 0xFFFFFFFFu) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    for (std::size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}

// PNG integers are big-endian, so the top byte goes first: 258 is written as 0, 0, 1, 2.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(v >> s));
}

std::uint32_t Get32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

void Chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    Put32(out, static_cast<std::uint32_t>(data.size()));
    // Taken after the length is written, because the CRC covers the type and data but not the
    // length.
    std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Put32(out, Crc(&out[start], out.size() - start) ^ 0xFFFFFFFFu);
}

constexpr std::uint8_t kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
}  // namespace

bool WritePng(const std::filesystem::path& path, const PixelImage& img, std::string& error) {
    // The row copies below rely on exactly width * height * 4 bytes, so any other size is refused
    // before they run.
    if (img.width <= 0 || img.height <= 0 || img.rgba.size() != std::size_t(img.width) * img.height * 4) {
        error = "bad image size";
        return false;
    }
    std::vector<std::uint8_t> raw;
    const std::size_t stride = std::size_t(img.width) * 4;
    raw.reserve((stride + 1) * img.height);
    for (int y = 0; y < img.height; ++y) {
        raw.push_back(0);  // filter: none
        raw.insert(raw.end(), img.rgba.begin() + y * stride, img.rgba.begin() + (y + 1) * stride);
    }
    // This two-byte zlib header must form a multiple of 31 when read big-endian: 0x7801 is 30721,
    // or 31 * 991.
    std::vector<std::uint8_t> z = {0x78, 0x01};
    // Adler-32 over the uncompressed bytes, filter bytes included; zlib wants it after the last
    // block.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    for (std::size_t pos = 0; pos < raw.size() || pos == 0;) {
        // A stored block has a 16-bit length, so 70000 bytes become blocks of 65535 and 4465, with
        // the final flag on the second.
        std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
        bool last = pos + n >= raw.size();
        z.push_back(last ? 1 : 0);
        // Length and then its complement, both low byte first, unlike the PNG fields: 18 is
        // written as 12 00 ED FF in hex.
        z.push_back(static_cast<std::uint8_t>(n & 0xFF));
        z.push_back(static_cast<std::uint8_t>(n >> 8));
        z.push_back(static_cast<std::uint8_t>(~n & 0xFF));
        z.push_back(static_cast<std::uint8_t>((~n >> 8) & 0xFF));
        z.insert(z.end(), raw.begin() + pos, raw.begin() + pos + n);
        pos += n;
        if (last) break;
    }
    Put32(z, (b << 16) | a);

    std::vector<std::uint8_t> out(kSignature, kSignature + 8);
    std::vector<std::uint8_t> ihdr;
    Put32(ihdr, img.width);
    Put32(ihdr, img.height);
    // Bit depth 8, colour type 6 (RGBA), then standard compression, standard filtering and no
    // interlacing.
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    Chunk(out, "IHDR", ihdr);
    Chunk(out, "IDAT", z);
    Chunk(out, "IEND", {});
    std::ofstream f(path, std::ios::binary);
    if (!f) {
        error = "cannot write " + path.string();
        return false;
    }
    f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!f) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

bool ReadPng(const std::filesystem::path& path, PixelImage& img, std::string& error) {
    std::ifstream f(path, std::ios::binary);
    std::vector<std::uint8_t> d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // A file that can't be opened leaves d empty and is reported here too.
    if (d.size() < 8 || std::memcmp(d.data(), kSignature, 8) != 0) {
        error = "not a PNG file";
        return false;
    }
    std::vector<std::uint8_t> z;
    std::size_t p = 8;
    // Each chunk has 12 bytes besides its data: length, type and CRC. A chunk that runs past the
    // end of the file stops the walk.
    while (p + 12 <= d.size()) {
        std::uint32_t len = Get32(&d[p]);
        if (p + 12 + len > d.size()) break;
        std::string type(reinterpret_cast<const char*>(&d[p + 4]), 4);
        const std::uint8_t* body = &d[p + 8];
        if (type == "IHDR" && len >= 13) {
            img.width = static_cast<int>(Get32(body));
            img.height = static_cast<int>(Get32(body + 4));
            if (body[8] != 8 || body[9] != 6 || body[12] != 0) {
                error = "only 8-bit RGBA PNGs are read";
                return false;
            }
        } else if (type == "IDAT") {
            // The image stream may be split over several IDAT chunks at arbitrary points, so they
            // are joined before any block is parsed.
            z.insert(z.end(), body, body + len);
        }
        p += 12 + len;
    }
    if (img.width <= 0 || img.height <= 0 || z.size() < 2) {
        error = "PNG without image data";
        return false;
    }
    std::vector<std::uint8_t> raw;
    std::size_t q = 2;
    for (;;) {
        // Bits 1 and 2 hold the block type, zero for stored. Stored blocks end on a byte boundary,
        // so the next header always starts at a whole byte.
        if (q + 5 > z.size() || (z[q] & 0x06) != 0) {
            error = "compressed PNGs are not read";
            return false;
        }
        bool last = z[q] & 1;
        std::size_t n = z[q + 1] | (z[q + 2] << 8);
        q += 5;
        if (q + n > z.size()) {
            error = "truncated PNG";
            return false;
        }
        raw.insert(raw.end(), z.begin() + q, z.begin() + q + n);
        q += n;
        if (last) break;
    }
    const std::size_t stride = std::size_t(img.width) * 4;
    if (raw.size() < (stride + 1) * img.height) {
        error = "truncated PNG";
        return false;
    }
    img.rgba.resize(stride * img.height);
    for (int y = 0; y < img.height; ++y) {
        // Rows in raw are one byte longer than in the image. At width 2 the stride is 8, so row 1
        // has its filter byte at 9 and its pixels at 10 to 17.
        if (raw[y * (stride + 1)] != 0) {
            error = "filtered PNG rows are not read";
            return false;
        }
        std::memcpy(&img.rgba[y * stride], &raw[y * (stride + 1) + 1], stride);
    }
    return true;
}

}  // namespace engine
