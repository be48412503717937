/*
 * Gives each picture name a flat colour, from a fixed table when the name is listed there and
 * otherwise from a hash of its letters.
 */
#include "app/play/PicturePalette.h"

#include <array>
#include <cstdint>
#include <utility>

namespace app {

namespace {

// Splits 0xRRGGBB into channels from 0 to 1: 0x2E8BFF becomes about (0.18, 0.55, 1).
constexpr engine::Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255, static_cast<float>((rgb >> 8) & 0xFF) / 255,
            static_cast<float>(rgb & 0xFF) / 255, alpha};
}

constexpr std::array<std::pair<std::string_view, engine::Color>, 12> KNOWN{{
    {"joystick_background", Hex(0x1A1A26, 0.35f)},
    {"joystick_handle", Hex(0xF5F5F5, 0.9f)},
    {"upgrade_panel_button", Hex(0x2E8BFF)},
    {"upgrade_button_background", Hex(0x264653)},
    {"icon_stackCapacity", Hex(0xFF8C42)},
    {"icon_helperSpeed", Hex(0x4CC9F0)},
    {"icon_helperStackCapacity", Hex(0x8AC926)},
    {"money_tab", Hex(0x2B9348)},
    {"coin", Hex(0xFFD23F)},
    {"close_button", Hex(0xE63946)},
    {"win_button", Hex(0x2E8BFF)},
    {"tutorial_hand", Hex(0xFFE8D6)},
}};

// A mid-bright colour picked by the name's hash (FNV-1a), the same on every run.
engine::Color FromName(std::string_view picture) {
    std::uint32_t hash = 2166136261u;
    for (const char letter : picture) {
        // The unsigned cast gives non-ASCII letters the same hash whether or not the platform's
        // char is signed. The multiplication is meant to wrap at 32 bits.
        hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    }
    const auto channel = [&](int shift) {
        // Maps a byte to 0.3 for 0 up to 0.8 for 255, which keeps the colour away from both black
        // and white.
        return 0.3f + 0.5f * static_cast<float>((hash >> shift) & 0xFF) / 255;
    };
    return {channel(0), channel(8), channel(16), 1};
}

}  // namespace

engine::Color PictureColour(std::string_view picture) {
    // An empty name means no picture, so it gets the default colour instead of a hashed one.
    if (picture.empty()) {
        return {};
    }
    for (const auto& [name, colour] : KNOWN) {
        if (name == picture) {
            return colour;
        }
    }
    return FromName(picture);
}

}  // namespace app
