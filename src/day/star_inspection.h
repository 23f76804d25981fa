// The month-end star inspection: the scoring, the report, and the "Weiter" button's stages
// (stars, taxes, unpaid taxes, game lost, automatic savegame). The window shows what this class
// decides and forwards its button; the simulator clicks through it the same way.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "business/accounts.h"

namespace velmora {

class Game;

// Opens the inspection window and waits until it is closed; the window runs the inspection's own
// ticks, so the calling tick goes on at 15:30.
void OpenStarInspection(Game& game);

struct InspectionFigures {
    int32_t roomPoints = 0;
    int32_t singles = 0;
    int32_t doubles = 0;
    int32_t leisurePoints = 0;
    int32_t guestRooms = 0;
    int32_t visitors = 0;
    int32_t unattractive = 0;
};
InspectionFigures CountInspectionFigures(const Game& game);
// The highest level whose four conditions the hotel meets, 0 when none.
int CandidateLevel(const InspectionFigures& figures, int32_t difficulty, int16_t mishapCount);
// The rating R the inspectors arrive at; -1 loses the game.
int16_t InspectionResult(const Game& game, const InspectionFigures& figures);
std::string InspectionReport(const InspectionFigures& figures, int16_t mishapCount);

class StarInspection {
public:
    enum Stage { kResultShown = 0, kStarsSettled = 1, kTaxesUnpaid = 2, kGameLost = 3, kFinished = 4 };

    explicit StarInspection(Game& game) : game_(game) {}

    // The window opens: scores the hotel, runs the half hour of the inspection, shows the result.
    void Load();
    // One click on "Weiter".
    void ClickWeiter();
    bool Closed() const { return closed_; }

    // What the window shows.
    const std::string& Title() const { return title_; }
    const std::string& Text() const { return text_; }
    int StarsShown() const { return starsShown_; } // lit stars of five; -1 when the pictures are cleared
    bool WeiterEnabled() const { return weiterEnabled_; }
    int16_t ResultStars() const { return resultStars_; }
    const Taxes& MonthTaxes() const { return taxes_; }

    // Told about every title and text the window shows.
    std::function<void(const std::string& title, const std::string& text)> onShowInfo;
    // The window goes out of sight before the tax message, which the player reads over the hotel.
    std::function<void()> onHide;

private:
    void InspectHotel();
    void RunAnimation();
    void ShowInfo(const std::string& title, const std::string& text);
    void StarsUp();
    void StarsDown();
    void NoChange();
    void BillTaxes();
    void Finish();

    Game& game_;
    int stage_ = kResultShown;
    int16_t resultStars_ = 0;
    Taxes taxes_;
    int32_t speedBeforeInspection_ = 0;
    std::string title_;
    std::string text_;
    int starsShown_ = 0;
    bool weiterEnabled_ = false;
    bool closed_ = false;
};

// Clicks "Weiter" until the window closes, as the simulator's player does.
void RunStarInspectionToEnd(Game& game,
                            const std::function<void(const std::string&, const std::string&)>& onShowInfo = {});

} // namespace velmora
