#include "day/food_order.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "base/message_style.h"
#include "base/number_format.h"
#include "base/numeric.h"
#include "business/accounts.h"
#include "business/food_supply.h"
#include "business/speed.h"
#include "core/difficulty.h"
#include "core/game.h"
#include "core/sound_names.h"

namespace velmora {

namespace {

constexpr int kKitchenFloor = 0;
constexpr int kKitchenColumn = 3;

int64_t Sum(const FoodAmounts& amounts) {
    return std::accumulate(amounts.begin(), amounts.end(), int64_t{0});
}

// A factor that scales a proposal down to the money. With no money (zero or negative) it is 0, so
// the buttons then propose nothing instead of negative amounts: nothing could be paid anyway.
double AffordableScale(double scale) {
    return scale > 0 ? scale : 0.0;
}

void PlayClick(Game& game) {
    game.sound.PlaySound(kClickSound, 0, kClickSlot, true);
}

// The smart order's money step: scale the proposal to the money, then lower it unit by unit
// until it is paid for. The lowering ends at an empty proposal, which a balance below zero never
// pays for.
void FitSmartOrderToMoney(const GameState& state, FoodAmounts& o, double cost) {
    const double scale = AffordableScale(state.money / cost * 4);
    for (int32_t& amount : o)
        amount = ToInt32(amount * scale);
    cost = OrderCost(state, Sum(o) / 4.0);
    while (cost > state.money && std::any_of(o.begin(), o.end(), [](int32_t a) { return a >= 1; })) {
        for (int32_t& amount : o)
            if (amount >= 1) --amount;
        cost = OrderCost(state, Sum(o) / 4.0);
    }
}

// The smart order's space step: scale down to the space, then take single units from the first
// rows until it fits.
void FitSmartOrderToSpace(FoodAmounts& o, int32_t free) {
    int64_t total = Sum(o);
    if (total <= free) return;
    const double scale = static_cast<double>(free) / static_cast<double>(total);
    for (int32_t& amount : o)
        amount = ToInt32(amount * scale);
    total = Sum(o);
    while (total > free) {
        auto first = std::find_if(o.begin(), o.end(), [](int32_t a) { return a > 0; });
        if (first == o.end()) break;
        --*first;
        --total;
    }
}

} // namespace

double OrderCost(const GameState& state, double units) {
    return IntPart(DifficultyOf(state.difficulty).foodPrice * ((state.stars + 2) * units / 2));
}

std::string DeliveryText(int16_t minutes) {
    std::string text = "Lieferzeit:";
    const int hours = minutes / 60;
    const int rest = minutes % 60;
    if (hours != 0) text += " " + std::to_string(hours) + "h";
    if (rest != 0) text += " " + std::to_string(rest) + "m";
    return text;
}

int16_t DeliveryMinutes(const FoodAmounts& a) {
    // The lorry's load is weighed in single precision; the second row's kind is the bulkiest.
    const float weighted = 1.1f * static_cast<float>(a[0]) + 1.5f * static_cast<float>(a[1]) +
                           1.1f * static_cast<float>(a[2]) + 1.2f * static_cast<float>(a[3]);
    // Orders beyond any real store (odd star counts from the console) would need more minutes
    // than the countdown holds; they take the longest time it can count instead of wrapping.
    return Clamp16(int64_t{ToInt32(weighted) / 1000} + 10);
}

int64_t OrderSpace(const GameState& state) {
    const int64_t free = FoodFree(state);
    return free >= 1 && state.deliveryCountdown < 1 ? free : 0;
}

int32_t MaxPerKind(const GameState& state, int64_t space) {
    const double byStars = (std::pow(static_cast<double>(state.stars), 3) + 1) * 25000;
    const double limit =
        std::min(byStars, static_cast<double>(std::min<int64_t>(space, std::numeric_limits<int32_t>::max())));
    // Below zero stars (a console value) the formula turns negative; such a hotel orders nothing.
    return limit > 0 ? static_cast<int32_t>(limit) : 0;
}

FoodAmounts MaximumOrder(const GameState& state, int64_t space) {
    if (space <= 0) return {};
    double amount = static_cast<double>(space) / 4;
    const double cost = OrderCost(state, amount);
    // Only ever a reduction, also for the negative prices of console star counts below -2.
    if (cost > state.money) amount *= std::min(1.0, AffordableScale(state.money / cost));
    const int32_t each = Int32Part(amount);
    return {each, each, each, each};
}

FoodAmounts SmartOrder(const GameState& state, const FoodAmounts& rowStocks, int64_t space) {
    const int32_t free = SaturateTo<int32_t>(static_cast<double>(space));
    if (free <= 0) return {};
    // The stock each kind would hold if the full store were shared equally.
    const int32_t share = ToInt32((static_cast<double>(Sum(rowStocks)) + free) / 4);
    std::array<double, 4> need{};
    for (int i = 0; i < 4; ++i)
        need[i] = share > 0 ? std::max(0.0, 1.0 - static_cast<double>(rowStocks[i]) / share) : 1.0;
    const double needs = need[0] + need[1] + need[2] + need[3];
    // Every kind at or above its share (possible only for a tiny free space): nothing to even out.
    if (!(needs > 0)) return {};

    FoodAmounts o{};
    for (int i = 0; i < 4; ++i)
        o[i] = ToInt32(free * need[i] / needs);
    // Priced on the whole amount rather than its average, so a proposal that only just fits the
    // money is scaled as well.
    const double cost = OrderCost(state, static_cast<double>(Sum(o)));
    if (cost > state.money) FitSmartOrderToMoney(state, o, cost);
    FitSmartOrderToSpace(o, free);
    return o;
}

void FoodOrderForm::FormActivate() {
    GameState& s = game_.state;
    view_.unloaded = false;
    PauseForDialog(game_, false);
    for (int row = 0; row < kRows; ++row)
        view_.rows[row].lblBesitz = FormatThousands(s.foodStock[kFoodSlotOfRow[row]]);
    view_.cmdBestellEnabled = false;

    const int64_t free = FoodFree(s);
    const bool canOrder = free >= 1 && s.deliveryCountdown < 1;
    view_.cmdMaxBestellEnabled = canOrder;
    view_.cmdGeschicktBestellEnabled = canOrder;
    view_.cmdCancelCaption = "Bestellung abbrechen";
    view_.lblPlatzColour = LabelColour::Black;
    if (canOrder) {
        view_.lblPlatz =
            "Im Lager ist noch Platz für " + FormatThousands(static_cast<double>(free)) + " Nahrungs-Einheiten.";
    } else if (free < 1) {
        view_.lblPlatz = "Im Lager ist kein Platz mehr!";
        view_.lblPlatzColour = LabelColour::Red;
    } else {
        view_.lblPlatz = "Eine Bestellung wurde bereits in Auftrag gegeben." + kLineBreak + "Restliche " +
                         DeliveryText(s.deliveryCountdown);
        view_.cmdCancelCaption = "Schließen";
    }

    const int32_t maxPerKind = MaxPerKind(s, OrderSpace(s));
    for (FoodOrderRow& row : view_.rows) {
        row.txtBestell = "0";
        row.sldBestell = 0;
        row.sldBestellMax = maxPerKind;
        row.sldBestellEnabled = maxPerKind > 0;
    }
    UpdateCosts();
}

void FoodOrderForm::FormUnload() {
    if (view_.unloaded) return;
    view_.unloaded = true;
    ResumeFromDialog(game_, false);
}

void FoodOrderForm::SldBestellClick() {
    PlayClick(game_);
}

void FoodOrderForm::SldBestellChange(int row, int32_t value) {
    if (row < 0 || row >= kRows) return;
    FoodOrderRow& r = view_.rows[row];
    r.sldBestell = std::clamp(value, 0, r.sldBestellMax);
    r.txtBestell = FormatThousands(r.sldBestell);
    UpdateCosts();
}

bool FoodOrderForm::TxtBestellAccepts(int keyAscii) {
    return (keyAscii >= '0' && keyAscii <= '9') || keyAscii == '.' || keyAscii == 8 || keyAscii == 9 ||
           keyAscii == 13 || keyAscii == 27;
}

void FoodOrderForm::TxtBestellLostFocus(int row, const std::string& text) {
    if (row < 0 || row >= kRows) return;
    // The formatted amount ("1.500") reads back as its digits; the box holds at most 16 of them,
    // but a longer text must not overflow either.
    int64_t amount = 0;
    for (char c : text) {
        if (c < '0' || c > '9') continue;
        amount = std::min<int64_t>(amount * 10 + (c - '0'), int64_t{1} << 53);
    }
    amount = std::min(amount, OrderSpace(game_.state));
    // An amount within the free space but above the kind's limit takes the limit: the player asked
    // for as much as possible, and the slider then shows what will really be ordered.
    amount = std::min<int64_t>(amount, view_.rows[row].sldBestellMax);
    SldBestellChange(row, static_cast<int32_t>(amount));
}

void FoodOrderForm::CmdBestellClick() {
    if (!view_.cmdBestellEnabled || view_.unloaded) return;
    const GameState& s = game_.state;
    PlayClick(game_);
    if (s.deliveryCountdown > 0) {
        RefuseRunningOrder();
        return;
    }
    const FoodAmounts amounts = SliderValues();
    const int64_t total = Sum(amounts);
    if (OrderSpace(s) - total < 0) {
        game_.sound.PlaySound(kInfoSound, 0, kInfoSlot, true);
        return;
    }
    double cost = OrderCost(s, total / 4.0);
    if (cost == 0) cost = 1; // even a handful of units costs the lorry's trip
    if (s.money - cost < 0) {
        game_.sound.PlaySound(kErrorSound, 0, kAlarmSlot, true);
        return;
    }
    PlaceOrder(cost);
}

void FoodOrderForm::CmdMaxBestellClick() {
    if (!view_.cmdMaxBestellEnabled || view_.unloaded) return;
    PlayClick(game_);
    const int64_t space = OrderSpace(game_.state);
    if (space == 0) return;
    SetSliders(MaximumOrder(game_.state, space));
}

void FoodOrderForm::CmdGeschicktBestellClick() {
    if (!view_.cmdGeschicktBestellEnabled || view_.unloaded) return;
    PlayClick(game_);
    const GameState& s = game_.state;
    const int64_t space = OrderSpace(s);
    if (space == 0) return;
    FoodAmounts stocks{};
    for (int row = 0; row < kRows; ++row)
        stocks[row] = s.foodStock[kFoodSlotOfRow[row]];
    SetSliders(SmartOrder(s, stocks, space));
}

void FoodOrderForm::CmdCancelClick() {
    PlayClick(game_);
    FormUnload();
    game_.frontend.FocusMainWindow();
}

FoodAmounts FoodOrderForm::SliderValues() const {
    FoodAmounts values{};
    for (int row = 0; row < kRows; ++row)
        values[row] = view_.rows[row].sldBestell;
    return values;
}

void FoodOrderForm::SetSliders(const FoodAmounts& amounts) {
    for (int row = 0; row < kRows; ++row)
        SldBestellChange(row, amounts[row]);
}

void FoodOrderForm::UpdateCosts() {
    const FoodAmounts values = SliderValues();
    const bool any = std::any_of(values.begin(), values.end(), [](int32_t v) { return v > 0; });
    view_.cmdBestellEnabled = any;
    view_.cmdBestellDefault = any;
    const double cost = OrderCost(game_.state, Sum(values) / 4.0);
    const std::string shown = FormatThousands(cost);
    view_.lblKosten =
        shown != "0" ? "$ " + shown + kLineBreak + "(" + DeliveryText(DeliveryMinutes(values)) + ")" : "$ 0";
    view_.lblKostenColour = game_.state.money - cost >= 0 ? LabelColour::Black : LabelColour::Red;
}

void FoodOrderForm::RefuseRunningOrder() {
    const int16_t left = game_.state.deliveryCountdown;
    game_.frontend.ShowMessage("Du hast bereits etwas bestellt. Bitte warte, bis diese Ladung angekommen ist." +
                                   kLineBreak + "Das dauert noch " + std::to_string(left / 60) + " Stunden und " +
                                   std::to_string(left % 60) + " Minuten.",
                               kStyleInformation, "Bestellung nicht angenommen");
    FormUnload();
}

void FoodOrderForm::PlaceOrder(double cost) {
    GameState& s = game_.state;
    const FoodAmounts amounts = SliderValues();
    for (int row = 0; row < kRows; ++row)
        s.foodOrdered[kFoodSlotOfRow[row]] = amounts[row];
    s.deliveryCountdown = DeliveryMinutes(amounts);
    AddLogEntry(game_,
                "Die Nahrungsmittel wurden bestellt. Kosten: $ " + FormatThousands(cost) + " " +
                    DeliveryText(s.deliveryCountdown),
                kLogFood, kKitchenFloor, kKitchenColumn);
    AddExpense(game_, cost);
    game_.frontend.FoodFiguresChanged();
    game_.hooks.tutorial->FoodOrdered(game_);
    FormUnload();
    game_.frontend.RefreshFrame();
    game_.frontend.FocusMainWindow();
}

} // namespace velmora
