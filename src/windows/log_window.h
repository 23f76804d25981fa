// The event list window frmLogWindow ("Ereignisse"): the game's event log as a list with time, event and
// position, the count, the trim box and clearing. It shows what EventLogForm decides and forwards the player's
// clicks; it stays loaded while hidden and hides itself as soon as the focus goes to a window not its own.
#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "shell/event_log_form.h"
#include "windows/game_dialog.h"

class QCheckBox;
class QLabel;
class QModelIndex;
class QTreeView;

namespace velmora {

class Game;
class LogTableModel;

class FrmLogWindow : public GameDialog {
    Q_OBJECT

public:
    FrmLogWindow(Game& game, QWidget* mainWindow);
    ~FrmLogWindow() override;

    // Shows the window with the newest entry in sight; a second call while it is open just raises it.
    void ShowLog();
    // The event log changed (an entry added, a savegame loaded, a new hotel).
    void EventLogChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape and the window's title bar.
    void reject() override;

private:
    void BuildControls();
    void LoadPictures();
    void ShowView() override;
    void Deactivated() override;
    void RowClicked(const QModelIndex& index);
    PlayFieldSize CurrentPlayField() const;
    void FitColumns();
    EventLogForm::ColumnSizes LeastColumnWidths() const;
    int VisibleListWidth() const;

    EventLogForm form_;
    std::map<std::string, QIcon> pictures_;
    LogTableModel* model_ = nullptr;
    QTreeView* lstLogfile_ = nullptr;
    QCheckBox* chkTrimLogfile_ = nullptr;
    QLabel* lblLogEntries_ = nullptr;
    std::size_t shownRevision_ = 0;
    int loadedListWidth_ = 0; // the list's width when the window first came up
};

} // namespace velmora
