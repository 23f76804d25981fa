/*
 * Drives the tutorial through three Game fields: tutorialStep (the step reached),
 * tutorialShownStep (the step whose page was last prepared) and tutorialLastText (the text last
 * handed to the manager's window). TutorialUpdate prepares a page only when the step differs from
 * the shown step. While steps 4 and 6 wait for the player, they set the shown step back to the
 * step before, so every later call looks again. Player actions move the step on through MoveOn and
 * TutorialAllowsRoom. Show drops a text equal to the last one, so repeated passes of the main loop
 * show nothing new, and step 9 ends the tutorial.
 */
#include "guidance/tutorial.h"

#include <algorithm>
#include <array>

#include "base/message_style.h"
#include "business/food_supply.h"
#include "business/speed.h"
#include "core/game.h"
#include "core/room_types.h"
#include "hotel/build_mode.h"

namespace velmora {
namespace {

// Manager texts break lines with CR LF, as the pages themselves do.
const std::string kLineBreak = "\r\n";
// The caption of the message boxes that Refuse opens.
const std::string kTutorialTitle = "Tutorial";
// Single rooms the tutorial asks for before the kiosk.
constexpr int kRoomsToBuild = 3;

// Steps 1 to 8, in order.
const std::array<TutorialPage, 8> kPages = {{
    // 1
    {"Willkommen zum Velmora Tutorial!\r\n\r\n"
     "Ich werde dir beim Erlernen der Spielgrundzüge helfen, sodass du ganz schnell genau so erfolgreich als Manager "
     "sein wirst, wie ich es bin.\r\n\r\n"
     "Klicke auf den Button \"Weiter\", um zum ersten Schritt des Tutorials zu gelangen.",
     ManagerButton::NextStep},
    // 2
    {"Kein Manager ohne Hotel!\r\n\r\n"
     "Erstelle nun ein Hotel. Klicke dazu auf das erste Symbol in der Toolbar. Es trägt den Titel \"Neu\".\r\n\r\n"
     "Wähle im darauf erscheinenden Fenster die Hotel-Kette aus, die dir am meisten zusagt. Überlege, welcher Bonus "
     "dir am nützlichsten erscheint.\r\n\r\n"
     "Danach musst du deinem Hotel noch einen Namen geben, einen Schwierigkeitsgrad auswählen und ein Landschaftsbild "
     "auswählen, das dir gefällt.",
     ManagerButton::Locked},
    // 3
    {"Kein Hotel ohne Zimmer!\r\n\r\n"
     "Fein, jetzt hast du dein eigenes Grundstück gekauft! Ein paar Räume hast du ja schon, aber das reicht noch "
     "nicht.\r\n\r\n"
     "Bitte baue nun drei normale Einzelzimmer. Klicke dazu in der Toolbar auf den Button \"Bauen\" oder mache einen "
     "Rechtsklick auf das Spielfeld. In beiden Fällen erscheint nun ein Menü. Wähle \"Normales Einzelzimmer\" "
     "aus.\r\n\r\n"
     "Los geht's!",
     ManagerButton::Locked},
    // 4
    {"Sehr gut. Jetzt kannst du das Zimmer irgendwo platzieren. Sobald du an einer Stelle bist, wo dies möglich ist, "
     "blinkt das Zimmer grün. Bitte baue drei normale Einzelzimmer.\r\n\r\n"
     "Tipps:\r\n"
     "- Ziehe den Mauscursor bei gedrückter linker Maustaste über das Feld, um mehrere Räume gleichzeitig zu bauen\r\n"
     "- Bewohnbare Zimmer kannst du nicht unterirdisch bauen.\r\n"
     "- Zu Beginn gehört dir nicht das gesamte Areal, du kannst es dir aber in der Hotel-Verwaltung Stück für Stück "
     "erkaufen.\r\n"
     "- Wenn du einige Zimmer gebaut hast, kannst du mit einem Rechtsklick den Baumodus beenden!\r\n"
     "- Lies dir die Hilfedokumente durch! Unter \"Das Spielprinzip\" stehen viele wertvolle Tipps und Informationen!",
     ManagerButton::Locked},
    // 5
    {"Von ein paar freien Zimmern allein kommen kaum Gäste. Deine Gäste wollen etwas angeboten bekommen und etwas "
     "erleben.\r\n"
     "Erleben können sie zwar in so einem kleinen Hotel noch nichts, jedoch kannst du ihnen etwas anbieten: Einen "
     "Kiosk! Da können sie aktuelle Zeitschriften, Süßwaren und vieles mehr kaufen.\r\n"
     "Beachte: Die Gäste sind ziemlich faul und laufen nur zu Angeboten in ihrer Nähe, der Radius, aus dem die Gäste "
     "kommen, ist allerdings bei jedem Angebot anders. Der Kiosk hat den kleinsten Radius. Gäste kommen nur aus den "
     "nächsten drei Zimmern in alle Richtungen, also drei Zimmer nach oben, nach unten, zur Seite und diagonal. Mehr "
     "dazu findest du in der Hilfe unter \"Das Spielprinzip\". Kiosks, die sich im selben Radius befinden, behindern "
     "sich also gegenseitig.\r\n\r\n"
     "Platziere deinen Kiosk also möglichst geschickt!",
     ManagerButton::Locked},
    // 6
    {"Deine Gäste benötigen natürlich nicht nur Angebote, sie wollen auch nicht verhungern. Deswegen musst du "
     "regelmäßig Nahrung bestellen.\r\n\r\n"
     "Nahrung bestellen kannst du über den Button \"Bestellen\" in der Toolbar. Am einfachsten ist es, im sich "
     "öffnenden Fenster auf \"Maximum bestellen\" zu klicken, denn dadurch wird die maximale Menge an Nahrung "
     "bestellt.\r\n\r\n"
     "Diese Methode hat jedoch einen Haken: Die Gäste essen und trinken von jeder Nahrungssorte nicht gleich viel. "
     "Deswegen musst du auch des Öfteren einige Nahrungstypen seperat bestellen, vor allem Getränke. Benutze die "
     "Funktion \"Geschickt Bestellen\", denn dieser Modus versucht, die unterschiedlichen Füllstände auszugleichen.",
     ManagerButton::Locked},
    // 7
    {"Nun musst du warten, bis die Nahrung ankommt. Um das Spiel zu starten, kannst du auf die Uhr im linken "
     "Fensterbereich anklicken, den Regler in der Statuszeile unten rechts oder die Tasten 0 bis 3 verwenden - Die "
     "Taste 0 pausiert das Spiel, die Taste 3 stellt die schnellste Geschwindigkeitsstufe dar.\r\n\r\n"
     "Einige weitere Tipps zum Bestellen:\r\n"
     "- Du hast nur begrenzt Platz im Lager. Dieser kann durch Kühlräume erweitert werden. Kühlräume sind allerdings "
     "sehr teuer.\r\n"
     "- Je mehr Nahrung du bestellst, desto mehr Zeit benötigt der Nahrungsmittel-LWK, um die Nahrung anzuliefern!\r\n"
     "  Plane also gut, wie viel Nahrung du bestellst, sonst könntest du einige Pannen kassieren!",
     ManagerButton::NextStep},
    // 8
    {"Prima, du hast nun die Grundzüge des Velmoras erlernt! Einige Funktionen, die du noch benötigen wirst, liste ich "
     "nun auf:\r\n"
     "- Ereignisse: Hier kannst du noch einmal nachlesen, was du in der letzen Zeit gemacht hast.\r\n"
     "- Personal: Hier kannst du das Personal managen (noch nicht möglich)\r\n"
     "- Verwaltung: Hier kannst grundlegende Informationen über dein Hotel nachlesen und Land kaufen.\r\n"
     "- Finanzen: Ein Überblick über den Geldstand, die Gewinne und Verluste.\r\n"
     "- Planieren: Ein Raum stört dich? Planiere ihn. Aber Achtung: Bewohnte Zimmer zu planieren bringt dir eine Panne "
     "ein!\r\n"
     "- Mini-Map: Eine kleine Karte, die dir das gesamte Hotel zeigt. Du kannst hier auch Zimmer sperren und die "
     "Attraktivität der Zimmer anzeigen.",
     ManagerButton::NextStep},
}};

// An empty page, or the text already on show, is dropped. Steps 4 and 6 are prepared again on
// every pass, so they only reach the window when their text changes. The text is remembered for
// ShowTutorialManager.
void Show(Game& game, const std::string& text, ManagerButton button) {
    if (text.empty() || text == game.tutorialLastText) return;
    game.frontend.ShowManager(text, ManagerMood::Happy, button, true);
    game.frontend.RedrawOverlay();
    game.tutorialLastText = text;
}

// Step 4 asks again on every call, counting the sites; at the third it hands over to the kiosk.
TutorialPage PlaceSingleRooms(Game& game) {
    // Marks step 3 as shown rather than 4. Step 4 then never equals the shown step, so
    // TutorialUpdate comes back here on its next call.
    game.tutorialShownStep = kTutorialPickSingleRoomStep;
    const int sites = game.grid.SiteCount();
    // With three or more sites the rooms count as built. Build mode ends, the nested
    // TutorialUpdate shows step 5, and the empty page keeps the outer call from showing anything
    // more.
    if (sites >= kRoomsToBuild) {
        ExitBuildModes(game);
        game.tutorialStep = kTutorialPickKioskStep;
        TutorialUpdate(game);
        return {};
    }
    TutorialPage page = TutorialStepPage(kTutorialPlaceSingleRoomsStep);
    // With one site, left is 2 and the line reads "noch 2 normale Einzelzimmer". With two sites,
    // left is 1 and "normale" gets its "s". With none the plain page stays, and after its first
    // showing Show passes it over.
    if (sites > 0) {
        const int left = kRoomsToBuild - sites;
        page.text += kLineBreak + kLineBreak + "Bitte baue noch " + std::to_string(left) + " normale" +
                     (left == 1 ? "s" : "") + " Einzelzimmer.";
    }
    return page;
}

// The food order window refuses while an order is on its way. The tutorial clears the way so the player can
// order now, and lets the lorry arrive with what was paid for rather than dropping it.
void ClearTheWayForAnOrder(Game& game) {
    // A countdown of zero or below means nothing is on its way.
    if (game.state.deliveryCountdown <= 0) return;
    game.state.deliveryCountdown = 1; // the last stretch: the next delivery step unloads
    // Runs the delivery at once, so the lorry's last stretch happens now.
    DeliverFood(game);
}

// Step 6 waits, silently, until a new construction site shows that the kiosk has been placed.
TutorialPage OrderFood(Game& game) {
    const int sites = game.grid.SiteCount();
    // Sites that were finished meanwhile must not hide the kiosk's.
    game.tutorialSiteCount = static_cast<int16_t>(std::min<int>(game.tutorialSiteCount, sites));
    // No site beyond the count taken at step 5 means the kiosk is not placed yet: step 5 stays the
    // shown step so the next call checks again, and the empty page shows nothing. With 3 recorded,
    // 3 sites wait and 4 sites move on.
    if (sites <= game.tutorialSiteCount) {
        game.tutorialShownStep = kTutorialPickKioskStep;
        return {};
    }
    // Build mode ends and a pending delivery is unloaded before the order page appears.
    ExitBuildModes(game);
    ClearTheWayForAnOrder(game);
    return TutorialStepPage(kTutorialOrderFoodStep);
}

TutorialPage PageForStep(Game& game) {
    // Steps 2, 3, 7 and 8 just give their page; steps 1 and 5 do some work first, and step 9 ends
    // the tutorial instead. A value outside 1 to 9 also reaches TutorialStepPage, which gives an
    // empty page.
    switch (game.tutorialStep) {
    case kTutorialFirstStep:
        // Speed 0 pauses the game while the welcome page is read.
        SetSpeed(game, 0);
        break;
    case kTutorialPlaceSingleRoomsStep:
        return PlaceSingleRooms(game);
    case kTutorialPickKioskStep:
        // Remembers the site count, so that step 6 can tell the kiosk's site from those already
        // there.
        game.tutorialSiteCount = static_cast<int16_t>(game.grid.SiteCount());
        break;
    case kTutorialOrderFoodStep:
        return OrderFood(game);
    case kTutorialEndStep:
        // Step 9 has no page; the tutorial closes instead.
        EndTutorial(game);
        return {};
    }
    return TutorialStepPage(game.tutorialStep);
}

// The step changes made where the player acts: the tutorial speaks up at once.
void MoveOn(Game& game, int16_t from) {
    // Only the step that expects this action moves on, so a repeated or late report changes
    // nothing.
    if (game.tutorialStep != from) return;
    game.tutorialStep = static_cast<int16_t>(from + 1);
    TutorialUpdate(game);
}

void Refuse(Game& game, const std::string& request) {
    // The manager's request appears in an information box captioned "Tutorial", then the focus
    // goes back to the main window.
    game.frontend.ShowMessage(request, kStyleInformation, kTutorialTitle);
    game.frontend.FocusMainWindow();
}

} // namespace

TutorialPage TutorialStepPage(int step) {
    // Steps map to kPages by step - 1, so 1 gives kPages[0]. Zero, negative steps and 9 or above
    // give an empty page.
    if (step < kTutorialFirstStep || step > static_cast<int>(kPages.size())) return {};
    return kPages[step - 1];
}

void StartTutorial(Game& game) {
    // A running tutorial (a step above zero) is left as it is.
    if (game.tutorialStep > 0) return;
    game.tutorialStep = kTutorialFirstStep;
    // Resetting the shown step and the last text lets page 1 show, even if the same text was on
    // show when an earlier tutorial ended.
    game.tutorialShownStep = 0;
    game.tutorialLastText.clear();
    TutorialUpdate(game);
    game.frontend.RedrawOverlay();
}

void TutorialUpdate(Game& game) {
    // Step 0 means no tutorial runs, and a step already shown needs nothing.
    if (game.tutorialStep == 0 || game.tutorialStep == game.tutorialShownStep) return;
    // Recorded before PageForStep, which for steps 4 and 6 may set it back, or move it forward
    // through a nested call.
    game.tutorialShownStep = game.tutorialStep;
    const TutorialPage page = PageForStep(game);
    Show(game, page.text, page.button);
}

void EndTutorial(Game& game) {
    if (game.tutorialStep == 0) return;
    // tutorialLastText is left as it is; StartTutorial clears it.
    game.tutorialStep = 0;
    game.tutorialShownStep = 0;
    game.frontend.CloseManager();
    game.frontend.RedrawOverlay();
}

void ShowTutorialManager(Game& game) {
    if (game.tutorialStep == 0) return;
    // With nothing shown yet, the job goes to TutorialUpdate, which shows a step not yet prepared.
    if (game.tutorialLastText.empty()) {
        TutorialUpdate(game);
        return;
    }
    // The last text belongs to the step last prepared; steps 4 and 6 prepare as the step before them.
    const ManagerButton button = TutorialStepPage(game.tutorialShownStep).button;
    // Goes straight to the window, past Show's check against the last text, since this is that
    // text.
    game.frontend.ShowManager(game.tutorialLastText, ManagerMood::Happy, button, true);
}

bool TutorialAllowsRoom(Game& game, int code) {
    // A reference, so the step changes below are written to the game.
    int16_t& step = game.tutorialStep;
    // Steps 3 and 4 both admit only the single room. Picking it again at step 4, for the second
    // and third room, keeps the step.
    const bool singleRoomAsked = step == kTutorialPickSingleRoomStep || step == kTutorialPlaceSingleRoomsStep;
    if (singleRoomAsked && code != kSingleRoom) {
        Refuse(game, "Bitte baue ein normales Einzelzimmer!");
        return false;
    }
    if (step == kTutorialPickKioskStep && code != kKiosk) {
        Refuse(game, "Bitte baue einen Kiosk!");
        return false;
    }
    // Only a permitted pick gets here, and every other step allows any room. The step moves
    // without calling TutorialUpdate, so the new page comes on its next call.
    if (step == kTutorialPickSingleRoomStep) step = kTutorialPlaceSingleRoomsStep;
    if (step == kTutorialPickKioskStep) step = kTutorialOrderFoodStep;
    return true;
}

void TutorialHotelFounded(Game& game) {
    // Moves on only from step 2 to step 3.
    MoveOn(game, kTutorialNewHotelStep);
}

void TutorialFoodOrdered(Game& game) {
    // Moves on only from step 6 to step 7.
    MoveOn(game, kTutorialOrderFoodStep);
}

} // namespace velmora
