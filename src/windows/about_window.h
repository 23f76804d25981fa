// The about window frmInfo ("Versions-Information"): the game's icon and name, its version with the build
// number and the build date, the run modes it was started in, the links to our home page and e-mail address,
// that it is made for Linux, and the libraries it uses with their licences.
#pragma once

#include <vector>

#include "guidance/credits.h"
#include "windows/game_dialog.h"

class QGridLayout;

namespace velmora {

class FrmInfo : public GameDialog {
    Q_OBJECT

public:
    FrmInfo(Game& game, QWidget* mainWindow);
    // Shows the window; while it is open it is raised.
    void ShowInfo();

protected:
    void reject() override;
    void accept() override;

private:
    QGridLayout* Links(const std::vector<AboutLink>& links);
    void Leave();
};

} // namespace velmora
