// The rules of the bug report window frmBugreport ("Bug-Report"): the remembered name and e-mail address,
// the checks before sending, the text that is sent, the player's consent to it, and what each answer of
// the report script tells the player. The window wires its controls to BugReportForm.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

class Game;
class TcpSocketFactory;
struct HttpUrl;

inline constexpr const char* kBugReportTitle = "Bug-Report";
inline constexpr const char* kBugReportServerSetting = "BugReportServer";
// "host", "host:port" (plain HTTP) or "https://host[:port]".
inline constexpr const char* kDefaultBugReportServer = "www.velmora-spiel.de";
inline constexpr const char* kBugReportPath = "/velmora/bugreport.php";
inline constexpr std::string_view kClientGreeting = "VELMORA"; // the script's first line, 7 characters
// Says plainly what leaves the machine: the name and the address are sent, too.
inline constexpr const char* kDisclaimer =
    "Übermittelt werden dein Name, deine E-Mail-Adresse und deine Nachricht sowie die Versionsnummer des "
    "Velmoras, deine Betriebssystem-Version und dein Grafikkartenmodell. Vor dem Absenden siehst du den "
    "vollständigen Text.";

inline constexpr const char* kBugReportDescription =
    "Hast du einen Fehler im Velmora gefunden? Beschreibe bitte möglichst genau, was du getan hast und was dabei "
    "passiert ist. Längere Berichte mit Bildschirmfotos schickst du am besten per E-Mail an "
    "fehler@velmora-spiel.de. Bitte lies vorher den Abschnitt \"Häufige Fragen\" in der Hilfe.";

// The player's words and where the report goes; the rest comes from the game.
struct BugReportFields {
    std::string name;
    std::string email;
    std::string message;
};

// What the machine is, for line 4 and 5 of the report.
struct SystemFacts {
    std::string renderer; // the graphics renderer
    std::string system;   // the operating system in one line
};

bool EmailLooksValid(std::string_view email);
// The line of the question before sending that says whether the report travels encrypted.
std::string ConnectionNote(const HttpUrl& url);
// The report as it is sent, in Windows-1252, lines ended by LF; CR LF inside the message becomes CR.
std::string BugReportBody(const Game& game, const BugReportFields& fields, const SystemFacts& facts);

enum class FocusBox { None, Name, Email, Message };

class BugReportForm {
public:
    explicit BugReportForm(Game& game);

    // The window opened: the game pauses, the remembered entries fill the boxes.
    const BugReportFields& Remembered() const { return remembered_; }
    void Activate();
    void Deactivate();
    // Closing writes the name and the address back into the settings.
    void Close(const BugReportFields& fields);
    void Help();
    void CmdAbortClick();

    struct SendOutcome {
        bool sent = false;               // the report arrived: the window closes
        FocusBox focus = FocusBox::None; // the box a check sent the player back to
    };
    // "Absenden": checks, shows the text that would be sent and sends it only after "Ja".
    SendOutcome CmdSendClick(const BugReportFields& fields, const SystemFacts& facts, TcpSocketFactory& sockets);

private:
    FocusBox Refused(const BugReportFields& fields);
    void ShowResult(const std::string& result);

    Game& game_;
    BugReportFields remembered_;
};

} // namespace velmora
