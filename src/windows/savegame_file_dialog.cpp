/*
 * Builds the savegame dialog's controls and sends each player action to form_, the
 * SavegameFileForm, inside Handle. ShowView, which overrides GameDialog's and also runs once at
 * the end of the constructor, copies the form's FileDialogView onto the controls. It rebuilds the
 * list and the preview only when they differ from shownEntries_ and shownPreview_. Unload, guarded
 * by unloading_, deactivates the form and closes the dialog exactly once, whether the view says
 * unloaded or the window loses activation. An open that answers WaitForTick is retried every
 * kTickRetryMs through Act.
 */
#include "windows/savegame_file_dialog.h"
#include "windows/window_support_qt.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

namespace velmora {
namespace {

constexpr const char* kWindowName = "frmFileDialog";
// The minimap's preview is 100 × 103 pixels; twice its size keeps every cell a crisp square.
constexpr int kPreviewScale = 2;
// 200 × 206 pixels. This also sets the list's minimum height and, with 2 pixels of frame on each
// side, the preview label's fixed size of 204 × 210.
constexpr QSize kPreviewSize{100 * kPreviewScale, 103 * kPreviewScale};
// Room for a name of two short lines under each icon.
constexpr QSize kEntryGrid{112, 72};
// Delay in milliseconds between repeated CmdOpenClick calls while the outcome stays WaitForTick.
constexpr int kTickRetryMs = 20;

// Invalid, and any value outside the three named cases, falls through to the invalid picture.
const char* IconFile(SavegameIcon icon) {
    switch (icon) {
    case SavegameIcon::Valid:
        return "Savegame/valid.png";
    case SavegameIcon::Older:
        return "Savegame/older.png";
    case SavegameIcon::Invalid:
        break;
    }
    return "Savegame/invalid.png";
}

// The list's in-place edit hands the typed name to the window instead of writing it into the list: the
// list shows what is on disk once the rename is done.
class RenameDelegate final : public QStyledItemDelegate {
public:
    // renamed receives the edited row and the typed text. It is called from setModelData, not when
    // the editor opens.
    RenameDelegate(std::function<void(int, QString)> renamed, QObject* parent)
        : QStyledItemDelegate(parent), renamed_(std::move(renamed)) {}

    // A framed box, so that the name being typed stands out from the list's other names.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* edit = qobject_cast<QLineEdit*>(editor)) edit->setFrame(true);
        return editor;
    }
    // The model is left untouched, so the item keeps its old text until the form refills the list.
    // An editor that is not a QLineEdit reports nothing.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
        if (auto* edit = qobject_cast<QLineEdit*>(editor)) renamed_(index.row(), edit->text());
    }

private:
    std::function<void(int, QString)> renamed_;
};

// The shared 100-pixel minimum width lines up the open and cancel buttons in the grid's last
// column.
QPushButton* Button(const QString& caption, const char* name) {
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    button->setMinimumWidth(100);
    return button;
}

} // namespace

// BuildControls must create every control before ShowView writes the form's first view into them.
// Non-modal, and deleted once closed.
FrmFileDialog::FrmFileDialog(Game& game, FileDialogMode mode, QWidget* mainWindow, SavegameActions actions)
    : GameDialog(game, kWindowName, mainWindow), form_(game, mode, std::move(actions)) {
    OpensWithoutHotel();
    SetWindowRole(WindowRole::Transient);
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    BuildControls();
    ShowView();
}

