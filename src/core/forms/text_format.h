#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace game {

/// At most seven significant digits and no trailing zeros: 5, 2.5, 1.21.
std::string FloatText(float value);

/// Fills each `{index[,width][:F<decimals>]}` with that number. A negative width pads on the right. Anything else
/// stands as it is.
std::string FormatNumbers(std::string_view format, std::initializer_list<float> numbers);

}  // namespace game
