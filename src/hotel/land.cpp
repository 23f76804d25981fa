/*
 * Handles buying land columns: LandPurchase holds the window's state (text, amount, price label,
 * buy button) and is filled by Refresh, which reads the difficulty's price factor that every later
 * price uses. AmountChanged and LeaveAmount react to the amount box, and Buy caps the amount,
 * checks the money, asks, pays and widens the plot. BuyLand drives the same steps without a
 * window.
 */
#include "hotel/land.h"

#include <algorithm>

#include "base/message_style.h"
#include "base/number_format.h"
#include "base/numeric.h"
#include "business/accounts.h"
#include "business/speed.h"
#include "core/difficulty.h"
#include "core/game.h"
#include "core/room_catalogue.h"
#include "core/sound_names.h"
#include "hotel/build_mode.h"

namespace velmora {

// Clamped at zero so a plot already at or beyond kMaxLandWidth leaves nothing to buy.
int LandLeft(const GameState& state) {
    return std::max(0, kMaxLandWidth - state.landWidth);
}

// For example 3 fields at factor 1.5 cost 3 × 150000 × 1.5 = 675000.
double LandPrice(double fields, double factor) {
    return fields * kFieldPrice * factor;
}

std::string FieldsText(int32_t fields) {
    return fields == 1 ? std::string("ein Feld") : std::to_string(fields) + " Felder";
}

void LandPurchase::Refresh() {
    const GameState& s = game_.state;
    const bool landLeft = s.landWidth < kMaxLandWidth;
    if (landLeft) {
        landText_ = "Zurzeit gehören dir " + std::to_string(s.landWidth) + "% des verfügbaren Baulandes." + kLineBreak +
                    "Wähle aus, wieviele Felder du dazukaufen möchtest und klicke dann auf \"Dazukaufen\", um den Kauf "
                    "zu bestätigen.";
    } else {
        landText_ = "Dir gehört das gesamte verfügbare Bauland." + kLineBreak + "Du kannst nichts mehr hinzukaufen.";
    }
    amountLocked_ = !landLeft;
    // The box allows as many digits as the land left has: 37 fields left allow two digits, none
    // left allows one.
    amountMaxLength_ = static_cast<int>(std::to_string(LandLeft(s)).size());
    factor_ = DifficultyOf(s.difficulty).buildPrice;
    // Runs after factor_ is set, so the first price label already uses the current difficulty.
    AmountChanged(landLeft ? "1" : "");
}

bool LandPurchase::AcceptsKey(char key) {
    // These are the control characters those keys send.
    constexpr char kBackspace = 8, kTab = 9, kEnter = 13, kEscape = 27;
    return (key >= '0' && key <= '9') || key == kBackspace || key == kTab || key == kEnter || key == kEscape;
}

void LandPurchase::AmountChanged(const std::string& text) {
    amount_ = text;
    // An empty box shows the bare label and disables buying, since there is no amount to price.
    if (amount_.empty()) {
        priceLabel_ = "Felder";
        buyEnabled_ = false;
        return;
    }
    const double price = LandPrice(ParseNumericValue(amount_), factor_);
    priceLabel_ = "Felder (" + FormatMoney(price) + ")";
    // Enabled only when the typed amount can be paid from the current money.
    buyEnabled_ = price <= game_.state.money;
}

void LandPurchase::LeaveAmount() {
    const int left = LandLeft(game_.state);
    // Amounts within the land left stay as typed; a larger one is replaced by the land left, with
    // the info sound.
    if (ParseNumericValue(amount_) <= left) return;
    game_.sound.PlaySound(kInfoSound, 0, kInfoSlot, true);
    AmountChanged(std::to_string(left));
}

LandPurchaseResult LandPurchase::Buy() {
    // Caps the amount to the land left first, so a purchase never widens the plot beyond
    // kMaxLandWidth.
    LeaveAmount();
    game_.sound.PlaySound(kClickSound, 0, kClickSlot, true);
    // The box takes only digits, but a pasted "-3" would sell land back at the purchase price.
    const int32_t fields = ToInt32(ParseNumericValue(amount_));
    if (fields < 1) return LandPurchaseResult::kNothing;

    GameState& s = game_.state;
    double price = LandPrice(fields, factor_);
    // Money is checked again here because it may have changed since the box last priced the
    // amount.
    if (price > s.money) {
        game_.frontend.ShowMessage("Dir fehlen noch " + FormatMoney(price - s.money) +
                                       ", um so viele Felder zu kaufen!",
                                   kStyleInformation, "Zu wenig Geld");
        return LandPurchaseResult::kTooExpensive;
    }
    const std::string question =
        "Möchtest du wirklich " + FieldsText(fields) + " für " + FormatMoney(price) + " dazukaufen?";
    const int answer =
        game_.frontend.ShowMessage(question, kStyleYesNo + kStyleQuestion + kStyleDefaultButton2, "Kauf");
    if (answer != kResultYes) return LandPurchaseResult::kDeclined;

    game_.sound.PlaySound(kLandSound, 0, kRoomLoopSlot, true);
    AddExpense(game_, price);
    // Pays first, then widens the plot; Refresh afterwards rebuilds the text, box length and
    // amount for the new width.
    s.landWidth = Clamp16(s.landWidth + fields);
    game_.frontend.HotelChanged();
    game_.frontend.RenderScene(true);
    Refresh();
    AddLogEntry(game_, "Dein Grundstück wurde um " + FieldsText(fields) + " erweitert. Kosten: " + FormatMoney(price),
                kLogTotal, 0, Clamp16(s.landWidth + 1));
    return LandPurchaseResult::kBought;
}

LandPurchaseResult BuyLand(Game& game, int fields) {
    if (GameBlocked(game)) return LandPurchaseResult::kNothing;
    // Refresh must come before AmountChanged so the price uses the difficulty's factor and not the
    // default 1.0.
    LandPurchase purchase(game);
    purchase.Refresh();
    purchase.AmountChanged(std::to_string(fields));
    return purchase.Buy();
}

} // namespace velmora