// Lays out three rows: the save and load pictures beside the info text, the icon list beside the
// preview, and a grid with the name box, the options and the two buttons.
void FrmFileDialog::BuildControls() {
    imgSave_ = PlainLabel();
    imgSave_->setObjectName("imgSave");
    imgSave_->setPixmap(GamePicture(game_, "Savegame/save.png"));
    imgLoad_ = PlainLabel();
    imgLoad_->setObjectName("imgLoad");
    imgLoad_->setPixmap(GamePicture(game_, "Savegame/load.png"));
    lblInfo_ = PlainLabel();
    lblInfo_->setObjectName("lblInfo");
    lblInfo_->setWordWrap(true);
    auto* top = new QHBoxLayout;
    top->addWidget(imgSave_, 0, Qt::AlignTop);
    top->addWidget(imgLoad_, 0, Qt::AlignTop);
    top->addWidget(lblInfo_, 1);

    lstFiles_ = new QListWidget;
    lstFiles_->setObjectName("lstFiles");
    lstFiles_->setViewMode(QListView::IconMode);
    lstFiles_->setIconSize(QSize(32, 32));
    lstFiles_->setGridSize(kEntryGrid);
    lstFiles_->setWordWrap(true);
    lstFiles_->setTextElideMode(Qt::ElideRight);
    lstFiles_->setMovement(QListView::Static);
    lstFiles_->setResizeMode(QListView::Adjust);
    lstFiles_->setSelectionMode(QAbstractItemView::SingleSelection);
    // With no edit triggers, editing starts only through StartRename, from the menu's rename or
    // F2.
    lstFiles_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstFiles_->setContextMenuPolicy(Qt::CustomContextMenu);
    lstFiles_->setMinimumSize(360, kPreviewSize.height());
    // Lets eventFilter see the list's key presses, so that Del and F2 reach the form.
    lstFiles_->installEventFilter(this);
    ConnectList();

    imgPreview_ = PlainLabel();
    imgPreview_->setObjectName("imgPreview");
    imgPreview_->setFixedSize(kPreviewSize + QSize(4, 4));
    imgPreview_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    imgPreview_->setAlignment(Qt::AlignCenter);
    auto* middle = new QHBoxLayout;
    middle->addWidget(lstFiles_, 1);
    middle->addWidget(imgPreview_, 0, Qt::AlignTop);

    auto* name = PlainLabel(ToQt(kNameCaption));
    txtName_ = new QLineEdit;
    txtName_->setObjectName("txtName");
    name->setBuddy(txtName_);
    // textEdited fires only for the player's typing, not for setText, so ShowView writing the name
    // does not feed it back into the form.
    connect(txtName_, &QLineEdit::textEdited, this,
            [this](const QString& text) { Handle([&] { form_.TxtNameChange(FromQt(text)); }); });

    cmdOpen_ = Button(QString(), "cmdOpen");
    // Enter in the name box presses Open. Cancel is not auto-default, so focusing it does not take
    // Enter from Open.
    cmdOpen_->setDefault(true);
    // The outcome goes to Act, which retries while the form waits for a tick.
    connect(cmdOpen_, &QPushButton::clicked, this, [this] { Handle([&] { Act(form_.CmdOpenClick()); }); });
    cmdAbbrechen_ = Button(ToQt(kCancelCaption), "cmdAbbrechen");
    cmdAbbrechen_->setAutoDefault(false);
    connect(cmdAbbrechen_, &QPushButton::clicked, this, [this] { Handle([&] { form_.CmdAbbrechenClick(); }); });

    auto* bottom = new QGridLayout;
    bottom->addWidget(name, 0, 0);
    bottom->addWidget(txtName_, 0, 1);
    bottom->addWidget(cmdOpen_, 0, 2);
    bottom->addWidget(BuildOptions(), 1, 1);
    bottom->addWidget(cmdAbbrechen_, 1, 2, Qt::AlignTop);
    bottom->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addLayout(bottom);

    // The name box first, as the dialog opens with it; the list next, where Del and F2 work.
    setTabOrder(txtName_, lstFiles_);
    setTabOrder(lstFiles_, chkSaveLogfile_);
    setTabOrder(chkSaveLogfile_, chkSavePreview_);
    setTabOrder(chkSavePreview_, cmdOpen_);
    setTabOrder(cmdOpen_, cmdAbbrechen_);

    mnuList_ = new QMenu(this);
    mnuList_->setObjectName("mnuList");
    QAction* rename = mnuList_->addAction(ToQt(kRenameCaption));
    rename->setObjectName("mnuRename");
    // Editing starts only if the form allows the rename for the current entry.
    connect(rename, &QAction::triggered, this, [this] {
        Handle([&] {
            if (form_.MnuRenameClick()) StartRename();
        });
    });
    QAction* remove = mnuList_->addAction(ToQt(kDeleteCaption));
    remove->setObjectName("mnuDelete");
    // Deleting is decided entirely by the form; the list changes through the next view.
    connect(remove, &QAction::triggered, this, [this] { Handle([&] { form_.MnuDeleteClick(); }); });
}

