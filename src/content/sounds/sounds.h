#pragma once

#include <vector>

#include "core/audio/sound_collection.h"
#include "engine/audio/sound_clip.h"

/// The clips are mixed against each other already: play them all at full volume.
namespace content {

engine::SoundClip EffectClip(game::SoundCollection sound);

/// Sounds that no rule asks for. A `Voice` plays them.
enum class Noise { kFlame, kFrost, kBark, kSwipe, kQuake, kCannon };
inline constexpr int kNoiseCount = static_cast<int>(Noise::kCannon) + 1;

engine::SoundClip NoiseClip(Noise noise);

/// Each loops without a seam.
std::vector<engine::SoundClip> Tunes(game::MusicMode mode);

}  // namespace content
