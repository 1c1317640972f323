/*
 * Writes an image to the temporary directory, reads it back and compares it, then checks that an
 * image without pixels and a file that isn't a PNG are refused.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/desktop/Png.h"

using namespace engine;

TEST(PngTest, RoundTripsPixelsAcrossSeveralBlocks) {
    PixelImage img;
    img.width = 300;  // rows of 1201 bytes: several stored blocks of at most 65535
    // 120 rows of 1201 bytes make 144120, which takes three blocks.
    img.height = 120;
    img.rgba.resize(std::size_t(img.width) * img.height * 4);
    // A varied pattern, so that a lost or misplaced row shows up in the comparison.
    for (std::size_t i = 0; i < img.rgba.size(); ++i) img.rgba[i] = static_cast<std::uint8_t>(i * 7 + i / 5);
    auto path = std::filesystem::temp_directory_path() / "emberwood-png-test.png";
    std::string error;
    ASSERT_TRUE(WritePng(path, img, error)) << error;
    PixelImage back;
    ASSERT_TRUE(ReadPng(path, back, error)) << error;
    EXPECT_EQ(back.width, img.width);
    EXPECT_EQ(back.height, img.height);
    EXPECT_EQ(back.rgba, img.rgba);
    std::filesystem::remove(path);
}

TEST(PngTest, RejectsBadInput) {
    std::string error;
    PixelImage empty;
    EXPECT_FALSE(WritePng("/tmp/never.png", empty, error));
    auto path = std::filesystem::temp_directory_path() / "emberwood-not-png.png";
    { std::FILE* f = std::fopen(path.c_str(), "wb"); std::fputs("hello", f); std::fclose(f); }
    PixelImage out;
    EXPECT_FALSE(ReadPng(path, out, error));
    EXPECT_EQ(error, "not a PNG file");
    std::filesystem::remove(path);
}