// Stacks the two option boxes without margins, so they line up with the name box above them in
// grid column 1.
QWidget* FrmFileDialog::BuildOptions() {
    auto* options = new QWidget;
    auto* layout = new QVBoxLayout(options);
    layout->setContentsMargins(0, 0, 0, 0);
    chkSaveLogfile_ = new QCheckBox(ToQt(kSaveLogfileCaption));
    chkSaveLogfile_->setObjectName("chkSaveLogfile");
    // clicked, unlike toggled, carries only the player's ticks, so ShowView's setChecked does not
    // reach the form.
    connect(chkSaveLogfile_, &QCheckBox::clicked, this,
            [this](bool ticked) { Handle([&] { form_.ChkSaveLogfileClick(ticked); }); });
    chkSavePreview_ = new QCheckBox(ToQt(kSavePreviewCaption));
    chkSavePreview_->setObjectName("chkSavePreview");
    connect(chkSavePreview_, &QCheckBox::clicked, this,
            [this](bool ticked) { Handle([&] { form_.ChkSavePreviewClick(ticked); }); });
    layout->addWidget(chkSaveLogfile_);
    layout->addWidget(chkSavePreview_);
    return options;
}

void FrmFileDialog::ConnectList() {
    // Arrow keys and right clicks move the selection quietly; a left click on an entry also clicks.
    connect(lstFiles_, &QListWidget::currentRowChanged, this,
            [this](int row) { Handle([&] { form_.LstFilesSelect(row); }); });
    connect(lstFiles_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { Handle([&] { form_.LstFilesClick(lstFiles_->row(item)); }); });
    // A double click is treated like Open, with the same retry through Act.
    connect(lstFiles_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { Handle([&] { Act(form_.LstFilesDblClick(lstFiles_->row(item))); }); });
    connect(lstFiles_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { mnuList_->popup(lstFiles_->viewport()->mapToGlobal(position)); });
    // Parented to the list, so the list frees it.
    auto* delegate = new RenameDelegate(
        [this](int row, const QString& text) {
            // The list refills after a rename; that waits until the list has closed its editor.
            QTimer::singleShot(0, this,
                               [this, row, text] { Handle([&] { form_.LstFilesAfterLabelEdit(row, FromQt(text)); }); });
        },
        lstFiles_);
    lstFiles_->setItemDelegate(delegate);
}

// Does not block. The name box takes focus with its text selected, so typing replaces the proposed
// name.
void FrmFileDialog::ShowDialog() {
    ShowWindow();
    txtName_->setFocus();
    txtName_->selectAll();
}

// Once the form has unloaded, the dialog closes and no control is written.
void FrmFileDialog::ShowView() {
    const FileDialogView& view = form_.View();
    if (view.unloaded) {
        Unload();
        return;
    }
    setWindowTitle(ToQt(view.caption));
    cmdOpen_->setText(ToQt(view.cmdOpenCaption));
    imgSave_->setVisible(view.imgSaveVisible);
    imgLoad_->setVisible(view.imgLoadVisible);
    lblInfo_->setText(ToQt(view.lblInfo));
    chkSaveLogfile_->setEnabled(view.optionsEnabled);
    chkSavePreview_->setEnabled(view.optionsEnabled);
    chkSaveLogfile_->setChecked(view.chkSaveLogfile);
    chkSavePreview_->setChecked(view.chkSavePreview);
    ShowEntries(view);
    // The name is written only when it differs, so the caret and selection survive while the
    // player types.
    if (txtName_->text() != ToQt(view.txtName)) txtName_->setText(ToQt(view.txtName));
    ShowPreview(view.preview);
}

