/*
 * Builds the boxes that the hero opens: reward boxes, groups of diamond boxes and the boss's box.
 * FitOut does the common part, giving a box its trigger, solid, chest with hinged lid, animator
 * and a sign with an empty bar. Each builder then hangs its own contents on the returned sign and
 * fills the fields of its box. Meshes and moods are function statics, shared between boxes of one
 * kind.
 */
#include "content/templates/base/boxes.h"

#include <string>
#include <utility>

#include "base/boxes/boss_box.h"
#include "base/boxes/reward_box.h"
#include "base/boxes/reward_box_weapon_purchase.h"
#include "base/boxes/world_box.h"
#include "content/art/architecture.h"
#include "content/art/effects.h"
#include "content/art/icons.h"
#include "content/art/model.h"
#include "content/art/palette.h"
#include "content/art/theme.h"
#include "content/templates/actors/tokens.h"
#include "content/templates/base/fittings.h"
#include "core/level/layers.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/animation/repertoire.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/rewards/reward_chest.h"

namespace content {
namespace {

using namespace palette;
using namespace architecture;
using engine::Clip;

constexpr float kReach = 2.1F;

// The lid is a mesh of its own because it swings on a hinge while the body stays put.
struct BoxLook {
  BoxLook(Color color, Color bands) : body(ChestBody(color, bands).Build()), lid(ChestLid(color, bands).Build()) {}

