/*
 * Makes the icons that are pictures of models. Each accessor keeps its sprite in a function-local
 * static, made on the first call and handed out again on later ones, while the model itself waits
 * inside a closure until the picture is drawn. Icons that need more than one item are put together
 * from solids or from a dressed figure's head.
 */
#include "content/art/icons.h"

#include "content/art/figure.h"
#include "content/art/items.h"

namespace content::icons {
namespace {

using namespace palette;

constexpr int kMachinePartCount = 8;
constexpr engine::PortraitStyle kToolStyle{.yaw = -70, .pitch = 10, .roll = -35};
constexpr engine::PortraitStyle kHeadStyle{.yaw = -18, .pitch = 10};

Model GiftBox() {
  Model model;
  model.Block({0, 0, 0}, {1, 0.75F, 1}, kRed);
  model.Block({0, 0.7F, 0}, {1.15F, 0.25F, 1.15F}, kRed.Shaded(1.15F));
  // The ribbon is 0.04 longer than the box, so it shows by 0.02 on each side. It runs through the
  // centre, so the four copies of `Around` fall into two crossing bands.
  model.Block({0, 0, 0}, {0.24F, 0.72F, 1.04F}, kGold).Around(4);
  model.Block({0, 0.68F, 0}, {0.24F, 0.3F, 1.19F}, kGold).Around(4);
  model.Ball({0.24F, 1.14F, 0}, 0.2F, kGold).Scale({1.35F, 0.9F, 0.8F}).Turn({0, 0, 30}).MirrorX();
  return model;
}

Model Barrier() {
  Model model;
  model.Block({0.62F, 0, 0}, {0.24F, 1.2F, 0.24F}, kWoodDark).MirrorX();
  model.Ball({0.62F, 1.3F, 0}, 0.15F, kGold).MirrorX();
  model.Box({0, 0.25F, 0}, {1.1F, 0.24F, 0.1F}, kWoodLight).Repeat(3, {0, 0.34F, 0});
  // The brace lies at z 0.09, in front of the rails, whose faces are at 0.05.
  model.Beam({-0.5F, 0.2F, 0.09F}, {0.5F, 0.98F, 0.09F}, 0.16F, kWood);
  return model;
}

Model FarmersHead() {
  Model head = Dress({}).head;
  head.Add(hats::Straw());
  return head;
}

Model EnemysHead() { return Dress({.skin = kEnemySkin, .hair = kSlate, .expression = Expression::kUndead}).head; }

}  // namespace

Sprite FromModel(std::function<Model()> make, const engine::PortraitStyle& style) {
  // The maker is moved into the closure because it runs later, after this call has returned.
  // Whatever it captures must therefore be held by value or live at least as long as the sprite.
  return engine::Portrait([make = std::move(make)] { return make().Build(); }, style);
}

Sprite Of(game::ResoursesType type) {
  // Indexed by the numeric value of the type, so the order here has to follow the enum. The last
  // entry is an empty sprite, for a type without a picture, and a value past the end makes `at`
  // throw.
  static const std::array sprites{Coin(), Log(), Board(), Dynamite(), Gear(), Food(), Sprite()};
  return sprites.at(static_cast<std::size_t>(type));
}

Sprite Coin() {
  static const Sprite sprite = FromModel(items::Coin, {.yaw = -20, .pitch = 10});
  return sprite;
}

Sprite Log() {
  static const Sprite sprite = FromModel(items::Log, {.yaw = -50, .pitch = 25});
  return sprite;
}

Sprite Board() {
  static const Sprite sprite = FromModel(items::Board, {.yaw = -40, .pitch = 50});
  return sprite;
}

Sprite Dynamite() {
  static const Sprite sprite = FromModel(items::Dynamite, {.roll = -25});
  return sprite;
}

Sprite Gear() {
  static const Sprite sprite = FromModel(items::Gear, {.yaw = -20, .pitch = 12});
  return sprite;
}

Sprite Food() {
  static const Sprite sprite = FromModel(items::Meat);
  return sprite;
}

Sprite Diamond() {
  static const Sprite sprite = FromModel(items::Diamond, {.pitch = 14});
  return sprite;
}

Sprite PurchaseDiamond() {
  static const Sprite sprite = FromModel(items::PurchaseDiamond, {.pitch = 14});
  return sprite;
}

Sprite Heart() {
  static const Sprite sprite = FromModel(items::Heart, {.yaw = -15, .pitch = 8});
  return sprite;
}

Sprite Bolt() {
  static const Sprite sprite = FromModel(items::Bolt, {.yaw = -15, .pitch = 8});
  return sprite;
}

Sprite Axe() {
  static const Sprite sprite = FromModel(items::Axe, kToolStyle);
  return sprite;
}

Sprite Pickaxe() {
  static const Sprite sprite = FromModel(items::Pickaxe, kToolStyle);
  return sprite;
}

Sprite Hammer() {
  static const Sprite sprite = FromModel(items::Hammer, kToolStyle);
  return sprite;
}

Sprite Gift() {
  static const Sprite sprite = FromModel(GiftBox);
  return sprite;
}

Sprite Door() {
  static const Sprite sprite = FromModel(Barrier, kHeadStyle);
  return sprite;
}

Sprite Farmer() {
  static const Sprite sprite = FromModel(FarmersHead, kHeadStyle);
  return sprite;
}

Sprite Enemy() {
  static const Sprite sprite = FromModel(EnemysHead, kHeadStyle);
  return sprite;
}

Sprite MachinePart(int index) {
  static const auto sprites = [] {
    std::array<Sprite, kMachinePartCount> all;
    // `i` is captured by value because the model is built long after the loop has ended; a
    // reference would dangle.
    for (int i = 0; i < kMachinePartCount; ++i) all[i] = FromModel([i] { return items::MachinePart(i); });
    return all;
  }();
  // The first call sets up all eight sprites, whichever is asked for. An index outside 0 to 7
  // throws, a negative one too, as it turns into a huge unsigned number.
  return sprites.at(index);
}

}  // namespace content::icons
