/*
 * Holds the console's key-sequence detector and the form handlers that move values between the
 * game state and the window's text boxes. FormLoad copies the state into the view as text; the
 * Change handlers only filter the view's text to digits; the LostFocus handlers parse that text
 * back into the state and redraw the info bar. The difficulty and the stars are written at once
 * instead. FormUnload runs every LostFocus handler once more and then ValidateMenu, and the
 * unloaded flag keeps it from running twice.
 */
#include "day/control_console.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "base/number_format.h"
#include "base/numeric.h"
#include "business/accounts.h"
#include "core/game.h"
#include "core/room_catalogue.h"
#include "core/sound_names.h"

namespace velmora {

namespace {
constexpr std::string_view kSecretSequence = "qerpo";
// The ASCII codes of Backspace, carriage return and Escape.
constexpr int kBackspace = 8, kEnter = 13, kEscape = 27;
constexpr int kHighestStars = 5;

int16_t BoxValue(const std::string& text) {
    return ToInt16(ParseNumericValue(text));
}
} // namespace

bool SecretKeySequence::Type(char key) {
    // Lowercased, so "QERPO" matches too; the cast to unsigned char keeps tolower defined for
    // negative chars.
    lastFive_ += static_cast<char>(std::tolower(static_cast<unsigned char>(key)));
    // Only the last five characters stay: "xqerpo" becomes "qerpo".
    if (lastFive_.size() > kSecretSequence.size()) lastFive_.erase(0, lastFive_.size() - kSecretSequence.size());
    return lastFive_ == kSecretSequence;
}

bool SecretKeySequence::Pending() const {
    // Prefixes of four, three and two characters are checked: "abqe" ends in "qe" and is pending.
    // A lone "q" is not, and the full sequence is left to Type.
    for (std::size_t length = kSecretSequence.size() - 1; length >= 2; --length)
        if (lastFive_.size() >= length &&
            lastFive_.compare(lastFive_.size() - length, length, kSecretSequence.substr(0, length)) == 0)
            return true;
    return false;
}

std::string ControlConsoleForm::DigitsOnly(const std::string& text) {
    std::string digits;
    // Signs, points and thousands separators are dropped too: "-1.500" becomes "1500".
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    return digits;
}

bool ControlConsoleForm::TxtAcceptsKey(int keyAscii) {
    return (keyAscii >= '0' && keyAscii <= '9') || keyAscii == kBackspace;
}

void ControlConsoleForm::FormLoad() {
    const GameState& s = game_.state;
    view_ = ControlConsoleView{};
    view_.txtDate = {std::to_string(s.gameDay), std::to_string(s.gameMonth), std::to_string(s.gameYear)};
    view_.txtTime = {std::to_string(s.gameHour), std::to_string(s.gameMinute)};
    // A negative balance shows without its sign; the box only changes the balance once edited.
    char text[64];
    // %.0f rounds to a whole number: a balance of -1234.6 shows as "1235".
    std::snprintf(text, sizeof text, "%.0f", std::fabs(s.money));
    view_.txtMoney = text;
    // Reset on each load, so an untouched box books nothing when the console closes.
    moneyEdited_ = false;
    // Stars outside 0..5 show clamped, but the state only changes once the slider moves.
    view_.sldSterne = std::clamp<int>(s.stars, 0, kHighestStars);
    view_.txtPannen = std::to_string(s.mishapCount);
    // Difficulty 1..3 maps to item 0..2; out-of-range values are clamped first.
    view_.cmbSchwierigkeit = std::clamp(s.difficulty, 1, 3) - 1;
}

void ControlConsoleForm::TxtDateChange(int box, const std::string& text) {
    if (box >= 0 && box < 3) view_.txtDate[box] = DigitsOnly(text);
}

void ControlConsoleForm::TxtTimeChange(int box, const std::string& text) {
    if (box >= 0 && box < 2) view_.txtTime[box] = DigitsOnly(text);
}

void ControlConsoleForm::TxtMoneyChange(const std::string& text) {
    view_.txtMoney = DigitsOnly(text);
    moneyEdited_ = true;
}

void ControlConsoleForm::TxtPannenChange(const std::string& text) {
    view_.txtPannen = DigitsOnly(text);
}

void ControlConsoleForm::CmbSchwierigkeitClick(int index) {
    if (index < 0 || index > 2) return;
    game_.sound.PlaySound(kClickSound, 0, kClickSlot, true);
    view_.cmbSchwierigkeit = index;
    // Item 0..2 becomes difficulty 1..3 at once, not on unload.
    game_.state.difficulty = index + 1;
    game_.frontend.HotelChanged();
}

// The info bar shows the date, the time, the money, the stars and the mishaps: it is drawn anew at once, also
// while the game is paused and no frame would come.
void ControlConsoleForm::BarChanged() {
    game_.frontend.RedrawOverlay();
}

void ControlConsoleForm::SldSterneChange(int value) {
    view_.sldSterne = std::clamp(value, 0, kHighestStars);
    game_.state.stars = static_cast<int16_t>(view_.sldSterne);
    game_.frontend.HotelChanged();
    BarChanged();
}

void ControlConsoleForm::SldSterneClick() {
    game_.sound.PlaySound(kClickSound, 0, kClickSlot, true);
}

void ControlConsoleForm::TxtDateLostFocus() {
    game_.state.gameDay = BoxValue(view_.txtDate[0]);
    game_.state.gameMonth = BoxValue(view_.txtDate[1]);
    game_.state.gameYear = BoxValue(view_.txtDate[2]);
    BarChanged();
}

void ControlConsoleForm::TxtTimeLostFocus() {
    game_.state.gameHour = BoxValue(view_.txtTime[0]);
    // The lowest bit is cleared so that the minute stays even and every fixed time still comes.
    game_.state.gameMinute = static_cast<int16_t>(BoxValue(view_.txtTime[1]) & ~1);
    BarChanged();
}

void ControlConsoleForm::TxtMoneyLostFocus() {
    if (!moneyEdited_) return;
    // A number longer than any balance would reach the history as infinity; the box means "as much
    // as possible" then.
    const double value = std::min(ParseNumericValue(view_.txtMoney), kMoneyCap);
    const double current = game_.state.money;
    // The difference is booked as an expense or as income rather than overwriting the balance:
    // with 1000 held and 400 typed, an expense of 600.
    if (value < current) AddExpense(game_, current - value);
    if (value > current) AddIncome(game_, value - current);
    BarChanged();
}

void ControlConsoleForm::TxtPannenLostFocus() {
    game_.state.mishapCount = BoxValue(view_.txtPannen);
    BarChanged();
}

void ControlConsoleForm::FormKeyPress(int keyAscii) {
    if (keyAscii == kEnter || keyAscii == kEscape) FormUnload();
}

void ControlConsoleForm::FormUnload() {
    // A second unload, such as the window closing after Enter already unloaded it, must not write
    // the fields again.
    if (view_.unloaded) return;
    view_.unloaded = true;
    // Writes every box, even unchanged ones; the money only counts when it was edited.
    TxtDateLostFocus();
    TxtTimeLostFocus();
    TxtMoneyLostFocus();
    TxtPannenLostFocus();
    ValidateMenu(game_);
}

} // namespace velmora
