/*
 * Collects independent helpers for dates, text, random choice, object hierarchies, UI placement
 * and colours. They keep no state between calls. The four edge setters share SetEdge, which
 * converts between a rectangle's position, pivot and size and its two edges on an axis.
 */
#include "core/routines/extensions.h"

#include <cctype>
#include <charconv>
#include <stdexcept>

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace game {
namespace {

using engine::Vec2;

/// Sets the lower or upper edge on one axis, as an offset from its anchor, and leaves the other edge where it is.
void SetEdge(engine::UiRect& rect, int axis, bool upper, float offset) {
  engine::Placement placement = rect.GetPlacement();
  float low = placement.position[axis] - placement.pivot[axis] * placement.size[axis];
  float high = low + placement.size[axis];
  (upper ? high : low) = offset;
  placement.size[axis] = high - low;
  // The position is that of the pivot, so it moves along with the size. With position 10, size 100
  // and pivot 0.5 the edges are -40 and 60; an upper edge of 80 gives size 120 and position -40 +
  // 60 = 20.
  placement.position[axis] = low + placement.pivot[axis] * (high - low);
  rect.Place(placement);
}

}  // namespace

std::int64_t Extensions::InSeconds(std::chrono::system_clock::time_point date) {
  constexpr std::chrono::sys_days kFirstDay = std::chrono::year{1} / 1 / 1;
  // Rounding down rather than towards zero keeps times before 1970 in the second that has begun.
  return (std::chrono::floor<std::chrono::seconds>(date) - kFirstDay).count();
}

std::string Extensions::FormatedDateTime(std::chrono::seconds span, std::string_view spliter) {
  const auto days = std::chrono::floor<std::chrono::days>(span);
  const std::chrono::hh_mm_ss time(span - days);
  const auto hours = time.hours().count();
  const auto minutes = time.minutes().count();
  const std::string seconds = fmt::format("{}{:02}", spliter, time.seconds().count());
  // Only the leading unit goes unpadded, except that hours stay unpadded after days too: 65 s
  // gives 1:05, 3725 s gives 1:02:05 and 86405 s gives 1:0:00:05.
  if (days.count() > 0) return fmt::format("{1}{0}{2}{0}{3:02}{4}", spliter, days.count(), hours, minutes, seconds);
  if (hours > 0) return fmt::format("{}{}{:02}{}", hours, spliter, minutes, seconds);
  return fmt::format("{}{}", minutes, seconds);
}

std::string Extensions::Remove(std::string source, std::string_view removeString) {
  const std::size_t found = source.find(removeString);
  return found == std::string::npos ? source : source.erase(found, removeString.size());
}

std::string Extensions::UppercaseWords(std::string value) {
  for (std::size_t i = 0; i < value.size(); ++i) {
    // Without the cast a negative char would be undefined behaviour in toupper. Only a space
    // begins a new word.
    if (i == 0 || value[i - 1] == ' ') value[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(value[i])));
  }
  return value;
}

std::string Extensions::DeclOfNum(int number, std::string_view title1, std::string_view title2, std::string_view title5,
                                  std::string_view format) {
  const int last_two = std::abs(number % 100);
  const int last = last_two % 10;
  // The teens go with the many form whatever their last digit: 11 and 111 take title5, while 21
  // takes title1 and 22 takes title2.
  const bool many = (last_two >= 5 && last_two <= 19) || last == 0 || last >= 5;
  return fmt::format(fmt::runtime(format), number, many ? title5 : last == 1 ? title1 : title2);
}

void Extensions::SetToParent(engine::Object& transform, engine::Object& parent) {
  transform.SetParent(parent);
  transform.SetLocal({});
}

void Extensions::DestroyAllChild(engine::Object& transform) {
  for (const auto& child : transform.Children()) child->Destroy();
}

engine::UiRect* Extensions::GetRectTransform(const engine::Component& component) {
  return component.Sibling<engine::UiRect>();
}

void Extensions::SetLeft(engine::UiRect& rect, float left) { SetEdge(rect, 0, false, left); }
// Right and top distances count inwards from the anchor, against the axis, hence the minus sign
// here and in SetTop.
void Extensions::SetRight(engine::UiRect& rect, float right) { SetEdge(rect, 0, true, -right); }
void Extensions::SetTop(engine::UiRect& rect, float top) { SetEdge(rect, 1, true, -top); }
void Extensions::SetBottom(engine::UiRect& rect, float bottom) { SetEdge(rect, 1, false, bottom); }

engine::Bitmap Extensions::CreateReadableTexture(const engine::Sprite& sprite) { return sprite.Pixels(); }

int Extensions::RandomRangeWithout(int min, int max, int exclusion) {
  // The plain draw serves when the exclusion could not come up anyway, or when leaving it out
  // would leave no value.
  if (exclusion < min || exclusion >= max || max - min < 2) return engine::Chance().Range(min, max);
  const int drawn = engine::Chance().Range(min, max - 1);
  // Values from the exclusion upwards shift by one to close the gap. For 0 to 5 without 2, the
  // draw is from 0 to 3, and 2 and 3 become 3 and 4.
  return drawn < exclusion ? drawn : drawn + 1;
}

Vec2 CanvasExtensions::WorldToCanvas(const engine::Canvas& canvas, engine::Vec3 worldPosition,
                                     const engine::Camera* camera) {
  if (!camera) camera = engine::Camera::Main();
  return camera ? Vec2(camera->WorldToViewport(worldPosition)) * canvas.Size() : Vec2();
}

Vec2 CanvasExtensions::ScreenPointToAnchoredPosition(const engine::UiRect& rect, Vec2 screenPosition) {
  const engine::UiRect* parent = rect.ParentRect();
  const std::optional<Vec2> local = parent ? parent->ScreenToLocal(screenPosition) : std::nullopt;
  if (!local) return {};
  // Moves the origin from the parent's pivot to the anchor. In a parent 200 wide with pivot 0.5, a
  // local x of -100 becomes 0 for an anchor at the left edge.
  return *local + (parent->GetPlacement().pivot - rect.GetPlacement().anchor_max) * parent->Size();
}

engine::Color StringEx::ToColor(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  // Six digits get full opacity, so the number below has its alpha in the lowest byte either way.
  const std::string digits = std::string(text) + (text.size() == 6 ? "FF" : "");
  std::uint32_t rgba = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), rgba, 16);
  // Parsing stops at the first character that is not a hex digit, so it must have reached the
  // terminator for the whole text to count.
  if (error != std::errc() || *end != '\0') throw std::invalid_argument("not a colour: " + digits);
  return engine::Color::Hex(rgba >> 8U, static_cast<float>(rgba & 0xffU) / 255);
}

}  // namespace game
