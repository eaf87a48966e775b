#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class JsonFields;
}  // namespace engine

namespace game {

enum class World { First, Second };

constexpr std::string_view NameOf(World world) { return world == World::First ? "First" : "Second"; }

/// What is kept of one building. Each kind uses the members that suit it.
struct BuildigInform {
  int HasMoney = 0;
  int HasBoard = 0;
  int HasLog = 0;
  bool IsBuild = false;
  bool IsDestroy = false;
  int Health = 0;
  int Workers = 0;
  int HasLighter = 0;
  int HasGear = 0;

  void Describe(engine::JsonFields& field);
};

/// The upgrades of the hero, the recruits or the dog. The floats are percents.
struct PlayerBonus {
  float HpPercent = 0;
  float DamagPercent = 0;
  float ShootSpeed = 0;
  float MoveSpeed = 0;
  int DamageLevel = 0;
  int HpLevel = 0;

  void Describe(engine::JsonFields& field);
};

/// A cooldown measured on the network clock.
struct GameEventData {
  bool Started = false;
  bool Finished = false;
  int StartedTime = 0;  // The low 32 bits of the seconds since the start of year 1.

  std::string ToString() const;
  void Describe(engine::JsonFields& field);
  bool operator==(const GameEventData&) const = default;
};

/// The weapons asset gives the names, base values and card costs; the save gives `Grade`, `CardHave` and `FirstSet`.
struct WeaponCharacteristic {
  static constexpr int kMaxGrade = 50;

  std::string Name;
  std::string SpecialName;
  int Special = 0;
  int BaseDamag = 0;
  float BaseShootSpeed = 0;
  float BaseShootRange = 0;
  int Grade = 0;              // 0 while the weapon is not owned.
  std::vector<int> CardCost;  // Entry g raises grade g to g + 1.
  int CardHave = 0;
  bool FirstSet = false;

  /// What the base values come to at a grade.
  int DamagAt(int grade) const { return BaseDamag + BaseDamag / 10 * (grade - 1); }
  float ShootSpeedAt(int grade) const { return BaseShootSpeed + BaseShootSpeed / 10 * static_cast<float>(grade - 1); }
  float ShootRangeAt(int grade) const { return BaseShootRange + BaseShootRange / 100 * static_cast<float>(grade - 1); }

  void Describe(engine::JsonFields& field);
};

}  // namespace game
