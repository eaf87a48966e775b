/*
 * Builds the shop screen: a fixed header with the player's counters, and below it a scrolled page
 * of offers. `Shelves` deals out places from the top down and lengthens the page as rows fill, so
 * the order of the section calls is the order on the page. Each section makes its cards, ties
 * their buttons to handlers of the one `GamePurchase` form, and enters buttons and texts in the
 * form's lists. Those lists follow the order of building. At the end the form is entered in the
 * menu.
 */
#include <fmt/core.h>

#include "content/art/icons.h"
#include "content/art/items.h"
#include "content/art/palette.h"
#include "content/screens/shops/parts.h"
#include "engine/ui/scroll_view.h"
#include "screens/hud/menu_ui.h"
#include "screens/rewards/timed_rewards.h"
#include "services/shop/game_purchase.h"

namespace content::shops {
namespace {

using game::GamePurchase;
using Handler = void (GamePurchase::*)();
namespace products = game::products;

constexpr float kShelfWidth = 1000;
constexpr float kOfferHeight = 430;
constexpr float kGap = 20;
constexpr float kHeaderHeight = 350;
constexpr float kFreeDiamondsHours = 4;

/// Hands out places down the shop's page, and makes the page as long as they need.
class Shelves {
 public:
  explicit Shelves(engine::UiRect& page) : page_(page) {}

  Object& Page() const { return page_.Owner(); }

  // Places run from left to right, and the row moves down only when it is full. With 3 across, the
  // pitch is 1020 / 3 = 340, so the cards are 320 wide and centred at x = -340, 0 and 340. A row
  // must be filled with the same `across` and `height` throughout: after one card of three, a
  // request for a full-width place would get x = 1020, off the page.
  ui::Placement Next(int across, float height = kOfferHeight) {
    const float pitch = (kShelfWidth + kGap) / static_cast<float>(across);
    const float x = (static_cast<float>(column_) - static_cast<float>(across - 1) / 2) * pitch;
    const ui::Placement place = At(anchor::kTop, x, -depth_ - height / 2, pitch - kGap, height);
    if (++column_ == across) {
      column_ = 0;
      depth_ += height + kGap;
      // `depth_` already includes the gap below the row, and one more is added as a bottom margin.
      // A first row 220 high gives a depth of 20 + 220 + 20 = 260 and a page of 280.
      page_.SetSize({kShelfWidth, depth_ + kGap});
    }
    return place;
  }

  void Heading(const std::string& text) {
    ui::Label(ui::Pill(Page(), Next(1, 76), palette::kInk.WithAlpha(0.45F)).Owner(), text, ui::Inside(), 50,
              ui::kYellow);
  }

