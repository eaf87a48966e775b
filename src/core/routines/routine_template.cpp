/*
 * Builds routines that wait, repeat, tween a pose or colour, or probe the connection. Functions
 * that return a RoutineSource bind their arguments and run nothing yet; those that take a host
 * wrap such a routine in an item that starts at once. The tweens go through Base::Lerp, whose
 * plain form runs BaseCor to turn elapsed time into an eased fraction. Scale, position and angles
 * share Tween, where a Channel selects what is read and written.
 */
#include "core/routines/routine_template.h"

#include <stdexcept>

#include "engine/platform/network.h"
#include "engine/scene/clock.h"
#include "engine/ui/graphic.h"

namespace game::RoutineTemplate {
namespace {

using engine::Clock;
using engine::Component;
using engine::Object;
using engine::Ref;
using engine::Routine;
using engine::Vec3;

// Checks when the routine is built, so a missing action throws at the caller rather than later,
// inside a running coroutine.
template <class Function>
Function Required(Function action) {
  if (!action) throw std::invalid_argument("the routine needs an action");
  return action;
}

float Draw(Interval interval) {
  const engine::Vec2 range = interval.range;
  // Equal ends give a fixed wait without using up a random number.
  return range.x == range.y ? range.x : engine::Chance().Range(range.x, range.y);
}

Routine WaitThen(float time, Action action) {
  co_await engine::Seconds{time};
  action();
}

// Waits before each action, the first included, and passes indices from 0. With no repetitions it
// goes straight to onEnd.
Routine RepeatCounted(int repetitions, Interval interval, std::function<void(int)> action, Action onEnd) {
  for (int i = 0; i < repetitions; ++i) {
    const float wait = Draw(interval);
    co_await engine::Seconds{wait};
    action(i);
  }
  if (onEnd) onEnd();
}

// Acts before the first wait, unlike RepeatCounted, and has no exit of its own.
Routine RepeatForever(Interval interval, std::function<void(int)> action) {
  for (int i = 0;; ++i) {
    action(i);
    const float wait = Draw(interval);
    co_await engine::Seconds{wait};
  }
}

Routine BaseCor(float time, std::function<void(float)> action, Action onEnd, Settings settings) {
  // Both lambdas refer to the coroutine's own parameters, which live in its frame and so outlast
  // each wait.
  const auto show = [&](float fraction) {
    if (action) action(settings.curve(fraction));
  };
  const auto delta = [&] { return settings.realTime ? Clock::RealDelta() : Clock::Delta(); };
  // The delay comes once, ahead of the loop, and is not repeated with it.
  if (settings.delay > 0) {
    // Puts the target in its starting state for the length of the delay; otherwise it keeps its
    // old look until the first pass.
    if (settings.invokeOnceBeforeDelay) show(0);
    if (settings.realTime) {
      co_await engine::RealSeconds{settings.delay};
    } else {
      co_await engine::Seconds{settings.delay};
    }
  }
  do {
    // With a time of 1 and frames of 0.4 this shows 0, 0.4 and 0.8, and the end value comes after
    // the loop. A time of 0 skips the loop, and with it the division.
    for (float t = 0; t < time; t += delta()) {
      show(t / time);
      co_await engine::NextFrame{};
    }
    // The way back starts at the full time, so a ping-pong run shows the far end exactly before it
    // returns.
    for (float t = time; settings.pingPong && t > 0; t -= delta()) {
      show(t / time);
      co_await engine::NextFrame{};
    }
    // Frame steps rarely land on the end, so it is shown explicitly: the far end, or the start
    // after a ping-pong.
    show(settings.pingPong ? 0 : 1);
    if (onEnd) onEnd();
    if (settings.realTime) {
      // This wait also follows a single pass, so the routine ends, and a chained successor starts,
      // only after the interval; onEnd has run by then.
      co_await engine::RealSeconds{settings.interval};
    } else {
      co_await engine::Seconds{settings.interval};
    }
  } while (settings.repeat);
}

// Axes that are not selected keep their current value. Because Tween reads that value anew at each
// step, other code can move those axes meanwhile.
Vec3 OnAxes(Vec3 current, Vec3 tweened, Axis axis) {
  const bool all = axis == Axis::ALL;
  if (all || axis == Axis::X || axis == Axis::XY || axis == Axis::XZ) current.x = tweened.x;
  if (all || axis == Axis::Y || axis == Axis::XY || axis == Axis::YZ) current.y = tweened.y;
  if (all || axis == Axis::Z || axis == Axis::XZ || axis == Axis::YZ) current.z = tweened.z;
  return current;
}

/// One vector of an object's pose.
struct Channel {
  // Plain function pointers, so the lambdas given here cannot capture and receive the object on
  // each call.
  Vec3 (*read)(const Object&);
  void (*write)(Object&, Vec3);
};

constexpr Channel kScale{[](const Object& object) { return object.LocalScale(); },
                         [](Object& object, Vec3 value) { object.SetLocalScale(value); }};

Channel PositionIn(Space space) {
  if (space == Space::World) {
    return {[](const Object& object) { return object.Position(); },
            [](Object& object, Vec3 value) { object.SetPosition(value); }};
  }
  return {[](const Object& object) { return object.LocalPosition(); },
          [](Object& object, Vec3 value) { object.SetLocalPosition(value); }};
}

Channel AnglesIn(Space space) {
  if (space == Space::World) {
    // Angles are handled as three numbers rather than as one rotation, which lets OnAxes change
    // some and hold the others.
    return {[](const Object& object) { return engine::EulerAngles(object.Rotation()); },
            [](Object& object, Vec3 value) { object.SetRotation(engine::Euler(value)); }};
  }
  return {[](const Object& object) { return engine::EulerAngles(object.LocalRotation()); },
          [](Object& object, Vec3 value) { object.SetLocalRotation(engine::Euler(value)); }};
}

RoutineSource Tween(Ref<Object> object, Channel channel, Vec3 target, float time, Axis axis, Action onEnd,
                    Settings settings) {
  const auto step = [=](Vec3 value) {
    // The object may be destroyed during the run; its reference is then empty and the steps do
    // nothing.
    if (object) channel.write(*object, OnAxes(channel.read(*object), value, axis));
  };
  // The start value is read when the source is built, not when it runs. A tween prepared for later
  // in a chain, or run twice, therefore begins from the pose at the time of building.
  return Base::Lerp(time, channel.read(*object), target, step, std::move(onEnd), std::move(settings));
}

}  // namespace

RoutineSource WaitAndDo(float time, Action action) {
  // The bound values are copied into each new coroutine, so one source can be run repeatedly.
  return std::bind_front(WaitThen, time, Required(std::move(action)));
}

RoutineSource DoAfterNextFrame(Action action) { return WaitAndDo(0, std::move(action)); }

RoutineSource Base::Lerp(float time, std::function<void(float)> action, Action onEnd, Settings settings) {
  // An empty action is allowed here, because BaseCor checks it; such a run only keeps time for
  // onEnd.
  return std::bind_front(BaseCor, time, std::move(action), std::move(onEnd), std::move(settings));
}

RoutineSource Base::ScaleTo(Object& transform, Vec3 target, float time, Axis axis, Action onEnd, Settings settings) {
  return Tween(transform, kScale, target, time, axis, std::move(onEnd), std::move(settings));
}

RoutineSource Base::MoveTo(Object& transform, Vec3 target, float time, Space space, Axis axis, Action onEnd,
                           Settings settings) {
  return Tween(transform, PositionIn(space), target, time, axis, std::move(onEnd), std::move(settings));
}

RoutineSource Base::RotateTo(Object& transform, Vec3 target, float time, Space space, Axis axis, Action onEnd,
                             Settings settings) {
  return Tween(transform, AnglesIn(space), target, time, axis, std::move(onEnd), std::move(settings));
}

RoutineSource Base::Rotate(Object& transform, Vec3 angles, float time, Space space, Axis axis, Action onEnd,
                           Settings settings) {
  // The turn is added to the angles as they are now: 30 on an axis plus 90 aims for 120. Angles
  // given for axes that are not selected have no effect.
  const Vec3 target = AnglesIn(space).read(transform) + angles;
  return RotateTo(transform, target, time, space, axis, std::move(onEnd), std::move(settings));
}

RoutineSource Base::ChangeColor(float time, engine::Graphic& graphic, engine::Color to, Action onEnd,
                                Settings settings) {
  // Holds a reference that empties with the graphic, so a run that outlives it changes nothing.
  const auto step = [target = Ref<engine::Graphic>(graphic)](engine::Color color) {
    if (target) target->color = color;
  };
  return Lerp(time, graphic.color, to, step, std::move(onEnd), std::move(settings));
}

RoutineSource Base::ChangeAlpha(float time, engine::Graphic& graphic, float to, Action onEnd, Settings settings) {
  // The target keeps the graphic's present colour and differs in alpha alone. The whole colour is
  // still written at each step, so one set elsewhere during the run is overwritten.
  return ChangeColor(time, graphic, graphic.color.WithAlpha(to), std::move(onEnd), std::move(settings));
}

RoutineItem WaitAndDoRoutine(Component& host, float time, Action action) {
  return {host, WaitAndDo(time, std::move(action)), true};
}

RoutineItem DoAfterNextFrameRoutine(Component& host, Action action) {
  return {host, DoAfterNextFrame(std::move(action)), true};
}

RoutineItem RepeatRoutine(Component& host, int repetitions, Interval interval, std::function<void(int)> action,
                          Action onEnd) {
  return {host, std::bind_front(RepeatCounted, repetitions, interval, Required(std::move(action)), std::move(onEnd)),
          true};
}

RoutineItem RepeatRoutine(Component& host, Interval interval, std::function<void(int)> action) {
  // A caller that wants to end the repetition needs the returned item for its Stop.
  return {host, std::bind_front(RepeatForever, interval, Required(std::move(action))), true};
}

RoutineItem LerpRoutine(Component& host, float time, std::function<void(float)> action, Action onEnd,
                        Settings settings) {
  return {host, Base::Lerp(time, std::move(action), std::move(onEnd), std::move(settings)), true};
}

RoutineItem ScaleTo(Component& host, Object& transform, Vec3 target, float time, Axis axis, Action onEnd,
                    Settings settings) {
  // Building and starting happen together here, so the tween begins from the pose at the time of
  // the call. The same holds for the other tweens below that take a host.
  return {host, Base::ScaleTo(transform, target, time, axis, std::move(onEnd), std::move(settings)), true};
}

RoutineItem MoveTo(Component& host, Object& transform, Vec3 target, float time, Space space, Axis axis, Action onEnd,
                   Settings settings) {
  return {host, Base::MoveTo(transform, target, time, space, axis, std::move(onEnd), std::move(settings)), true};
}

RoutineItem RotateTo(Component& host, Object& transform, Vec3 target, float time, Space space, Axis axis, Action onEnd,
                     Settings settings) {
  return {host, Base::RotateTo(transform, target, time, space, axis, std::move(onEnd), std::move(settings)), true};
}

RoutineItem Rotate(Component& host, Object& transform, Vec3 angles, float time, Space space, Axis axis, Action onEnd,
                   Settings settings) {
  return {host, Base::Rotate(transform, angles, time, space, axis, std::move(onEnd), std::move(settings)), true};
}

RoutineItem ChangeColor(Component& host, float time, engine::Graphic& graphic, engine::Color to, Action onEnd,
                        Settings settings) {
  return {host, Base::ChangeColor(time, graphic, to, std::move(onEnd), std::move(settings)), true};
}

RoutineItem ChangeAlpha(Component& host, float time, engine::Graphic& graphic, float to, Action onEnd,
                        Settings settings) {
  return {host, Base::ChangeAlpha(time, graphic, to, std::move(onEnd), std::move(settings)), true};
}

Routine ProbeInternet(std::function<void(bool)> callback, int timeout, std::string echoServer) {
  constexpr int kHttpOk = 200;
  // The request lives in the coroutine's frame, so it stays alive while the loop checks it once a
  // frame.
  engine::HeadRequest request(std::move(echoServer), std::chrono::seconds(timeout));
  while (!request.IsDone()) co_await engine::NextFrame{};
  // Only 200 counts as connected; another success such as 204, or a redirect status, reports
  // false.
  callback(request.Status() == kHttpOk);
}

RoutineItem CheckInternetConnection(Component& host, std::function<void(bool)> callback, int timeout,
                                    std::string echoServer) {
  // The callback is required, as the result is reported in no other way.
  return {host, std::bind_front(ProbeInternet, Required(std::move(callback)), timeout, std::move(echoServer)), true};
}

}  // namespace game::RoutineTemplate
