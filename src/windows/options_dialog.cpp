/*
 * Shows the options as a tab widget with one page per kOptionPages entry, each holding the
 * kOptionBoxes check boxes for that page, above the sound, reset and close buttons. Clicks and
 * keys go through Handle to form_, which decides. ShowView copies form_.View() back: it hides the
 * dialog when the view is closed, otherwise it sets the boxes, the page and the sound button.
 * Pages are 1-based in the form and 0-based in the tab widget. Losing the focus and closing by the
 * title bar both go to form_.LostFocus.
 */
#include "windows/options_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "audio/sound_system.h"
#include "core/window_opener.h"
#include "windows/window_support_qt.h"

namespace velmora {

FrmOptionen::FrmOptionen(Game& game, SoundSystem* sound, WindowOpener& opener, QWidget* mainWindow)
    : GameDialog(game, kOptionsWindowName, mainWindow), sound_(sound), opener_(opener), form_(game) {
    OpensWithoutHotel();
    SetWindowRole(WindowRole::Transient);
    setWindowTitle(ToQt(kOptionsCaption));
    setModal(false);

    tsOptionen_ = new QTabWidget(this);
    tsOptionen_->setObjectName("tsOptionen");
    // All three tabs stay readable side by side: the dialog grows to their width instead of scrolling them.
    tsOptionen_->setUsesScrollButtons(false);
    tsOptionen_->setElideMode(Qt::ElideNone);
    // Tab 0 gets BuildPage(1), and its tooltip is set at tab index 0.
    for (std::size_t index = 0; index < kOptionPages.size(); ++index) {
        const OptionPageInfo& page = kOptionPages[index];
        tsOptionen_->addTab(BuildPage(static_cast<int>(index) + 1), QIcon(GamePicture(game_, page.icon)),
                            ToQt(page.caption));
        tsOptionen_->setTabToolTip(static_cast<int>(index), ToQt(page.toolTip));
    }
    // Converts the tab widget's 0-based index to the form's page number.
    connect(tsOptionen_, &QTabWidget::currentChanged, this,
            [this](int index) { Handle([&] { form_.TabClicked(index + 1); }); });

    cmdSoundEinstellungen_ = BuildButton(kOptionsSoundButton);
    QPushButton* cmdReset = BuildButton(kOptionsResetButton);
    QPushButton* cmdClose = BuildButton(kOptionsCloseButton);
    // The close button is the default, so Enter closes through the form.
    cmdClose->setDefault(true);
    connect(cmdSoundEinstellungen_, &QPushButton::clicked, this, [this] { SoundButtonClicked(); });
    // sound_ is handed over as it is, null included.
    connect(cmdReset, &QPushButton::clicked, this, [this] { Handle([&] { form_.Reset(sound_); }); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { Handle([&] { form_.CloseButton(); }); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSoundEinstellungen_);
    buttons->addWidget(cmdReset);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tsOptionen_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* FrmOptionen::BuildPage(int page) {
    auto* panel = new QWidget;
    // page must be between 1 and the number of option pages.
    panel->setObjectName(kOptionPages[static_cast<std::size_t>(page - 1)].panel);
    auto* layout = new QVBoxLayout(panel);
    for (const OptionBoxInfo& info : kOptionBoxes) {
        if (info.page != page) continue;
        auto* box = new QCheckBox(ToQt(info.caption), panel);
        box->setObjectName(info.name);
        // Only the player's clicks reach the form: the boxes are filled with setChecked, which does not click.
        connect(box, &QCheckBox::clicked, this,
                [this, which = info.box](bool checked) { Handle([&] { form_.CheckBoxChanged(which, checked); }); });
        // ShowView sets every slot of boxes_, so each box index from 0 to kOptionBoxCount-1 has to
        // appear in kOptionBoxes.
        boxes_[static_cast<std::size_t>(info.box)] = box;
        layout->addWidget(box);
    }
    layout->addStretch();
    return panel;
}

QPushButton* FrmOptionen::BuildButton(const OptionButtonInfo& info) {
    auto* button = new QPushButton(ToQt(info.caption), this);
    button->setObjectName(info.name);
    button->setToolTip(ToQt(info.toolTip));
    return button;
}

void FrmOptionen::ShowOptions() {
    // An open dialog is only brought forward; the form is not reopened, so its state stays.
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    // The sound button is offered only with a sound system, sound enabled and the sound
    // configuration window available.
    const bool soundButton =
        sound_ != nullptr && sound_->soundEnabled() && opener_.Available(GameWindow::SoundConfiguration);
    Handle([&] { form_.Open(soundButton); });
    ShowWindow();
}

void FrmOptionen::ShowView() {
    const OptionsView& view = form_.View();
    // When the form reports the dialog closed, the dialog hides and leaves its controls as they
    // are.
    if (!view.open) {
        hide();
        return;
    }
    for (std::size_t index = 0; index < boxes_.size(); ++index)
        boxes_[index]->setChecked(view.boxes[index]);
    {
        // Blocking signals keeps this page change from reaching form_.TabClicked as if the player
        // had clicked.
        const QSignalBlocker quiet(tsOptionen_);
        tsOptionen_->setCurrentIndex(view.page - 1);
    }
    cmdSoundEinstellungen_->setEnabled(view.soundButtonEnabled);
}

void FrmOptionen::SoundButtonClicked() {
    bool openMusicWindow = false;
    Handle([&] { openMusicWindow = form_.SoundButton(); });
    // The music window is opened outside the form's handler, and only when form_.SoundButton
    // returns true.
    if (openMusicWindow) Trapped(game_, kOptionsWindowName, [&] { opener_.Open(GameWindow::SoundVolumes); });
}

void FrmOptionen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        Handle([&] { form_.HelpKey(); });
    } else if (event->key() == Qt::Key_Escape) {
        Handle([&] { form_.CloseButton(); });
    } else {
        QDialog::keyPressEvent(event);
    }
}

// QDialog::reject is not called, so the dialog does not close itself; form_ decides through its
// view.
void FrmOptionen::reject() {
    Handle([&] { form_.LostFocus(); });
}

void FrmOptionen::Deactivated() {
    // Called without Handle, unlike the other forwards to form_.
    form_.LostFocus();
}

} // namespace velmora
