/*
 * Builds the sound settings and playlist window with two tabs: the track list, transport buttons,
 * a seek bar and a status bar; and five volume sliders with two compression boxes. The transport
 * buttons, sliders, compression boxes and seek bar reach controls_, which Load builds from sound_
 * each time the window opens while hidden, and they return early while controls_ is empty or
 * updating_ is set. ShowView copies game_.settings back into the controls with signals blocked. A
 * timer running only while the window is shown lets Refresh update the position, and the length
 * and title when the song changes.
 */
#include "windows/music_window.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "audio/playlist.h"
#include "audio/sound_system.h"
#include "core/game.h"
#include "core/sound_names.h"
#include "windows/window_support_qt.h"

namespace velmora {
namespace {

constexpr char kWindowName[] = "frmMusikOptionen";
constexpr char kCaption[] = "Soundkonfiguration und Playlist";
constexpr char kCompressionCaption[] = "Audio komprimieren";
constexpr char kCompressionToolTip[] = "Durch Kompression wird versucht, alle Musikstücke gleich laut zu halten.";
constexpr int kRefreshMs = 200;
// The bar shows a track of any length in this many steps; positions themselves stay in bytes.
constexpr int kBarSteps = 10000;

struct SliderInfo {
    const char* caption;
    const char* toolTip;
};
// The order is the slider index: 0 and 1 are music, 2 to 4 noises. It must match the volumes array
// in ShowView and the cast to VolumeSlider in SliderChanged.
constexpr std::array<SliderInfo, kVolumeSliderCount> kSliders{{
    {"Module", "IT, MO3, MOD, MTM, S3M, UMX, XM"},
    {"MP3 / WAV / OGG", "MP1, MP2, MP3, OGG, WAV"},
    {"Hintergrundgeräusche", ""},
    {"Mausklicks", ""},
    {"Sonstige Geräusche", ""},
}};

// Row icons: a tracker's pattern grid for modules, a waveform for streamed files.
QIcon ModuleIcon() {
    // A 16 x 16 picture: a square frame with horizontal lines at y = 4, 7, 10 and 13 and one
    // vertical line at x = 7.
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QColor(40, 70, 140));
    painter.drawRect(1, 1, 13, 13);
    for (int line = 4; line < 14; line += 3)
        painter.drawLine(2, line, 13, line);
    painter.drawLine(7, 2, 7, 13);
    return QIcon(picture);
}

QIcon StreamIcon() {
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(30, 120, 60), 1.5));
    // Eight bars at x = 1, 3, ... 15, each centred on y = 8; a height of 11 gives 11 / 2 = 5, so
    // the bar runs from y = 3 to 13.
    constexpr std::array<int, 8> heights{3, 7, 11, 5, 9, 12, 6, 3};
    for (std::size_t index = 0; index < heights.size(); ++index) {
        const int x = 1 + static_cast<int>(index) * 2;
        painter.drawLine(x, 8 - heights[index] / 2, x, 8 + heights[index] / 2);
    }
    return QIcon(picture);
}

} // namespace

// The seek bar: a click or a drag with the button held moves the running track to that place.
class MusicSeekBar : public QProgressBar {
public:
    // The bar's own range is only 0..kBarSteps; the real position and length are kept separately
    // as 64-bit byte counts in value_ and maximum_.
    explicit MusicSeekBar(QWidget* parent) : QProgressBar(parent) {
        setRange(0, kBarSteps);
        setTextVisible(false);
    }
    std::function<void(uint64_t)> seek;

