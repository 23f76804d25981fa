// The windows the game's commands open (WindowOpener), from one table: each window is made when it is first
// needed and shown again after that; the savegame dialog is made fresh for every use, the new-hotel dialog
// runs to its end, the live update runs on the start-up window.
#pragma once

#include <QPointer>
#include <functional>
#include <map>

#include "core/window_opener.h"

class QWidget;

namespace velmora {

class Game;
class FrmSpielfeld;
class FrontendQt;
class SoundSystem;
class TcpSocketFactory;

class GameWindows final : public WindowOpener {
public:
    struct Places {
        Game& game;
        FrmSpielfeld& mainWindow;
        FrontendQt& frontend;
        SoundSystem* sound = nullptr;        // the sound windows need it, with sound switched on
        TcpSocketFactory* sockets = nullptr; // the bug report needs it
        std::function<void()> liveUpdate;    // the player's live update
    };

    explicit GameWindows(Places places);
    ~GameWindows() override;

    bool Available(GameWindow window) const override;
    void Open(GameWindow window) override;
    // The window made for the command, while it exists (the sound volumes share the sound configuration's).
    QWidget* Made(GameWindow window) const;

private:
    struct Kind;
    static const Kind* KindOf(GameWindow window);

    Places places_;
    std::map<const Kind*, QPointer<QWidget>> made_;
};

} // namespace velmora
