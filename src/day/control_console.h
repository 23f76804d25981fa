// The developer console frmControlConsole ("Developer-Konsole"): overwrites the running game's date, time,
// money, stars, mishaps and difficulty. Opened by typing the secret key sequence while a game runs. The
// window shows what the form's view holds and forwards the player's typing and clicks.
#pragma once

#include <array>
#include <string>

namespace velmora {

class Game;

// The last five typed characters; true once they spell the secret sequence.
class SecretKeySequence {
public:
    bool Type(char key);
    // The last characters are the sequence's beginning, two characters or more ("qe" .. "qerp"): the keys
    // in between must not act on their own, or "r" would pop up the build menu and "p" the staff window.
    bool Pending() const;

private:
    std::string lastFive_;
};

inline const std::string kConsoleCaption = "Developer-Konsole";

// Everything the window shows.
struct ControlConsoleView {
    std::array<std::string, 3> txtDate; // day, month, year
    std::array<std::string, 2> txtTime; // hour, minute
    std::string txtMoney;
    int sldSterne = 0; // 0 .. 5
    std::string txtPannen;
    int cmbSchwierigkeit = 0; // the selected item: "Leicht", "Mittel", "Schwer"
    // Set once the window has to close; the window closes itself then.
    bool unloaded = false;
};

class ControlConsoleForm {
public:
    explicit ControlConsoleForm(Game& game) : game_(game) {}

    const ControlConsoleView& View() const { return view_; }

    // Form_Load: the fields from the game.
    void FormLoad();

    // Keys the boxes let through: digits and Backspace.
    static bool TxtAcceptsKey(int keyAscii);
    // A box's text changed, by typing or pasting: only its digits stay, so nothing negative or fractional.
    void TxtDateChange(int box, const std::string& text);
    void TxtTimeChange(int box, const std::string& text);
    void TxtMoneyChange(const std::string& text);
    void TxtPannenChange(const std::string& text);

    void TxtDateLostFocus();
    void TxtTimeLostFocus();
    // Only an edited box changes the balance; a typed amount beyond any balance books the largest one.
    void TxtMoneyLostFocus();
    void TxtPannenLostFocus();

    void CmbSchwierigkeitClick(int index);
    void SldSterneChange(int value);
    void SldSterneClick();

    // Enter or Escape anywhere: the console closes.
    void FormKeyPress(int keyAscii);
    // Form_Unload, whatever closed the window: every field once more, then the build menu follows.
    void FormUnload();

    // Only the digits of a text.
    static std::string DigitsOnly(const std::string& text);

private:
    void BarChanged();
    Game& game_;
    ControlConsoleView view_;
    bool moneyEdited_ = false;
};

} // namespace velmora
