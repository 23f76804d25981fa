// The rules of the options dialog frmOptionen ("Konfiguration"): nine switches of the player's settings on
// three pages, the reset to a fresh installation's values, the way to the sound configuration, and the pause
// the dialog takes while it is open. The window shows what the view holds and forwards the player's clicks.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/settings.h"

namespace velmora {

class Game;
class SoundSystem;

inline const std::string kOptionsCaption = "Konfiguration";
inline const std::string kOptionsWindowName = "frmOptionen";

// The check boxes, in the order of kOptionBoxes.
enum class OptionBox : int {
    SmallMap,
    Updates,
    TrimLogfile,
    Intro,
    PauseGame,
    Autosave,
    Autobestell,
    SavePreview,
    Frameskipping,
};
inline constexpr int kOptionBoxCount = 9;

struct OptionBoxInfo {
    OptionBox box;
    const char* name;    // the control's name
    int page;            // the tab that shows it, 1..3
    const char* caption; // "&" before the access key
    int16_t Settings::*setting;
};
inline constexpr std::array<OptionBoxInfo, kOptionBoxCount> kOptionBoxes = {{
    {OptionBox::SmallMap, "chkSmallMap", 1, "Kleine &Karte links im Fenster anzeigen", &Settings::smallMap},
    {OptionBox::Updates, "chkUpdates", 1, "Beim Programmstart nach &Updates suchen", &Settings::updateCheck},
    {OptionBox::TrimLogfile, "chkTrimLogfile", 1, "&Ereignisliste kürzen, sobald sie mehr als 100 Einträge hat",
     &Settings::killLog},
    {OptionBox::Intro, "chkIntro", 1, "&Introsequenz immer abspielen", &Settings::showIntro},
    {OptionBox::PauseGame, "chkPauseGame", 1, "&Spiel pausieren, wenn Dialoge geöffnet werden",
     &Settings::pauseDialogs},
    {OptionBox::Autosave, "chkAutosave", 2, "&Automatisch speichern, wenn das Programm beendet wird",
     &Settings::autoSave},
    {OptionBox::Autobestell, "chkAutobestell", 2, "Nach dem Laden das &Bestell-Fenster aufrufen", &Settings::autoOrder},
    {OptionBox::SavePreview, "chkSavePreview", 2, "&Vorschaubild zusammen mit den Spielständen speichern",
     &Settings::savePreview},
    {OptionBox::Frameskipping, "chkFrameskipping", 3, "Frameskipping (für langsame Rechner)", &Settings::frameSkipping},
}};

struct OptionPageInfo {
    const char* panel; // the panel's name
    const char* caption;
    const char* toolTip;
    const char* icon; // in "Data/Images"
};
inline constexpr std::array<OptionPageInfo, 3> kOptionPages = {{
    {"picAllgemein", "Allgemein", "Allgemeine Spieleinstellungen", "Options/general.png"},
    {"picLadenSpeichern", "Laden und Speichern", "Einstellungen zum Laden und Speichern von Spielständen",
     "Options/saving.png"},
    {"picGrafik", "Grafikoptionen", "Grafikqualität und -einstellungen", "Options/graphics.png"},
}};

struct OptionButtonInfo {
    const char* name;
    const char* caption;
    const char* toolTip;
};
inline constexpr OptionButtonInfo kOptionsCloseButton = {"cmdClose", "Schließen", "Schließt den Konfigurationsdialog"};
inline constexpr OptionButtonInfo kOptionsSoundButton = {"cmdSoundEinstellungen", "Soundkonfiguration",
                                                         "Zeigt die Soundkonfiguration und die Musik-Playlist"};
inline constexpr OptionButtonInfo kOptionsResetButton = {
    "cmdReset", "Zurücksetzen", "Alle Einstellungen werden auf ihre Standardwerte zurückgesetzt."};

struct OptionsView {
    std::array<bool, kOptionBoxCount> boxes{}; // ticked, by OptionBox
    int page = 1;                              // the selected tab, 1..3
    bool soundButtonEnabled = false;
    // False once the window has to close; the window closes itself then.
    bool open = false;

    bool Ticked(OptionBox box) const { return boxes[static_cast<std::size_t>(box)]; }
};

class OptionsForm {
public:
    explicit OptionsForm(Game& game) : game_(game) {}

    const OptionsView& View() const { return view_; }

    // Opening (every time afresh: the window is unloaded whenever it closes): the pause for dialogs, the boxes
    // from the settings, page 1. The sound button needs the sound system running and the music window.
    // An error is logged and the window opens anyway.
    void Open(bool soundButtonAvailable);
    // The player ticked or unticked a box.
    void CheckBoxChanged(OptionBox box, bool checked);
    void TabClicked(int page);
    // True when the music window is to open (on its volume page); the dialog has closed itself then.
    bool SoundButton();
    void CloseButton();
    // Every setting back to a fresh installation's value, the music and effects at their new volumes. `sound`
    // may be null (no audio).
    void Reset(SoundSystem* sound);
    void Reset(SoundSystem* sound, double processorMhz);
    // The dialog lives only while it has the focus.
    void LostFocus();
    void HelpKey();

private:
    // The boxes take their settings; a box whose state this changes acts as clicked.
    void RefreshOptionControls();
    void ApplyResetVolumes(SoundSystem& sound);
    void Unload();

    Game& game_;
    OptionsView view_;
    bool updating_ = false;
    bool pausedAtOpening_ = false;
};

} // namespace velmora
