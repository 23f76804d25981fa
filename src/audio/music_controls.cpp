/*
 * Turns the music window's actions into calls on the sound system's music player and audio
 * library, and builds the texts the window shows. Play and Pause act only on the channel that
 * matches the player's current music kind and record the choice in the musicState setting. The
 * volume sliders write their settings and the channel volume; when a music slider crosses zero
 * they play or pause, comparing against the last value kept since construction. Seeking, position
 * and length work in bytes on the channel LoadedChannel returns, and give 0 or an empty text when
 * nothing is loaded or a library call fails.
 */
#include "audio/music_controls.h"

#include <algorithm>
#include <cstdio>

#include "audio/sound_system.h"
#include "base/cp1252.h"
#include "base/numeric.h"
#include "base/text.h"
#include "core/game.h"
#include "core/game_state.h"

namespace velmora {
namespace {

// Pads to at least two digits with a leading zero; longer values keep every digit, so 5 gives "05"
// and 125 gives "125".
std::string TwoDigits(long long value) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", value);
    return text;
}

// The file name without folder and ending, "_" read as a blank.
std::string BareName(std::string name) {
    // Underscores are replaced before the ending is cut, so "my_song.ogg" becomes "my song";
    // callers cut the folder off first.
    std::replace(name.begin(), name.end(), '_', ' ');
    // Only the last dot counts: "a.b.mp3" keeps "a.b", and a name without a dot stays whole.
    if (const auto dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
    return Trim(name);
}

// The size check comes first so a text shorter than the prefix is never compared against a
// shortened prefix.
bool StartsWithIgnoringCase(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

} // namespace

// Both remembered volumes start at the stored settings, so the first slider move is compared with
// what was already in effect.
MusicControls::MusicControls(SoundSystem& sound)
    : sound_(sound), lastModuleVolume_(sound.GameRef().settings.volumeModules),
      lastStreamVolume_(sound.GameRef().settings.volumeStreams) {}

void MusicControls::Pause() {
    MusicPlayer& music = sound_.Music();
    // With MusicKind::None no channel is touched; only the musicState setting changes.
    if (music.musicKind() == MusicKind::Module) sound_.Library().ChannelPause(music.ModuleChannel());
    if (music.musicKind() == MusicKind::Stream) sound_.Library().ChannelPause(music.StreamChannel());
    sound_.GameRef().settings.musicState = false;
}

void MusicControls::Play() {
    MusicPlayer& music = sound_.Music();
    const Settings& settings = sound_.GameRef().settings;
    // A channel whose slider is at 0 stays paused, but musicState still becomes true, so it starts
    // once its slider moves up.
    if (music.musicKind() == MusicKind::Module && settings.volumeModules >= 1)
        sound_.Library().ChannelPlay(music.ModuleChannel(), false);
    if (music.musicKind() == MusicKind::Stream && settings.volumeStreams >= 1)
        sound_.Library().ChannelPlay(music.StreamChannel(), false);
    sound_.GameRef().settings.musicState = true;
}

void MusicControls::Previous() {
    // PlayTrack turns an index below 1 into the last entry, so Previous on track 1 wraps to the
    // end.
    sound_.Music().PlayTrack(sound_.GameRef().settings.currentSong - 1);
}

// Choosing the next track by hand also retries a list whose tracks all failed before.
void MusicControls::Next() {
    // An index past the end names an empty entry, which PlayTrack turns into 1, so Next on the
    // last track wraps to the first.
    sound_.Music().PlayTrack(sound_.GameRef().settings.currentSong + 1);
}

std::vector<int16_t> MusicControls::SetVolume(VolumeSlider slider, int16_t value, bool moveTogether) {
    Settings& settings = sound_.GameRef().settings;
    MusicPlayer& music = sound_.Music();
    AudioLibrary& library = sound_.Library();
    // Out-of-range values are clamped first, so 130 is stored and applied as 100 and -4 as 0.
    value = std::clamp<int16_t>(value, 0, 100);
    // The setting is written before Play runs because Play checks that same setting for a volume
    // of at least 1; 60 percent reaches the channel as 0.6. Crossing zero only plays or pauses
    // when this slider's kind is the one playing, but the remembered value is updated either way.
    const auto musicSlider = [&](int16_t& volume, int16_t& last, MusicKind kind, AudioHandle channel) {
        volume = value;
        library.ChannelSetAttribute(channel, kAttribVolume, value / 100.0f);
        if (music.musicKind() == kind) {
            if (last == 0 && value > 0) Play();
            if (value == 0 && last != 0) Pause();
        }
        last = value;
    };
    switch (slider) {
    case VolumeSlider::Modules:
        musicSlider(settings.volumeModules, lastModuleVolume_, MusicKind::Module, music.ModuleChannel());
        break;
    case VolumeSlider::Streams:
        musicSlider(settings.volumeStreams, lastStreamVolume_, MusicKind::Stream, music.StreamChannel());
        break;
    case VolumeSlider::Background:
    case VolumeSlider::Clicks:
    case VolumeSlider::Other:
        // Without moveTogether only the moved slider changes; with it all three effect sliders
        // take the same value.
        for (VolumeSlider effect : {VolumeSlider::Background, VolumeSlider::Clicks, VolumeSlider::Other}) {
            if (effect != slider && !moveTogether) continue;
            if (effect == VolumeSlider::Background) {
                settings.volumeBackground = value;
                // The ambience volume is set directly here; ApplyEffectVolumes afterwards handles
                // the remaining effect volumes.
                sound_.SetAmbienceVolume(value);
            }
            if (effect == VolumeSlider::Clicks) settings.volumeClicks = value;
            if (effect == VolumeSlider::Other) settings.volumeOther = value;
        }
        sound_.ApplyEffectVolumes();
        break;
    }
    // The order matches the VolumeSlider numbers: modules, streams, background, clicks, other.
    return {settings.volumeModules, settings.volumeStreams, settings.volumeBackground, settings.volumeClicks,
            settings.volumeOther};
}

void MusicControls::ToggleCompression(int box) {
    if (box != 0 && box != 1) return;
    int16_t& compressMusic = sound_.GameRef().settings.compressMusic;
    // compressMusic is a bit set: box 0 flips bit 1 (modules), box 1 flips bit 2 (streams), so a
    // value of 3 becomes 2 after box 0 is clicked.
    compressMusic = static_cast<int16_t>(compressMusic ^ (box + 1));
    sound_.Music().ApplyCompressor(box == 0 ? MusicKind::Module : MusicKind::Stream);
}

// Returns 0 when no music is loaded, which every caller below treats as nothing to show or seek.
AudioHandle MusicControls::LoadedChannel() {
    MusicPlayer& music = sound_.Music();
    if (music.musicKind() == MusicKind::Module) return music.ModuleChannel();
    if (music.musicKind() == MusicKind::Stream) return music.StreamChannel();
    return 0;
}

void MusicControls::Seek(uint64_t position) {
    if (const AudioHandle channel = LoadedChannel(); channel != 0)
        sound_.Library().ChannelSetPosition(channel, position, kPosByte);
}

std::string MusicControls::PositionText() {
    AudioLibrary& library = sound_.Library();
    const AudioHandle channel = LoadedChannel();
    if (channel == 0) return {};
    if (sound_.Music().musicKind() == MusicKind::Module) {
        // Modules report their place in orders; only the low 16 bits of the position are used as
        // the order number, which the text shows counting from 1.
        const uint64_t order = library.ChannelGetPosition(channel, kPosOrder);
        const uint64_t count = library.ChannelGetLength(channel, kPosOrder);
        if (order == kAudioError || count == kAudioError) return {};
        return ModulePositionText(static_cast<uint32_t>(order & 0xFFFF), static_cast<uint32_t>(count));
    }
    const uint64_t bytes = library.ChannelGetPosition(channel, kPosByte);
    if (bytes == kAudioError) return {};
    // A negative seconds value is taken as a failed conversion and gives an empty text.
    const double seconds = library.ChannelBytes2Seconds(channel, bytes);
    return seconds < 0 ? std::string() : StreamPositionText(seconds);
}

uint64_t MusicControls::Position() {
    const AudioHandle channel = LoadedChannel();
    // A missing channel and a failed call both give 0, so the seek bar falls back to its start.
    const uint64_t bytes = channel == 0 ? kAudioError : sound_.Library().ChannelGetPosition(channel, kPosByte);
    return bytes == kAudioError ? 0 : bytes;
}

uint64_t MusicControls::Length() {
    const AudioHandle channel = LoadedChannel();
    const uint64_t bytes = channel == 0 ? kAudioError : sound_.Library().ChannelGetLength(channel, kPosByte);
    return bytes == kAudioError ? 0 : bytes;
}

std::string MusicControls::Title() {
    MusicPlayer& music = sound_.Music();
    AudioLibrary& library = sound_.Library();
    if (music.musicKind() == MusicKind::Module) {
        // Takes the first tag of the given kind, or an empty text when the module has none.
        const auto first = [&](int kind) {
            const std::vector<std::string> tags = library.ChannelGetTags(music.ModuleChannel(), kind);
            return tags.empty() ? std::string() : tags.front();
        };
        return ModuleTitle(first(kTagModuleName), first(kTagModuleMessage));
    }
    // The stream's title falls back to the current playlist entry's file name when it has no title
    // tag.
    if (music.musicKind() == MusicKind::Stream)
        return StreamTitle(music.GetTrackTitle(music.StreamChannel()),
                           music.playlist().Entry(sound_.GameRef().settings.currentSong));
    return "Kein Titel";
}

std::string TrackRowText(const std::string& entry) {
    std::string name;
    // Entries containing "::" take the part after the first quote, then cut at the last slash,
    // backslash or 0x1F character; plain paths just lose their folder, so "C:\Music\my_song.mp3"
    // shows as "my song".
    if (entry.find("::") != std::string::npos) {
        const auto quote = entry.find('"');
        name = quote == std::string::npos ? entry : entry.substr(quote + 1);
        const auto last = name.find_last_of("/\\\x1F");
        if (last != std::string::npos) name = name.substr(last + 1);
    } else {
        const auto last = entry.find_last_of("/\\");
        name = last == std::string::npos ? entry : entry.substr(last + 1);
    }
    return BareName(name);
}

std::string ModulePositionText(uint32_t order, uint32_t orderCount) {
    // The sum is taken as long long so adding 1 cannot wrap; order 0 of 5 gives "Order 01 / 05".
    return "Order " + TwoDigits(order + 1LL) + " / " + TwoDigits(orderCount);
}

std::string StreamPositionText(double seconds) {
    // Negative seconds count as 0 and rounding is half to even; 125.6 s rounds to 126, giving
    // "02:06", and from 100 minutes on the minutes show three digits.
    const long long whole = static_cast<long long>(RoundHalfEven(std::max(seconds, 0.0)));
    return TwoDigits(whole / 60) + ":" + TwoDigits(whole % 60);
}

std::string ModuleTitle(const std::string& name, const std::string& message) {
    std::string title = name;
    // Message lines are separated by '\r'; only the first line may give the title and the second
    // the author.
    const auto firstEnd = message.find('\r');
    const std::string first = message.substr(0, firstEnd);
    const std::string second = firstEnd == std::string::npos
                                   ? std::string()
                                   : message.substr(firstEnd + 1, message.find('\r', firstEnd + 1) - firstEnd - 1);
    if (StartsWithIgnoringCase(first, "title:")) title = Trim(first.substr(6));
    // An author without a title line is appended to the module name; "Title: Foo\rAuthor: Bar"
    // gives "Foo - Bar".
    if (StartsWithIgnoringCase(second, "author:")) title += " - " + Trim(second.substr(7));
    return title.empty() ? "Kein Titel" : title;
}

std::string StreamTitle(const std::string& tagTitle, const std::string& entry) {
    if (!tagTitle.empty()) return tagTitle;
    const auto last = entry.find_last_of("/\\");
    // The folder is cut off before BareName, so "/music/a_b.ogg" gives "a b".
    const std::string title = BareName(last == std::string::npos ? entry : entry.substr(last + 1));
    return title.empty() ? "Kein Titel" : title;
}

uint64_t SeekValue(int x, int width, uint64_t maximum) {
    if (width <= 0) return 0;
    // The click is clamped to the bar, then scaled and rounded half to even: x 50 of 200 with
    // maximum 1000 gives 250, and x 1 of 8 with maximum 4 gives 0.
    x = std::clamp(x, 0, width);
    return static_cast<uint64_t>(RoundHalfEven(static_cast<double>(maximum) * x / width));
}

} // namespace velmora
