/*
 * Builds the about dialog from an AboutView that the game assembles from the executable path and
 * the build number. Beside the icon it shows a title, version, optional build date, a row of
 * framed marks, the platform, a grid of links and the licence text, with an OK button below.
 * Showing the window pauses the game for the dialog. Accept and reject both go through Leave,
 * which resumes it. Sound, link opening, pause and resume run inside Handle.
 */
#include "windows/about_window.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "build_number.h"
#include "business/speed.h"
#include "guidance/credits.h"
#include "windows/link_label_widget.h"
#include "windows/window_support_qt.h"

namespace velmora {
namespace {

constexpr int kIconSize = 96;
constexpr int kTitlePoints = 20;
constexpr const char* kMarkStyle = "border: 1px solid rgb(40, 110, 190); border-radius: 3px; padding: 1px 6px; "
                                   "color: rgb(40, 110, 190); font-weight: bold;";

QLabel* Text(const QString& text, const char* name, QWidget* parent) {
    auto* label = PlainLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// Each mark is a label framed by kMarkStyle, named after its AboutMark's control.
QLabel* Mark(const AboutMark& about, QWidget* parent) {
    auto* mark = Text(ToQt(about.text), about.control.c_str(), parent);
    mark->setStyleSheet(kMarkStyle);
    return mark;
}

} // namespace

FrmInfo::FrmInfo(Game& game, QWidget* mainWindow) : GameDialog(game, "frmInfo", mainWindow) {
    OpensWithoutHotel();
    setWindowTitle("Versions-Information");
    const AboutView view = About(game_, FromQt(QCoreApplication::applicationFilePath()), VELMORA_BUILD_NUMBER);

    auto* imgIcon = PlainLabel(this);
    imgIcon->setObjectName("imgIcon");
    // The picture is scaled to fit 96 by 96 pixels with its aspect ratio kept.
    imgIcon->setPixmap(GamePicture(game_, "Icon/velmora-256.png")
                           .scaled(kIconSize, kIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    QLabel* title = Text(ToQt(view.title), "lblTitel", this);
    QFont titleFont = title->font();
    titleFont.setPointSize(kTitlePoints);
    titleFont.setBold(true);
    title->setFont(titleFont);

    auto* marks = new QHBoxLayout;
    for (const AboutMark& mark : view.marks)
        marks->addWidget(Mark(mark, this));
    marks->addStretch();

    auto* facts = new QVBoxLayout;
    facts->addWidget(title);
    facts->addWidget(Text(ToQt(view.version), "lblVersion", this));
    // The build-date line is left out when the view has no date.
    if (!view.buildDate.empty()) facts->addWidget(Text(ToQt(view.buildDate), "lblBuild", this));
    facts->addLayout(marks);
    // The gaps use the layout's own spacing, and the gap between icon and facts uses twice that.
    facts->addSpacing(facts->spacing());
    facts->addWidget(Text(ToQt(view.platform), "lblPlattform", this));
    facts->addLayout(Links(view.links));
    facts->addSpacing(facts->spacing());
    facts->addWidget(Text("Verwendete Bibliotheken und ihre Lizenzen:", "lblLizenzenTitel", this));
    facts->addWidget(Text(MessageText(view.licences), "lblLizenzen", this));

    auto* top = new QHBoxLayout;
    top->addWidget(imgIcon, 0, Qt::AlignTop);
    top->addSpacing(facts->spacing() * 2);
    top->addLayout(facts);

    auto* cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    // OK plays the close click, then accept, which resumes the game through Leave.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        Handle([&] { PlayCloseClick(game_); });
        accept();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(cmdOK, 0, Qt::AlignRight);
    // The dialog takes the layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// "Homepage:" and "E-Mail:", each with its link beside it.
QGridLayout* FrmInfo::Links(const std::vector<AboutLink>& links) {
    auto* grid = new QGridLayout;
    for (int row = 0; row < static_cast<int>(links.size()); ++row) {
        const AboutLink& link = links[static_cast<std::size_t>(row)];
        // The caption label has no object name; the link widget is named after its control.
        grid->addWidget(Text(ToQt(link.label), "", this), row, 0);
        auto* label = new LinkLabelWidget(game_, ToQt(link.text), this);
        label->setObjectName(ToQt(link.control));
        label->setTextFormat(Qt::PlainText);
        // The link is captured by value because the view it comes from is local to the constructor
        // and is gone by the time of a click.
        connect(label, &LinkLabelWidget::clicked, this, [this, link] { Handle([&] { OpenAboutLink(game_, link); }); });
        grid->addWidget(label, row, 1, Qt::AlignLeft);
    }
    grid->setColumnStretch(1, 1);
    return grid;
}

void FrmInfo::ShowInfo() {
    // The game pauses only when the window opens, so raising a window that is already open does
    // not pause again.
    if (!isVisible()) Handle([&] { PauseForDialog(game_, false); });
    ShowWindow();
}

void FrmInfo::Leave() {
    // The game resumes only while the window is still shown, so it resumes once per opening.
    if (isVisible()) Handle([&] { ResumeFromDialog(game_, false); });
}

void FrmInfo::reject() {
    Leave();
    GameDialog::reject();
}

void FrmInfo::accept() {
    Leave();
    GameDialog::accept();
}

} // namespace velmora