  Mesh body;
  Mesh lid;
};

/// Returns the sign above the box, which holds its bar.
Object& FitOut(game::WorldBox& box, const BoxLook& look, float scale = 1) {
  // The clips find their parts by the names "lid" and "chest", which must stay the names given to
  // Show below. Closed, the lid rests for 0.7 of the 1.8 s loop, that is 1.26 s, pops to -16
  // degrees by 1.44 s and is shut again by 1.62 s. Opening takes 0.5 s and overshoots to -125
  // before settling at -105.
  static const engine::SharedRepertoire moods =
      engine::Repertoire()
          .When("state", game::WorldBox::kOpen,
                Clip::Once(0.5F)
                    .Turn("lid", {{0, engine::kZero}, {0.7F, {-125, 0, 0}}, {1, {-105, 0, 0}}})
                    .Scale("chest", {{0, {1.15F, 0.75F, 1.15F}}, {0.6F, {0.92F, 1.2F, 0.92F}}, {1, engine::kOne}}))
          .Otherwise(
              Clip::Loop(1.8F)
                  .Turn("lid", {{0, engine::kZero}, {0.7F, engine::kZero}, {0.8F, {-16, 0, 0}}, {0.9F, engine::kZero}})
                  .Scale("chest", {{0, engine::kOne}, {0.7F, {1.04F, 0.94F, 1.04F}}, {0.8F, {0.98F, 1.06F, 0.98F}}}));

  Object& thing = box.Owner();
  thing.SetLayer(game::layers::kZone);
  engine::AddTrigger<engine::SphereCollider>(thing, kReach * scale, engine::kUp);
  Object& chest = Show(thing, "chest", look.body);
  chest.SetLocalScale(scale);
  // The solid hangs from the thing, not from the scaled chest, so its size has to be multiplied
  // here. The lid is a child of the chest and takes the scale from it.
  AddSolid(thing, kChestSize * scale);
  Show(chest, "lid", look.lid, kChestHinge);
  effects::Add(thing, effects::Glitter(kLamplight, 1.5F), engine::kUp);
  box.animator = thing.Add<engine::Animator>(moods);

  Object& sign = ui::WorldSign(thing, "sign", {0, 4.2F * scale, 0});
  box.fill = ui::AddBar(sign, ui::At(0, 0, 170, 32), ui::kYellow).fill;
  box.fill->fill = 0;
  return sign;
}

/// An icon with its amount, which shows and hides along with it.
std::pair<engine::Image&, engine::Text&> AddContents(Object& sign, float x, const engine::Sprite& icon, int amount) {
  // The label is a child of the picture, so its offset counts from there: 86 - 42 puts it at 44 on
  // the sign.
  engine::Image& picture = ui::Picture(sign, icon, ui::At(x, 86, 84, 84));
  return {picture, ui::Label(picture.Owner(), std::to_string(amount), ui::At(0, -42, 100, 50), 46)};
}

void AddAdvertMark(Object& sign) { ui::Picture(sign, icons::Advert(), ui::At(-108, 0, 64, 64)); }

game::RewardBox& AddResourceBox(Object& parent, Vec3 position, bool free) {
  static const BoxLook look(kWood, kSteel);
  auto& box = AddThing(parent, "reward box", position).Add<game::RewardBox>();
  Object& sign = FitOut(box, look);
  // Both pairs start with a blank icon and a 0. The box keeps references to them, so it can fill
  // them in once its contents are known.
  const auto [first_icon, first_amount] = AddContents(sign, -52, {}, 0);
  const auto [second_icon, second_amount] = AddContents(sign, 52, {}, 0);
  second_icon.SetActive(false);
  if (!free) AddAdvertMark(sign);

  box.firstIcon = first_icon;
  box.firstRes = first_amount;
  box.secondIcon = second_icon;
  box.secondRes = second_amount;
  box.sprites = {icons::Coin(), icons::Board(), icons::Dynamite(), icons::Gear()};
  // One amount per sprite, each starting at 0. The amounts are indexed by constants such as kCoins
  // and kGears, so the order of the sprites has to agree with those.
  box.rewards.resize(box.sprites.size());
  box.money = tokens::Money();
  box.board = tokens::PickUpBoard();
  box.gear = tokens::Gear();
  box.lighter = tokens::Lighter();
  return box;
}

}  // namespace

// The amounts are fixed here and the other kinds stay at 0. It gets no BoxSpawner, unlike the
// boxes of AddRewardBox.
game::RewardBox& AddFirstBox(Object& parent, Vec3 position, int gears, int coins) {
  game::RewardBox& box = AddResourceBox(parent, position, true);
  box.first = true;
  box.rewards[game::RewardBox::kGears] = gears;
  box.rewards[game::RewardBox::kCoins] = coins;
  return box;
}

game::RewardBox& AddRewardBox(Object& parent, Vec3 position, bool free) {
  Object& spot = parent.AddChild("box spot", position);
  game::RewardBox& box = AddResourceBox(spot, engine::kZero, free);
  box.noAds = free;

  // A free box draws its rewards only when its spawner brings it out.
  box.SetActive(!free);
  // The spawner sits on the spot and not on the box, so it stays active while the box is switched
  // off.
  spot.Add<game::BoxSpawner>().box = box;
  return box;
}

// Positions count from the parent's origin, since the group has no offset of its own. An empty
// list gives a group without boxes. Group and box refer to each other.
game::BoxSpawnerWeaponPurchase& AddDiamondBoxes(Object& parent, const std::vector<Vec3>& positions, int diamonds,
                                                int purchase_diamonds) {
  static const BoxLook look(kEnemyCloth, kIce);
  auto& group = parent.AddChild("diamond boxes").Add<game::BoxSpawnerWeaponPurchase>();
  for (const Vec3& position : positions) {
    auto& box = AddThing(group.Owner(), "diamond box", position).Add<game::RewardBoxWeaponPurchase>();
    Object& sign = FitOut(box, look);
    AddContents(sign, -52, icons::Diamond(), diamonds);
    AddContents(sign, 52, icons::PurchaseDiamond(), purchase_diamonds);
    AddAdvertMark(sign);
    // The sign was written with these same two numbers and does not read the fields here, so the
    // two must be changed together.
    box.weaponCount = diamonds;
    box.purchaseCount = purchase_diamonds;
    box.diamond = tokens::Diamond();
    box.purchaseDiamond = tokens::PurchaseDiamond();
    box.BoxSpawnerWeaponPurchase = group;
    group.boxes.emplace_back(box.Owner());
  }
  return group;
}

// The contents are captured by value, so the caller's copy need not outlive the template. Scale
// 1.35 widens the trigger to 2.1 * 1.35 = 2.835 and lifts the sign to 5.67. AddThing adds a
// quarter turn to what it places, but a template's object gets none, so the chest is turned here,
// after FitOut has created it under that name.
engine::Template<game::BossBox> BossBoxTemplate(const game::RewardChest::Contents& chest, int lock_type) {
  return {"boss box", [chest, lock_type](Object& object) {
            static const BoxLook look(kRed, kGold);
            auto& box = object.Add<game::BossBox>();
            Object& sign = FitOut(box, look, 1.35F);
            ui::Picture(sign, icons::Star(), ui::At(0, 70, 100, 100));
            // It is spawned unturned.
            object.Find("chest")->SetLocalRotation(engine::Euler(0, 90, 0));

            auto& prize = object.Add<game::RewardChest>();
            prize.Rewarded = chest.cards;
            prize.Gold = chest.gold;
            prize.SkillParts = chest.skill_parts;
            prize.Diamonds = chest.diamonds;
            prize.Type = chest.type;
            box.rewardChest = prize;
            box.lockType = lock_type;
          }};
}

}  // namespace content
