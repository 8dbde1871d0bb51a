/*
 * Turns the bytes of a PNG or JPEG into an RGBA texture. HeaderSize reads the dimensions from the
 * header alone, and Decode holds them against the caller's limits before SDL_image unpacks
 * anything, so an oversized picture costs no pixel memory. The decoded surface is converted to
 * four bytes per pixel, its size compared with the header's, and its rows copied into the texture.
 */
#include "platform/net/ImageDecode.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>

namespace net {

namespace {
uint32_t Big32(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}
uint16_t Big16(const unsigned char* p) {
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}
}  // namespace

std::optional<ImageDecode::Size> ImageDecode::HeaderSize(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    static const unsigned char PNG[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Eight signature bytes, a 4-byte chunk length and "IHDR" come first, then the width at 16 and
    // the height at 20: 24 bytes in all.
    if (n >= 24 && std::memcmp(p, PNG, 8) == 0 && std::memcmp(p + 12, "IHDR", 4) == 0) {
        const uint32_t w = Big32(p + 16), h = Big32(p + 20);
        // The cap keeps both values within int for the casts below.
        if (w == 0 || h == 0 || w > 1u << 30 || h > 1u << 30) return std::nullopt;
        return Size{static_cast<int>(w), static_cast<int>(h)};
    }
    if (n >= 4 && p[0] == 0xFF && p[1] == 0xD8) {
        // Walk the markers to the first start-of-frame, which holds the size.
        size_t i = 2;
        while (i + 4 <= n) {
            if (p[i] != 0xFF) return std::nullopt;
            const unsigned char marker = p[i + 1];
            // An extra 0xFF is padding before a marker, so step over one byte.
            if (marker == 0xFF) {
                ++i;
                continue;
            }
            // These markers stand alone, with no length field to skip by.
            if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
                i += 2;
                continue;
            }
            const uint16_t length = Big16(p + i + 2);
            // C4, C8 and CC lie in the range but do not start a frame.
            const bool frame =
                marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (frame) {
                // Marker (2), length (2) and precision (1) come first, then the height at 5 and
                // the width at 7, so the size ends 9 bytes in.
                if (i + 9 > n) return std::nullopt;
                const int h = Big16(p + i + 5), w = Big16(p + i + 7);
                if (w == 0 || h == 0) return std::nullopt;
                return Size{w, h};
            }
            if (length < 2) return std::nullopt;
            // The length counts its own two bytes but not the marker: a segment of length 16 moves
            // `i` by 18.
            i += 2 + length;
        }
    }
    return std::nullopt;
}

engine::TexturePtr ImageDecode::Decode(std::string_view bytes, int maxWidth, int maxHeight,
                                       std::string* error) {
    auto fail = [&](std::string why) -> engine::TexturePtr {
        if (error) *error = std::move(why);
        return nullptr;
    };
    auto size = HeaderSize(bytes);
    if (!size) return fail("not a PNG or JPEG picture");
    if (size->width > maxWidth || size->height > maxHeight)
        return fail("the picture is " + std::to_string(size->width) + " x " + std::to_string(size->height) +
                    ", larger than " + std::to_string(maxWidth) + " x " + std::to_string(maxHeight));
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return fail("out of memory");
    // The 1 has SDL_image close `rw`, on failure too.
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) return fail(std::string("cannot decode the picture: ") + IMG_GetError());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return fail("cannot convert the picture");
    if (rgba->w != size->width || rgba->h != size->height) {
        SDL_FreeSurface(rgba);
        return fail("the picture's data does not match its header");
    }
    auto texture = std::make_shared<engine::Texture>(rgba->w, rgba->h, "download");
    SDL_LockSurface(rgba);
    // Copied row by row because the surface's `pitch` may exceed width * 4, while the texture's
    // rows are packed.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(texture->mutableData() + static_cast<size_t>(y) * rgba->w * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    texture->MarkDirty();
    return texture;
}

}  // namespace net
