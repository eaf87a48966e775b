/*
 * Forwards scene requests and lookups to the current stage, and answers searches and counts by
 * walking the tree down from its top object.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/stage.h"

namespace engine {
namespace {

Object* FindTagged(Object& object, std::string_view tag) {
  // An object is active only if all its ancestors are, so nothing below an inactive one can match.
  if (!object.IsActive()) return nullptr;
  if (object.Tag() == tag) return &object;
  for (const auto& child : object.Children()) {
    if (Object* found = FindTagged(*child, tag)) return found;
  }
  return nullptr;
}

int CountBelow(const Object& object) {
  int count = 0;
  // The starting object is not counted. With two children, one of which has three of its own, the
  // sum is (1 + 3) + (1 + 0) = 5.
  for (const auto& child : object.Children()) count += 1 + CountBelow(*child);
  return count;
}

}  // namespace

void Scenes::Register(std::string name, Builder build) { Stage::Current().Register(std::move(name), std::move(build)); }
void Scenes::Load(const std::string& name) { Stage::Current().RequestLoad(name); }
void Scenes::Unload(const std::string& name) { Stage::Current().RequestUnload(name); }
void Scenes::SetActive(const std::string& name) { Stage::Current().RequestActive(name); }
Object* Scenes::Root(const std::string& name) { return Stage::Current().Root(name); }
Object& Scenes::ActiveRoot() { return Stage::Current().ActiveRoot(); }
Event<const std::string&>& Scenes::OnLoaded() { return Stage::Current().OnLoaded(); }
Object* Scenes::FindWithTag(std::string_view tag) { return FindTagged(Top(), tag); }
int Scenes::ObjectCount() { return CountBelow(Top()); }
Object& Scenes::Top() { return Stage::Current().Top(); }

}  // namespace engine
