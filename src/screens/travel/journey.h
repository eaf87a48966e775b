#pragma once

namespace game {

/// What the save says about the way to the second world and on to the mine.
namespace journey {

inline constexpr int kTrainPartCount = 3;  // The elevator's parts follow the train's.
inline constexpr int kElevatorPartCount = 5;
inline constexpr int kLastPart = kTrainPartCount + kElevatorPartCount - 1;
inline constexpr int kTrackCount = 9;
inline constexpr int kLastGenerator = 9;  // Of the first world.

int BuiltGenerators();
int BuiltTracks();

/// The train's last generator, or its last rail, is built.
bool HasPower();
bool HasRails();

/// The part is found and not yet installed.
bool IsCarried(int part);

/// The last part is found, and the last rail and generator are built.
bool IsTrainReady();

/// Between the first part and the second, until a weapon was picked: shows the inventory button with its hand, and
/// leads the hero to the chests.
void IntroduceWeapons();

}  // namespace journey

}  // namespace game
