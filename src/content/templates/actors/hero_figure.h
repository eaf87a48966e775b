#pragma once

#include "content/art/figure.h"
#include "engine/animation/repertoire.h"

namespace content {

const FigureLook& HeroLook();

/// "state" moves his legs and "StateBody" his arms; "aspd" paces his shots and "fspd" his work.
engine::SharedRepertoire HeroMoves();

}  // namespace content
