/*
 * Passes offers to the store and grants what was taken: the removal of adverts through the shop,
 * diamonds straight into the save. GrantProduct then reports the payment and has the shop refresh
 * itself.
 */
#include "services/shop/in_app_purchase.h"

#include "core/save/sls.h"
#include "screens/hud/menu_ui.h"
#include "screens/rewards/gift_panel.h"
#include "services/analytics/analytics_helper.h"
#include "services/services.h"
#include "services/shop/game_purchase.h"

namespace game {

void InAppPurchase::TakeOffer(const Product& product) {
  // The store may call back much later, so the callback holds a Ref and tests it, in case this
  // component is gone by then.
  Services::Current().store->Offer(product, [self = engine::Ref<InAppPurchase>(this)](const Purchase& purchase) {
    if (self) self->GrantProduct(purchase);
  });
}

void InAppPurchase::GrantProduct(const Purchase& purchase) {
  const MenuUI& menu = *MenuUI::Instance;
  const bool removes_adverts = purchase.id == products::remove_ads.id;
  if (removes_adverts) {
    menu.GamePurchase->RemoveAds();
  } else if (const Product* pack = products::Find(purchase.id)) {
    GrantDiamonds(*pack);
  }
  if (!removes_adverts || pushTheButton)
    AnalyticsHelper::Payment(purchase.id, purchase.currency, purchase.price, purchase.id);
  menu.GamePurchase->UpduteResourses();
}

void InAppPurchase::GrantDiamonds(const Product& pack) {
  SLS::Data().Game.PurchaseDiamond.Add(pack.diamonds);
  // Saved before the panel opens, so that the diamonds are kept even if the game is closed while
  // it shows.
  SLS::Save();
  MenuUI::Instance->GiftPanel->Inform(pack.diamonds, purchaseDiamond);
}

// Takes its amount from the 30 diamond offer, so a change there changes this too.
void GetDiamond::Get() { SLS::Data().Game.PurchaseDiamond.Add(products::buy_30_diamonds.diamonds); }

}  // namespace game