    uint64_t Maximum() const { return maximum_; }
    uint64_t Value() const { return value_; }
    // A shorter new length pulls the current value down to it.
    void SetMaximum(uint64_t maximum) {
        maximum_ = maximum;
        SetValue(std::min(value_, maximum_));
    }
    void SetValue(uint64_t value) {
        value_ = std::min(value, maximum_);
        // Scaled into the bar's steps: with a length of 5,000,000 bytes and a value of 1,250,000,
        // the bar shows 1,250,000 * 10000 / 5,000,000 = 2500, a quarter. A zero length shows 0
        // instead of dividing by zero.
        setValue(maximum_ == 0 ? 0 : static_cast<int>(value_ * kBarSteps / maximum_));
    }

protected:
    // A press seeks at once; a move seeks only while a button is held.
    void mousePressEvent(QMouseEvent* event) override { SeekTo(event->position().toPoint().x()); }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (event->buttons() != Qt::NoButton) SeekTo(event->position().toPoint().x());
    }

private:
    // A value equal to the current one is ignored, so a drag that stays on the same value does not
    // seek again.
    void SeekTo(int x) {
        const uint64_t value = SeekValue(x, width(), maximum_);
        if (value == value_) return;
        SetValue(value);
        if (seek) seek(value);
    }

    uint64_t maximum_ = 0;
    uint64_t value_ = 0;
};

// The refresh timer is created here but only runs between showEvent and hideEvent.
FrmMusikOptionen::FrmMusikOptionen(Game& game, SoundSystem& sound, QWidget* mainWindow)
    : GameDialog(game, kWindowName, mainWindow), sound_(sound) {
    OpensWithoutHotel();
    SetWindowRole(WindowRole::Transient);
    SetHelpPage("einstellungen.htm");
    setWindowTitle(ToQt(kCaption));
    setModal(false);

    tsMusikTabs_ = new QTabWidget(this);
    tsMusikTabs_->setObjectName("tsMusikTabs");
    tsMusikTabs_->setUsesScrollButtons(false);
    tsMusikTabs_->setElideMode(Qt::ElideNone);
    tsMusikTabs_->addTab(BuildPlaylistPage(), "Playlist");
    tsMusikTabs_->addTab(BuildVolumePage(), ToQt("Lautstärke"));
    // currentChanged also fires for setCurrentIndex in ShowTab, which is why TabClicked looks at
    // updating_.
    connect(tsMusikTabs_, &QTabWidget::currentChanged, this, [this](int index) { TabClicked(index); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tsMusikTabs_);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    tmrMusicUpdate_ = new QTimer(this);
    tmrMusicUpdate_->setObjectName("tmrMusicUpdate");
    tmrMusicUpdate_->setInterval(kRefreshMs);
    connect(tmrMusicUpdate_, &QTimer::timeout, this, [this] { Refresh(); });
}

QWidget* FrmMusikOptionen::BuildPlaylistPage() {
    auto* page = new QWidget;
    page->setObjectName("picPlaylist");
    lstTracks_ = new QListWidget(page);
    lstTracks_->setObjectName("lstTracks");
    lstTracks_->setMinimumSize(360, 220);
    lstTracks_->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(lstTracks_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // The item holds its playlist number, not its row: FillList skips empty entries, so rows
        // and numbers can differ. This click goes to sound_ directly, without the controls_ and
        // updating_ checks.
        const int32_t index = item->data(Qt::UserRole).toInt();
        Handle([&] {
            Click();
            sound_.Music().PlayTrack(index);
        });
    });

    // The order pause, play, previous, next matches the tooltips and the cases of MusicControl;
    // the loop indexes these arrays by button, so cmdMusicControl_ may hold no more than four.
    constexpr std::array<QStyle::StandardPixmap, 4> icons{QStyle::SP_MediaPause, QStyle::SP_MediaPlay,
                                                          QStyle::SP_MediaSkipBackward, QStyle::SP_MediaSkipForward};
    constexpr std::array<const char*, 4> toolTips{"Pause", "Abspielen", "Vorheriges Stück", "Nächstes Stück"};
    auto* buttons = new QHBoxLayout;
    for (std::size_t index = 0; index < cmdMusicControl_.size(); ++index) {
        auto* button = new QToolButton(page);
        button->setObjectName(QString("cmdMusicControl%1").arg(index));
        button->setIcon(style()->standardIcon(icons[index]));
        button->setToolTip(ToQt(toolTips[index]));
        button->setAutoRaise(true);
        connect(button, &QToolButton::clicked, this, [this, index] { MusicControl(static_cast<int>(index)); });
        cmdMusicControl_[index] = button;
        buttons->addWidget(button);
    }
    pbMusicProgress_ = new MusicSeekBar(page);
    pbMusicProgress_->setObjectName("pbMusicProgress");
    pbMusicProgress_->seek = [this](uint64_t position) { Seek(position); };
    buttons->addWidget(pbMusicProgress_, 1);

    sbMusicStatus_ = new QStatusBar(page);
    sbMusicStatus_->setObjectName("sbMusicStatus");
    sbMusicStatus_->setSizeGripEnabled(false);
    titlePanel_ = PlainLabel(sbMusicStatus_);
    titlePanel_->setObjectName("sbMusicStatusTitle");
    positionPanel_ = PlainLabel(sbMusicStatus_);
    positionPanel_->setObjectName("sbMusicStatusPosition");
    // Reserves the width of the sample text plus 8 pixels, so the panel's width does not follow
    // each new text.
    positionPanel_->setMinimumWidth(positionPanel_->fontMetrics().horizontalAdvance("Order 00 / 00") + 8);
    // The title takes all spare width; the position stays as a permanent panel at the right.
    sbMusicStatus_->addWidget(titlePanel_, 1);
    sbMusicStatus_->addPermanentWidget(positionPanel_);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(lstTracks_, 1);
    layout->addLayout(buttons);
    layout->addWidget(sbMusicStatus_);
    return page;
}

