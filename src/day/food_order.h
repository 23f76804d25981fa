// The rules of the food order window "Nahrung bestellen" (frmBestellen): prices, delivery times,
// the three ways to fill an order and the checks before an order is sent. The window only wires
// its controls to FoodOrderForm and shows what the form's view holds.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

class Game;
struct GameState;

using FoodAmounts = std::array<int32_t, 4>; // one amount per window row

// Price of an order whose kinds average `units`: the integer part of
// k × (stars + 2) × units / 2, with k = 1.0, 1.75, 2.5 for difficulty 1, 2, 3.
double OrderCost(const GameState& state, double units);
// "Lieferzeit:" followed by " {h}h" and " {m}m" where they are not 0.
std::string DeliveryText(int16_t minutes);
// Game minutes the lorry needs for these amounts; capped at what the 16-bit countdown holds.
int16_t DeliveryMinutes(const FoodAmounts& amounts);

// Units that may be ordered now: the free space, or 0 when the store is full or an order is
// already on its way.
int64_t OrderSpace(const GameState& state);
// The most one kind may take at once: (stars³ + 1) × 25000, at most the space, never below 0.
int32_t MaxPerKind(const GameState& state, int64_t space);

// "Maximum bestellen": the space shared equally, scaled down to what the money pays for; nothing
// when there is no money.
FoodAmounts MaximumOrder(const GameState& state, int64_t space);
// "Geschickt bestellen": fills the emptier kinds first, within the space and the money; nothing
// when there is no money. rowStocks are the stocks in row order.
FoodAmounts SmartOrder(const GameState& state, const FoodAmounts& rowStocks, int64_t space);

enum class LabelColour { Black, Red };

struct FoodOrderRow {
    int32_t sldBestell = 0; // the slider's value
    int32_t sldBestellMax = 0;
    bool sldBestellEnabled = false;
    std::string txtBestell = "0";
    std::string lblBesitz; // stock of the row's kind
};

// Everything the window shows.
struct FoodOrderView {
    std::array<FoodOrderRow, 4> rows;
    std::string lblPlatz;
    LabelColour lblPlatzColour = LabelColour::Black;
    std::string lblKosten = "$ 0";
    LabelColour lblKostenColour = LabelColour::Black;
    bool cmdBestellEnabled = false;
    bool cmdBestellDefault = false;
    bool cmdMaxBestellEnabled = true;
    bool cmdGeschicktBestellEnabled = true;
    std::string cmdCancelCaption = "Bestellung abbrechen";
    // Set once the window has to close; the window closes itself then.
    bool unloaded = false;
};

// The buttons and typed amounts measure the space when they act, not when the window opened: the
// window is modeless and the guests keep eating while it is open.
class FoodOrderForm {
public:
    static constexpr int kRows = 4;
    static constexpr int kAmountMaxLength = 16; // txtBestell's maximum length

    explicit FoodOrderForm(Game& game) : game_(game) {}

    const FoodOrderView& View() const { return view_; }

    // Form_Load and every Form_Activate: pauses for the dialog and shows the figures of this moment.
    void FormActivate();
    // Form_Unload, whatever closed the window (also losing the focus): the game may run on.
    void FormUnload();

    void SldBestellClick();
    // The slider of a row moved (by the player or by one of the buttons).
    void SldBestellChange(int row, int32_t value);
    // Keys txtBestell lets through: digits, ".", backspace, tab, return and escape.
    static bool TxtBestellAccepts(int keyAscii);
    // txtBestell of a row lost the focus with this text.
    void TxtBestellLostFocus(int row, const std::string& text);

    void CmdBestellClick();
    void CmdMaxBestellClick();
    void CmdGeschicktBestellClick();
    void CmdCancelClick();

private:
    FoodAmounts SliderValues() const;
    void SetSliders(const FoodAmounts& amounts);
    void UpdateCosts();
    void RefuseRunningOrder();
    void PlaceOrder(double cost);

    Game& game_;
    FoodOrderView view_;
};

} // namespace velmora
