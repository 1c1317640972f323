#pragma once
// Minimal PNG files of 8-bit RGBA pixels (uncompressed deflate blocks): enough for screenshots
// and for tests to read them back without an image library.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // rows top to bottom
    const std::uint8_t* Pixel(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

bool WritePng(const std::filesystem::path& path, const PixelImage& image, std::string& error);
// Reads PNGs written by WritePng (stored blocks, RGBA8, no interlace); false otherwise.
bool ReadPng(const std::filesystem::path& path, PixelImage& image, std::string& error);

}  // namespace engine
