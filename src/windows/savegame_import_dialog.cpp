/*
 * Builds the modal import dialog from the form's first view. A section is added only when the view
 * asks for it, so optSchwierigkeit_ and cmbGrafikset_ may stay null, and ShowView checks both.
 * Choices go to form_ inside Handle. Weiter, Escape and the close box all call CmdWeiterClick, and
 * the dialog ends only when ShowView finds the view unloaded. Run blocks in exec unless the form
 * is already done.
 */
#include "windows/savegame_import_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "windows/difficulty_options_widget.h"
#include "windows/link_label_widget.h"
#include "windows/window_support_qt.h"

namespace velmora {
namespace {

constexpr const char* kWindowName = "frmSavegameImport";
// The sections' texts wrap at this width.
constexpr int kTextWidth = 380;

// A section with its question on top; the caller adds the controls that answer it.
QWidget* Section(const char* name, const std::string& question, QVBoxLayout*& layout) {
    auto* section = new QWidget;
    section->setObjectName(name);
    // layout is an out-parameter: the caller gets the section's layout to append its answering
    // controls below the question.
    layout = new QVBoxLayout(section);
    // The 8-pixel bottom margin separates one section from the next.
    layout->setContentsMargins(0, 0, 0, 8);
    auto* text = PlainLabel(ToQt(question));
    text->setWordWrap(true);
    text->setFixedWidth(kTextWidth);
    layout->addWidget(text);
    return section;
}

} // namespace

FrmSavegameImport::FrmSavegameImport(Game& game, int version, QWidget* mainWindow)
    : GameDialog(game, kWindowName, mainWindow), form_(game, version) {
    OpensWithoutHotel();
    // Modal, with exec in Run, so the caller waits until the form unloads.
    setModal(true);
    setWindowTitle(ToQt(kImportCaption));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    // SetFixedSize sizes the dialog to what its sections need and keeps the player from resizing
    // it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Each section the savegame needs, one below the other.
    if (form_.View().picVersion8Visible) layout->addWidget(BuildDifficultySection());
    if (form_.View().picVersion9Visible) layout->addWidget(BuildLandscapeSection());
    cmdWeiter_ = new QPushButton(ToQt(kImportContinueCaption));
    cmdWeiter_->setObjectName("cmdWeiter");
    cmdWeiter_->setDefault(true);
    cmdWeiter_->setMinimumWidth(100);
    connect(cmdWeiter_, &QPushButton::clicked, this, [this] { Handle([&] { form_.CmdWeiterClick(); }); });
    layout->addWidget(cmdWeiter_, 0, Qt::AlignHCenter);
    ShowView();
}

QWidget* FrmSavegameImport::BuildDifficultySection() {
    QVBoxLayout* layout = nullptr;
    QWidget* section = Section("picVersion8", kImportDifficultyText, layout);
    optSchwierigkeit_ = new DifficultyOptionsWidget;
    // The chosen index goes to the form; ShowView then shows the form's choice back through
    // ShowChosen.
    connect(optSchwierigkeit_, &DifficultyOptionsWidget::chosen, this,
            [this](int index) { Handle([&] { form_.OptSchwierigkeitClick(index); }); });
    layout->addWidget(optSchwierigkeit_);
    auto* differences = new LinkLabelWidget(game_, ToQt(kImportDifferencesCaption));
    differences->setObjectName("lblUnterschiede");
    connect(differences, &LinkLabelWidget::clicked, this, [this] { Handle([&] { form_.LblUnterschiedeClick(); }); });
    layout->addWidget(differences, 0, Qt::AlignRight);
    return section;
}

QWidget* FrmSavegameImport::BuildLandscapeSection() {
    QVBoxLayout* layout = nullptr;
    QWidget* section = Section("picVersion9", kImportLandscapeText, layout);
    cmbGrafikset_ = new QComboBox;
    cmbGrafikset_->setObjectName("cmbGrafikset");
    // Items follow the view's entries in order, so a combo index equals the entry index passed to
    // CmbGrafiksetClick.
    for (const LandscapeEntry& entry : form_.View().cmbGrafikset.entries)
        cmbGrafikset_->addItem(ToQt(entry.title));
    // activated fires only for the player's choice, not for ShowView's setCurrentIndex.
    connect(cmbGrafikset_, &QComboBox::activated, this,
            [this](int index) { Handle([&] { form_.CmbGrafiksetClick(index); }); });
    layout->addWidget(cmbGrafikset_, 0, Qt::AlignLeft);
    return section;
}

void FrmSavegameImport::Run() {
    // Takes the main window's icon when there is a parent, else the game's own.
    setWindowIcon(parentWidget() ? parentWidget()->windowIcon() : GameIcon(game_));
    // A form that is already unloaded has nothing to ask, so no modal loop starts.
    if (!form_.View().unloaded) exec();
}

void FrmSavegameImport::ShowView() {
    const SavegameImportView& view = form_.View();
    if (view.unloaded) {
        // Ends exec in Run.
        QDialog::done(QDialog::Accepted);
        return;
    }
    if (optSchwierigkeit_) optSchwierigkeit_->ShowChosen(view.optSchwierigkeit);
    if (cmbGrafikset_) {
        // Keeps setting the index from reaching any handler as a change.
        const QSignalBlocker quiet(cmbGrafikset_);
        cmbGrafikset_->setCurrentIndex(view.cmbGrafikset.selected);
    }
}

void FrmSavegameImport::reject() {
    Handle([&] { form_.CmdWeiterClick(); });
}

} // namespace velmora
