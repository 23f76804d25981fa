// The credits frmCredits: who made the game and what it is built on, scrolling upwards in a loop to music of
// their own. A click on the credits, Escape or "Schließen" closes it; while it is hidden the scrolling rests
// and the music from before plays again.
#pragma once

#include "windows/game_dialog.h"

namespace velmora {

class CreditsScrollWidget;

class FrmCredits : public GameDialog {
    Q_OBJECT

public:
    FrmCredits(Game& game, QWidget* mainWindow);
    // Shows the credits from their start; while they are open they are raised.
    void ShowCredits();

protected:
    void reject() override;

private:
    CreditsScrollWidget* picCredits_ = nullptr;
};

} // namespace velmora
