// The options dialog frmOptionen ("Konfiguration"): three pages of switches, the reset and the way to the sound
// configuration. It shows what OptionsForm decides, forwards the player's clicks, and closes itself as soon as
// the focus goes to a window that is not its own.
#pragma once

#include <array>

#include "shell/options_form.h"
#include "windows/game_dialog.h"

class QCheckBox;
class QPushButton;
class QTabWidget;

namespace velmora {

class Game;
class SoundSystem;
class WindowOpener;
struct OptionButtonInfo;

class FrmOptionen : public GameDialog {
    Q_OBJECT

public:
    // `sound` may be null when the game runs without audio.
    FrmOptionen(Game& game, SoundSystem* sound, WindowOpener& opener, QWidget* mainWindow);

    // Shows the dialog; a second call while it is open just raises it.
    void ShowOptions();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Closing by the window's title bar.
    void reject() override;

private:
    QWidget* BuildPage(int page);
    QPushButton* BuildButton(const OptionButtonInfo& info);
    void ShowView() override;
    void Deactivated() override;
    void SoundButtonClicked();

    SoundSystem* sound_;
    WindowOpener& opener_;
    OptionsForm form_;
    QTabWidget* tsOptionen_ = nullptr;
    std::array<QCheckBox*, kOptionBoxCount> boxes_{};
    QPushButton* cmdSoundEinstellungen_ = nullptr;
    // Set once the dialog has had the focus: losing it counts only then.
    bool hadFocus_ = false;
};

} // namespace velmora
