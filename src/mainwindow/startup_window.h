// frmStartup: the small window that shows each start-up step as it happens, until the main window
// appears. The status lines come from the start-up log.
#pragma once

#include <QWidget>
#include <string>

#include "online/live_update.h"

class QLabel;
class QListWidget;

namespace velmora {

class Game;

class UpdateConnectionWidget;

// It also shows the live update's connection, at start-up below its list and on the player's request alone.
class FrmStartup : public QWidget, public LiveUpdateScreen {
    Q_OBJECT
public:
    explicit FrmStartup(Game& game);

    void AddLine(const std::string& line);
    int LineCount() const;
    std::string Line(int index) const;

    void Open(bool player) override;
    void Close(bool player) override;
    void ShowConnect(const std::string& text) override;
    void ShowProgress(int64_t received, int64_t total) override;
    bool Aborted() override { return aborted_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* subtitle_ = nullptr;
    QListWidget* lstStatus_ = nullptr;
    UpdateConnectionWidget* connection_ = nullptr;
    bool aborted_ = false;
};

} // namespace velmora
