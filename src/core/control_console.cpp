/*
 * Backs the developer console. Load copies the game's date, time, balance, stars, mishaps and
 * difficulty into text fields. Each LostFocus handler parses its boxes back into the game state,
 * and Close runs all of them before validating the menu. Stars and difficulty take effect at once
 * and tell the frontend the hotel changed. SecretKeySequence keeps only the newest lowercased keys
 * and reports when they match the sequence.
 */
#include "core/control_console.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "base/number_format.h"
#include "base/numeric.h"
#include "core/accounts.h"
#include "core/game.h"
#include "hotel/room_catalogue.h"

namespace velmora {

namespace {
constexpr std::string_view kSecretSequence = "qerpo";

int16_t BoxValue(const std::string& text) {
    return ToInt16(ParseNumericValue(text));
}
} // namespace

bool SecretKeySequence::Type(char key) {
    // Lowercased, so the sequence matches whatever the Shift or Caps Lock state.
    lastFive_ += static_cast<char>(std::tolower(static_cast<unsigned char>(key)));
    // Only as many of the newest characters as the sequence has are kept.
    if (lastFive_.size() > kSecretSequence.size()) lastFive_.erase(0, lastFive_.size() - kSecretSequence.size());
    return lastFive_ == kSecretSequence;
}

std::string ControlConsole::DigitsOnly(const std::string& text) {
    std::string digits;
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    return digits;
}

void ControlConsole::Load() {
    const GameState& s = game_.state;
    day = std::to_string(s.gameDay);
    month = std::to_string(s.gameMonth);
    year = std::to_string(s.gameYear);
    hour = std::to_string(s.gameHour);
    minute = std::to_string(s.gameMinute);
    // A negative balance shows without its sign; the box only changes the balance once edited.
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", std::fabs(s.money));
    money = text;
    moneyEdited_ = false;
    stars = s.stars;
    mishaps = std::to_string(s.mishapCount);
    // Difficulty 1 to 3 maps to list index 0 to 2.
    difficultyIndex = s.difficulty - 1;
}

void ControlConsole::MoneyEdited(const std::string& text) {
    money = DigitsOnly(text);
    moneyEdited_ = true;
}

void ControlConsole::SelectDifficulty(int index) {
    game_.sound.PlaySound("Klick.wav", 0, 8, true);
    difficultyIndex = index;
    game_.state.difficulty = index + 1;
    game_.frontend.HotelChanged();
}

void ControlConsole::MoveStarsSlider(int value) {
    // Slider values outside 0 to 5 are clamped before they reach the game.
    stars = std::clamp(value, 0, 5);
    game_.state.stars = static_cast<int16_t>(stars);
    game_.frontend.HotelChanged();
}

void ControlConsole::DateLostFocus() {
    game_.state.gameDay = BoxValue(day);
    game_.state.gameMonth = BoxValue(month);
    game_.state.gameYear = BoxValue(year);
}

void ControlConsole::TimeLostFocus() {
    game_.state.gameHour = BoxValue(hour);
    // The lowest bit is cleared so that the minute stays even and every fixed time still comes.
    game_.state.gameMinute = static_cast<int16_t>(BoxValue(minute) & ~1);
}

void ControlConsole::MoneyLostFocus() {
    if (!moneyEdited_) return;
    // A number longer than any balance would reach the history as infinity; the box means "as much
    // as possible" then.
    const double value = std::min(ParseNumericValue(money), kMoneyCap);
    const double current = game_.state.money;
    // The change goes through the normal bookings, so it also appears in today's and this month's
    // history; an equal value books nothing.
    if (value < current) AddExpense(game_, current - value);
    if (value > current) AddIncome(game_, value - current);
}

void ControlConsole::MishapsLostFocus() {
    game_.state.mishapCount = BoxValue(mishaps);
}

void ControlConsole::Close() {
    DateLostFocus();
    TimeLostFocus();
    MoneyLostFocus();
    MishapsLostFocus();
    ValidateMenu(game_);
}

} // namespace velmora
