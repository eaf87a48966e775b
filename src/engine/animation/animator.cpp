/*
 * Chooses a clip for each layer of a repertoire from parameters and triggers, advances it and
 * poses the limbs. The setters just store what they are given; the next Advance lets Choose work
 * out what the layers want, Play switches and moves them, and the rig is posed if something
 * changed or is still fading. The rule pointers in the layers point into repertoire_, which must
 * therefore outlive them. A layer's position is counted in passes, where 1 is the end of the clip.
 */
#include "engine/animation/animator.h"

#include "engine/animation/rig.h"

namespace engine {
namespace {

constexpr float kFastestPace = 100;

}  // namespace

// A missing repertoire is replaced first, because layers_ takes its size from it; this needs
// repertoire_ to be declared before layers_.
Animator::Animator(SharedRepertoire repertoire)
    : repertoire_(repertoire ? std::move(repertoire) : Repertoire()), layers_(repertoire_->Layers().size()) {}

float Animator::ValueOr(std::string_view name, float fallback) const {
  for (const auto& [known, value] : parameters_) {
    if (known == name) return value;
  }
  return fallback;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (!std::isfinite(value)) return;
  for (auto& [known, old] : parameters_) {
    if (known != name) continue;
    undecided_ |= std::exchange(old, value) != value;
    return;
  }
  parameters_.emplace_back(name, value);
  undecided_ = true;
}

void Animator::SetTrigger(std::string_view name) {
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    const Repertoire::Rules& rules = repertoire_->Layers()[i];
    const auto rule = std::ranges::find(rules, name, &Repertoire::Rule::trigger);
    // Rules without a trigger hold an empty name, which an empty argument would match.
    if (!name.empty() && rule != rules.end() && rule->clip) layers_[i].triggered = &*rule;
  }
}

void Animator::WhenEnabled() {
  Animated::WhenEnabled();
  // A trigger set while switched off survives the reset and plays on the next Advance.
  for (LayerState& layer : layers_) layer = {.triggered = layer.triggered};
  undecided_ = true;
  running_ = false;
}

void Animator::Choose() {
  const auto holds = [this](const Repertoire::Rule& rule) {
    return rule.trigger.empty() && std::ranges::all_of(rule.conditions, [this](const Repertoire::Condition& condition) {
             return GetInt(condition.parameter) == condition.value;
           });
  };
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    const Repertoire::Rules& rules = repertoire_->Layers()[i];
    const auto rule = std::ranges::find_if(rules, holds);
    LayerState& layer = layers_[i];
    // The first rule that holds decides, even without a clip: the layer then wants nothing, and
    // later rules are not tried.
    layer.wanted = rule != rules.end() && rule->clip ? &*rule : nullptr;
    if (layer.rule) layer.pace = ValueOr(layer.rule->playback.speed, 1);
  }
}

void Animator::Switch(LayerState& layer, const Repertoire::Rule* rule) {
  // Either rule may be null, but not both; Play calls this with a trigger's rule or with one that
  // differs from the current.
  const float fade = (rule ? rule : layer.rule)->playback.fade;
  if (running_) {
    if (layer.rule) Limbs().Fade(*layer.rule->clip, fade);
    if (rule) Limbs().Fade(*rule->clip, fade);
  }
  layer.rule = rule;
  layer.passes = 0;
  layer.fresh = false;
  layer.pace = rule ? ValueOr(rule->playback.speed, 1) : 1;
}

/// Returns whether the layer's pose has changed.
bool Animator::Play(LayerState& layer, float seconds) {
  const auto binding = [&] { return layer.rule && (layer.rule->playback.whole || !layer.rule->trigger.empty()); };
  // A trigger cuts in at once. A wanted rule waits while a whole or triggered clip is in mid-pass.
  const bool switching = layer.triggered || (layer.wanted != layer.rule && (layer.fresh || !binding()));
  if (switching) Switch(layer, layer.triggered ? std::exchange(layer.triggered, nullptr) : layer.wanted);
  if (!layer.rule) return switching;

  const Clip& clip = *layer.rule->clip;
  const float from = layer.passes;
  float to = from + seconds * std::clamp(layer.pace * speed, 0.0F, kFastestPace) / clip.Seconds();
  // A clip that is to give way stops at 1, where the switch can happen, instead of wrapping. A
  // step from 0.9 to 1.15 leaves a wanted loop at 0.15 but such a clip at 1.
  const bool last_pass = !clip.Loops() || layer.wanted != layer.rule;
  if (last_pass) to = std::min(to, 1.0F);
  // A clip that stands still keeps its mark, so one that has ended at 1 can still give way later.
  if (to != from) layer.fresh = to >= 1;
  layer.passes = last_pass ? to : to - std::floor(to);
  RaiseEvents(clip, from, to);
  return switching || to != from;
}

void Animator::Advance(float seconds) {
  if (std::exchange(undecided_, false)) Choose();
  bool changed = false;
  for (LayerState& layer : layers_) changed |= Play(layer, seconds);
  running_ = true;
  // An event raised in Play may have switched the animator off, and then the limbs must stay as
  // they are.
  if (!IsLive() || !(changed || fading_)) return;

  Rig& rig = Limbs();
  for (const LayerState& layer : layers_) {
    if (layer.rule) rig.Lay(*layer.rule->clip, layer.passes);
  }
  fading_ = rig.Pose(seconds);
}

}  // namespace engine