void FrmFileDialog::ShowEntries(const FileDialogView& view) {
    // Refilling and reselecting would otherwise emit currentRowChanged and report LstFilesSelect
    // back to the form.
    const QSignalBlocker quiet(lstFiles_);
    // The list is rebuilt only when the entries differ from those last shown. Otherwise only the
    // selection is set.
    if (view.entries != shownEntries_) {
        lstFiles_->clear();
        for (const SavegameEntry& entry : view.entries) {
            auto* item = new QListWidgetItem(QIcon(GamePicture(game_, IconFile(entry.icon))), ToQt(entry.name));
            // The editable flag lets editItem open the delegate's editor in spite of
            // NoEditTriggers.
            item->setFlags(item->flags() | Qt::ItemIsEditable);
            // convertFromPlainText keeps a name that looks like markup from showing as rich text
            // in the tooltip.
            item->setToolTip(Qt::convertFromPlainText(ToQt(entry.name)));
            lstFiles_->addItem(item);
        }
        shownEntries_ = view.entries;
    }
    // A negative selection, such as -1, means no entry is chosen.
    if (view.selected < 0) {
        lstFiles_->clearSelection();
        return;
    }
    lstFiles_->setCurrentRow(view.selected);
    lstFiles_->scrollToItem(lstFiles_->currentItem());
}

// An unchanged path skips reloading. An empty path, or a file that fails to load, leaves preview
// null and clears the label. Scaling keeps the aspect ratio inside 200 × 206, so a 100 × 103
// picture becomes exactly 200 × 206, and FastTransformation keeps the cells square.
void FrmFileDialog::ShowPreview(const std::filesystem::path& picture) {
    if (picture == shownPreview_) return;
    shownPreview_ = picture;
    QPixmap preview;
    if (!picture.empty() && preview.load(ToQt(picture.string())))
        preview = preview.scaled(kPreviewSize, Qt::KeepAspectRatio, Qt::FastTransformation);
    imgPreview_->setPixmap(preview);
}

// Only WaitForTick needs the window. It calls CmdOpenClick again after 20 ms and keeps going while
// the answer stays WaitForTick. Any other outcome ends the chain.
void FrmFileDialog::Act(FileDialogOutcome outcome) {
    if (outcome != FileDialogOutcome::WaitForTick) return;
    QTimer::singleShot(kTickRetryMs, this, [this] { Handle([&] { Act(form_.CmdOpenClick()); }); });
}

void FrmFileDialog::StartRename() {
    // Does nothing when no row is current.
    if (QListWidgetItem* item = lstFiles_->currentItem()) lstFiles_->editItem(item);
}

// Del and F2 are consumed here, so the list never handles them itself. Every other key or object
// goes on to GameDialog.
bool FrmFileDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstFiles_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Delete) {
            Handle([&] { form_.LstFilesKeyDelete(); });
            return true;
        }
        if (key == Qt::Key_F2) {
            Handle([&] {
                if (form_.LstFilesKeyF2()) StartRename();
            });
            return true;
        }
    }
    return GameDialog::eventFilter(watched, event);
}

// Each activation pauses the game when the settings ask for it; leaving the dialog lets it run on.
void FrmFileDialog::changeEvent(QEvent* event) {
    // !unloading_ keeps the form from being activated again while the dialog is closing.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !unloading_) Handle([&] { form_.Activate(); });
    GameDialog::changeEvent(event);
}

// The player turned to the main window (or another of the game's): the dialog goes, and with it its pause.
void FrmFileDialog::Deactivated() {
    Unload();
}

void FrmFileDialog::reject() {
    // While closing, a further Escape or close-box click does nothing.
    if (unloading_) return;
    Handle([&] { form_.CmdAbbrechenClick(); });
}

void FrmFileDialog::Unload() {
    // Both ShowView and Deactivated can reach this; the flag lets the form be deactivated only
    // once.
    if (unloading_) return;
    unloading_ = true;
    form_.Deactivate();
    // done() closes without passing through reject(), which would be "Abbrechen" once more.
    QDialog::done(QDialog::Accepted);
}

} // namespace velmora