 private:
  engine::UiRect& page_;
  float depth_ = kGap;
  int column_ = 0;
};

/// A heap of that many rows.
Sprite Heap(Model (*item)(), int rows) {
  // Each row holds one item fewer than the row below it and starts half a step further right,
  // which keeps the heap centred. Three rows start at x = -0.84, -0.42 and 0 with 3, 2 and 1
  // items.
  const auto make = [item, rows] {
    Model heap;
    for (int row = 0; row < rows; ++row) {
      const auto rise = static_cast<float>(row);
      const auto across = static_cast<float>(rows - row);
      heap.Add(item(), {(1 - across) * 0.42F, rise * 0.6F, rise * -0.6F}).Repeat(rows - row, {0.84F, 0, 0.3F});
    }
    return heap;
  };
  return icons::FromModel(make, {.yaw = -10, .pitch = 10, .size = 224, .outline = 6});
}

std::string PriceOf(const game::Product& product) { return fmt::format("${:.2f}", product.dollars); }

// The button is named by the product's id, while its face shows the dollar price. The caller must
// enter the returned pair in `form.Buttons` itself.
game::GamePurchaseButton AddStoreButton(Object& parent, const ui::Placement& place, GamePurchase& form,
                                        const game::Product& product, Handler take) {
  ui::Button& button = ui::BlankButton(parent, std::string(product.id), place);
  button.OnClick.Add(&form, take);
  return {button, ui::Label(ui::FaceOf(button), PriceOf(product), ui::Inside(20))};
}

ui::Button& AddDiamondButton(const Offer& offer, std::string name, int price, GamePurchase& form, Handler buy) {
  ui::Button& button = AddPriceButton(offer.root, std::move(name), OfferButtonPlace(offer), icons::PurchaseDiamond(),
                                      std::to_string(price))
                           .button;
  button.OnClick.Add(&form, buy);
  return button;
}

void AddNoAdverts(Shelves& shelves, GamePurchase& form) {
  Object& card = ui::Card(shelves.Page(), shelves.Next(1, 220), ui::kScarlet).Owner();
  ui::Picture(card, icons::NoAdverts(), At(anchor::kLeft, 115, 6, 170, 170));
  ui::Label(card, "NO ADVERTS", At(-60, 46, 440, 70), 62, engine::kWhite, ui::TextAlign::kLeft);
  ui::Label(card, "No banner, no breaks", At(-60, -30, 440, 50), 40, palette::kLamplight, ui::TextAlign::kLeft);
  // This section runs before the diamond packs, so its button comes first in `form.Buttons`.
  form.Buttons.push_back(
      AddStoreButton(card, At(anchor::kRight, -170, 6, 280, 140), form, products::remove_ads, &GamePurchase::BuyNoAds));
}

void AddFreeDiamonds(Shelves& shelves, GamePurchase& form) {
  using game::DalyRewardPurchase;
  const Offer offer = AddOffer(shelves.Page(), shelves.Next(3), ui::kAqua, std::to_string(DalyRewardPurchase::kAmount),
                               icons::PurchaseDiamond());
  auto& daily = offer.root.Add<DalyRewardPurchase>();
  daily.EventTime = kFreeDiamondsHours;
  daily.purchaseDiamond = icons::PurchaseDiamond();
  daily.button = ui::BlankButton(offer.root, "free diamonds", OfferButtonPlace(offer), ui::kYellow);
  daily.button->OnClick.Add(&daily, &DalyRewardPurchase::OnButtonClick);
  Object& face = ui::FaceOf(*daily.button);
  // The tag's text serves as the timer and its root as the price, while the offline face is a
  // separate object on the same button, so the form can reach each by itself.
  const ui::Tag tag = ui::PriceTag(face, icons::Advert(), At(0, 0, 244, 72));
  daily.timer = tag.amount;
  daily.price = tag.root;
  daily.offline = AddOfflineFace(face, 244, 38);
  form.dalyRewardPurchase = daily;
}

// The free offer and the five packs make six cards, which is exactly two rows of three. Another
// pack would leave a row open, and the next heading would then be misplaced.
void AddDiamondPacks(Shelves& shelves, GamePurchase& form) {
  const std::array<std::pair<game::Product, Handler>, 5> packs{{
      {products::buy_30_diamonds, &GamePurchase::Buy_30_Diamonds},
      {products::buy_150_diamonds, &GamePurchase::Buy_150_Diamonds},
      {products::buy_300_diamonds, &GamePurchase::Buy_300_Diamonds},
      {products::buy_900_diamonds, &GamePurchase::Buy_900_Diamonds},
      {products::buy_3000_diamonds, &GamePurchase::Buy_3000_Diamonds},
  }};
  shelves.Heading("GEMS");
  AddFreeDiamonds(shelves, form);
  int rows = 0;
  // The heap gains a row with each pack, from 1 to 5, so the pictures show 1, 3, 6, 10 and 15 gems
  // whatever the true amounts. Keep the packs in rising order for the pictures to make sense.
  for (const auto& [product, take] : packs) {
    const Offer offer = AddOffer(shelves.Page(), shelves.Next(3), ui::kBlue, std::to_string(product.diamonds),
                                 Heap(items::PurchaseDiamond, ++rows));
    form.Buttons.push_back(AddStoreButton(offer.root, OfferButtonPlace(offer), form, product, take));
  }
}

void AddChests(Shelves& shelves, GamePurchase& form) {
  const auto add = [&](const char* name, Color color, int kind, const std::vector<Sprite>& goods, Handler open) {
    const Offer offer = AddOffer(shelves.Page(), shelves.Next(2, 480), color, name, ChestIcon(kind));
    // The icons form a column centred on y = 38, whatever their number. `y` starts one step above
    // the first icon and drops by 76 before each is placed: two goods sit at 76 and 0, three at
    // 114, 38 and -38.
    float y = 38 * static_cast<float>(goods.size() + 2);
    for (const Sprite& good : goods) ui::Picture(offer.root, good, At(180, y -= 76, 70, 70));
    form.boxes.emplace_back(AddDiamondButton(offer, name, GamePurchase::kChestPrice, form, open));
  };
  shelves.Heading("CHESTS");
  add("TREASURE", ui::kGrey, 0, {icons::Coin(), icons::Dynamite()}, &GamePurchase::OpenGrayBox);
  add("SUPPLIES", ui::kAqua, 1, {icons::Board(), icons::Gear(), icons::Food()}, &GamePurchase::OpenBlueBox);
}

void AddCoinPacks(Shelves& shelves, GamePurchase& form) {
  constexpr std::array<Handler, 3> kHandlers{&GamePurchase::Buy_x1_Money, &GamePurchase::Buy_x5_Money,
                                             &GamePurchase::Buy_x10_Money};
  shelves.Heading("COINS");
  // A handler and a coin pack belong together by index alone, so both arrays must keep the same
  // order.
  for (int i = 0; i < std::ssize(kHandlers); ++i) {
    const GamePurchase::CoinPack& pack = GamePurchase::kCoinPacks[i];
    const Offer offer = AddOffer(shelves.Page(), shelves.Next(3), ui::kOrange, "", Heap(items::Coin, i + 2));
    ui::Button& button = AddDiamondButton(offer, fmt::format("coins {}", i), pack.diamonds, form, kHandlers[i]);
    // This list, `resoursPurchaseButtons` and `cost` grow together, so one index means the same
    // pack in all three. The limit is one below the price because the test is "more than": a price
    // of 100 would be stored as 99, and exactly 100 diamonds would do.
    form.moneyButtons.emplace_back(button);
    form.resoursPurchaseButtons.push_back({offer.heading, pack.gifts, button});
    // The button is on while the player holds more than this.
    form.cost.push_back(pack.diamonds - 1);
  }
}

void AddHeader(Object& panel, GamePurchase& form) {
  ui::Ribbon(panel, "SHOP", At(anchor::kTop, 0, -90, 520, 130), ui::kOrange);
  ui::IconButton(panel, "close", icons::Cross(), At(anchor::kTop, 440, -90, 124, 128), ui::kScarlet)
      .OnClick.Add(&form, &game::UIForm::Close);
  // Columns run from -1 to 1 and rows go downwards. The second row is centred at 296 below the top
  // and ends at 327, inside the 350 that the header keeps free.
  const auto counter = [&](const Sprite& icon, float column, float row) -> ui::Text& {
    return ui::Counter(panel, icon, At(anchor::kTop, 6 + column * 340, -212 - row * 84, 300, 62)).amount;
  };
  form.diamond = counter(icons::PurchaseDiamond(), -1, 0);
  form.money = counter(icons::Coin(), 0, 0);
  form.dinamit = counter(icons::Dynamite(), 1, 0);
  form.board = counter(icons::Board(), -1, 1);
  form.gear = counter(icons::Gear(), 0, 1);
  form.food = counter(icons::Food(), 1, 1);
}

}  // namespace

void AddStore(Object& layer, game::MenuUI& menu) {
  auto& form = AddScreen<GamePurchase>(layer, "shop");
  ui::Backdrop(form.Owner(), Color::Hex(0x3a4a80));
  Object& panel = ui::Group(form.Owner(), "panel");
  form.Panel = panel;
  form.moneyS = icons::Coin();
  AddHeader(panel, form);

  // The window stretches over the whole panel less the header's height. The counters belong to the
  // panel and not to the page, so they stay put while the offers scroll.
  Object& window =
      ui::Picture(panel, {}, {{0, 0}, {1, 1}, anchor::kBottom, {}, {0, -kHeaderHeight}}, Color::Hex(0x2c3765)).Owner();
  engine::UiRect& page = engine::UiRect::Create(window, "page", {anchor::kTop, anchor::kTop, anchor::kTop});
  auto& shelves_view = window.Add<engine::ScrollView>();
  shelves_view.content = page;
  form.Shelves = shelves_view;
  // The sections share this one object, since it alone remembers how far down the page is filled.
  // Each section must leave its last row full for the next to start on a new one.
  Shelves shelves(page);
  AddNoAdverts(shelves, form);
  AddDiamondPacks(shelves, form);
  AddChests(shelves, form);
  AddCoinPacks(shelves, form);
  menu.GamePurchase = form;
}

}  // namespace content::shops
