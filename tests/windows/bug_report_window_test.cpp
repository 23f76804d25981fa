// The bug report window on a small screen: squeezed to the least it allows (what a window manager does
// on a 1024 × 768 screen at double size), its texts stay whole and its controls apart.
#include "windows/bug_report_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "online/fake_network.h"
#include "support/qt_test_support.h"
#include "support/test_game.h"

namespace velmora {
namespace {

// A 1024 × 768 screen at double size leaves 384 points, less the title bar.
constexpr int kSmallScreenHeight = 360;

TEST(BugReportWindowTest, SqueezedToItsLeastItsTextsStayWholeAndItsControlsApart) {
    testing::TestGame t;
    testing::FakeNetwork network;
    QWidget mainWindow;
    mainWindow.show();
    FrmBugreport window(t.game, network, {"llvmpipe", "Debian GNU/Linux 12"}, &mainWindow);
    window.ShowBugReport();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_LE(window.minimumHeight(), kSmallScreenHeight);
    window.resize(window.minimumSize());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.size() == window.minimumSize(); }));
    window.layout()->activate();

    std::vector<QWidget*> controls;
    for (const char* name : {"lblDescription", "lblDisclaimer"}) {
        auto* label = testing::FindChild<QLabel>(&window, name);
        ASSERT_NE(label, nullptr);
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << name;
        controls.push_back(label);
    }
    controls.push_back(testing::FindChild<QLineEdit>(&window, "txtName"));
    controls.push_back(testing::FindChild<QLineEdit>(&window, "txtEMail"));
    controls.push_back(testing::FindChild<QPlainTextEdit>(&window, "txtNachricht"));
    controls.push_back(testing::FindChild<QPushButton>(&window, "cmdSend"));
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const QRect a(controls[i]->mapTo(&window, QPoint(0, 0)), controls[i]->size());
            const QRect b(controls[j]->mapTo(&window, QPoint(0, 0)), controls[j]->size());
            EXPECT_FALSE(a.intersects(b))
                << controls[i]->objectName().toStdString() << " / " << controls[j]->objectName().toStdString();
        }
    EXPECT_TRUE(window.rect().contains(QRect(controls.back()->mapTo(&window, QPoint(0, 0)), controls.back()->size())));
}

} // namespace
} // namespace velmora
