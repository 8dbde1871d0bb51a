// Writing textures to PNG files: the colours come back exactly, nothing is ever overwritten and
// no temporary file is left behind.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "engine/Texture.h"
#include "engine/TextureFile.h"
#include "platform/sdl/TexturePng.h"
#include "support/Harness.h"

using namespace engine;

namespace {

size_t FilesIn(const std::filesystem::path& folder) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

TEST(TexturePngTest, WritesStraightAlphaExactlyAndNeverReplacesAFile) {
    testing_support::Harness h;
    Texture picture(3, 2);
    picture.SetPixel32(0, 0, {255, 0, 0, 255});
    picture.SetPixel32(1, 0, {10, 200, 30, 128});
    picture.SetPixel32(2, 1, {0, 0, 255, 0});
    const std::filesystem::path folder = h.tempDir() / "pictures";
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "a.png";

    std::string error;
    EXPECT_FALSE(TextureFile::WritePng(picture, path, &error)) << "no encoder installed yet";
    EXPECT_NE(error.find("no PNG encoder"), std::string::npos) << error;

    sdl::TexturePng::Install();
    ASSERT_TRUE(TextureFile::WritePng(picture, path, &error)) << error;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(rgba, nullptr);
    ASSERT_EQ(rgba->w, 3);
    ASSERT_EQ(rgba->h, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const auto* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
            EXPECT_EQ((Color32{p[0], p[1], p[2], p[3]}), picture.GetPixel32(x, y)) << x << "," << y;
        }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);

    // A second picture for the same name is refused and the first stays as it was.
    const auto size = std::filesystem::file_size(path);
    Texture other(50, 50);
    EXPECT_FALSE(TextureFile::WritePng(other, path, &error));
    EXPECT_NE(error.find("exists"), std::string::npos) << error;
    EXPECT_EQ(std::filesystem::file_size(path), size);

    // A folder that cannot be written to: an error and nothing left behind.
    EXPECT_FALSE(TextureFile::WritePng(picture, folder / "missing" / "b.png", &error));
    EXPECT_EQ(FilesIn(folder), 1u) << "only a.png, no temporary file";
}

}  // namespace
