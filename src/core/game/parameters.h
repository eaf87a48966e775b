#pragma once

#include <any>
#include <map>
#include <string>

namespace game {

/// Named values handed to a state or a form.
using Parameters = std::map<std::string, std::any>;

}  // namespace game
