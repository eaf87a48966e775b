/*
 * Builds a lumberjack, a repairman and a farmer: each is dressed as a jointed figure, then given
 * an animator, an agent and the links between its parts. The finished look and the set of moves
 * live in function statics, so later builds of the same kind share them. The first two go through
 * Employ, and the callbacks and finders added afterwards rely on what it has set. The farmer is
 * wired separately, with his animator on the object itself.
 */
#include "content/templates/actors/workers.h"

#include "base/doors/door_finder.h"
#include "base/wood/tree_finder.h"
#include "content/art/items.h"
#include "content/templates/actors/enemies.h"
#include "content/templates/actors/overheads.h"
#include "content/templates/actors/rigging.h"
#include "content/templates/actors/tokens.h"
#include "core/level/layers.h"
#include "engine/animation/animator.h"
#include "engine/navigation/agent.h"
#include "player/workers/fermer.h"

namespace content {
namespace {

using engine::Clip;
using engine::Repertoire;
using engine::SharedRepertoire;
using game::Worker;
namespace layers = game::layers;
using namespace palette;

constexpr float kWorkerScale = 0.95F;

// The tool becomes part of the right arm, one unit below its origin, so it follows every swing
// without a track of its own.
void HoldTool(FigureModel& model, const Model& tool) { model.right_arm.Add(tool, {0, -1, 0}).Turn({75, 0, 0}); }

FigureModel DressLumberjack() {
  FigureModel model = Dress({.shirt = kLeafDark, .trousers = kSlate, .hair = kRust, .girth = 1.15F});
  model.head.Add(hats::Beanie(kRed));
  model.head.Block({0, 0.3F, 0.42F}, {1.2F, 0.65F, 0.6F}, kRust, {0.6F, 0.7F}).Turn({0, 0, 180});
  model.torso.Box({0.34F, 0.75F, 0}, {0.16F, 0.94F, 0.92F}, kWoodDark).MirrorX();
  HoldTool(model, items::Axe());
  return model;
}

FigureModel DressRepairMan() {
  FigureModel model = Dress({.shirt = kEmber, .trousers = kDenim, .hair = kInk});
  model.head.Add(hats::Helmet(kGold)).Scale(1.1F);
  model.head.Box({0, 0.32F, 0.66F}, {0.62F, 0.13F, 0.1F}, kInk);
  model.torso.Box({0, 0.7F, 0}, {1.2F, 0.16F, 0.8F}, kCream);
  model.torso.Box({0.5F, 0.1F, 0.3F}, {0.4F, 0.42F, 0.36F}, kWood);
  HoldTool(model, items::Hammer());
  return model;
}

FigureModel DressFarmer() {
  FigureModel model = Dress({.shirt = kCream, .trousers = kLeafDark, .hair = kSteel});
  model.head.Lathe({0, 1.14F, 0}, {{1.15F, 0}, {0.78F, 0.18F}, {0.5F, 0.55F}}, kWood, 8);
  model.torso.Box({0, 0.55F, 0}, {0.76F, 0.7F, 0.84F}, kLeafDark);
  model.torso.Ball({0, 0.8F, -0.75F}, 0.55F, kPink);
  return model;
}

// Both jobs report through one event name: a strike marks it at kBlowLands, the crank halfway
// through its 0.9 s turn, so the caller needs a single handler. A walking worker whose `still` is
// not 0 matches no running case and falls through to the idle move, which keeps him from running
// on the spot.
SharedRepertoire WorkerMoves(Clip strike, const char* event) {
  const Clip crank = Clip::Loop(0.9F)
                         .Turn("torso", {{0, {14, 0, -9}}, {0.5F, {14, 0, 9}}})
                         .Turn("right_arm", {{0, {-115, -15, 0}}, {0.5F, {-65, -15, 0}}})
                         .Turn("left_arm", {{0, {-65, 15, 0}}, {0.5F, {-115, 15, 0}}})
                         .Mark(0.5F, event);
  return Repertoire()
      .When("caged", 1, moves::Wave())
      .WhenAll({{"state", Worker::kWalking}, {"still", 0}}, moves::Run(0.7F))
      .When("state", Worker::kStriking, strike.Mark(moves::kBlowLands, event))
      .When("state", Worker::kCranking, crank)
      .Otherwise(moves::Idle());
}

/// Returns the model.
Object& Employ(Worker& worker, const FigureLook& look, const SharedRepertoire& repertoire, float speed) {
  Object& object = worker.Owner();
  AddPresence(object, layers::kWorker);
  Object& model = object.AddChild("model");
  AddFigure(model, look, kWorkerScale);
  worker.animator = model.Add<engine::Animator>(repertoire);
  worker.agent = AddAgent(object, speed, 0.4F);
  worker.agent->stopping_distance = 0.55F;  // Several share one home.
  worker.wood = tokens::Payment(game::ResoursesType::Log);
  SignalStillness(*worker.agent, *worker.animator);
  return model;
}

// Call it after Employ, because the finder copies the worker's agent. The trigger starts with
// radius 0 and the finder is handed the collider itself, so any reach has to come from a later
// change to it.
template <class Finder>
Finder& AddFinder(Worker& worker) {
  Object& object = worker.Owner().AddChild("finder");
  object.SetLayer(layers::kFinder);
  Finder& finder = object.Add<Finder>();
  finder.finder = engine::AddTrigger<engine::SphereCollider>(object, 0.0F);
  finder.agent = worker.agent;
  return finder;
}

void BuildLumberjack(Object& object, float speed) {
  static const FigureLook look(DressLumberjack());
  static const SharedRepertoire repertoire = WorkerMoves(moves::Chop(0.9F), "Bit");
  auto& lumberjack = object.Add<game::Lumberjack>();
  auto& relay = Employ(lumberjack, look, repertoire, speed).Add<game::LumberJackModel>();
  relay.lumberjack = lumberjack;
  // The name must match the one given to WorkerMoves, or no blow reaches the relay. The relay sits
  // on the same model object as the animator, so the captured reference holds as long as that
  // object does.
  lumberjack.animator->On("Bit", [&relay] { relay.Bit(); });
  lumberjack.treeFinder = AddFinder<game::TreeFinder>(lumberjack);
  lumberjack.treeFinder->lumberjack = lumberjack;
}

Clip Flee() {
  return moves::Run(0.5F)
      .Turn("left_arm", {{0, {-150, 0, -25}}, {0.5F, {-175, 0, 5}}})
      .Turn("right_arm", {{0, {-175, 0, -5}}, {0.5F, {-150, 0, 25}}});
}

void BuildFarmer(Object& object, float speed) {
  static const FigureLook look(DressFarmer());
  // He runs only in state 1 with `still` at 0; otherwise he waves, also when state is 1 but he has
  // stopped.
  static const SharedRepertoire repertoire =
      Repertoire().WhenAll({{"state", 1}, {"still", 0}}, Flee()).Otherwise(moves::Wave());
  AddPresence(object, layers::kPlayerBody);
  auto& farmer = object.Add<game::Fermer>();
  farmer.Hp = farmer.curHp = 1;
  farmer.parts = AddRagdoll(AddFigure(object, look, kWorkerScale), look.girth, layers::kEnemyDeadPart);
  farmer.Animator = object.Add<engine::Animator>(repertoire);
  farmer.agent = AddAgent(object, speed, 0.6F);
  SignalStillness(*farmer.agent, *farmer.Animator);
  Object& cry = AddBubble(object, 6, "Help!");
  // The bubble is a plain child with no tie to his health, so this cue switches it off once IsDead
  // is true.
  object.Add<Cue>([&farmer] { return farmer.IsDead; }, [&cry] { cry.SetActive(false); });
}

}  // namespace

// The speed is read when the template is made, not at each spawn, so a later change to Friends()
// does not reach templates already handed out.
engine::Template<game::Lumberjack> LumberjackTemplate() {
  return {"Lumberjack", [speed = Friends().worker_speed](Object& object) { BuildLumberjack(object, speed); }};
}

game::RepairMan& AddRepairMan(Object& parent) {
  static const FigureLook look(DressRepairMan());
  static const SharedRepertoire repertoire = WorkerMoves(moves::Strike(1.1F), "Fix");
  Object& object = parent.AddChild("RepairMan");
  auto& man = object.Add<game::RepairMan>();
  man.Body = Employ(man, look, repertoire, Friends().worker_speed);
  auto& relay = man.Body->Add<game::RepairManBody>();
  relay.repairMan = man;
  man.animator->On("Fix", [&relay] { relay.Fix(); });
  man.DoorFinder = AddFinder<game::DoorFinder>(man);
  man.DoorFinder->repairMan = man;
  man.C = object.Get<engine::Collider>();
  // He starts with the collider off and the help bubble hidden; whatever needs either has to
  // switch it on.
  man.C->SetEnabled(false);
  man.help = AddBubble(object, 6.6F, "Help!");
  man.help->SetActive(false);
  return man;
}

engine::Template<game::Fermer> FarmerTemplate() {
  return {"Farmer", [speed = Friends().farmer_speed](Object& object) { BuildFarmer(object, speed); }};
}

// The chasers' places are children of an object turned by `heading`, so their offsets turn with
// it. With heading 90 in an unturned parent the front looks along +x, and both chasers start at x
// = at.x - 7, 3 units apart.
game::MoveFermerSpawner& AddFarmerSpawnPoint(Object& parent, Vec3 at, float heading, const Toughness& chasers) {
  Object& object = parent.AddChild("MoveFermerSpawner", at);
  object.SetLocalRotation(engine::Euler(0, heading, 0));
  auto& point = object.Add<game::MoveFermerSpawner>();
  point.fermerPos = object.AddChild("fermerPos");
  point.zombiePosOne = object.AddChild("zombiePosOne", {-1.5F, 0, -7});
  point.zombiePosTwo = object.AddChild("zombiePosTwo", {1.5F, 0, -7});
  point.fermer = FarmerTemplate();
  point.enemyRunner = ChaserTemplate(chasers);
  return point;
}

// These three dress a new figure on each call and leave out kWorkerScale, which the caller has to
// apply if sizes must match.
Model LumberjackModel() { return DressLumberjack().Standing(); }

Model RepairManModel() { return DressRepairMan().Standing(); }

Model FarmerModel() { return DressFarmer().Standing(); }

}  // namespace content
