#pragma once

#include <functional>
#include <type_traits>

#include "core/routines/routine_item.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"

namespace engine {
class Graphic;
}

/// Ready-made routines, on game time unless their settings say otherwise. `Base` makes them without starting them; the
/// functions that take a host start them on it, and `Chain` makes any of them a link of a chain.
namespace game::RoutineTemplate {

using Action = std::function<void()>;

/// How a tween runs.
struct Settings {
  bool invokeOnceBeforeDelay = false;
  float delay = 0;
  bool pingPong = false;
  bool repeat = false;
  float interval = 0;  // Waited after each run, the last one too.
  engine::Curve curve;
  bool realTime = false;  // Runs on while the game stands still.
};

/// The components that a tween writes. The others keep whatever value they have at each step.
enum class Axis { X, Y, Z, XY, XZ, YZ, ALL };
enum class Space { World, Local };

inline engine::Curve LinearCurve() { return {}; }
inline engine::Curve EaseInOutCurve() { return engine::Curve::EaseInOut(); }

/// These throw without an action.
RoutineSource WaitAndDo(float time, Action action);
RoutineSource DoAfterNextFrame(Action action);

/// A tween reads its start value when it is made, not when it starts. Its `action` and `onEnd` may be empty.
namespace Base {

/// Hands `action` the curve's value in each frame; every other tween is built on it.
RoutineSource Lerp(float time, std::function<void(float)> action, Action onEnd = {}, Settings settings = {});

/// For numbers, vectors, colours and rotations. A curve that leaves 0..1 overshoots.
template <class T>
RoutineSource Lerp(float time, T from, T to, std::type_identity_t<std::function<void(T)>> action, Action onEnd = {},
                   Settings settings = {}) {
  const auto step = [from, to, action = std::move(action)](float progress) {
    if (!action) return;
    if constexpr (std::is_same_v<T, engine::Quat>) {
      action(engine::SlerpUnclamped(from, to, progress));
    } else {
      action(engine::LerpUnclamped(from, to, progress));
    }
  };
  return Lerp(time, step, std::move(onEnd), std::move(settings));
}

RoutineSource ScaleTo(engine::Object& transform, engine::Vec3 target, float time, Axis axis = Axis::ALL,
                      Action onEnd = {}, Settings settings = {});
RoutineSource MoveTo(engine::Object& transform, engine::Vec3 target, float time, Space space = Space::World,
                     Axis axis = Axis::ALL, Action onEnd = {}, Settings settings = {});

/// To these Euler angles, and by them.
RoutineSource RotateTo(engine::Object& transform, engine::Vec3 target, float time, Space space = Space::World,
                       Axis axis = Axis::ALL, Action onEnd = {}, Settings settings = {});
RoutineSource Rotate(engine::Object& transform, engine::Vec3 angles, float time, Space space = Space::World,
                     Axis axis = Axis::ALL, Action onEnd = {}, Settings settings = {});

RoutineSource ChangeColor(float time, engine::Graphic& graphic, engine::Color to, Action onEnd = {},
                          Settings settings = {});
RoutineSource ChangeAlpha(float time, engine::Graphic& graphic, float to, Action onEnd = {}, Settings settings = {});

}  // namespace Base

RoutineItem WaitAndDoRoutine(engine::Component& host, float time, Action action);
RoutineItem DoAfterNextFrameRoutine(engine::Component& host, Action action);

/// The wait of a repeat: a number of seconds, or drawn anew each time between a vector's x and y.
struct Interval {
  Interval(float seconds) : range(seconds) {}
  Interval(engine::Vec2 between) : range(between) {}

  engine::Vec2 range;
};

/// Waits, then acts, so many times.
RoutineItem RepeatRoutine(engine::Component& host, int repetitions, Interval interval, std::function<void(int)> action,
                          Action onEnd = {});

/// Acts, then waits, for ever.
RoutineItem RepeatRoutine(engine::Component& host, Interval interval, std::function<void(int)> action);

RoutineItem LerpRoutine(engine::Component& host, float time, std::function<void(float)> action, Action onEnd = {},
                        Settings settings = {});

template <class T>
RoutineItem LerpRoutine(engine::Component& host, float time, T from, T to,
                        std::type_identity_t<std::function<void(T)>> action, Action onEnd = {},
                        Settings settings = {}) {
  return {host, Base::Lerp(time, from, to, std::move(action), std::move(onEnd), std::move(settings)), true};
}

RoutineItem ScaleTo(engine::Component& host, engine::Object& transform, engine::Vec3 target, float time,
                    Axis axis = Axis::ALL, Action onEnd = {}, Settings settings = {});
RoutineItem MoveTo(engine::Component& host, engine::Object& transform, engine::Vec3 target, float time,
                   Space space = Space::World, Axis axis = Axis::ALL, Action onEnd = {}, Settings settings = {});
RoutineItem RotateTo(engine::Component& host, engine::Object& transform, engine::Vec3 target, float time,
                     Space space = Space::World, Axis axis = Axis::ALL, Action onEnd = {}, Settings settings = {});
RoutineItem Rotate(engine::Component& host, engine::Object& transform, engine::Vec3 angles, float time,
                   Space space = Space::World, Axis axis = Axis::ALL, Action onEnd = {}, Settings settings = {});
RoutineItem ChangeColor(engine::Component& host, float time, engine::Graphic& graphic, engine::Color to,
                        Action onEnd = {}, Settings settings = {});
RoutineItem ChangeAlpha(engine::Component& host, float time, engine::Graphic& graphic, float to, Action onEnd = {},
                        Settings settings = {});

/// Asks a web host for its headers, and answers whether it said "200 OK" within `timeout` seconds.
engine::Routine ProbeInternet(std::function<void(bool)> callback, int timeout, std::string echoServer);
RoutineItem CheckInternetConnection(engine::Component& host, std::function<void(bool)> callback, int timeout,
                                    std::string echoServer);

inline RoutineChainItem::Ptr Chain(engine::Component& host, bool chainHead, RoutineSource routine) {
  return RoutineChainItem::Create(host, std::move(routine), chainHead);
}

}  // namespace game::RoutineTemplate
