#include "windows/log_window.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/event_log.h"
#include "shell/options_form.h"
#include "windows/window_support_qt.h"

namespace velmora {
namespace {

// The widest texts of the time and position columns.
const char* const kWidestTimeStamp = "00.00.0000 00:00";
const char* const kWidestPosition = "U2 / 100";

const char* TrimBoxCaption() {
    return kOptionBoxes[static_cast<std::size_t>(OptionBox::TrimLogfile)].caption;
}

} // namespace

// The log's rows as the list shows them, read from the form when the list asks.
class LogTableModel final : public QAbstractTableModel {
public:
    LogTableModel(const EventLogForm& form, const std::map<std::string, QIcon>& pictures, QObject* parent)
        : QAbstractTableModel(parent), form_(form), pictures_(pictures) {}

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(form_.RowCount());
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(kLogColumns.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || static_cast<std::size_t>(index.row()) >= form_.RowCount()) return {};
        const LogRow row = form_.Row(static_cast<std::size_t>(index.row()));
        if (role == Qt::DisplayRole) return ToQt(std::array{row.timeStamp, row.text, row.position}[index.column()]);
        // A narrow window cuts long texts short; the pointer shows them whole.
        if (role == Qt::ToolTipRole && index.column() == 1) return ToQt(row.text);
        if (role == Qt::DecorationRole && index.column() == 0) {
            const auto picture = pictures_.find(row.picture);
            if (picture != pictures_.end()) return picture->second;
        }
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        return QString::fromUtf8(kLogColumns.at(static_cast<std::size_t>(section)).header);
    }
    void RowsChanged() {
        beginResetModel();
        endResetModel();
    }

private:
    const EventLogForm& form_;
    const std::map<std::string, QIcon>& pictures_;
};

// Rows as high as their wrapped text: the list asks each row's height without saying how wide its column
// is, so the delegate tells the style the column's width.
class WrappingRowDelegate final : public QStyledItemDelegate {
public:
    explicit WrappingRowDelegate(QTreeView* list) : QStyledItemDelegate(list), list_(list) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem sized(option);
        sized.rect.setWidth(list_->header()->sectionSize(index.column()));
        if (sized.rect.height() <= 0) sized.rect.setHeight(1);
        return QStyledItemDelegate::sizeHint(sized, index);
    }

private:
    QTreeView* list_;
};

FrmLogWindow::FrmLogWindow(Game& game, QWidget* mainWindow)
    : GameDialog(game, kLogWindowName, mainWindow), form_(game) {
    SetWindowRole(WindowRole::Transient);
    SetHelpPage(kLogHelpPage);
    setWindowTitle(ToQt(kLogCaption));
    setModal(false);
    LoadPictures();
    BuildControls();
    const WindowSize smallest = form_.SmallestSize();
    const WindowSize remembered = form_.RememberedSize();
    // Never so small that a caption is cut off.
    setMinimumSize(QSize(smallest.width, smallest.height).expandedTo(layout()->minimumSize()));
    resize(remembered.width, remembered.height);
}

// The list reads its rows from the form and its pictures from this window: it goes before them, not with the
// dialog's children, which hiding the dying window would lay out once more.
FrmLogWindow::~FrmLogWindow() {
    delete lstLogfile_;
    delete model_;
}

// A missing picture is logged; its rows go without one.
void FrmLogWindow::LoadPictures() {
    for (int icon = 1; icon <= kLogIconCount; ++icon) {
        const std::string path = LogPicturePath(icon);
        Trapped(game_, kLogWindowName, [&] {
            const QPixmap picture = GamePicture(game_, path);
            if (picture.isNull()) throw std::runtime_error("Das Bild \"" + path + "\" fehlt.");
            pictures_[path] = QIcon(picture);
        });
    }
}

