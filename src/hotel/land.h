// Buying land: the "Land" part of the administration window, where the plot grows by whole
// columns ("Felder") at a fixed price each. The window wires its controls to LandPurchase; the
// simulator buys through BuyLand.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

class Game;
struct GameState;

constexpr int16_t kMaxLandWidth = 100;
// Price of one field before the difficulty's price factor.
constexpr double kFieldPrice = 150000;

// Fields that can still be bought; never negative.
int LandLeft(const GameState& state);
// What n fields cost at the price factor.
double LandPrice(double fields, double factor);
// "ein Feld" or "{n} Felder".
std::string FieldsText(int32_t fields);

enum class LandPurchaseResult {
    kNothing,      // no amount, all land owned, or the game is blocked
    kTooExpensive, // "Zu wenig Geld" was shown
    kDeclined,     // the player did not answer Yes
    kBought,
};

class LandPurchase {
public:
    explicit LandPurchase(Game& game) : game_(game) {}

    // Opening or activating the window: the land text, the amount "1" (empty when everything is
    // owned), the box's lock and length, and the price factor of the current difficulty.
    void Refresh();
    const std::string& LandText() const { return landText_; }
    const std::string& Amount() const { return amount_; }
    bool AmountLocked() const { return amountLocked_; }
    int AmountMaxLength() const { return amountMaxLength_; }
    const std::string& PriceLabel() const { return priceLabel_; }
    bool BuyEnabled() const { return buyEnabled_; }

    // Keys the amount box lets through: digits, Backspace, Tab, Enter and ESC.
    static bool AcceptsKey(char key);
    // The amount box changed: the price label and whether the purchase can be paid.
    void AmountChanged(const std::string& text);
    // The amount box lost the focus: more than the land left is cut to it, with "info.ogg".
    void LeaveAmount();
    // "Dazukaufen": checks the money, asks, pays, widens the plot and logs the purchase.
    LandPurchaseResult Buy();

private:
    Game& game_;
    double factor_ = 1.0;
    std::string landText_;
    std::string amount_;
    bool amountLocked_ = false;
    int amountMaxLength_ = 1;
    std::string priceLabel_ = "Felder";
    bool buyEnabled_ = false;
};

// A player's purchase of `fields` columns as if typed into the window and confirmed; the answer
// to the question comes from the frontend. Nothing happens while the game is blocked.
LandPurchaseResult BuyLand(Game& game, int fields);

} // namespace velmora
