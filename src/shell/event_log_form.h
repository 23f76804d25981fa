// The rules of the event list window frmLogWindow: the rows it shows with their pictures, the count label, the
// trim box, clearing the list after asking, a click on a row that carries the play field to the entry's place,
// the window's remembered size, and the pause it takes while it is open. The window shows what the view holds and
// forwards the player's clicks; the entries themselves live in the game's event log.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "hotel/minimap.h"

namespace velmora {

class Game;

inline const std::string kLogWindowName = "frmLogWindow";
inline const std::string kLogCaption = "Ereignisse";
inline const std::string kLogTip = "Tipp: Sofern eine Position in der letzen Spalte angegeben ist, kannst du auf die "
                                   "Zeile klicken, um zum angegebenen Ort zu gelangen.";
// F1 in the window.
inline const std::string kLogHelpPage = "_Readme.htm";
inline const std::string kClearQuestion = "Wirkliche alle Einträge in der Liste löschen?";

struct LogColumnInfo {
    const char* header;
    int widthTwips; // at the window's loading; the columns grow and shrink with the list
};
inline constexpr std::array<LogColumnInfo, 3> kLogColumns = {{{"Zeit", 1800}, {"Ereignis", 5200}, {"Position", 1200}}};

struct LogButtonInfo {
    const char* name;
    const char* caption; // "&" before the access key
};
inline constexpr LogButtonInfo kClearListButton = {"cmdClearList", "Liste &leeren"};
inline constexpr LogButtonInfo kLogCloseButton = {"cmdClose", "&Schließen"};

// The picture of an icon number (core/event_log.h), "logs/{n}.gif" below "Data/Images"; empty for other numbers.
std::string LogPicturePath(int32_t icon);

struct LogRow {
    std::string timeStamp;
    std::string text;
    std::string position; // empty without a position
    std::string picture;  // LogPicturePath of the entry's icon
};

struct WindowSize {
    int width = 0; // pixels
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

struct EventLogView {
    bool open = false;
    bool trimChecked = false;
    std::string countLabel;
    // Counts every change of the rows, so the window fills its list only when they changed.
    std::size_t rowsRevision = 0;
};

class EventLogForm {
public:
    explicit EventLogForm(Game& game) : game_(game) {}

    const EventLogView& View() const { return view_; }
    std::size_t RowCount() const;
    // Oldest first, as the log keeps them.
    LogRow Row(std::size_t index) const;

    // The window opens or comes to the front: the pause for dialogs, the trim box from the setting.
    void Open();
    // The log changed from outside (a new entry, a savegame loaded).
    void LogChanged();
    // The player clicked a row; the play field of the given size is centred on the row's position when it has
    // one on the grid. True when the view moved.
    bool RowClicked(std::size_t index, PlayFieldSize playField);
    void TrimBoxClicked(bool checked);
    // Asks first; clears only on "Ja".
    void ClearButton();
    void CloseButton();
    // The player turned to another window, or closed it by its title bar: it hides and the game goes on.
    void Deactivated();

    // The size the window opens with: the remembered one, at least the smallest.
    WindowSize RememberedSize() const;
    WindowSize SmallestSize() const;
    // The player resized the window: its size is remembered for the next time (and the next start).
    void Resized(WindowSize size);
    using ColumnSizes = std::array<int, kLogColumns.size()>;
    // The columns' widths in pixels for a list now `listWidth` wide that was `loadedWidth` wide when the window
    // loaded: each keeps its share of the list, but never gets narrower than its least width (what its texts need).
    // What the others take beyond their share comes out of the event column while the rows would otherwise not fit
    // into the `visibleWidth` of the list.
    ColumnSizes ColumnWidths(int listWidth, int loadedWidth, int visibleWidth, const ColumnSizes& leastWidths) const;

private:
    void SetRowsChanged(std::string countLabel);
    void Unload();
    int PixelsX(double twips) const;
    int PixelsY(double twips) const;

    Game& game_;
    EventLogView view_;
};

} // namespace velmora
