/*
 * Plays the playlist one entry after another through the audio library. NextTrack and PlayTrack
 * set the 1-based current song kept in the settings, then PlayEntry picks PlayModule or PlayStream
 * by the entry's ending; both free any previous music and hand the new channel to StartLoaded.
 * failuresInARow_ limits how far the player skips over entries that fail, and MusicTimerTick moves
 * on only when both music channels are stopped. An interlude pauses playing music, remembers it in
 * restingChannel_ and resumes it when it ends; a compressor effect is attached per channel
 * according to a bit setting.
 */
#include "audio/music_player.h"

#include "audio/sound_system.h"
#include "base/cp1252.h"
#include "core/game.h"

namespace velmora {
namespace {

// The output rate passed to the library when loading modules and interludes.
constexpr int kOutputRate = 44100;
constexpr uint32_t kModuleFlags =
    kAudioModuleStopBack | kAudioModulePrescan | kAudioModulePosReset | kAudioEffectsAllowed | kAudioUnicodePath;
constexpr uint32_t kStreamFlags = kAudioEffectsAllowed | kAudioUnicodePath;
// An interlude repeats for as long as its window is open.
constexpr uint32_t kInterludeFlags =
    kAudioSampleLoop | kAudioModulePrescan | kAudioModulePosReset | kAudioEffectsAllowed | kAudioUnicodePath;
// Bits of the compressMusic setting; MusicControls flips them with box + 1.
constexpr int16_t kCompressModules = 1;
constexpr int16_t kCompressStreams = 2;

// A plain, case-sensitive substring search over every text.
bool Contains(const std::vector<std::string>& texts, const std::string& part) {
    for (const std::string& text : texts)
        if (text.find(part) != std::string::npos) return true;
    return false;
}

// The value of the first "key=value" text whose key matches, ignoring case.
std::string TagValue(const std::vector<std::string>& tags, const std::string& key) {
    for (const std::string& tag : tags) {
        const auto equals = tag.find('=');
        // The value is everything after the first '=', so "TITLE=A=B" gives "A=B".
        if (equals != std::string::npos && EqualsIgnoreCase(tag.substr(0, equals), key)) return tag.substr(equals + 1);
    }
    return {};
}

} // namespace

// A new set is built on each call and passed to every compressor effect ApplyCompressor attaches.
CompressorParameters MusicCompressorParameters() {
    CompressorParameters parameters;
    parameters.gain = 0.0f;
    parameters.attack = 10.0f;
    parameters.release = 200.0f;
    parameters.threshold = -15.0f;
    parameters.ratio = 3.0f;
    parameters.predelay = 3.0f;
    return parameters;
}

void MusicPlayer::BuildPlaylist() {
    // Resetting the failure count lets a rebuilt list be tried from scratch.
    playlist_.Reset();
    failuresInARow_ = 0;
    if (sound_.soundEnabled()) {
        Game& game = sound_.GameRef();
        // Each playlist file read is logged with a leading "> ".
        const auto logList = [&game](const std::string& file) { game.startupLog.Write("> " + file); };
        ReadPlaylists(playlist_, game.folders.programFolder / "Data", logList);
        ReadPlaylists(playlist_, game.folders.musicFolder, logList);
        for (const std::string& ending : MusicFileEndings())
            AddFiles(playlist_, "*." + ending, game.folders.musicFolder.string());
    }
    // The list is marked built even when sound is off and it stays empty, so NextTrack and
    // PlayTrack do not rebuild it on every call.
    playlist_.MarkBuilt();
    if (playlist_.size() > 0) playlist_.Sort();
}

void MusicPlayer::NextTrack() {
    if (!sound_.soundEnabled()) return;
    if (!playlist_.built()) BuildPlaylist();
    int32_t& currentSong = sound_.GameRef().settings.currentSong;
    // Entries that are not music are passed over at once; once every entry has failed in a row,
    // the player stops moving on until a track is chosen again.
    while (failuresInARow_ < playlist_.size()) {
        // Past the end or below 0 wraps to 1, otherwise one step on: with 5 entries, 5 goes to 1
        // and 2 to 3.
        currentSong = (currentSong >= playlist_.size() || currentSong < 0) ? 1 : currentSong + 1;
        // A load failure inside PlayEntry still returns true, ending this call; the failure is
        // counted and a later call continues from the next entry.
        if (PlayEntry()) return;
    }
}

void MusicPlayer::PlayTrack(int32_t index) {
    if (!playlist_.built()) BuildPlaylist();
    int32_t& currentSong = sound_.GameRef().settings.currentSong;
    // Below 1 means the last entry; an index past the end names an empty entry and becomes 1. With
    // an empty playlist the entry stays empty and nothing plays.
    currentSong = index < 1 ? playlist_.size() : index;
    if (playlist_.Entry(currentSong).empty()) currentSong = 1;
    // A track chosen by hand clears the count, so a list whose every entry failed is tried again.
    failuresInARow_ = 0;
    if (!PlayEntry()) NextTrack();
}

bool MusicPlayer::PlayEntry() {
    const std::string entry = playlist_.Entry(sound_.GameRef().settings.currentSong);
    if (IsModuleEnding(entry)) {
        PlayModule(entry);
    } else if (IsStreamEnding(entry)) {
        PlayStream(entry);
    } else {
        ++failuresInARow_;
        return false;
    }
    // Loaded as music by its ending but failed to load or start: counted as a failure, though the
    // caller stops here.
    if (musicKind_ == MusicKind::None) ++failuresInARow_;
    return true;
}

void MusicPlayer::PlayModule(const std::string& path) {
    // Both music channels are freed first, so at most one module or stream is loaded at a time.
    StopMusic();
    const SoundLocation location = sound_.LocateSound(path);
    moduleChannel_ =
        sound_.Library().MusicLoad(location.file, location.offset, location.length, kModuleFlags, kOutputRate);
    // On a failed load musicKind_ stays None, as StopMusic left it.
    if (moduleChannel_ == 0) return;
    StartLoaded(MusicKind::Module, moduleChannel_, sound_.GameRef().settings.volumeModules);
}

void MusicPlayer::PlayStream(const std::string& path) {
    StopMusic();
    const SoundLocation location = sound_.LocateSound(path);
    streamChannel_ = sound_.Library().StreamCreateFile(location.file, location.offset, location.length, kStreamFlags);
    if (streamChannel_ == 0) return;
    StartLoaded(MusicKind::Stream, streamChannel_, sound_.GameRef().settings.volumeStreams);
}

void MusicPlayer::StartLoaded(MusicKind kind, AudioHandle channel, int16_t volume) {
    AudioLibrary& library = sound_.Library();
    // Volume and compressor are set before playing so the first frames already sound at the right
    // level.
    library.ChannelSetAttribute(channel, kAttribVolume, volume / 100.0f);
    ApplyCompressor(kind);
    // If playing fails the channel stays loaded but musicKind_ is None, which PlayEntry counts as
    // a failure.
    if (!library.ChannelPlay(channel, false)) {
        musicKind_ = MusicKind::None;
        return;
    }
    musicKind_ = kind;
    failuresInARow_ = 0;
    // With a zero slider or music switched off the track starts and is paused at once, so Play can
    // later resume it.
    if (volume == 0 || !sound_.GameRef().settings.musicState) library.ChannelPause(channel);
}

void MusicPlayer::ApplyCompressor(MusicKind kind) {
    AudioLibrary& library = sound_.Library();
    const int16_t compressMusic = sound_.GameRef().settings.compressMusic;
    const bool isModule = kind == MusicKind::Module;
    const AudioHandle channel = isModule ? moduleChannel_ : streamChannel_;
    AudioHandle& effect = isModule ? moduleEffect_ : streamEffect_;
    // Module and stream each test their own bit of compressMusic.
    bool enabled = (compressMusic & (isModule ? kCompressModules : kCompressStreams)) != 0;
    // Pieces mastered for an even level say so in their message and keep their own dynamics.
    if (enabled && isModule)
        enabled = !Contains(library.ChannelGetTags(channel, kTagModuleMessage), "hmcompressed:true");
    if (enabled) {
        // An attached compressor is kept, so repeated calls never attach a second one.
        if (effect != 0) return;
        effect = library.ChannelSetFX(channel, kFxCompressor, 1);
        library.FXSetParameters(effect, MusicCompressorParameters());
    } else if (effect != 0) {
        library.ChannelRemoveFX(channel, effect);
        effect = 0;
    }
}

void MusicPlayer::StopMusic() {
    AudioLibrary& library = sound_.Library();
    // Both kinds are stopped and freed whichever was playing, and every handle is cleared
    // afterwards.
    library.ChannelStop(moduleChannel_);
    library.MusicFree(moduleChannel_);
    library.ChannelStop(streamChannel_);
    library.StreamFree(streamChannel_);
    moduleChannel_ = streamChannel_ = moduleEffect_ = streamEffect_ = 0;
    musicKind_ = MusicKind::None;
}

void MusicPlayer::FadeOutMusic(uint32_t milliseconds) {
    // The interlude is faded too; EndInterlude sees its volume sliding and leaves the rested music
    // quiet.
    for (const AudioHandle channel : {moduleChannel_, streamChannel_, interludeChannel_})
        sound_.Library().ChannelSlideAttribute(channel, kAttribVolume, 0.0f, milliseconds);
}

void MusicPlayer::MusicTimerTick() {
    // The playlist waits while an interlude plays, also when nothing of it played before.
    if (!sound_.soundEnabled() || interludeChannel_ != 0) return;
    AudioLibrary& library = sound_.Library();
    // Paused music counts as not stopped, so a paused track is never skipped.
    if (library.ChannelIsActive(moduleChannel_) != ChannelActivity::Stopped ||
        library.ChannelIsActive(streamChannel_) != ChannelActivity::Stopped)
        return;
    NextTrack();
}

void MusicPlayer::StartInterlude(const std::string& name) {
    const Settings& settings = sound_.GameRef().settings;
    // Interludes use the module volume, so a zero module slider or switched-off music means no
    // interlude.
    if (!sound_.soundEnabled() || interludeChannel_ != 0 || !settings.musicState || settings.volumeModules == 0) return;
    AudioLibrary& library = sound_.Library();
    const SoundLocation location = sound_.LocateSound(name);
    interludeChannel_ =
        library.MusicLoad(location.file, location.offset, location.length, kInterludeFlags, kOutputRate);
    if (interludeChannel_ == 0) return;
    library.ChannelSetAttribute(interludeChannel_, kAttribVolume, settings.volumeModules / 100.0f);
    // With no music loaded the module handle is 0 here.
    const AudioHandle playing = musicKind_ == MusicKind::Stream ? streamChannel_ : moduleChannel_;
    // Only music that is actually playing is paused and remembered; music already paused stays as
    // it is.
    if (library.ChannelIsActive(playing) == ChannelActivity::Playing && library.ChannelPause(playing))
        restingChannel_ = playing;
    library.ChannelPlay(interludeChannel_, false);
}

void MusicPlayer::EndInterlude() {
    if (interludeChannel_ == 0) return;
    AudioLibrary& library = sound_.Library();
    // Fading out with the rest of the music (the goodbye at shutdown): what rested stays quiet.
    const bool fading = library.ChannelIsSliding(interludeChannel_, kAttribVolume);
    library.ChannelStop(interludeChannel_);
    library.MusicFree(interludeChannel_);
    interludeChannel_ = 0;
    // Only the music that still rests goes on: a piece chosen meanwhile has taken its place.
    const AudioHandle playing = musicKind_ == MusicKind::Stream ? streamChannel_ : moduleChannel_;
    // A track started meanwhile has another handle, so the rested one is not resumed.
    if (!fading && restingChannel_ != 0 && restingChannel_ == playing) library.ChannelPlay(playing, false);
    restingChannel_ = 0;
}

std::string MusicPlayer::GetTrackTitle(AudioHandle channel) {
    const std::vector<std::string> tags = sound_.Library().ChannelGetTags(channel, kTagComments);
    const std::string title = TagValue(tags, "title");
    const std::string artist = TagValue(tags, "artist");
    // With an artist but no title the text ends in " - "; without an artist only the title is
    // given.
    return artist.empty() ? title : artist + " - " + title;
}

} // namespace velmora
