#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace game {

/// At most seven significant digits and no trailing zeros: 5, 2.5, 1.21.
std::string FloatText(float value);

/// As a player reads a rate against the usual one, in whole percent: 0.715 is 72%.
std::string PercentText(float fraction);

/// A distance to one decimal, in metres: 24.7 m.
std::string DistanceText(float metres);

/// Fills each `{index[,width][:F<decimals>]}` with that number. A negative width pads on the right. Anything else
/// stands as it is.
std::string FormatNumbers(std::string_view format, std::initializer_list<float> numbers);

}  // namespace game
