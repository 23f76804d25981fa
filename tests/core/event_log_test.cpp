/*
 * Tests the event log and the startup log. AddLogEntry stamps each entry with the game date and
 * time and with a position text. With killLog set, the log keeps the newest hundred entries.
 * Founding a hotel appends a welcome block. StartupLog writes each line both to start.log,
 * replacing any earlier content, and to a window sink.
 */
#include "core/event_log.h"

#include <fstream>
#include <gtest/gtest.h>

#include "support/scratch_folder.h"
#include "support/test_game.h"

namespace velmora {
namespace {

TEST(EventLog, EntriesCarryTheCalendarStampAndPosition) {
    testing::TestGame t;
    t.Found(1);
    t.game.state.gameDay = 5, t.game.state.gameMonth = 3, t.game.state.gameHour = 14, t.game.state.gameMinute = 30;
    AddLogEntry(t.game, "Kiosk wird gebaut.", 7, -1, 7);
    const LogEntry& entry = t.game.eventLog.Entries().back();
    // The stamp is day.month.year hours:minutes with two-digit fields; the year comes from the
    // founded hotel.
    EXPECT_EQ(entry.timeStamp, "05.03.2024 14:30");
    // Floor -1 is shown as U1.
    EXPECT_EQ(entry.PositionText(), "U1 / 7");
    // Floor -99 gives an empty position text.
    AddLogEntry(t.game, "ohne Ort", 0, -99, 5);
    EXPECT_EQ(t.game.eventLog.Entries().back().PositionText(), "");
}

TEST(EventLog, KillLogKeepsTheNewestHundred) {
    testing::TestGame t;
    for (int i = 0; i < 100; ++i)
        AddLogEntry(t.game, std::to_string(i), 0);
    AddLogEntry(t.game, "neu", 0);
    EXPECT_EQ(t.game.eventLog.Count(), 100u);
    // The 101st entry pushes out the oldest, "0", so "1" comes first.
    EXPECT_EQ(t.game.eventLog.Entries().front().text, "1");
    EXPECT_EQ(t.game.eventLog.CountLabel(), "100 Einträge");

    t.game.settings.killLog = 0;
    AddLogEntry(t.game, "mehr", 0);
    // With killLog at 0 nothing is dropped, and the log grows to 101.
    EXPECT_EQ(t.game.eventLog.Count(), 101u);
}

TEST(EventLog, NewHotelStartsWithTheWelcomeBlock) {
    testing::TestGame t;
    AddLogEntry(t.game, "alt", 0);
    t.Found(2, 3, "Seeblick");
    const auto& e = t.game.eventLog.Entries();
    // The old entry plus the four entries written by Found make five.
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[1].text, "Willkommen im Velmora! Viel Spaß!");
    EXPECT_EQ(e[2].text, "Neues Hotel erstellt: Seeblick" + std::string(52, ' '));
    EXPECT_EQ(e[2].icon, 4);
    EXPECT_EQ(e[3].text, "Schwierigkeitsgrad: Schwer");
}

TEST(StartupLog, WritesEveryLineToStartLog) {
    const testing::ScratchFolder scratch("velmora-startlog-test-");
    const auto& folder = scratch.path();
    // The old run's content must be gone after Open.
    std::ofstream(folder / "start.log") << "old run\n";
    StartupLog log;
    std::vector<std::string> window;
    log.SetWindowSink([&](const std::string& line) { window.push_back(line); });
    ASSERT_TRUE(log.Open(folder));
    log.Write("Einstellungen laden...");
    log.Write("Velmora wurde erfolgreich geladen.");
    log.Close();
    std::ifstream in(folder / "start.log");
    std::string content((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(content, "Einstellungen laden...\nVelmora wurde erfolgreich geladen.\n");
    // The window sink receives the same two lines as the file.
    EXPECT_EQ(window.size(), 2u);
}

} // namespace
} // namespace velmora
