/*
 * Builds the staff window: one icon tab per kStaffTabs entry, a list of hired staff from
 * StaffRows, detail labels holding placeholders, and three buttons that all report the function as
 * unavailable. The list is filled when ShowStaff finds the window hidden and again on each click
 * on the window itself. reject reports the unload to the game before the dialog closes.
 */
#include "windows/staff_window.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "business/staff.h"
#include "core/game.h"
#include "windows/window_support_qt.h"

namespace velmora {
namespace {

constexpr int kListWidth = 460;
constexpr int kListHeight = 180;

struct StaffButton {
    const char* name;
    const char* caption;
};
// Object names and captions of the three buttons, which all share one handler.
constexpr StaffButton kButtons[] = {
    {"GehaltErhöhen", "Gehalt erhöhen"}, {"Kürzgehalt", "Gehalt kürzen"}, {"Feuern", "Entlassen"}};

struct Detail {
    const char* caption;
    const char* name;
    const char* placeholder;
};
// Each row shows its placeholder text as is; nothing in this file replaces it.
constexpr Detail kDetails[] = {
    {"Name:", "PName", "$Name$"}, {"Gehalt:", "PGehalt", "$Gehalt$"}, {"Funktion:", "PFunktion", "$Funktion$"}};

} // namespace

FrmPersonal::FrmPersonal(Game& game, QWidget* mainWindow) : GameDialog(game, "frmPersonal", mainWindow) {
    setWindowTitle(ToQt(kStaffWindowCaption));
    SetWindowRole(WindowRole::Transient);

    tabStrip1_ = new QTabBar(this);
    tabStrip1_->setObjectName("TabStrip1");
    tabStrip1_->setExpanding(false);
    tabStrip1_->setElideMode(Qt::ElideNone);
    tabStrip1_->setUsesScrollButtons(false);
    // Icons are numbered from 1, so tab 0 uses personal/1.gif. Each tab's data holds its key.
    for (std::size_t n = 0; n < std::size(kStaffTabs); ++n) {
        const QIcon icon(GamePicture(game_, "personal/" + std::to_string(n + 1) + ".gif"));
        const int index = tabStrip1_->addTab(icon, kStaffTabs[n].caption);
        tabStrip1_->setTabData(index, kStaffTabs[n].key);
    }
    // Only the player's clicks on a tab sound; choosing the first tab while building the window does not.
    connect(tabStrip1_, &QTabBar::tabBarClicked, this, [this](int) { Handle([&] { StaffTabClicked(game_); }); });

    lstPersonal_ = new QTreeWidget(this);
    lstPersonal_->setObjectName("lstPersonal");
    lstPersonal_->setHeaderLabels({"Name", "Gehalt", "Bemerkungen"});
    lstPersonal_->setRootIsDecorated(false);
    lstPersonal_->setMinimumSize(kListWidth, kListHeight);
    // Stretch spreads the three columns over the list's width.
    lstPersonal_->header()->setSectionResizeMode(QHeaderView::Stretch);

    auto* details = new QFormLayout;
    for (const Detail& detail : kDetails) {
        auto* field = PlainLabel(detail.placeholder, this);
        field->setObjectName(detail.name);
        details->addRow(detail.caption, field);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (const StaffButton& info : kButtons) {
        auto* button = new QPushButton(info.caption, this);
        button->setObjectName(info.name);
        // Every button leads to the same not-available notice.
        connect(button, &QPushButton::clicked, this, [this] { Handle([&] { StaffFunctionNotAvailable(game_); }); });
        buttons->addWidget(button);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabStrip1_);
    layout->addWidget(lstPersonal_);
    layout->addLayout(details);
    layout->addLayout(buttons);
}

void FrmPersonal::ShowStaff() {
    // Only a hidden window is refilled; a visible one is just raised by ShowWindow.
    if (!isVisible()) Handle([&] { FillList(); });
    ShowWindow();
}

void FrmPersonal::FillList() {
    lstPersonal_->clear();
    for (const StaffRow& row : StaffRows(game_.tables.hiredStaff)) {
        auto* item = new QTreeWidgetItem(lstPersonal_, {ToQt(row.text), ToQt(row.salary), ToQt(row.remarks)});
        // Column 0 carries the row's key under Qt::UserRole.
        item->setData(0, Qt::UserRole, ToQt(row.key));
    }
}

void FrmPersonal::mousePressEvent(QMouseEvent* event) {
    // Refills before the base class handles the press.
    Handle([&] { FillList(); });
    GameDialog::mousePressEvent(event);
}

void FrmPersonal::reject() {
    // The game is told first; GameDialog::reject then closes the window.
    Handle([&] { StaffWindowUnloaded(game_); });
    GameDialog::reject();
}

} // namespace velmora
