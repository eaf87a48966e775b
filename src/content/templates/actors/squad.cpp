/*
 * Builds the recruits and the dog who fight beside the hero. RecruitTemplate picks a builder that
 * adds the member, its figure and its weapon, then hands over to Enlist for the numbers, agent,
 * health bar, food bubble and hit relay. The weapon and figure must be there before Enlist, which
 * writes to the one and takes the meshes of the other. Looks and repertoires are built on first
 * use and shared by later recruits of the same kind. AddDog follows the same path, then switches
 * off what a waiting dog must not use.
 */
#include "content/templates/actors/squad.h"

#include "content/art/theme.h"
#include "content/sounds/voice.h"
#include "content/templates/actors/animals.h"
#include "content/templates/actors/gun_moves.h"
#include "content/templates/actors/guns.h"
#include "content/templates/actors/overheads.h"
#include "content/templates/actors/rigging.h"
#include "core/level/layers.h"
#include "engine/navigation/agent.h"
#include "player/squad/recruits.h"

namespace content {
namespace {

using game::FriendsType;
using game::SquadMember;
using namespace palette;

constexpr float kRecruitScale = 0.9F;
constexpr float kRecruitReach = 1;  // The room that a recruit keeps round him, gun and all.
constexpr float kSwordReach = 4;
constexpr float kGunReach = 15;

FigureModel DressSwordsman() {
  FigureModel model = Dress({.shirt = kDenim, .trousers = kSlate, .hair = kAmber, .expression = Expression::kGrim});
  model.head.Add(hats::Helmet(kSteel)).Scale(1.1F);
  model.head.Block({0, 1.7F, -0.1F}, {0.2F, 0.45F, 0.9F}, kRed, {1, 1.3F});
  model.torso.Box({0, 0.72F, 0}, {0.9F, 0.7F, 0.88F}, kSteel);
  // The shield is a short rod, only 0.16 long in x, with a gold ball on its outer face.
  model.left_arm.Rod({-0.2F, -0.7F, 0.1F}, {-0.36F, -0.7F, 0.1F}, 0.68F, kWood, 8);
  model.left_arm.Ball({-0.36F, -0.7F, 0.1F}, 0.22F, kGold, 5);
  model.right_arm.Beam({0, -1, -0.3F}, {0, -1, 0.35F}, 0.16F, kWoodDark);
  model.right_arm.Box({0, -1, 0.36F}, {0.2F, 0.7F, 0.14F}, kGold);
  // The blade is modelled 1.6 tall and then turned a quarter about x, so that it lies along z,
  // forward of the fist.
  model.right_arm.Block({0, -1, 0.4F}, {0.12F, 1.6F, 0.38F}, kCream, {0.6F, 0.4F}).Turn({90, 0, 0});
  return model;
}

FigureModel DressShooter() {
  FigureModel model = Dress({.skin = Color::Hex(0xc98f62), .shirt = kTeal, .trousers = kSoil, .hair = kInk});
  model.head.Add(hats::Cap(kTeal));
  model.torso.Beam({-0.5F, 0.2F, 0}, {0.45F, 1.15F, 0}, {0.86F, 0.24F}, kWoodDark);
  return model;
}

engine::SharedRepertoire RecruitMoves(bool armed) {
  engine::Repertoire repertoire;
  // Running needs "still" at 0 as well. A recruit in the running state whose agent stands matches
  // no rule for it and falls through to Idle.
  repertoire.WhenAll({{"state", SquadMember::kRunning}, {"still", 0}}, moves::Run(0.48F))
      .When("state", SquadMember::kSwordAttack, moves::Strike(0.7F).Mark(moves::kBlowLands, "FinishHit"), {"aspd"})
      .When("state", SquadMember::kDying, moves::Fall())
      .When("state", SquadMember::kGunAttack, moves::Shoot(0.6F, true), {"aspd", 0.06F})
      .When("state", SquadMember::kSitting, moves::Sit())
      .Otherwise(moves::Idle());
  if (armed) {
    // Only the armed get a second layer, which carries the gun while standing or running. It has
    // no rule for attacking, sitting or dying, so those poses are left to the first layer.
    const engine::SharedClip carry = moves::Carry(true);
    repertoire.NextLayer().When("state", SquadMember::kStanding, carry).When("state", SquadMember::kRunning, carry);
  }
  return repertoire;
}

// Needs CurWeapon set and the figure's meshes in place below the animator's owner.
void Enlist(SquadMember& member, engine::Animator& animator, const FighterNumbers& numbers, float height) {
  Object& object = member.Owner();
  AddPresence(object, game::layers::kPlayerBody, {.height = height});
  member.Hp = numbers.health;
  member.Damag = static_cast<float>(numbers.damage);
  // The damage goes to the member and to his weapon, so a change to one must be made to the other.
  member.CurWeapon->Damag = numbers.damage;
  member.Aspd = 1;
  member.Animator = animator;
  member.Agent = AddAgent(object, numbers.speed, kRecruitReach);
  member.Agent->acceleration = 60;
  member.Agent->stopping_distance = 0.3F;
  // Feeds the "still" parameter that the running rule in RecruitMoves tests.
  SignalStillness(*member.Agent, animator);
  // Holds a reference that can go empty, and reports 0 health once the member is gone instead of
  // reading it.
  object.Add<Flinch>(animator.Owner(), [fighter = engine::Ref(member)] { return fighter ? fighter->curHp : 0; });

  // Both heights follow the body: at 3.3 the bar floats at 4.7 and the bubble at 6.7, which leaves
  // room between them. Both start hidden.
  member.HpPanel = AddHealthBar(object, height + 1.4F, ui::kBlue, 80);
  member.HpPanel->Hide();
  member.burger = AddBubble(object, height + 3.4F, "Food!");
  member.burger->SetActive(false);

  // The relay sits with the animator, which for a recruit is the object itself and for the dog the
  // figure's owner.
  auto& relay = animator.Owner().Add<game::GuyBody>();
  relay.player = member;
  animator.On("FinishHit", [&relay] { relay.FinishHit(); });
}

void ArmForBlows(SquadMember& member) {
  // A bare weapon on an empty child, with no mesh, since Enlist needs a CurWeapon to give the
  // damage to.
  member.CurWeapon = member.Owner().AddChild("weapon").Add<game::Weapon>();
  member.AttakeDistance = kSwordReach;
}

void BuildSwordsman(Object& object, const FighterNumbers& numbers) {
  static const FigureLook look(DressSwordsman());
  static const engine::SharedRepertoire repertoire = RecruitMoves(false);
  auto& member = object.Add<game::PlayerGuyMelee>();
  member.PlayerState = game::CharacterState::Run;
  AddFigure(object, look, kRecruitScale);
  ArmForBlows(member);
  Enlist(member, object.Add<engine::Animator>(repertoire), numbers, 3.3F);
}

void BuildShooter(Object& object, const FighterNumbers& numbers) {
  static const FigureLook look(DressShooter());
  static const engine::SharedRepertoire repertoire = RecruitMoves(true);
  auto& member = object.Add<game::PlayerGuyShooter>();
  member.PlayerState = game::CharacterState::Run;
  // The gun goes into the hand of the figure just made, so the figure has to come first.
  member.CurWeapon = AddGun(AddFigure(object, look, kRecruitScale).AddHand(), kRifle, member);
  member.CurWeapon->WeaponType = game::WeaponType::MachineGun;
  member.CurWeapon->SoundCollection = game::SoundCollection::Pistol;
  member.AttakeDistance = kGunReach;
  Enlist(member, object.Add<engine::Animator>(repertoire), numbers, 3.3F);
}

}  // namespace

engine::Template<game::PlayerBase> RecruitTemplate(FriendsType type) {
  // The numbers are copied into the builder when the template is made. A type other than Melee
  // gets the shooter.
  if (type == FriendsType::Melee) {
    return {"Swordsman", [numbers = Friends().swordsman](Object& object) { BuildSwordsman(object, numbers); }};
  }
  return {"Shooter", [numbers = Friends().shooter](Object& object) { BuildShooter(object, numbers); }};
}

game::PlayerDog& AddDog(Object& parent) {
  Object& object = parent.AddChild("Dog");
  auto& dog = object.Add<game::PlayerDog>();
  ArmForBlows(dog);
  Enlist(dog, AddDogFigure(object), Friends().dog, 2.2F);
  // Enlist has just added the collider and the agent, so they can be switched off only after it.
  // Until they are enabled again he is neither noticed by his trigger nor steered.
  object.Require<engine::Collider>().SetEnabled(false);
  dog.Agent->SetEnabled(false);
  dog.Animator->On("FinishHit", object.Add<Voice>(Noise::kBark), &Voice::Play);
  // True only once the "Food!" bubble is gone: in the Eating state with the bubble still up he
  // does not chew yet.
  object.Add<Signal>(*dog.Animator, "eating", [pet = engine::Ref(dog)] {
    return pet && pet->PlayerState == game::CharacterState::Eating && !pet->burger->IsActive();
  });
  return dog;
}

Model RecruitModel(FriendsType type) {
  if (type == FriendsType::Melee) return DressSwordsman().Standing();
  Model model = DressShooter().Standing();
  // The standing model has no hand to hang a gun on, so the rifle is placed across the chest by
  // fixed numbers.
  model.Add(GunModel(kRifle), {0, 1.5F, 0.7F}).Turn({-20, -80, 0});
  return model;
}

}  // namespace content