void FrmLogWindow::BuildControls() {
    model_ = new LogTableModel(form_, pictures_, this);
    lstLogfile_ = new QTreeView(this);
    lstLogfile_->setObjectName("lstLogfile");
    lstLogfile_->setModel(model_);
    lstLogfile_->setRootIsDecorated(false);
    lstLogfile_->setItemsExpandable(false);
    // A long entry wraps within its column instead of being cut short.
    lstLogfile_->setWordWrap(true);
    lstLogfile_->setItemDelegate(new WrappingRowDelegate(lstLogfile_));
    lstLogfile_->setTextElideMode(Qt::ElideNone);
    lstLogfile_->setAllColumnsShowFocus(true);
    lstLogfile_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstLogfile_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstLogfile_->header()->setStretchLastSection(false);
    lstLogfile_->header()->setSectionsMovable(false);
    lstLogfile_->installEventFilter(this);
    connect(lstLogfile_, &QTreeView::clicked, this, [this](const QModelIndex& index) { RowClicked(index); });

    auto* lblInfo = PlainLabel(ToQt(kLogTip), this);
    lblInfo->setObjectName("lblInfo");
    lblInfo->setWordWrap(true);

    auto* picContainer = new QWidget(this);
    picContainer->setObjectName("picContainer");
    chkTrimLogfile_ = new QCheckBox(QString::fromUtf8(TrimBoxCaption()), picContainer);
    chkTrimLogfile_->setObjectName("chkTrimLogfile");
    connect(chkTrimLogfile_, &QCheckBox::clicked, this,
            [this](bool checked) { Handle([&] { form_.TrimBoxClicked(checked); }); });
    lblLogEntries_ = PlainLabel(picContainer);
    lblLogEntries_->setObjectName("lblLogEntries");
    auto* cmdClearList = new QPushButton(QString::fromUtf8(kClearListButton.caption), picContainer);
    cmdClearList->setObjectName(kClearListButton.name);
    cmdClearList->setAutoDefault(false);
    connect(cmdClearList, &QPushButton::clicked, this, [this] { Handle([&] { form_.ClearButton(); }); });
    auto* cmdClose = new QPushButton(QString::fromUtf8(kLogCloseButton.caption), picContainer);
    cmdClose->setObjectName(kLogCloseButton.name);
    cmdClose->setAutoDefault(false);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Handle([&] { form_.CloseButton(); }); });

    // The trim box's long caption gets a row of its own, so the window can be as narrow as the game allows.
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblLogEntries_);
    buttons->addStretch();
    buttons->addWidget(cmdClearList);
    buttons->addWidget(cmdClose);
    auto* strip = new QVBoxLayout(picContainer);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->addWidget(chkTrimLogfile_);
    strip->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstLogfile_, 1);
    layout->addWidget(lblInfo);
    layout->addWidget(picContainer);
}

void FrmLogWindow::ShowLog() {
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    Handle([&] { form_.Open(); });
    ShowWindow();
    lstLogfile_->scrollToBottom();
}

void FrmLogWindow::EventLogChanged() {
    Handle([&] { form_.LogChanged(); });
}

void FrmLogWindow::ShowView() {
    const EventLogView& view = form_.View();
    if (shownRevision_ != view.rowsRevision) {
        model_->RowsChanged();
        shownRevision_ = view.rowsRevision;
    }
    lblLogEntries_->setText(ToQt(view.countLabel));
    {
        const QSignalBlocker quiet(chkTrimLogfile_);
        chkTrimLogfile_->setChecked(view.trimChecked);
    }
    if (!view.open) hide();
}

void FrmLogWindow::RowClicked(const QModelIndex& index) {
    if (!index.isValid()) return;
    Handle([&] { form_.RowClicked(static_cast<std::size_t>(index.row()), CurrentPlayField()); });
}

// The main window's play field, whose view a row click moves.
PlayFieldSize FrmLogWindow::CurrentPlayField() const {
    const QWidget* playField = parentWidget() ? parentWidget()->findChild<QWidget*>("picSpielfeld") : nullptr;
    if (playField == nullptr) return {};
    return {playField->width(), playField->height()};
}

void FrmLogWindow::resizeEvent(QResizeEvent* event) {
    GameDialog::resizeEvent(event);
    if (isMinimized()) return;
    Trapped(game_, kLogWindowName, [&] { form_.Resized({width(), height()}); });
}

bool FrmLogWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstLogfile_ && event->type() == QEvent::Resize) FitColumns();
    return GameDialog::eventFilter(watched, event);
}

void FrmLogWindow::FitColumns() {
    if (loadedListWidth_ == 0) loadedListWidth_ = lstLogfile_->width();
    const auto widths =
        form_.ColumnWidths(lstLogfile_->width(), loadedListWidth_, VisibleListWidth(), LeastColumnWidths());
    for (std::size_t column = 0; column < widths.size(); ++column)
        lstLogfile_->header()->resizeSection(static_cast<int>(column), widths[column]);
    // The rows' heights follow the text column's new width.
    lstLogfile_->doItemsLayout();
}

// The rows' room beside the vertical scroll bar, which a log soon needs.
int FrmLogWindow::VisibleListWidth() const {
    return lstLogfile_->maximumViewportSize().width() - lstLogfile_->verticalScrollBar()->sizeHint().width();
}

// What each column needs to show its header, and the time and position columns their widest texts in full.
EventLogForm::ColumnSizes FrmLogWindow::LeastColumnWidths() const {
    const QStyle* style = lstLogfile_->style();
    const int margin = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lstLogfile_) + 1);
    const int picture = style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, lstLogfile_) + margin;
    const QFontMetrics metrics = lstLogfile_->fontMetrics();
    const std::array<int, kLogColumns.size()> content = {picture + metrics.horizontalAdvance(kWidestTimeStamp) + margin,
                                                         0, metrics.horizontalAdvance(kWidestPosition) + margin};
    EventLogForm::ColumnSizes least{};
    for (std::size_t column = 0; column < least.size(); ++column)
        least[column] = std::max(content[column], lstLogfile_->header()->sectionSizeHint(static_cast<int>(column)));
    return least;
}

void FrmLogWindow::reject() {
    Handle([&] { form_.Deactivated(); });
}

void FrmLogWindow::Deactivated() {
    form_.Deactivated();
}

} // namespace velmora
