/*
 * Small helpers shared by the windows build plain-text labels, normalise message line breaks and
 * load pictures and icons from the program folder.
 */
#include "windows/window_support_qt.h"

#include <QLabel>

#include "core/game.h"

namespace velmora {

QLabel* PlainLabel(QWidget* parent) {
    return PlainLabel(QString(), parent);
}

QLabel* PlainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QString MessageText(const std::string& text) {
    QString result = ToQt(text);
    // CR LF pairs are replaced first so that each becomes one break, and any lone CR left over is
    // replaced afterwards.
    result.replace("\r\n", "\n");
    result.replace('\r', '\n');
    return result;
}

QPixmap GamePicture(const Game& game, std::string_view relativePath) {
    const auto path = game.folders.programFolder / "Data" / "Images" / std::string(relativePath);
    return QPixmap(QString::fromStdString(path.string()));
}

QIcon GameIcon(const Game& game) {
    QIcon icon;
    // Adding four sizes to one QIcon lets Qt pick the nearest size for each place the icon is
    // shown.
    for (const char* size : {"16", "32", "48", "256"}) {
        const auto path =
            game.folders.programFolder / "Data" / "Images" / "Icon" / (std::string("velmora-") + size + ".png");
        icon.addFile(QString::fromStdString(path.string()));
    }
    return icon;
}

} // namespace velmora
