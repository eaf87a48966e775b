/*
 * Drives limbs from clips in two steps: clips are laid one after another, a later one replacing
 * the channels it shares, and then one pose writes the outcome to the objects and clears what was
 * laid. A fade has to begin before that pose, as it starts from where the limbs stand.
 */
#include "engine/animation/rig.h"

namespace engine {

int Rig::LimbNamed(const std::string& name) {
  Object* object = name.empty() ? &root_ : root_.Find(name);
  if (!object) return -1;
  const auto known = std::ranges::find_if(limbs_, [&](const Limb& limb) { return limb.object == object; });
  if (known != limbs_.end()) return static_cast<int>(known - limbs_.begin());
  // The pose at first sight becomes the rest pose. Limbs are only ever appended, so the indices
  // held by the bindings stay good.
  limbs_.push_back({object, object->Local()});
  return static_cast<int>(limbs_.size()) - 1;
}

const std::vector<int>& Rig::LimbsOf(const Clip& clip) {
  // Clips are told apart by address, so one must stay alive and unchanged while the rig may meet
  // it. Names not found are remembered as well, and not looked up again.
  const auto known = std::ranges::find(bindings_, &clip, &Binding::clip);
  if (known != bindings_.end()) return known->limbs;
  std::vector<int> limbs;
  for (const Clip::Track& track : clip.Tracks()) limbs.push_back(LimbNamed(track.limb));
  return bindings_.emplace_back(&clip, std::move(limbs)).limbs;
}

void Rig::Fade(const Clip& clip, float seconds) {
  for (const int index : LimbsOf(clip)) {
    if (index < 0 || !limbs_[index].object) continue;
    Limb& limb = limbs_[index];
    limb.faded_from = limb.object->Local();
    limb.fade_left = limb.fade_seconds = seconds;
  }
}

void Rig::Lay(const Clip& clip, float at) {
  const std::vector<int>& limbs = LimbsOf(clip);
  for (std::size_t i = 0; i < limbs.size(); ++i) {
    if (limbs[i] < 0) continue;
    const Clip::Track& track = clip.Tracks()[i];
    const auto channel = static_cast<int>(track.channel);
    Limb& limb = limbs_[limbs[i]];
    limb.values[channel] = clip.Sample(track, at);
    limb.laid[channel] = limb.displaced[channel] = true;
  }
}

bool Rig::Pose(float seconds) {
  bool fading = false;
  for (Limb& limb : limbs_) {
    limb.fade_left = std::max(limb.fade_left - seconds, 0.0F);
    if (limb.object && limb.displaced != decltype(limb.displaced){}) Pose(limb, *limb.object);
    if (limb.fade_left > 0) {
      fading = true;
    } else {
      // A channel just let go was still displaced in the pose above, which returned it to rest.
      // Dropping it now leaves it to game code from the next frame. During a fade it is kept, so
      // that it can travel back gradually.
      limb.displaced = limb.laid;
    }
    limb.laid = {};
  }
  return fading;
}

void Rig::Pose(Limb& limb, Object& object) {
  const auto [offset, angles, factors] = limb.values;
  const auto [moved, turned, scaled] = limb.laid;
  Transform aim = limb.rest;
  if (moved) aim.position += offset;
  if (turned) aim.rotation *= Euler(angles);
  if (scaled) aim.scale *= factors;
  if (limb.fade_left > 0) {
    const Transform& from = limb.faded_from;
    // With 0.03 of 0.12 seconds left, t is 0.75. The target may move meanwhile, as only the
    // starting pose is fixed.
    const float t = 1 - limb.fade_left / limb.fade_seconds;
    aim = {Lerp(from.position, aim.position, t), Slerp(from.rotation, aim.rotation, t), Lerp(from.scale, aim.scale, t)};
  }

  const auto [position, rotation, scale] = limb.displaced;
  const Transform& now = object.Local();
  object.SetLocal(
      {position ? aim.position : now.position, rotation ? aim.rotation : now.rotation, scale ? aim.scale : now.scale});
}

}  // namespace engine
