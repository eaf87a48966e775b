/*
 * Builds the two forms of the game's own adverts, a banner along the foot of the screen and a card
 * that fills it, and hands their parts to one LocalAdMediation. Both start switched off, while the
 * group that carries the mediation stays on and can therefore bring them up. The banner's event
 * also resizes the layer of game screens, so that nothing there ends up beneath the banner.
 */
#include "content/art/icons.h"
#include "content/art/palette.h"
#include "content/screens/hud/hud.h"
#include "content/screens/hud/parts.h"
#include "services/adverts/local_ad_mediation.h"

namespace content::hud {

namespace {

using ui::At;
namespace anchor = ui::anchor;

constexpr float kBannerHeight = 110;

void AddAdvertTag(Object& parent, const ui::Placement& place) {
  // The letters take 62% of the tag's height, about 32 for the banner's tag of 52 and 45 for the
  // card's of 72.
  ui::Note(ui::Pill(parent, place, ui::kYellow).Owner(), "AD", ui::Inside(6), place.size.y * 0.62F);
}

ui::Image& AddBanner(Object& layer) {
  ui::Image& banner =
      ui::Picture(layer, {}, {anchor::kBottomLeft, anchor::kBottomRight, anchor::kBottom, {}, {0, kBannerHeight}});
  // Keeps a press on the banner from reaching whatever lies under it.
  banner.Sibling<engine::UiRect>()->blocks_pointer = true;
  banner.SetActive(false);
  Object& strip = ui::Picture(banner.Owner(), {}, ui::Inside(), palette::kSlate).Owner();
  ui::Picture(strip, icons::Food(), At(-410, 0, 92, 92));
  ui::Label(strip, "Granny Bolt's Kitchen", At(0, 20, 680, 48), 44, ui::kYellow);
  ui::Label(strip, "Hot dinners for hungry heroes", At(0, -26, 680, 36), 32);
  AddAdvertTag(strip, At(440, 0, 90, 52));
  return banner;
}

void AddCard(Object& layer, game::LocalAdMediation& adverts) {
  Object& card = Off(ui::Group(layer, "advert"));
  adverts.card = card;
  adverts.screen = ui::Backdrop(card, palette::kTeal).Sibling<engine::UiRect>();
  AddEmblem(card, 240);
  ui::Label(card, "Build. Power. Defend.", At(0, -150, 900, 76), 72);
  // Four discs 200 apart, at -300, -100, 100 and 300, which centres the row.
  float x = -300;
  for (const engine::Sprite& icon : {icons::Axe(), icons::Bolt(), icons::Dynamite(), icons::Enemy()}) {
    ui::Picture(ui::Disc(card, At(x, -330, 176, 176), palette::kCream).Owner(), icon, ui::Inside(20));
    x += 200;
  }
  AddAdvertTag(card, At(anchor::kTopLeft, 110, -100, 130, 72));
  adverts.status = ui::Label(card, "", At(anchor::kBottom, 0, 260, 900, 64), 60);
  adverts.progress = ui::AddBar(card, At(anchor::kBottom, 0, 170, 760, 52), ui::kYellow).fill;
  adverts.close_button =
      ui::IconButton(card, "close", icons::Cross(), At(anchor::kTopRight, -100, -100, 130, 134), ui::kScarlet);
}

}  // namespace

game::LocalAdMediation& AddAdverts(Object& layer, Object& screens) {
  auto& adverts = ui::Group(layer, "adverts").Add<game::LocalAdMediation>();
  adverts.banner = AddBanner(adverts.Owner());
  AddCard(adverts.Owner(), adverts);
  adverts.OnBannerShown.Add(screens, [&screens](bool shown) {
    const float room = shown ? kBannerHeight : 0;
    // Moves the lower edge and leaves the upper one. With a banner of 110 the layer becomes 110
    // shorter and its middle rises by 55; without one both values are 0 and it fills the screen
    // again.
    screens.Require<engine::UiRect>().Place({{0, 0}, {1, 1}, anchor::kCenter, {0, room / 2}, {0, -room}});
  });
  return adverts;
}

}  // namespace content::hud
