/*
 * Gives names to the colours shared by models and interface, so that a change here reaches
 * whatever uses the name. They are compile-time constants, and inline lets many files include them
 * without duplicate definitions. Lighter, darker or see-through variants are derived at the point
 * of use with Shaded and WithAlpha.
 */
#pragma once

#include "engine/math/color.h"

namespace content::palette {

using engine::Color;

inline constexpr Color kGrass = Color::Hex(0x86c24a);
inline constexpr Color kGrassDark = Color::Hex(0x74b341);
inline constexpr Color kDirt = Color::Hex(0xdcb679);
inline constexpr Color kSoil = Color::Hex(0x8a5a38);
inline constexpr Color kWood = Color::Hex(0xb9793f);
// Marks cut ends against kWoodDark, as on Stump and FallenLog, so keep the two well apart in
// brightness.
inline constexpr Color kWoodLight = Color::Hex(0xe0aa66);
inline constexpr Color kWoodDark = Color::Hex(0x7a4a2b);
inline constexpr Color kLeaf = Color::Hex(0x68bb48);
inline constexpr Color kLeafDark = Color::Hex(0x3f9b4b);
inline constexpr Color kRed = Color::Hex(0xd1493f);
inline constexpr Color kCream = Color::Hex(0xfff1d6);
inline constexpr Color kSlate = Color::Hex(0x4f5d75);
inline constexpr Color kSteel = Color::Hex(0x9fb0c0);
inline constexpr Color kTeal = Color::Hex(0x2fa7a0);
inline constexpr Color kGold = Color::Hex(0xffc933);
inline constexpr Color kDenim = Color::Hex(0x3b74c9);
inline constexpr Color kEmber = Color::Hex(0xff7a2f);
// Serves as the outline of labels and glyphs and as the dark rim of bars and badges, so lightening
// it weakens the contrast of text.
inline constexpr Color kInk = Color::Hex(0x2b2738);
inline constexpr Color kEnemySkin = Color::Hex(0xa9c9b2);
inline constexpr Color kEnemyCloth = Color::Hex(0x7b4fa3);

inline constexpr Color kSkin = Color::Hex(0xf5bf94);
inline constexpr Color kStone = Color::Hex(0x9a9fb0);
inline constexpr Color kIce = Color::Hex(0x8fe3ff);
inline constexpr Color kPink = Color::Hex(0xf06bb8);
inline constexpr Color kLamplight = Color::Hex(0xffe9a0);
inline constexpr Color kWater = Color::Hex(0x52b9e0);
inline constexpr Color kHay = Color::Hex(0xf0cf62);

// The canyon in autumn.
inline constexpr Color kSand = Color::Hex(0xe2b06a);
inline constexpr Color kRust = Color::Hex(0xc4633c);
inline constexpr Color kAmber = Color::Hex(0xeb9a2e);
inline constexpr Color kCrimson = Color::Hex(0xcf4b32);
// Cactus and PricklyPear use it directly instead of taking a colour, so it is the one place to
// recolour them.
inline constexpr Color kCactus = Color::Hex(0x4f9e62);
inline constexpr Color kOlive = Color::Hex(0x7f9138);

// The mine.
inline constexpr Color kRock = Color::Hex(0x575070);
inline constexpr Color kCrystal = Color::Hex(0xb583ff);
inline constexpr Color kGlowworm = Color::Hex(0x8cf5a8);

}  // namespace content::palette