QSlider* FrmMusikOptionen::BuildSlider(int index, QWidget* parent) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QString("sldVolumeSlider%1").arg(index));
    // Volumes run from 0 to 100, and a page step moves by 10.
    slider->setRange(0, 100);
    slider->setPageStep(10);
    slider->setMinimumWidth(200);
    slider->setToolTip(ToQt(kSliders[static_cast<std::size_t>(index)].toolTip));
    // Only the player's moves reach the settings: the window fills the sliders with setValue, which
    // triggers no action. The position already holds the new value when the action is announced.
    connect(slider, &QSlider::actionTriggered, this,
            [this, index, slider](int) { SliderChanged(index, slider->sliderPosition()); });
    // The filter plays the click sound when the mouse button is released on the slider.
    slider->installEventFilter(this);
    sldVolumeSlider_[static_cast<std::size_t>(index)] = slider;
    return slider;
}

QWidget* FrmMusikOptionen::BuildVolumePage() {
    auto* page = new QWidget;
    page->setObjectName("picVolumeControl");
    const auto label = [](int index, QWidget* parent) {
        const SliderInfo& info = kSliders[static_cast<std::size_t>(index)];
        auto* text = PlainLabel(ToQt(info.caption), parent);
        text->setObjectName(QString("lblVolume%1").arg(index));
        text->setToolTip(ToQt(info.toolTip));
        return text;
    };

    auto* music = new QGroupBox(ToQt("Lautstärke der Musik"), page);
    music->setObjectName("fraMusic");
    auto* musicLayout = new QGridLayout(music);
    // Rows 0 and 1 are the two music sliders, each with its compression box; the box's index is
    // its bit in settings.compressMusic.
    for (int index = 0; index < 2; ++index) {
        musicLayout->addWidget(label(index, music), index, 0);
        musicLayout->addWidget(BuildSlider(index, music), index, 1);
        auto* box = new QCheckBox(ToQt(kCompressionCaption), music);
        box->setObjectName(QString("chkCompression%1").arg(index));
        box->setToolTip(ToQt(kCompressionToolTip));
        connect(box, &QCheckBox::clicked, this, [this, index] { CompressionClicked(index); });
        chkCompression_[static_cast<std::size_t>(index)] = box;
        musicLayout->addWidget(box, index, 2);
    }

    auto* effects = new QGroupBox(ToQt("Lautstärke der Geräusche"), page);
    effects->setObjectName("fraEffects");
    auto* effectsLayout = new QGridLayout(effects);
    chkMoveParallel_ = new QCheckBox(ToQt("Alle Regler gleichzeitig verschieben"), effects);
    chkMoveParallel_->setObjectName("chkMoveParallel");
    // The parallel box spans both columns of row 0, so noise sliders 2 to 4 go to rows 1 to 3.
    effectsLayout->addWidget(chkMoveParallel_, 0, 0, 1, 2);
    for (int index = 2; index < kVolumeSliderCount; ++index) {
        effectsLayout->addWidget(label(index, effects), index - 1, 0);
        effectsLayout->addWidget(BuildSlider(index, effects), index - 1, 1);
    }

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(music);
    layout->addWidget(effects);
    layout->addStretch();
    return page;
}

