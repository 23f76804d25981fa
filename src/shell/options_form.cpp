#include "shell/options_form.h"

#include "audio/sound_system.h"
#include "business/speed.h"
#include "core/documents.h"
#include "core/game.h"
#include "core/sound_names.h"
#include "shell/error_report.h"
#include "shell/settings_store.h"

namespace velmora {
namespace {

constexpr int kFirstPage = 1;
constexpr int kLastPage = static_cast<int>(kOptionPages.size());
const std::string kHelpPage = "einstellungen.htm";

constexpr bool BoxesInTheirOrder() {
    for (std::size_t i = 0; i < kOptionBoxes.size(); ++i)
        if (static_cast<std::size_t>(kOptionBoxes[i].box) != i) return false;
    return true;
}
static_assert(BoxesInTheirOrder(), "kOptionBoxes is indexed by OptionBox");

const OptionBoxInfo& InfoOf(OptionBox box) {
    return kOptionBoxes[static_cast<std::size_t>(box)];
}

float VolumeOf(int16_t percent) {
    return percent / 100.0f;
}

} // namespace

void OptionsForm::Open(bool soundButtonAvailable) {
    view_ = OptionsView{};
    view_.open = true;
    updating_ = true;
    // A failure while filling the window is only logged: the player still gets the dialog.
    TrapErrors(game_, kOptionsWindowName, [&] {
        pausedAtOpening_ = game_.settings.pauseDialogs != 0 && game_.state.speedLevel != 0;
        PauseForDialog(game_, false);
        RefreshOptionControls();
        view_.soundButtonEnabled = soundButtonAvailable;
        TabClicked(kFirstPage);
    });
    updating_ = false;
}

void OptionsForm::RefreshOptionControls() {
    // Any value but 0 switches a setting on: -1 (set by the game) and 1 (set by a box) both tick it.
    for (const OptionBoxInfo& info : kOptionBoxes) {
        const bool ticked = game_.settings.*info.setting != 0;
        if (ticked != view_.Ticked(info.box)) CheckBoxChanged(info.box, ticked);
    }
}

void OptionsForm::CheckBoxChanged(OptionBox box, bool checked) {
    view_.boxes[static_cast<std::size_t>(box)] = checked;
    // The autosave box does not wait for the window to be filled: opening it with autosave on counts as its click.
    if (updating_ && box != OptionBox::Autosave) return;
    game_.sound.PlaySound(kMouseOverSound, 0, kClickSlot, true);
    game_.settings.*InfoOf(box).setting = checked ? 1 : 0;
    if (box == OptionBox::SmallMap) {
        game_.frontend.MinimapChanged(true);
        game_.frontend.RedrawOverlay();
    }
}

void OptionsForm::TabClicked(int page) {
    if (page < kFirstPage || page > kLastPage) return;
    view_.page = page;
    if (!updating_) game_.sound.PlaySound(kClickSound, 0, kClickSlot, true);
}

bool OptionsForm::SoundButton() {
    if (!view_.open || !view_.soundButtonEnabled) return false;
    game_.sound.PlaySound(kClickSound, 0, kClickSlot, true);
    // The music window takes the focus, which closes this dialog anyway; closing first hands the pause over to
    // the music window instead of ending it while that window is open.
    Unload();
    return true;
}

void OptionsForm::CloseButton() {
    game_.sound.PlaySound(kClickSound, 0, kClickSlot, true);
    Unload();
}

void OptionsForm::Reset(SoundSystem* sound) {
    Reset(sound, ReadProcessorMhz());
}

void OptionsForm::Reset(SoundSystem* sound, double processorMhz) {
    ResetSettings(game_, processorMhz);
    RefreshOptionControls();
    if (sound) ApplyResetVolumes(*sound);
}

void OptionsForm::ApplyResetVolumes(SoundSystem& sound) {
    Settings& settings = game_.settings;
    AudioLibrary& library = sound.Library();
    const MusicPlayer& music = sound.Music();
    library.ChannelSetAttribute(music.ModuleChannel(), kAttribVolume, VolumeOf(settings.volumeModules));
    library.ChannelSetAttribute(music.StreamChannel(), kAttribVolume, VolumeOf(settings.volumeStreams));
    // The reset brings paused music back; the music switch follows, or the next track would start paused and the
    // music window would offer "play" while the music plays.
    bool resumed = false;
    for (const AudioHandle channel : {music.ModuleChannel(), music.StreamChannel()})
        if (channel != 0 && library.ChannelPlay(channel, false)) resumed = true;
    if (resumed) settings.musicState = true;
    if (sound.AmbienceModule() != 0) sound.SetAmbienceVolume(settings.volumeBackground);
    sound.ApplyEffectVolumes();
}

void OptionsForm::LostFocus() {
    Unload();
}

void OptionsForm::HelpKey() {
    OpenHelpPage(game_, kHelpPage);
}

void OptionsForm::Unload() {
    if (!view_.open) return;
    view_.open = false;
    // Switching the pause box off while the dialog holds its pause must not leave the game paused.
    ResumeFromDialog(game_, pausedAtOpening_);
}

} // namespace velmora
