// The live update: fetches "liveupdate.zip" from the first update server that answers, reads it into memory
// once, checks that we signed it for this product and a newer version and that it has not expired, unpacks
// exactly those bytes into "Update/" of the data folder and hands over to the updater inside it. At start-up
// the updater is first asked whether a newer version exists (at most for a while; Escape ends it); on the
// player's request a good download ends the game (after saving it) and the updater runs. Only one live update
// runs at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "online/http_download.h"

namespace velmora {

class Game;
class ProcessRunner;
class SignatureVerifier;
class TcpSocketFactory;
class ZipReader;

// The start-up window as the live update uses it.
class LiveUpdateScreen {
public:
    virtual ~LiveUpdateScreen() = default;
    // At start-up: the connection panel below the status list. On request: the window alone, "Live-Update".
    virtual void Open(bool player) = 0;
    // Back as it was (at start-up), or gone (on request).
    virtual void Close(bool player) = 0;
    virtual void ShowConnect(const std::string& text) = 0;
    virtual void ShowProgress(int64_t received, int64_t total) = 0;
    // The player pressed Escape since the update began.
    virtual bool Aborted() = 0;
};

struct LiveUpdatePorts {
    LiveUpdateScreen& screen;
    TcpSocketFactory& sockets;
    ZipReader& zip;
    SignatureVerifier& verifier;
    ProcessRunner& processes;
};

struct UpdateServer {
    std::string setting; // the settings key
    std::string host;    // the default
    std::string path;
};
// The four servers in the order they are tried; the settings UpdateServer1 … 4 may name others.
extern const std::vector<UpdateServer> kUpdateServers;
inline constexpr const char* kUpdatePublicKeySetting = "UpdatePublicKey";
inline constexpr const char* kUpdaterName = "LiveUpdate.exe";

enum class LiveUpdateMode { Startup = 0, Player = 1 };

struct LiveUpdateLimits {
    DownloadLimits download;
    uint32_t checkMs = 60000; // the updater's "-CHECK" run
};

// CheckForUpdates: true when the game must now end so that the updater can run (the program to start is in
// game.session.pendingProgram, and quitRequested is set). While one runs, another call does nothing.
bool CheckForUpdates(Game& game, LiveUpdatePorts& ports, LiveUpdateMode mode, const LiveUpdateLimits& limits = {});

} // namespace velmora
