#include "mainwindow/platform_ports_qt.h"

#include <QDate>
#include <QDesktopServices>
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

bool ShellOpenQt::Open(const std::string& target) {
    const QString text = QString::fromStdString(target);
    const bool web = text.startsWith("http://") || text.startsWith("https://") || text.startsWith("mailto:");
    return QDesktopServices::openUrl(web ? QUrl(text) : QUrl::fromLocalFile(text));
}

} // namespace velmora
