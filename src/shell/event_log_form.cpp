/*
 * Implements the event list window's logic on top of the game's event log. Rows are read straight
 * from the log on request. Each change of the rows stores a new count label and bumps the view's
 * revision, so the window refills its list. Open and Unload pair the dialog pause with its resume,
 * and the open flag keeps the resume from running twice. Window sizes are kept in the settings in
 * twips and converted to pixels with the session's twips-per-pixel factors; a row click recentres
 * the play field on the entry's floor and column.
 */
#include "shell/event_log_form.h"

#include <algorithm>

#include "base/message_style.h"
#include "base/numeric.h"
#include "business/speed.h"
#include "core/game.h"
#include "core/log_text.h"
#include "core/sound_names.h"

namespace velmora {
namespace {

// The window never gets smaller than this, in twips.
constexpr double kSmallestWidthTwips = 7000;
constexpr double kSmallestHeightTwips = 4000;

// The columns a row may carry the play field to: the plot's, up to the advertising sign's.
constexpr int kFirstColumn = 1;
constexpr int kLastColumn = kMaxColumn + 1;

// The column of the texts, the one that gives way when the others need more room.
constexpr std::size_t kEventColumn = 1;

// The trim box's own count label: unlike the log's, it never says "Keine Einträge".
std::string TrimmedCountLabel(std::size_t count) {
    // With zero entries this gives "0 Einträge" rather than the log's empty-list wording; one
    // entry reuses the log's singular label.
    return count == 1 ? LogCountLabel(1) : std::to_string(count) + " Einträge";
}

} // namespace

std::string LogPicturePath(int32_t icon) {
    // Icon numbers outside 1 to kLogIconCount, including 0 and negatives, get no picture.
    if (icon < 1 || icon > kLogIconCount) return {};
    return "logs/" + std::to_string(icon) + ".gif";
}

std::size_t EventLogForm::RowCount() const {
    return game_.eventLog.Count();
}

LogRow EventLogForm::Row(std::size_t index) const {
    // at() throws std::out_of_range for an index past the end; RowClicked checks the index against
    // RowCount before calling this.
    const LogEntry& entry = game_.eventLog.Entries().at(index);
    return {entry.timeStamp, entry.text, entry.PositionText(), LogPicturePath(entry.icon)};
}

void EventLogForm::Open() {
    view_.open = true;
    PauseForDialog(game_, false);
    // The trim box mirrors the killLog setting: any nonzero value checks it.
    view_.trimChecked = game_.settings.killLog != 0;
    LogChanged();
}

void EventLogForm::LogChanged() {
    SetRowsChanged(game_.eventLog.CountLabel());
}

void EventLogForm::SetRowsChanged(std::string countLabel) {
    view_.countLabel = std::move(countLabel);
    ++view_.rowsRevision;
}

bool EventLogForm::RowClicked(std::size_t index, PlayFieldSize playField) {
    if (index >= RowCount()) return false;
    const std::string position = Row(index).position;
    if (position.empty()) return false;
    // The same position text is parsed twice, once for the floor (true) and once for the column
    // (false).
    const int floor = ParsePositionText(position, true);
    const int column = ParsePositionText(position, false);
    // A position off the grid leaves the view untouched and returns false, with no sound and no
    // redraw.
    if (column < kFirstColumn || column > kLastColumn || floor < kMinFloor || floor > kMaxFloor) return false;
    // Negative play field sizes count as zero, so the view then starts at the entry itself.
    const int visibleColumns = std::max(0, playField.width) / kCellWidth;
    const int visibleFloors = std::max(0, playField.height) / kCellHeight;
    // The scene keeps the view inside the grid when it draws.
    game_.viewFloor = Clamp16(floor - visibleFloors / 2);
    // The view starts half the visible cells before the entry. Example: column 30 with 20 visible
    // columns starts the view at column 20, which puts the entry in the middle.
    game_.viewColumn = Clamp16(column - visibleColumns / 2);
    game_.sound.PlaySound(kClickSound, 0, kClickSlot, true);
    game_.frontend.RenderScene(true);
    return true;
}

void EventLogForm::TrimBoxClicked(bool checked) {
    game_.sound.PlaySound(kMouseOverSound, 0, kClickSlot, true);
    game_.settings.killLog = checked ? 1 : 0;
    view_.trimChecked = checked;
    // Unchecking only stores the setting and leaves the rows as they are; checking trims the log
    // at once.
    if (!checked) return;
    game_.eventLog.TrimToLimit();
    // TrimmedCountLabel is used here instead of the log's CountLabel, so an emptied log reads "0
    // Einträge".
    SetRowsChanged(TrimmedCountLabel(game_.eventLog.Count()));
}

void EventLogForm::ClearButton() {
    game_.sound.PlaySound(kClickSound, 0, kClickSlot, true);
    const int answer = game_.frontend.ShowMessage(kClearQuestion, kStyleYesNo | kStyleQuestion, kLogCaption);
    if (answer != kResultYes) return;
    game_.eventLog.Clear();
    LogChanged();
}

void EventLogForm::CloseButton() {
    game_.sound.PlaySound(kClickSound, 0, kClickSlot, true);
    Unload();
}

void EventLogForm::Deactivated() {
    Unload();
}

void EventLogForm::Unload() {
    // Closing by the button and then losing the focus both reach this point, but the open flag
    // lets the game resume only once.
    if (!view_.open) return;
    view_.open = false;
    ResumeFromDialog(game_, false);
}

WindowSize EventLogForm::RememberedSize() const {
    const WindowSize smallest = SmallestSize();
    // A stored size of zero or below the smallest still opens the window at the smallest size.
    return {std::max(PixelsX(game_.settings.logfileWidth), smallest.width),
            std::max(PixelsY(game_.settings.logfileHeight), smallest.height)};
}

WindowSize EventLogForm::SmallestSize() const {
    return {PixelsX(kSmallestWidthTwips), PixelsY(kSmallestHeightTwips)};
}

void EventLogForm::Resized(WindowSize size) {
    const WindowSize smallest = SmallestSize();
    // A size below the smallest is stored as the smallest, converted back to twips with the
    // session's factors.
    game_.settings.logfileWidth = Single(std::max(size.width, smallest.width) * game_.session.twipsPerPixelX);
    game_.settings.logfileHeight = Single(std::max(size.height, smallest.height) * game_.session.twipsPerPixelY);
}

EventLogForm::ColumnSizes EventLogForm::ColumnWidths(int listWidth, int loadedWidth, int visibleWidth,
                                                     const ColumnSizes& leastWidths) const {
    ColumnSizes widths{};
    // share scales each column's load-time width by how much the list has grown or shrunk; a
    // loadedWidth of zero or less keeps the load-time widths. Example: a list now 400 wide that
    // loaded at 800 halves every column.
    const double share = loadedWidth > 0 ? static_cast<double>(std::max(0, listWidth)) / loadedWidth : 1.0;
    for (std::size_t index = 0; index < kLogColumns.size(); ++index)
        widths[index] = std::max(PixelsX(kLogColumns[index].widthTwips * share), leastWidths[index]);
    int total = 0;
    for (const int width : widths)
        total += width;
    // Only the event column gives up width, and never below its least width, so the total can
    // still exceed visibleWidth. Example: widths 120, 350 and 80 total 550; against 500 visible,
    // the event column shrinks to 300.
    if (total > visibleWidth)
        widths[kEventColumn] = std::max(leastWidths[kEventColumn], widths[kEventColumn] - (total - visibleWidth));
    return widths;
}

int EventLogForm::PixelsX(double twips) const {
    return ToInt32(twips / game_.session.twipsPerPixelX);
}

int EventLogForm::PixelsY(double twips) const {
    return ToInt32(twips / game_.session.twipsPerPixelY);
}

} // namespace velmora
