/*
 * Pairs four screen names with the functions that build them, so that a screen can be created from
 * its name alone.
 */
#include "menus/shop/templates.h"

#include "menus/shop/coin_shop_ui.h"
#include "menus/shop/powers_video_ui.h"
#include "menus/squad/squad_ui.h"
#include "menus/stadium/stadium_ui.h"

namespace pelmora {

void AddShopTemplates(Templates& screens) {
    screens.Add("CoinShopUI", BuildCoinShopUI);
    screens.Add("PowersVideoUI", BuildPowersVideoUI);
    screens.Add("SquadUI", BuildSquadUI);
    screens.Add("StadiumUI", BuildStadiumUI);
}

}  // namespace pelmora
