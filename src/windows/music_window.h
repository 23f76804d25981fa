// The music window frmMusikOptionen ("Soundkonfiguration und Playlist"): the playlist with the play,
// pause, previous and next buttons, a seek bar and the title and position of the running track on
// the first page; the five volume sliders and the compression boxes on the second. It shows what
// the music player and the settings hold and forwards the player's clicks to MusicControls; it
// closes itself as soon as the focus goes to a window that is not its own.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "audio/music_controls.h"
#include "windows/game_dialog.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QSlider;
class QStatusBar;
class QTabWidget;
class QTimer;
class QToolButton;

namespace velmora {

class SoundSystem;
class MusicSeekBar;

inline constexpr int kVolumeSliderCount = 5;

class FrmMusikOptionen : public GameDialog {
    Q_OBJECT

public:
    FrmMusikOptionen(Game& game, SoundSystem& sound, QWidget* mainWindow);

    // Opens the window on page 1 (playlist) or 2 (volumes); an open window switches to that page.
    void ShowTab(int page);
    // Opens the window (the status bar's click): page 1 when it was closed, else it is raised.
    void ShowMusic();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* BuildPlaylistPage();
    QWidget* BuildVolumePage();
    QSlider* BuildSlider(int index, QWidget* parent);
    void Load();
    void FillList();
    void SelectCurrentRow();
    void ShowView() override;
    void Click();

    void TabClicked(int index);
    void MusicControl(int index);
    void SliderChanged(int index, int value);
    void CompressionClicked(int box);
    void Seek(uint64_t position);
    void Refresh();

    SoundSystem& sound_;
    std::optional<MusicControls> controls_;
    QTabWidget* tsMusikTabs_ = nullptr;
    QListWidget* lstTracks_ = nullptr;
    std::array<QToolButton*, 4> cmdMusicControl_{};
    MusicSeekBar* pbMusicProgress_ = nullptr;
    QStatusBar* sbMusicStatus_ = nullptr;
    QLabel* titlePanel_ = nullptr;
    QLabel* positionPanel_ = nullptr;
    std::array<QSlider*, kVolumeSliderCount> sldVolumeSlider_{};
    std::array<QCheckBox*, 2> chkCompression_{};
    QCheckBox* chkMoveParallel_ = nullptr;
    QTimer* tmrMusicUpdate_ = nullptr;
    // Set while ShowTab picks a page: the page change is no click of the player's.
    bool updating_ = false;
    // The playlist entry the status panels show; 0 = none yet.
    int32_t shownSong_ = 0;
};

} // namespace velmora
