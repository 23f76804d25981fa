// The developer console ("Developer-Konsole"): overwrites the running game's date, time, money,
// stars, mishaps and difficulty. Opened by typing the secret key sequence while a game runs.
#pragma once

#include <string>

namespace velmora {

class Game;

// The last five typed characters; true once they spell the secret sequence.
class SecretKeySequence {
public:
    bool Type(char key);

private:
    std::string lastFive_;
};

// The console's fields as texts; the window binds its boxes to them.
class ControlConsole {
public:
    explicit ControlConsole(Game& game) : game_(game) {}

    // Form_Load: fills the fields from the game.
    void Load();

    std::string day, month, year, hour, minute, money, mishaps;
    int stars = 0;
    int difficultyIndex = 0;

    // Only digits survive in a box (pasted text included), so nothing negative or fractional.
    static std::string DigitsOnly(const std::string& text);
    // The money box was typed into; an untouched box never changes the balance.
    void MoneyEdited(const std::string& text);

    void SelectDifficulty(int index);
    void MoveStarsSlider(int value);
    void DateLostFocus();
    void TimeLostFocus();
    void MoneyLostFocus();
    void MishapsLostFocus();
    // Enter, Escape or the close command: every field once more, then the build menu follows.
    void Close();

private:
    Game& game_;
    bool moneyEdited_ = false;
};

} // namespace velmora
