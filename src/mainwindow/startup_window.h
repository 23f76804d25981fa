// frmStartup: the small window that shows each start-up step as it happens, until the main window
// appears. The status lines come from the start-up log.
#pragma once

#include <QWidget>
#include <string>

class QListWidget;

namespace velmora {

class Game;

class FrmStartup : public QWidget {
    Q_OBJECT
public:
    explicit FrmStartup(Game& game);

    void AddLine(const std::string& line);
    int LineCount() const;
    std::string Line(int index) const;

private:
    QListWidget* lstStatus_ = nullptr;
};

} // namespace velmora
