/*
 * Turns a mishap into its penalty: a raised mishap count, a log entry, a warning message with the
 * alarm sound, and a star taken once the count reaches six minus the stars. Reaching that limit
 * makes TriggerMishap call itself once with kMishapStarLost, which takes the star or, at zero
 * stars, ends the game through GameOver. Unpaid taxes zero the money and set the count to three.
 */
#include "business/mishaps.h"

#include <numeric>
#include <string>

#include "base/message_style.h"
#include "base/numeric.h"
#include "business/speed.h"
#include "core/game.h"
#include "core/room_catalogue.h"
#include "core/sound_names.h"

namespace velmora {

namespace {

// The dialog text, the log text, and whether the log entry points at the kitchen cell, floor 0
// column 3.
struct MishapTexts {
    const char* message;
    const char* logEntry;
    bool atKitchen;
};

MishapTexts TextsOf(MishapKind kind) {
    switch (kind) {
    case kMishapFood:
        return {"Die Nahrungsmittel werden knapp. Du musst schnell nachbestellen!",
                "Achtung, Panne! Die Nahrungsmittel werden knapp!", true};
    case kMishapOccupiedRoom:
        return {"He! Dieses Zimmer war doch bewohnt! Der Besucher verlässt total verärgert das Hotel...",
                "Achtung, Panne! Das Zimmer war bewohnt!", false};
    case kMishapCarPark:
        return {"Halt! In dieser Tiefgarage haben die Gäste ihre Autos geparkt! Wo sollen sie nun ihre Autos "
                "hinstellen?",
                "Achtung, Panne! In der Tiefgarage sind Autos!", false};
    case kMishapNightWork:
        return {"Die Gäste beschweren sich wegen Ruhestörung! Das passiert nur zwischen 21 und 8 Uhr.",
                "Achtung, Panne! Du hast nachts gebaut!", false};
    // Star loss and unpaid taxes build their own texts and never reach this.
    default:
        return {"", "", false};
    }
}

int GuestsStaying(const GameState& s) {
    return std::accumulate(s.guestCount.begin(), s.guestCount.end(), 0);
}

} // namespace

void GameOver(Game& game) {
    // From here on the game counts as not loaded; the screen's fade to grey is the frontend's.
    SetSpeed(game, 0);
    game.state.money = kNoGameMoney;
    game.state.gameLost = true;
    ExitBuildModes(game);
    game.frontend.SetGameCommandsEnabled(false);
    // The jingle plays only with music on; the game-over sequence plays regardless.
    if (game.settings.musicState) game.sound.PlayJingle("GameOver.mo3", false, 0);
    game.frontend.PlayGameOver();
}

std::string FirstMishapHint() {
    return "Ups, das war wohl deine erste Panne. Es gibt viele Dinge, die in so einem Hotel schief laufen können und "
           "gerade eben hast du deine erste Strafe erhalten." +
           kLineBreak +
           "Passe in Zukunft besser auf, denn bei zu vielen Pannen bekommst du einen Stern abgezogen oder kannst "
           "gar keinen neuen Stern bekommen." +
           kLineBreak + "Hinweis: Am Ende eine Monats wird dein Pannenstand annulliert.";
}

void TriggerMishap(Game& game, MishapKind kind) {
    GameState& s = game.state;
    if (NoGameLoaded(s)) return;
    ExitBuildModes(game);
    // Night work with nobody staying costs nothing, though the build modes have already been left.
    if (kind == kMishapNightWork && GuestsStaying(s) == 0) return;

    // Clamp16 holds the count at 32767 instead of wrapping.
    s.mishapCount = Clamp16(s.mishapCount + 1);
    // Mishaps allowed per star: 3 stars give 3, 5 stars 1, 0 stars 6.
    const int limit = 6 - s.stars;
    const std::string tail = kLineBreak + "» Bei " +
                             (limit == 1 ? std::string("einer Panner") : std::to_string(limit) + " Pannen") +
                             (s.stars >= 1 ? " verlierst du einen Stern!" : " hast du verloren!");
    std::string text;
    bool lost = false;
    if (kind == kMishapStarLost) {
        AddLogEntry(game, "Du bekommst einen Stern abgezogen!", kLogStarLost);
        // The count already includes this star-loss mishap, so the message names one less.
        const int n = s.mishapCount - 1;
        text = "Du hast " + (n == 1 ? std::string("eine Panne") : std::to_string(n) + " Pannen") + "... Oje, oje!" +
               kLineBreak;
        if (s.stars >= 1) {
            text += kLineBreak + "Jetzt müssen wir dir wohl einen Stern abnehmen...";
            s.stars = static_cast<int16_t>(s.stars - 1);
            game.frontend.HotelChanged();
        } else {
            lost = true;
        }
        text += kLineBreak + "Pass' bitte etwas besser auf, okay?";
        ValidateMenu(game);
        // At 3 stars the third mishap makes the count 3, this call 4, and 4 - 3 leaves 1 toward
        // the next star.
        s.mishapCount = Clamp16(s.mishapCount - limit);
    } else if (kind == kMishapUnpaidTaxes) {
        text = "Du hast nicht genug Geld, um die Steuern zu bezahlen." + kLineBreak + kLineBreak +
               "Dir werden 3 Pannen angerechnet.";
        AddLogEntry(game, "Achtung, Panne! Du kannst deine Steuern nicht bezahlen!", kLogMishap);
        s.money = 0;
        // Set, not added: earlier mishaps are replaced by three, which at three stars or more
        // reaches the limit checked below.
        s.mishapCount = 3;
    } else {
        const MishapTexts texts = TextsOf(kind);
        text = std::string(texts.message) + kLineBreak + kLineBreak + "Das gibt eine Panne!" + tail;
        if (texts.atKitchen)
            AddLogEntry(game, texts.logEntry, kLogMishap, 0, 3);
        else
            AddLogEntry(game, texts.logEntry, kLogMishap);
    }

    game.frontend.RenderScene(true);
    game.sound.PlaySound(kMishapSound, 0, kAlarmSlot, true);
    game.frontend.ShowMessage(text, kStyleExclamation, "Panne!");
    game.frontend.FocusMainWindow();
    // A lost game skips the star check and the first-mishap hint.
    if (lost) {
        GameOver(game);
        return;
    }
    // A star taken for too many mishaps never starts another round of its own: at five stars one
    // mishap costs exactly one star.
    if (kind != kMishapStarLost && s.mishapCount >= limit) TriggerMishap(game, kMishapStarLost);
    // The flag is cleared first, so the hint appears once while it is pending.
    if (s.firstMishapHintPending == -1) {
        s.firstMishapHintPending = 0;
        game.frontend.ShowManager(FirstMishapHint(), ManagerMood::Sad, ManagerButton::Close, false);
    }
}

} // namespace velmora
