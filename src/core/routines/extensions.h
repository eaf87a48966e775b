#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "core/helpers/debug_output.h"
#include "engine/graphics/bitmap.h"
#include "engine/scene/clock.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class Canvas;
class Sprite;
class UiRect;
}  // namespace engine

namespace game::Extensions {

/// Whole seconds since the start of year 1.
std::int64_t InSeconds(std::chrono::system_clock::time_point date);

/// Days, hours, minutes and seconds, without the leading ones that are 0, but always with the last two.
std::string FormatedDateTime(std::chrono::seconds span, std::string_view spliter = ":");

/// Without the first occurrence.
std::string Remove(std::string source, std::string_view removeString);
std::string UppercaseWords(std::string value);

/// Formats a number, as {0}, with the form of its noun, as {1}, in a language that has three of them.
std::string DeclOfNum(int number, std::string_view title1, std::string_view title2, std::string_view title5,
                      std::string_view format = "{0} {1}");

inline engine::Color WithAlpha(engine::Color color, float alpha) { return color.WithAlpha(alpha); }

// For an object, or a component's.
template <class T>
void SetActive(T& target) {
  target.SetActive(true);
}
template <class T>
void SetInactive(T& target) {
  target.SetActive(false);
}

/// Puts it at the parent's origin, unturned and unscaled.
void SetToParent(engine::Object& transform, engine::Object& parent);
void DestroyAllChild(engine::Object& transform);

engine::UiRect* GetRectTransform(const engine::Component& component);

/// Moves one edge to that distance inside its anchor.
void SetLeft(engine::UiRect& rect, float left);
void SetRight(engine::UiRect& rect, float right);
void SetTop(engine::UiRect& rect, float top);
void SetBottom(engine::UiRect& rect, float bottom);

engine::Bitmap CreateReadableTexture(const engine::Sprite& sprite);
inline engine::Bitmap MyResize(const engine::Bitmap& texture, int width, int height) {
  return texture.Resized(width, height);
}

// For each component of a vector. Halves round to the even neighbour.
template <int N>
glm::vec<N, float> Abs(glm::vec<N, float> vector) {
  return glm::abs(vector);
}
template <int N>
glm::vec<N, int> FloorToInt(glm::vec<N, float> vector) {
  return glm::floor(vector);
}
template <int N>
glm::vec<N, int> CeilToInt(glm::vec<N, float> vector) {
  return glm::ceil(vector);
}
template <int N>
glm::vec<N, int> RoundToInt(glm::vec<N, float> vector) {
  return glm::roundEven(vector);
}

/// True, or 1, with that probability.
inline bool RandomBool(float probability = 0.5F) { return engine::Chance().Value() < probability; }
inline int RandomSign(float probability = 0.5F) { return RandomBool(probability) ? 1 : -1; }

/// From `min` up to but not including `max`, and not `exclusion` while there is any other.
int RandomRangeWithout(int min, int max, int exclusion);

template <class T>
int GetRandomIndex(const std::vector<T>& list) {
  return engine::Chance().Range(0, static_cast<int>(list.size()));
}
template <class T>
int GetRandomIndexWithout(const std::vector<T>& list, int exclusion) {
  return RandomRangeWithout(0, static_cast<int>(list.size()), exclusion);
}
template <class T>
const T& GetRandom(const std::vector<T>& list) {
  return list.at(GetRandomIndex(list));
}
template <class T>
void Populate(std::vector<T>& list, const T& value) {
  std::ranges::fill(list, value);
}
template <class T>
void Print(const std::vector<T>& list) {
  DebugTools::ListAllItems(list);
}
template <class T>
void Shuffle(std::vector<T>& list) {
  for (int left = static_cast<int>(list.size()); left > 1; --left) {
    std::swap(list[left - 1], list[engine::Chance().Range(0, left)]);
  }
}

}  // namespace game::Extensions

namespace game::CanvasExtensions {

/// Measured from the canvas's lower left corner, as the main camera sees it unless another is given.
engine::Vec2 WorldToCanvas(const engine::Canvas& canvas, engine::Vec3 worldPosition,
                           const engine::Camera* camera = nullptr);

/// The anchored position that puts `rect` at a screen point; zero when the point has no place in its parent.
engine::Vec2 ScreenPointToAnchoredPosition(const engine::UiRect& rect, engine::Vec2 screenPosition);

}  // namespace game::CanvasExtensions

namespace game::SpriteExtensions {

inline engine::Bitmap GenerateTextureFromSprite(const engine::Sprite& sprite) {
  return Extensions::CreateReadableTexture(sprite);
}

}  // namespace game::SpriteExtensions

namespace game::StringEx {

/// Reads "RRGGBB" or "RRGGBBAA", with or without a leading "#". Throws for anything else.
engine::Color ToColor(std::string_view text);

}  // namespace game::StringEx
