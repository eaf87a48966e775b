/*
 * Synthesizes the sound effects from tones and bursts of noise. Small builders describe single
 * tones, recipes lay these on a Track at chosen times, and Effect turns a recipe into a clip of
 * fixed length and loudness. EffectClip and NoiseClip look clips up in maps made on first use. A
 * Track carries what passes its end round to its start, so a recipe's last tone has to finish
 * within the seconds given to Effect, or its tail would be heard at the beginning.
 */
#include <map>

#include "content/sounds/sounds.h"
#include "content/sounds/synth.h"

namespace content {
namespace {

using engine::SoundClip;
using synth::Tone;
using synth::Track;
using enum synth::Wave;

// Gains within a recipe only balance its parts, because Normalize, which has to follow the last
// tone, scales the sum to `peak`. The peak sets how loud one effect is beside another: 0.16 for a
// footstep, 0.65 for an explosion. The lambda owns the recipe, so it can run after Effect has
// returned.
SoundClip Effect(float seconds, float peak, std::function<void(Track&)> compose) {
  return {seconds, [peak, compose = std::move(compose)](std::span<float> samples) {
            Track track(samples);
            compose(track);
            track.Normalize(peak);
          }};
}

// Ingredients.

Tone Thump(float pitch, float length, float gain = 1) {
  // The pitch drops to a third like a drum's. A decay of a third of the length leaves e^-3, about
  // 5% of the level, at the end.
  return {.pitch = {pitch, pitch / 3}, .length = length, .gain = gain, .attack = 0.001F, .decay = length / 3};
}

// Noise has no pitch, so the moving low-pass gives it its character. About 2% of the level is left
// at the end.
Tone Rush(synth::Sweep lowpass, float length, float gain = 1, float highpass = 60) {
  return {.wave = kNoise,
          .length = length,
          .gain = gain,
          .attack = 0.001F,
          .decay = length / 4,
          .lowpass = lowpass,
          .highpass = highpass};
}

/// A struck body: its overtones, as multiples of the pitch, die the sooner the higher they are.
void Strike(Track& track, float at, float pitch, float length, std::initializer_list<float> overtones, float gain = 1) {
  // With a pitch of 520, the overtone 2.7 becomes 1404 hertz at 37% of the gain, and its decay is
  // length / 5.7 where the fundamental has length / 4.
  for (const float overtone : overtones) {
    track.Play(at, {.pitch = {pitch * overtone},
                    .length = length,
                    .gain = gain / overtone,
                    .attack = 0.001F,
                    .decay = length / (3 + overtone)});
  }
}

void Knock(Track& track, float at, float pitch, float gain = 1) {
  Strike(track, at, pitch, 0.13F, {1, 1.6F, 2.7F}, gain);
  track.Play(at, Rush({5000, 900}, 0.06F, gain * 0.9F, 400));
}

// Kinds of effect.

SoundClip Footstep(float pitch) {
  // The noise is tied to the pitch, so the two feet differ in both layers: its low-pass falls from
  // 1680 to 600 hertz for 120, and from 1988 to 710 for 142.
  return Effect(0.12F, 0.16F, [pitch](Track& track) {
    track.Play(0, Thump(pitch, 0.08F, 0.6F));
    track.Play(0.005F, Rush({pitch * 14, pitch * 5}, 0.11F, 1, 200));
  });
}

// A slide up an octave runs into a ring an octave higher: 784 gives 392 to 784 hertz, then 1568
// from 0.03 seconds on.
SoundClip Payment(float pitch) {
  return Effect(0.17F, 0.16F, [pitch](Track& track) {
    track.Play(0, {.pitch = {pitch / 2, pitch}, .length = 0.05F, .decay = 0.04F});
    Strike(track, 0.03F, pitch * 2, 0.13F, {1, 2.4F}, 0.6F);
  });
}

// The second note lies five semitones above the first, as 88 above 83, and enters while the first
// still rings.
SoundClip PickUp(int note) {
  return Effect(0.3F, 0.18F, [note](Track& track) {
    Strike(track, 0, synth::PitchOf(note), 0.1F, {1, 2, 3});
    Strike(track, 0.06F, synth::PitchOf(note + 5), 0.23F, {1, 2, 3});
  });
}

// A click, a body and a tail. The body is capped at 0.16 seconds, so that a long shot gets a
// longer tail but no drone. The tail's low-pass falls to a ninth, from 4200 to about 467 hertz for
// Sniper_Shot, and the extra 0.01 seconds keep its end inside the clip.
SoundClip Shot(float length, float peak, float body, float brightness) {
  return Effect(length + 0.01F, peak, [=](Track& track) {
    track.Play(0, Rush({12000}, 0.035F, 0.8F, 2000));
    track.Play(0, Thump(body, std::min(length, 0.16F)));
    track.Play(0, Rush({brightness, brightness / 9}, length, 1.6F));
  });
}

void Chop(Track& track) {
  track.Play(0, Thump(190, 0.1F));
  Knock(track, 0, 520);
  track.Play(0.02F, Rush({7000, 2500}, 0.17F, 0.5F, 1800));
}

void Bash(Track& track) {
  track.Play(0, Thump(130, 0.16F));
  Knock(track, 0, 235);
}

void Splinter(Track& track) {
  track.Play(0, Thump(150, 0.25F));
  track.Play(0, Rush({6000, 700}, 0.45F, 1.2F, 300));
  // The fixed seed gives the same splinters whenever the clip is rendered.
  engine::Random random(4);
  for (int i = 0; i < 9; ++i) {
    // Squares spread the knocks out, with gaps growing from 0.007 to 0.105 seconds. The last
    // starts at 0.448 with a gain of about 0.22 and ends at 0.578, inside the clip's 0.6.
    const float at = static_cast<float>(i * i) * 0.007F;
    Knock(track, at, random.Range(260.0F, 800.0F), 0.8F - at * 1.3F);
  }
}

void StartEngine(Track& track) {
  float gap = 0.16F;
  for (float at = 0; at < 1.25F; at += gap) {
    // Full until 0.9 seconds, then fading towards 0.3 at 1.25, where the rising saw below takes
    // over.
    const float gain = std::min(1.0F, (1.4F - at) * 2);
    track.Play(at, Thump(120, 0.09F, gain));
    track.Play(at, Rush({1100, 300}, 0.08F, gain * 1.5F));
    // Shrinks before the loop adds it, so the second beat comes after 0.134 seconds. The floor is
    // needed for the loop to end: unbounded, the gaps would add up to only 0.84 seconds and never
    // reach 1.25.
    gap = std::max(0.045F, gap * 0.84F);
  }
  track.Play(0.3F, {.wave = kSaw,
                    .pitch = {60, 220},
                    .length = 1.2F,
                    .gain = 0.8F,
                    .attack = 0.7F,
                    .decay = 0.6F,
                    .lowpass = {300, 1400}});
  Strike(track, 0.95F, synth::PitchOf(79), 0.4F, {1, 2}, 0.35F);
  Strike(track, 1.07F, synth::PitchOf(84), 0.5F, {1, 2}, 0.35F);
}

void Explode(Track& track) {
  track.Play(0, Rush({9000, 1500}, 0.14F));
  track.Play(0, Thump(110, 0.7F, 1.1F));
  track.Play(0.01F, Rush({2200, 110}, 1.35F, 3.5F, 30));
  // Faint debris after the blast: five knocks from 0.33 to 0.85 seconds, falling from 630 to 350
  // hertz.
  for (int i = 1; i <= 5; ++i)
    Knock(track, 0.2F + 0.13F * static_cast<float>(i), 700 - 70 * static_cast<float>(i), 0.05F);
}

void Clank(Track& track) {
  track.Play(0, Rush({9000}, 0.04F, 1, 1500));
  Strike(track, 0, 610, 0.36F, {1, 1.52F, 2.76F, 4.1F, 5.4F});
  Strike(track, 0.09F, 830, 0.25F, {1, 2.76F, 4.1F}, 0.4F);
}

void Squeak(Track& track) {
  // The start time bends each squeak: the first rises from 2100 to 3200 hertz, the second from
  // 2360 to 2745, and the last sinks from 2540 to 2430.
  for (const float at : {0.0F, 0.13F, 0.22F}) {
    track.Play(at, {.wave = kTriangle,
                    .pitch = {2100 + at * 2000, 3200 - at * 3500},
                    .length = 0.1F,
                    .attack = 0.015F,
                    .vibrato = 0.07F,
                    .vibrato_rate = 55});
  }
}

void Groan(Track& track) {
  // The columns are time, pitch, two formants, voice and breath. The pitch sinks from 150 to 50
  // hertz while the formants close.
  track.Say({{0, 130, 500, 1000, 0, 0},
             {0.04F, 150, 650, 1100, 1, 0.5F},
             {0.2F, 105, 560, 920, 0.9F, 0.6F},
             {0.42F, 62, 360, 700, 0.6F, 0.4F},
             {0.55F, 50, 300, 620, 0, 0}});
  track.Play(0.3F, Thump(100, 0.18F, 0.3F));
}

void CryForHelp(Track& track) {
  // Breath comes before the voice, and a stop before the last puff. The two silent entries at 0.5
  // and 0.57 hold that stop; without the second, the blend towards 0.58 would already have half of
  // the puff's breath at 0.54.
  track.Say({{0, 330, 650, 1900, 0, 0},
             {0.04F, 330, 650, 1900, 0, 0.7F},
             {0.1F, 340, 680, 1950, 0.1F, 0.6F},
             {0.14F, 400, 720, 1950, 1, 0.05F},
             {0.32F, 440, 740, 1750, 1, 0.05F},
             {0.44F, 350, 500, 980, 0.7F, 0},
             {0.5F, 300, 380, 850, 0, 0},
             {0.57F, 300, 380, 850, 0, 0},
             {0.58F, 300, 450, 1000, 0, 0.9F},
             {0.64F, 300, 450, 1100, 0, 0}});
}

void Thank(Track& track) {
  // Here too a repeated silence, from 0.32 to 0.36, parts the two syllables, and a burst of breath
  // at 0.37 opens the second.
  track.Say({{0, 300, 1500, 4200, 0, 0},
             {0.03F, 300, 1500, 4200, 0, 0.3F},
             {0.08F, 320, 600, 2000, 0.1F, 0.2F},
             {0.11F, 370, 820, 1950, 1, 0},
             {0.22F, 400, 700, 2200, 1, 0},
             {0.28F, 380, 300, 2400, 0.35F, 0},
             {0.32F, 360, 300, 2400, 0, 0},
             {0.36F, 330, 300, 2500, 0, 0},
             {0.37F, 330, 1800, 2600, 0, 0.6F},
             {0.42F, 320, 320, 2500, 0.7F, 0.05F},
             {0.52F, 290, 350, 1500, 0.8F, 0},
             {0.66F, 250, 340, 900, 0.6F, 0},
             {0.74F, 240, 330, 850, 0, 0}});
}

/// Swells and dies away, so that one after another they run together.
Tone Gust(synth::Sweep lowpass, float highpass, float length) {
  return {.wave = kNoise,
          .length = length,
          .attack = length / 5,
          .decay = length / 2,
          .lowpass = lowpass,
          .highpass = highpass};
}

void Roar(Track& track) {
  track.Play(0, Gust({1300, 420}, 50, 0.55F));
  for (const float at : {0.07F, 0.16F, 0.21F, 0.34F}) track.Play(at, Rush({6000}, 0.02F, 0.18F, 1500));
}

void Hiss(Track& track) {
  track.Play(0, Gust({11000, 6000}, 3200, 0.55F));
  float at = 0.03F;
  // The strikes start 0.08 seconds apart but last 0.2, so they overlap into a shimmer.
  for (const int note : {103, 98, 107, 100}) {
    Strike(track, at, synth::PitchOf(note), 0.2F, {1, 2.4F}, 0.22F);
    at += 0.08F;
  }
}

void Bark(Track& track) {
  track.Say({{0, 260, 400, 900, 0, 0},
             {0.025F, 430, 800, 1400, 1, 0.5F},
             {0.09F, 360, 700, 1150, 0.9F, 0.5F},
             {0.17F, 210, 380, 800, 0, 0}});
}

void Swipe(Track& track) {
  track.Play(0, Rush({3000, 500}, 0.22F, 1.4F));
  track.Play(0, Thump(170, 0.25F));
}

void Quake(Track& track) {
  track.Play(0, Thump(95, 0.6F));
  track.Play(0, Rush({900, 90}, 0.85F, 3, 30));
  // Later knocks are higher and weaker: 210, 261 and 297 hertz at gains of 0.35, 0.18 and 0.06.
  for (const float at : {0.0F, 0.17F, 0.29F}) Knock(track, at, 210 + 300 * at, 0.35F - at);
}

}  // namespace

SoundClip NoiseClip(Noise noise) {
  using enum Noise;
  // The lengths given to Effect here are 0.01 seconds more than their recipes last; lengthening a
  // recipe means raising its number too.
  static const std::map<Noise, SoundClip> clips{
      {kFlame, Effect(0.56F, 0.24F, Roar)},  {kFrost, Effect(0.56F, 0.22F, Hiss)},
      {kBark, Effect(0.18F, 0.24F, Bark)},   {kSwipe, Effect(0.26F, 0.42F, Swipe)},
      {kQuake, Effect(0.86F, 0.58F, Quake)}, {kCannon, Shot(0.4F, 0.42F, 120, 1500)},
  };
  return clips.at(noise);
}

SoundClip EffectClip(game::SoundCollection sound) {
  using enum game::SoundCollection;
  static const std::map<game::SoundCollection, SoundClip> clips{
      {Axe_Cuts_Wood, Effect(0.2F, 0.42F, Chop)},
      {Sniper_Shot, Shot(0.85F, 0.55F, 150, 4200)},
      {WoodHit, Effect(0.18F, 0.36F, Bash)},
      {wood_broken, Effect(0.6F, 0.5F, Splinter)},
      {StepLeft, Footstep(120)},
      {StepRight, Footstep(142)},
      {Money_Buy, Payment(784)},
      {Money_BuyVariant, Payment(880)},
      {Money_BuyVariantTwo, Payment(1047)},
      {Money_PickUp, PickUp(83)},
      {Money_PickUpVariant, PickUp(86)},
      {Money_PickUpVariantTwo, PickUp(88)},
      {GeneratorOn, Effect(1.6F, 0.5F, StartEngine)},
      {Zombie_Death, Effect(0.56F, 0.3F, Groan)},
      {Explosion, Effect(1.4F, 0.65F, Explode)},
      {Help, Effect(0.66F, 0.42F, CryForHelp)},
      {Thank_You, Effect(0.76F, 0.42F, Thank)},
      {Pistol, Shot(0.2F, 0.36F, 330, 3600)},
      {machine, Shot(0.11F, 0.28F, 170, 2200)},
      {m16, Shot(0.16F, 0.32F, 240, 7500)},
      {gear, Effect(0.38F, 0.32F, Clank)},
      {rat, Effect(0.34F, 0.16F, Squeak)},
  };
  // A sound without an entry makes at() throw, so a new one needs a line above before it is asked
  // for.
  return clips.at(sound);
}

}  // namespace content
