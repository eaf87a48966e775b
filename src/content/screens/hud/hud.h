#pragma once

#include "engine/scene/object.h"
#include "screens/hud/menu_ui.h"

namespace game {
class LocalAdMediation;
}

/// The screens that surround play. Each function adds its own to a layer that fills the screen, and enters them in
/// the hub.
namespace content::hud {

using engine::Object;

void AddPointers(Object& layer, game::MenuUI& menu);

/// The red edges that warn of a fall; beneath everything else.
void AddDangerWarning(Object& layer, game::MenuUI& menu);

/// The page book and the idle hint.
void AddHints(Object& layer, game::MenuUI& menu);

/// All that starts a fight, opens a screen or offers an advert.
void AddGameButtons(Object& layer, game::MenuUI& menu);

/// The level, the power bar, and under them whatever is being counted.
void AddStatus(Object& layer, game::MenuUI& menu);

void AddResourceBar(Object& layer, game::MenuUI& menu);
void AddSettings(Object& layer, game::MenuUI& menu);
void AddAbout(Object& layer, game::MenuUI& menu);
void AddTravelPanels(Object& layer, game::MenuUI& menu);

/// Defeat and victory.
void AddOutcomeScreens(Object& layer, game::MenuUI& menu);

void AddGiftPanel(Object& layer, game::MenuUI& menu);

/// The fader and the loading screen.
void AddCurtains(Object& layer, game::MenuUI& menu);

/// The advert card and the banner. `screens` makes room for the banner while that shows.
game::LocalAdMediation& AddAdverts(Object& layer, Object& screens);

}  // namespace content::hud
