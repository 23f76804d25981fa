// The bug report window frmBugreport ("Bug-Report"): name, e-mail address and message, the notice of what
// is sent, and "Absenden" / "Abbrechen". It shows what BugReportForm decides and hands it the player's text.
#pragma once

#include "online/bug_report.h"
#include "windows/game_dialog.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace velmora {

class TcpSocketFactory;

class FrmBugreport : public GameDialog {
    Q_OBJECT

public:
    FrmBugreport(Game& game, TcpSocketFactory& sockets, SystemFacts facts, QWidget* mainWindow);

    void ShowBugReport();
    // Every way the window closes keeps the name and the address for the next report.
    void done(int result) override;

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    BugReportFields Fields() const;
    void Send();
    void Deactivated() override;

    BugReportForm form_;
    TcpSocketFactory& sockets_;
    SystemFacts facts_;
    QLineEdit* txtName_ = nullptr;
    QLineEdit* txtEMail_ = nullptr;
    QPlainTextEdit* txtNachricht_ = nullptr;
    QPushButton* cmdSend_ = nullptr;
    QPushButton* cmdAbort_ = nullptr;
};

} // namespace velmora
