#include "engine/navigation/jostle.h"

#include <tuple>

namespace engine {
namespace {

constexpr float kStiffness = 24;     // The share of an overlap that is undone in a second.
constexpr float kSidestep = 0.6F;    // Sideways for each unit backward.
constexpr float kFastestShove = 12;  // Beyond a walker's own speed.
constexpr float kGive = 0.02F;       // An overlap that is let be, so that a crowd comes to rest.
constexpr float kGoldenAngle = 2.4F;

/// A jostler in a strip of ground that is as wide as the largest can reach.
struct Place {
  float strip;
  float along;
  std::size_t index;

  bool operator<(const Place& other) const {
    return std::tie(strip, along, index) < std::tie(other.strip, other.along, other.index);
  }
};

/// How `self` gives way to a neighbour, for each unit of their overlap. `away` is of unit length.
Vec3 Yield(const Jostler& self, const Jostler& neighbour, Vec3 away) {
  const bool other_walks = neighbour.velocity != kZero;
  if (self.velocity == kZero) return other_walks ? kZero : away * 0.5F;

  Vec3 yield = away;
  if (glm::dot(self.velocity - neighbour.velocity, away) < 0 && glm::dot(self.velocity, away) < 0) {
    const Vec3 side(away.z, 0, -away.x);
    const Vec3 sidestep = side * std::copysign(1.0F, glm::dot(side, self.velocity));
    // Two who meet head on never push each other back, so they squeeze past where there is no room.
    if (glm::dot(self.velocity, neighbour.velocity) < 0 && glm::dot(neighbour.velocity, away) > 0) return sidestep;
    yield += sidestep * kSidestep;
  }
  return other_walks ? yield * 0.5F : yield;
}

}  // namespace

void Jostle(std::vector<Jostler>& crowd, float seconds) {
  float reach = 0;
  for (const Jostler& jostler : crowd) reach = std::max(reach, 2 * jostler.radius);
  if (reach <= 0) return;

  std::vector<Place> places;
  for (std::size_t i = 0; i < crowd.size(); ++i) {
    places.push_back({std::floor(crowd[i].position.x / reach), crowd[i].position.z, i});
  }
  std::sort(places.begin(), places.end());

  std::vector<Vec3> shoves(crowd.size(), kZero);
  const auto part = [&](std::size_t i, std::size_t j) {
    const Vec3 between = Flat(crowd[i].position - crowd[j].position);
    const float touch = crowd[i].radius + crowd[j].radius - kGive;
    if (!(glm::dot(between, between) < touch * touch)) return;
    const float distance = Length(between);
    const float angle = kGoldenAngle * static_cast<float>(i + j);
    const Vec3 away = distance > kGive ? between / distance : Vec3(std::cos(angle), 0, std::sin(angle));
    shoves[i] += Yield(crowd[i], crowd[j], away) * (touch + kGive - distance);
    shoves[j] += Yield(crowd[j], crowd[i], -away) * (touch + kGive - distance);
  };

  auto beside = places.begin();
  for (auto place = places.begin(); place != places.end(); ++place) {
    const auto meet = [&](auto other, float strip) {
      for (; other != places.end() && other->strip == strip && other->along < place->along + reach; ++other) {
        part(place->index, other->index);
      }
    };
    while (beside != places.end() && *beside < Place{place->strip + 1, place->along - reach, 0}) ++beside;
    meet(place + 1, place->strip);
    meet(beside, place->strip + 1);
  }

  const float share = std::min(kStiffness * seconds, 1.0F);
  for (std::size_t i = 0; i < crowd.size(); ++i) {
    const float limit = (kFastestShove + Length(crowd[i].velocity)) * seconds;
    crowd[i].position += MoveTowards(kZero, shoves[i] * share, limit);
  }
}

}  // namespace engine
