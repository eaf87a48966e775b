/*
 * Sets up the captives: a caged dog, a caged repair man and a wild cow, each with a ring of
 * guards. PostGuards tells the captive how many guards there are and places them, and AddCage
 * watches a condition and breaks the bars once it holds. For the dog and the man, that condition
 * is the saver's IsUnguarded, and both the guards and the cage go on the list of objects to
 * destroy. The cow has no cage, only a bubble that goes when she moves.
 */
#include "content/templates/actors/captives.h"

#include "content/art/effects.h"
#include "content/templates/actors/animals.h"
#include "content/templates/actors/enemies.h"
#include "content/templates/actors/overheads.h"
#include "content/templates/actors/rigging.h"
#include "content/templates/actors/squad.h"
#include "content/templates/actors/workers.h"
#include "core/level/layers.h"
#include "engine/animation/clip_player.h"
#include "engine/navigation/agent.h"

namespace content {
namespace {

using engine::Clip;
using engine::Ref;
using namespace palette;

constexpr float kGuardDistance = 5;
constexpr float kCowSpeed = 7;

/// Toward the level's camera.
const engine::Quat kFacingCamera = engine::Euler(0, 90, 0);

Model CageModel(float height) {
  constexpr float kHalf = 1.9F;
  Model model;
  model.Block({kHalf, 0, kHalf}, {0.45F, height + 0.3F, 0.45F}, kWoodDark).Around(4);
  model.Beam({-kHalf, 0.2F, kHalf}, {kHalf, 0.2F, kHalf}, 0.34F, kWood).Around(4);
  model.Beam({-kHalf, height, kHalf}, {kHalf, height, kHalf}, 0.34F, kWood).Around(4);
  // Four bars at -1.14, -0.38, 0.38 and 1.14. The step of 0.76 is also the gap to the corner posts
  // at 1.9, so the spacing is even on all sides.
  model.Block({-1.14F, 0.2F, kHalf}, {0.12F, height - 0.2F, 0.12F}, kSlate).Repeat(4, {0.76F, 0, 0}).Around(4);
  model.Box({kHalf + 0.15F, height / 2, 0}, {0.25F, 0.6F, 0.55F}, kGold);
  return model;
}

/// It bursts and sinks once `open` holds.
Object& AddCage(Object& post, float height, std::function<bool()> open) {
  static const engine::SharedClip sink =
      Clip::Once(0.5F).Scale("bars", {{0, engine::kOne}, {0.3F, {1.1F, 1.15F, 1.1F}}, {1, {1.5F, 0, 1.5F}}});
  Object& cage = post.AddChild("cage");
  Object& bars = Show(cage, "bars", CageModel(height).Build());
  auto& player = cage.Add<engine::ClipPlayer>(sink, /*play_on_enable=*/false);
  auto& splinters = effects::Add(cage, effects::Waiting(effects::Chips(kWood, 22)), engine::kUp * 2.0F);
  splinters.style.radius = 2;
  // The action runs long after this call. It may capture by reference because the names it uses
  // refer to objects in the scene or to the static clip; a plain local variable would be gone by
  // then.
  cage.Add<Cue>(std::move(open), [&] {
    player.Play();
    splinters.Play();
    // The delay is the length of the clip, half a second, so the bars have sunk flat before they
    // go. The cage object itself stays.
    bars.Destroy(sink->Seconds());
  });
  return cage;
}

std::vector<Ref<Object>> PostGuards(Object& post, game::Cow& captive, const Guards& guards) {
  // The count has to equal the number of guards posted below.
  captive.enemys = guards.count;
  std::vector<Ref<Object>> posted;
  for (int i = 0; i < guards.count; ++i) {
    // Guards stand evenly round the post, starting at 20 degrees: three of them stand at 20, 140
    // and 260. With a count of 0 the loop is skipped, so nothing is divided by it.
    const engine::Quat bearing = engine::Euler(0, 20 + 360.0F * i / guards.count, 0);
    Object& guard = AddGuard(post, bearing * engine::kForward * kGuardDistance, captive, guards.toughness).Owner();
    guard.SetLocalRotation(kFacingCamera);
    posted.emplace_back(guard);
  }
  return posted;
}

}  // namespace

Object& AddCagedDog(Object& parent, Vec3 at, const Guards& guards) {
  Object& post = parent.AddChild("DogSaver", at);
  auto& saver = post.Add<game::DogSaver>();
  game::PlayerDog& dog = AddDog(post);
  saver.playerDog = dog;
  dog.Owner().SetLocalRotation(kFacingCamera);
  dog.alarm = AddBubble(post, 5.6F, "Woof!");
  dog.alarm->SetActive(false);
  // The assignment replaces the list, so the cage has to be appended after it. The guards are also
  // counted by then, before the cage begins to ask about them.
  dog.destroyObjects = PostGuards(post, saver, guards);
  dog.destroyObjects.emplace_back(AddCage(post, 2.8F, [&saver] { return saver.IsUnguarded(); }));
  return post;
}

Object& AddCagedRepairMan(Object& parent, Vec3 at, int index, Object& home, const Guards& guards) {
  Object& post = parent.AddChild("RepairSaver", at);
  game::RepairMan& man = AddRepairMan(post);
  man.index = index;
  man.start = home;
  man.Owner().SetLocalRotation(kFacingCamera);
  // The saver sits on the man himself, whereas the dog's sits on the post.
  auto& saver = man.Owner().Add<game::RepairSaver>();
  saver.playerDog = man;
  man.destroyObjects = PostGuards(post, saver, guards);
  man.destroyObjects.emplace_back(AddCage(post, 4, [&saver] { return saver.IsUnguarded(); }));
  // Keeps "caged" on the animator in step with the man's Save flag, true until he is saved.
  man.Owner().Add<Signal>(*man.animator, "caged", [&man] { return !man.Save; });
  return post;
}

game::Cow& AddWildCow(Object& parent, Vec3 at, int index, game::World world, Object& farm, const Guards& guards) {
  Object& object = parent.AddChild("Cow", at);
  // She is returned inactive, and her guards and bubble with her as her children. Nothing here
  // turns her on, so that is left to the caller.
  object.SetActive(false);
  AddPresence(object, game::layers::kWorker, {.radius = 2.2F});
  auto& cow = object.Add<game::Cow>();
  cow.index = index;
  cow.world = world;
  cow.cowFerm = farm;
  cow.agent = AddAgent(object, kCowSpeed, 1.2F);
  cow.animator = AddCowFigure(object);
  PostGuards(object, cow, guards);
  Object& call = AddBubble(object, 5.6F, "Moo!");
  // A "state" other than 0 means she has left her place, and the call for help is hidden.
  object.Add<Cue>([&cow] { return cow.animator->GetInt("state") != 0; }, [&call] { call.SetActive(false); });
  return cow;
}

}  // namespace content
