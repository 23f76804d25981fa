/*
 * Scores the hotel at the month-end inspection and walks the result window through its stages.
 * Load does the work only on the last day at 15:00: it counts figures over the grid, computes the
 * month's taxes, runs fifteen ticks of animation, derives the new rating and shows the report.
 * Each ClickWeiter then advances stage_: first the star change, then game over or the tax bill,
 * then an unpaid-tax mishap if money went negative, and finally the automatic save. The window
 * mirrors title_, text_, starsShown_ and weiterEnabled_, and RunStarInspectionToEnd clicks through
 * the same steps.
 */
#include "day/star_inspection.h"

#include <cstdio>
#include <vector>

#include "base/cp1252.h"
#include "base/message_style.h"
#include "base/number_format.h"
#include "base/numeric.h"
#include "base/text.h"
#include "business/guests.h"
#include "business/mishaps.h"
#include "business/room_balance.h"
#include "business/speed.h"
#include "core/calendar.h"
#include "core/difficulty.h"
#include "core/game.h"
#include "core/room_catalogue.h"
#include "core/sound_names.h"
#include "day/tick.h"
#include "hotel/build_mode.h"
#include "hotel/new_hotel.h"

namespace velmora {

void OpenStarInspection(Game& game) {
    game.frontend.RunStarInspectionWindow();
}

// Adds the room and leisure points of each room the grid walk reports; among guest rooms, occupied
// ones count as visitors and those with no amenity marks as unattractive. Singles and doubles come
// from the room mix.
InspectionFigures CountInspectionFigures(const Game& game) {
    const HotelGrid& grid = game.grid;
    InspectionFigures f;
    RoomMix mix;
    ForEachRoomOnce(grid, [&](int floor, int column, int code) {
        const RoomType& type = RoomTypeOf(code);
        f.roomPoints += type.roomPoints;
        f.leisurePoints += type.leisurePoints;
        AddToRoomMix(mix, code);
        if (type.guestRoom) {
            ++f.guestRooms;
            if (grid.occupiedGrid(floor, column) != 0) ++f.visitors;
            if (grid.amenityGrid(floor, column).Empty()) ++f.unattractive;
        }
    });
    f.singles = mix.singles;
    f.doubles = mix.doubles;
    return f;
}

// The loop does not stop at a failed level, so the highest level passed wins even above a failed
// one. The difficulty factor raises the visitor and room thresholds but multiplies the hotel's
// leisure points. E.g. factor 1, 120 visitors, 300 room points, 200 leisure and 2 mishaps pass
// levels 1 and 2 but fail 3 on visitors, giving 2.
int CandidateLevel(const InspectionFigures& f, int32_t difficulty, int16_t mishapCount) {
    struct Level {
        double visitors, roomPoints, leisure;
        int mishaps;
    };
    static const Level kLevels[5] = {
        {25, 40, 25, 4}, {100, 250, 150, 3}, {250, 2000, 500, 2}, {1500, 7500, 1500, 1}, {3500, 15000, 5000, 0}};
    const double factor = DifficultyOf(difficulty).inspection;
    int candidate = 0;
    for (int level = 1; level <= 5; ++level) {
        const Level& l = kLevels[level - 1];
        if (f.visitors >= l.visitors * factor && f.roomPoints >= l.roomPoints * factor &&
            factor * f.leisurePoints >= l.leisure && mishapCount <= l.mishaps)
            candidate = level;
    }
    return candidate;
}

// Starts at 5 and drops to one under the current stars when singles and doubles are out of balance
// or too many guest rooms lack amenities. It is 0 without guest rooms and is then capped by
// CandidateLevel. E.g. four stars allow under 3% unattractive rooms, so 2 of 50 (4%) gives 3. With
// no stars and an imbalance the result is -1.
int16_t InspectionResult(const Game& game, const InspectionFigures& f) {
    const GameState& s = game.state;
    const float r = BalanceRatio({f.singles, f.doubles});
    const float t = DifficultyOf(s.difficulty).allowedDeviation;
    const bool balanced = r >= 1.0f - t && r <= 1.0f + t;
    int result = 5;
    if (!balanced) result = s.stars - 1;
    if (f.guestRooms == 0) {
        result = 0;
    } else {
        const double unattractiveShare = static_cast<double>(f.unattractive) / f.guestRooms * 100;
        if (5 - s.stars / 2.0 <= unattractiveShare) result = s.stars - 1;
    }
    const int candidate = CandidateLevel(f, s.difficulty, s.mishapCount);
    if (candidate < result) result = candidate;
    // A trimmed, lowercased hotel name equal to kSecretPhrase always rates 5, overriding every
    // test above.
    if (Utf8ToLower(Trim(s.hotelName)) == kSecretPhrase) result = 5;
    return Clamp16(result);
}

std::string InspectionReport(const InspectionFigures& f, int16_t mishapCount) {
    std::string text = "Dein Hotel wird im allmonatlichen Hotel-Test folgendermaßen bewertet:" + kLineBreak +
                       kLineBreak + "Besucherzahl: " + std::to_string(f.visitors) + " Punkte" + kLineBreak +
                       "Zimmer: " + std::to_string(f.roomPoints) + " Punkte" + kLineBreak +
                       "Freizeitangebote: " + std::to_string(f.leisurePoints) + " Punkte" + kLineBreak +
                       "Verhältnis Einzel- / Doppelzimmer: " + FormatRatio(BalanceRatio({f.singles, f.doubles}));
    // The attractive share is left out without guest rooms, where the division would have no
    // denominator.
    if (f.guestRooms > 0) {
        const double attractive = IntPart(100 - static_cast<double>(f.unattractive) / f.guestRooms * 100);
        text += kLineBreak + "Attraktive Räume: " + FormatThousands(attractive) + "%";
    }
    return text + kLineBreak + "Pannenstand: " + std::to_string(mishapCount);
}

void StarInspection::ShowInfo(const std::string& title, const std::string& text) {
    title_ = title;
    text_ = text;
    if (onShowInfo) onShowInfo(title, text);
}

// stage_ is set before InspectHotel, which leaves weiterEnabled_ false and the first text in place
// when called outside the inspection moment.
void StarInspection::Load() {
    ExitBuildModes(game_);
    starsShown_ = game_.state.stars;
    ShowInfo("Das Hotel wird geprüft", "Die Sterneprüfer inspizieren dein Hotel.");
    AddLogEntry(game_, "Die Sterneprüfer inspizieren dein Hotel.", kLogNoIcon);
    stage_ = kResultShown;
    InspectHotel();
}

// The speed before the inspection is saved here and restored only by BillTaxes.
void StarInspection::RunAnimation() {
    speedBeforeInspection_ = game_.state.speedLevel;
    SetSpeed(game_, 2);
    int counter = 0;
    uint32_t last = 0;
    // Fifteen ticks a good 80 ms apart: the inspectors' half hour, with the window events running.
    while (counter < 30) {
        game_.frontend.ProcessEvents();
        game_.clock.Sleep(1);
        const uint32_t now = game_.clock.TickCount();
        if (now - last > 80) {
            counter += 2;
            SimulationTick(game_, false);
            game_.frontend.RefreshFrame();
            last = now;
        }
    }
}

void StarInspection::InspectHotel() {
    const GameState& s = game_.state;
    if (!(s.gameDay == DaysInMonth(s) && s.gameHour == 15 && s.gameMinute == 0)) return;
    game_.frontend.RefreshFrame();
    weiterEnabled_ = false;
    const InspectionFigures figures = CountInspectionFigures(game_);
    taxes_ = ComputeTaxes(game_.state, game_.grid);
    RunAnimation();
    resultStars_ = InspectionResult(game_, figures);
    ShowInfo("Ergebnis der Prüfung", InspectionReport(figures, game_.state.mishapCount));
    weiterEnabled_ = true;
}

// The gain is taken before s.stars is overwritten; ending at kStarsSettled makes the next click
// bill the taxes.
void StarInspection::StarsUp() {
    GameState& s = game_.state;
    const int gained = resultStars_ - s.stars;
    if (game_.settings.volumeStreams == 0)
        game_.sound.PlaySound(kFanfareSound, 0, kRoomSoundSlot, true);
    else
        game_.sound.PlayJingle(kFanfareSound, true, 0);
    s.stars = resultStars_;
    game_.frontend.HotelChanged();
    const std::string award = gained == 1 ? std::string("Dein Hotel erhält einen Stern!")
                                          : "Dein Hotel erhält " + std::to_string(gained) + " Sterne!";
    ShowInfo(gained == 1 ? std::string("Du hast einen Stern erhalten!")
                         : "Du hast " + std::to_string(gained) + " Sterne erhalten!",
             award + " Herzlichen Glückwunsch!" + kLineBreak + kLineBreak + "Du kannst nun neue Räume bauen.");
    starsShown_ = s.stars;
    ValidateMenu(game_);
    AddLogEntryStamped(game_, "", "", kLogNoIcon);
    AddLogEntryStamped(game_, award, "", kLogGoodNews);
    AddLogEntryStamped(game_, "Herzlichen Glückwunsch!", "", kLogNoIcon);
    AddLogEntryStamped(game_, "", "", kLogNoIcon);
    stage_ = kStarsSettled;
}

// A result below zero goes to kGameLost without log entries, and the next click ends the game;
// otherwise the stars drop and the stage becomes kStarsSettled.
void StarInspection::StarsDown() {
    GameState& s = game_.state;
    const int lost = s.stars - resultStars_;
    game_.sound.PlayJingle("Loose.mo3", false, 0x80000);
    s.stars = resultStars_;
    game_.frontend.HotelChanged();
    ValidateMenu(game_);
    const std::string critics = "Dein Hotel erfüllt nicht die Erwartungen der Kritiker.";
    if (s.stars < 0) {
        stage_ = kGameLost;
        ShowInfo("Du hast das Spiel verloren.",
                 critics + " Du bekommst deine Lizenz zum Leiten eines Hotels abgenommen.");
        starsShown_ = 0;
        return;
    }
    const std::string taken = lost == 1 ? std::string("Dir wird ein Stern abgenommen.")
                                        : "Dir werden " + std::to_string(lost) + " Sterne abgenommen.";
    ShowInfo(lost == 1 ? std::string("Du hast einen Stern verloren.")
                       : "Du hast " + std::to_string(lost) + " Sterne verloren.",
             critics + kLineBreak + taken);
    starsShown_ = s.stars;
    stage_ = kStarsSettled;
    AddLogEntryStamped(game_, "", "", kLogNoIcon);
    AddLogEntryStamped(game_, critics, "", kLogStarLost);
    AddLogEntryStamped(game_, taken, "", kLogNoIcon);
    AddLogEntryStamped(game_, "", "", kLogNoIcon);
}

void StarInspection::NoChange() {
    ShowInfo("Alles bleibt beim Alten.", "Dein Hotel hat leider keinen Stern spendiert bekommen. Du musst dein Hotel "
                                         "bis zum nächsten Monatsende besser ausbauen!");
    AddLogEntryStamped(game_, "", "", kLogNoIcon);
    AddLogEntryStamped(game_, "Deiner Hotel hat leider keinen Stern spendiert bekommen.", "", kLogStarLost);
    AddLogEntryStamped(game_, "", "", kLogNoIcon);
    stage_ = kStarsSettled;
}

// Clears the month's mishap count and balance warning, books the three taxes as expenses and hides
// the window before the message. The stage becomes kTaxesUnpaid when money is negative after
// booking.
void StarInspection::BillTaxes() {
    GameState& s = game_.state;
    s.mishapCount = 0;
    s.roomBalanceWarned = 0;
    const std::string text = "Die Steuern sind mal wieder fällig..." + kLineBreak + kLineBreak + "Strom: $ " +
                             FormatThousands(taxes_.electricity) + kLineBreak + "Wasser: $ " +
                             FormatThousands(taxes_.water) + kLineBreak + "Grundsteuer: $ " +
                             FormatThousands(taxes_.land) + kLineBreak + "Gesamt: $ " +
                             FormatThousands(taxes_.electricity + taxes_.water + taxes_.land);
    AddExpense(game_, taxes_.electricity);
    AddExpense(game_, taxes_.water);
    AddExpense(game_, taxes_.land);
    AddLogEntryStamped(game_, "Die Steuern sind fällig...", "", kLogNoIcon);
    AddLogEntryStamped(game_, "Strom: $ " + FormatThousands(taxes_.electricity), "", kLogNoIcon);
    AddLogEntryStamped(game_, "Wasser: $ " + FormatThousands(taxes_.water), "", kLogNoIcon);
    AddLogEntryStamped(game_, "Grundsteuer: $ " + FormatThousands(taxes_.land), "", kLogNoIcon);
    AddLogEntryStamped(game_, "Gesamt: $ " + FormatThousands(taxes_.electricity + taxes_.water + taxes_.land), "",
                       kLogTotal);
    if (onHide) onHide();
    game_.frontend.FocusMainWindow();
    game_.frontend.ShowMessage(text, kStyleInformation, "Die monatlichen Steuern");
    stage_ = s.money < 0 ? kTaxesUnpaid : kFinished;
    SetSpeed(game_, speedBeforeInspection_);
}

// Saves automatically only when autoSave is on, after the window is already marked closed.
void StarInspection::Finish() {
    closed_ = true;
    game_.frontend.FocusMainWindow();
    if (game_.settings.autoSave != 0) game_.hooks.saveAutomaticGame(game_);
    game_.frontend.RenderScene(true);
}

// Clicks are ignored before the result is ready and after closing. From kResultShown one click
// applies a star change and returns; at five stars with no change it goes on to the taxes in the
// same click. Later stages fall through in order, so kStarsSettled reaches Finish in one click
// when the taxes are paid.
void StarInspection::ClickWeiter() {
    if (closed_ || !weiterEnabled_) return;
    game_.sound.PlaySound(kClickSound, 0, kClickSlot, true);
    GameState& s = game_.state;
    if (stage_ == kResultShown) {
        if (s.stars < resultStars_) return StarsUp();
        if (s.stars > resultStars_) return StarsDown();
        if (s.stars < 5) return NoChange();
        stage_ = kStarsSettled;
    }
    // Clears the star pictures once the star stage has passed.
    starsShown_ = -1;
    if (stage_ == kGameLost) {
        closed_ = true;
        GameOver(game_);
        return;
    }
    if (stage_ == kStarsSettled) BillTaxes();
    if (stage_ == kTaxesUnpaid) {
        closed_ = true;
        TriggerMishap(game_, kMishapUnpaidTaxes);
        stage_ = kFinished;
    }
    if (stage_ == kFinished) Finish();
}

void RunStarInspectionToEnd(Game& game, const std::function<void(const std::string&, const std::string&)>& onShowInfo) {
    StarInspection window(game);
    window.onShowInfo = onShowInfo;
    window.Load();
    // A window whose button never came on (opened at another time than the inspection) is simply left.
    while (window.WeiterEnabled() && !window.Closed())
        window.ClickWeiter();
}

} // namespace velmora
