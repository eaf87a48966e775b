#pragma once

#include <array>

namespace engine {
class Object;
}

namespace content {

/// The saved nests behind each of the mine's doors.
inline constexpr std::array kNestsBehindDoor{2, 3, 4, 5};

/// Both worlds, and the railway between them.
void BuildSurface(engine::Object& root);
void BuildMine(engine::Object& root);

}  // namespace content
