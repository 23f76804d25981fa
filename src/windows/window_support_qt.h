// What every window of the game shares: text between the game (UTF-8) and Qt, the pictures beside the
// program, the game's icon, and the trap that logs a handler's error for its window.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <string>
#include <string_view>

#include "shell/error_report.h"

class QLabel;
class QWidget;

namespace velmora {

class Game;

inline QString ToQt(const std::string& text) {
    return QString::fromStdString(text);
}
inline std::string FromQt(const QString& text) {
    return text.toStdString();
}
// A label that shows its text as it is: a hotel's, a savegame's or a music file's name is never read as
// markup (a name holding "<img src=...>" must not make the label load a file).
QLabel* PlainLabel(QWidget* parent = nullptr);
QLabel* PlainLabel(const QString& text, QWidget* parent = nullptr);

// A message text with CR LF line breaks as Qt shows them.
QString MessageText(const std::string& text);

// A picture of the program folder's "Data/Images" ("MsgBox/question.png"); a null pixmap when missing.
QPixmap GamePicture(const Game& game, std::string_view relativePath);
// The game's icon, also the icon of every window.
QIcon GameIcon(const Game& game);

// Runs a handler of the named window ("frmOptionen"); an error is logged and the window goes on.
template <class Handler> void Trapped(Game& game, std::string_view window, Handler&& handler) noexcept {
    TrapErrors(game, window, std::forward<Handler>(handler));
}

} // namespace velmora