// Pages are counted from 1 and clamped to 1..2: page 0 opens the playlist, page 5 the volume tab.
// updating_ stays set across the tab change and ShowWindow, so that TabClicked plays no click and
// the guarded handlers ignore what happens meanwhile.
void FrmMusikOptionen::ShowTab(int page) {
    if (!isVisible()) Load();
    updating_ = true;
    tsMusikTabs_->setCurrentIndex(std::clamp(page, 1, 2) - 1);
    ShowWindow();
    updating_ = false;
}

// An open window is shown as it is, on its current tab; a hidden one opens on the playlist.
void FrmMusikOptionen::ShowMusic() {
    if (isVisible()) {
        ShowWindow();
        return;
    }
    ShowTab(1);
}

void FrmMusikOptionen::Load() {
    Handle([&] {
        // Any earlier controls_ is replaced. shownSong_ = 0 makes the next Refresh reload the
        // length and title, unless currentSong is itself 0.
        controls_.emplace(sound_);
        shownSong_ = 0;
        FillList();
    });
    // Refresh runs outside Handle; it catches its own failures.
    Refresh();
}

void FrmMusikOptionen::FillList() {
    // Blocked so that clearing and refilling emit no list signals.
    const QSignalBlocker quiet(lstTracks_);
    lstTracks_->clear();
    const Playlist& playlist = sound_.Music().playlist();
    // Playlist entries are numbered from 1 up to size() inclusive; empty ones get no row.
    for (int32_t index = 1; index <= playlist.size(); ++index) {
        const std::string entry = playlist.Entry(index);
        if (entry.empty()) continue;
        auto* item = new QListWidgetItem(IsModuleEnding(entry) ? ModuleIcon() : StreamIcon(), ToQt(TrackRowText(entry)),
                                         lstTracks_);
        item->setData(Qt::UserRole, index);
    }
}

void FrmMusikOptionen::SelectCurrentRow() {
    // Selects the row whose stored number is the current song; with no such row the selection
    // stays as it was.
    const int32_t current = game_.settings.currentSong;
    for (int row = 0; row < lstTracks_->count(); ++row) {
        QListWidgetItem* item = lstTracks_->item(row);
        if (item->data(Qt::UserRole).toInt() != current) continue;
        const QSignalBlocker quiet(lstTracks_);
        lstTracks_->setCurrentItem(item);
        lstTracks_->scrollToItem(item);
        return;
    }
}

void FrmMusikOptionen::ShowView() {
    const Settings& settings = game_.settings;
    // The same order as kSliders.
    const std::array<int16_t, kVolumeSliderCount> volumes{settings.volumeModules, settings.volumeStreams,
                                                          settings.volumeBackground, settings.volumeClicks,
                                                          settings.volumeOther};
    for (std::size_t index = 0; index < volumes.size(); ++index) {
        QSlider* slider = sldVolumeSlider_[index];
        if (slider->isSliderDown()) continue; // the player holds it: it is where he drags it
        const QSignalBlocker quiet(slider);
        slider->setValue(volumes[index]);
    }
    for (std::size_t box = 0; box < chkCompression_.size(); ++box) {
        const QSignalBlocker quiet(chkCompression_[box]);
        // Bit 0 of compressMusic ticks box 0 and bit 1 box 1: a value of 2 ticks only the second.
        chkCompression_[box]->setChecked((settings.compressMusic & (1 << box)) != 0);
    }
    // Only one of the two shows: the pause button while music plays, the play button while it does
    // not.
    cmdMusicControl_[0]->setVisible(settings.musicState);
    cmdMusicControl_[1]->setVisible(!settings.musicState);
    SelectCurrentRow();
    lstTracks_->viewport()->update();
}

