#include "mainwindow/platform_ports_qt.h"

#include <QDate>
#include <QDesktopServices>
#include <QProcess>
#include <QThread>
#include <QTime>
#include <QUrl>

namespace velmora {

SystemClockQt::SystemClockQt() {
    started_.start();
}

uint32_t SystemClockQt::TickCount() {
    // Like the system's tick counter: 32 bits that wrap after 49 days; the pacing subtracts unsigned.
    return static_cast<uint32_t>(started_.elapsed());
}

double SystemClockQt::SecondsOfDay() {
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

CalendarDate SystemClockQt::Today() {
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
}

// A plain sleep: the main loop lets the window events run right after it, and a paused game wakes for
// nothing else, so the pause costs next to no processor time.
void SystemClockQt::Sleep(int milliseconds) {
    if (milliseconds > 0) QThread::msleep(static_cast<unsigned long>(milliseconds));
}

bool ShellOpenQt::Open(const std::string& target, std::function<void()> failedLater) {
    const QString text = QString::fromStdString(target);
    const bool web = text.startsWith("http://") || text.startsWith("https://") || text.startsWith("mailto:");
    if (web) return QDesktopServices::openUrl(QUrl(text));
    // The desktop's opener finds the viewer and ends with an error when there is none; it is watched, so
    // the player hears of it instead of waiting for a window that never comes.
    auto* opener = new QProcess();
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, failedLater](int exitCode, QProcess::ExitStatus status) {
                         opener->deleteLater();
                         if ((exitCode != 0 || status != QProcess::NormalExit) && failedLater) failedLater();
                     });
    QObject::connect(opener, &QProcess::errorOccurred, opener, [opener](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) opener->deleteLater();
    });
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    opener->start("xdg-open", {QUrl::fromLocalFile(text).toString()});
    return opener->waitForStarted();
}

} // namespace velmora
