/*
 * Copies of a template share one recipe, a name and a builder. Spawning runs the builder afresh
 * and attaches the result to the stage, while reading goes to one prototype that is built on first
 * use and not attached.
 */
#include "engine/scene/template.h"

#include <stdexcept>

#include "engine/scene/stage.h"

namespace engine::detail {

struct TemplateBase::Recipe {
  std::string name;
  Builder build;
  std::unique_ptr<Object> prototype;

  static std::unique_ptr<Object> Make(const Recipe* recipe) {
    if (!recipe) throw std::logic_error("the template is empty");
    auto object = std::make_unique<Object>(recipe->name);
    recipe->build(*object);
    return object;
  }
};

TemplateBase::TemplateBase(std::string name, Builder build)
    : recipe_(std::make_shared<Recipe>(Recipe{std::move(name), std::move(build)})) {}

const Object& TemplateBase::Prototype() const {
  // An empty template also goes on to `Make`, which throws before `recipe_` is written through.
  if (!recipe_ || !recipe_->prototype) {
    std::unique_ptr<Object> prototype = Recipe::Make(recipe_.get());
    recipe_->prototype = std::move(prototype);
  }
  return *recipe_->prototype;
}

Object& TemplateBase::SpawnObject(Object* parent, const Transform* pose) const {
  std::unique_ptr<Object> object = Recipe::Make(recipe_.get());
  Object& home = parent ? *parent : Scenes::ActiveRoot();
  if (pose) {
    // Set before attaching, so the object wakes in place. For a unit quaternion the conjugate is
    // the inverse: under a home turned by 90 degrees, a world turn of 120 about the same axis
    // becomes a local 30.
    object->SetLocalPosition(home.ToLocal(pose->position));
    object->SetLocalRotation(glm::conjugate(home.Rotation()) * pose->rotation);
  }
  return Stage::Attach(std::move(object), home);
}

}  // namespace engine::detail