void FrmMusikOptionen::Click() {
    game_.sound.PlaySound(kClickSound, 0, kEffectSlot, true);
}

void FrmMusikOptionen::TabClicked(int index) {
    // While ShowTab changes the tab, opening the playlist still refills the list but plays no
    // click.
    if (updating_) {
        if (index == 0) Handle([&] { FillList(); });
        return;
    }
    Handle([&] {
        if (index == 0) FillList();
        Click();
    });
}

void FrmMusikOptionen::MusicControl(int index) {
    // Index 0 pauses, 1 plays, 2 goes to the previous track and 3 to the next; other values only
    // play the click.
    if (updating_ || !controls_) return;
    Handle([&] {
        Click();
        switch (index) {
        case 0:
            controls_->Pause();
            break;
        case 1:
            controls_->Play();
            break;
        case 2:
            controls_->Previous();
            break;
        case 3:
            controls_->Next();
            break;
        default:
            break;
        }
    });
}

void FrmMusikOptionen::SliderChanged(int index, int value) {
    if (updating_ || !controls_) return;
    Handle([&] {
        // The parallel box's state goes along with every move, so controls_ can move the other
        // sliders too.
        controls_->SetVolume(static_cast<VolumeSlider>(index), static_cast<int16_t>(value),
                             chkMoveParallel_->isChecked());
    });
}

void FrmMusikOptionen::CompressionClicked(int box) {
    if (updating_ || !controls_) return;
    Handle([&] { controls_->ToggleCompression(box); });
}

void FrmMusikOptionen::Seek(uint64_t position) {
    if (updating_ || !controls_) return;
    Handle([&] { controls_->Seek(position); });
}

// The running track's place, and its title once a new track has begun. Runs five times a second
// while music is on; a failing library call just leaves the panels as they were.
void FrmMusikOptionen::Refresh() {
    // Nothing happens before Load has built controls_, or while music is off.
    if (!controls_ || !game_.settings.musicState) return;
    try {
        positionPanel_->setText(ToQt(controls_->PositionText()));
        const int32_t current = game_.settings.currentSong;
        // A change of the current song reloads the bar's length, the title and the selected row;
        // shownSong_ then remembers it.
        if (current != shownSong_) {
            pbMusicProgress_->SetMaximum(controls_->Length());
            titlePanel_->setText(ToQt(controls_->Title()));
            SelectCurrentRow();
            shownSong_ = current;
        }
        pbMusicProgress_->SetValue(controls_->Position());
    } catch (...) {
        // The panels keep what they showed; the next tick tries again.
    }
}

bool FrmMusikOptionen::eventFilter(QObject* watched, QEvent* event) {
    // A release on any of the volume sliders plays the click; the event is still passed on to the
    // base filter.
    if (event->type() == QEvent::MouseButtonRelease &&
        std::find(sldVolumeSlider_.begin(), sldVolumeSlider_.end(), watched) != sldVolumeSlider_.end())
        Handle([&] { Click(); });
    return GameDialog::eventFilter(watched, event);
}

void FrmMusikOptionen::showEvent(QShowEvent* event) {
    GameDialog::showEvent(event);
    // The timer starts once the window is shown and stops before it hides, so Refresh runs only
    // while the window is visible.
    tmrMusicUpdate_->start();
}

void FrmMusikOptionen::hideEvent(QHideEvent* event) {
    tmrMusicUpdate_->stop();
    GameDialog::hideEvent(event);
}

} // namespace velmora
