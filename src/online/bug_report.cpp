/*
 * Builds, checks and sends bug reports and remembers the reporter's name and e-mail address in the
 * settings. The form pauses the game while its window is active and resumes it on deactivation and
 * on close. Sending runs in a fixed order: click sound, field checks, building the body in
 * Windows-1252, a size limit, the server address from the settings, the player's yes or no after
 * seeing the whole text, and only then the connection. ShowResult turns the script's answer into a
 * message box.
 */
#include "online/bug_report.h"

#include "base/cp1252.h"
#include "base/message_style.h"
#include "business/speed.h"
#include "core/documents.h"
#include "core/game.h"
#include "core/sound_names.h"
#include "online/http_url.h"
#include "online/web_connect.h"
#include "shell/game_ini.h"
#include "shell/startup_sequence.h"

namespace velmora {
namespace {

constexpr const char* kNameKey = "bugreport-name";
constexpr const char* kEmailKey = "bugreport-email";
// A report is a few lines; a novel is no report, and the script would refuse it.
constexpr std::size_t kMaxBodyBytes = 64 * 1024;

// Both flags give " (Linux-Kompatibel,Portable)", neither gives an empty string.
std::string RunModes(const Game& game) {
    std::string modes;
    if (game.folders.linuxMode) modes = "Linux-Kompatibel";
    if (game.folders.portableMode) modes += std::string(modes.empty() ? "" : ",") + "Portable";
    return modes.empty() ? "" : " (" + modes + ")";
}

// CR LF and a lone LF both become CR and a lone CR stays: "a\r\nb\nc" becomes "a\rb\rc", so LF
// ends only the report's own lines.
std::string WithCrOnly(std::string_view message) {
    std::string text;
    for (std::size_t i = 0; i < message.size(); ++i) {
        if (message[i] == '\r' && i + 1 < message.size() && message[i + 1] == '\n') ++i;
        text += message[i] == '\n' ? '\r' : message[i];
    }
    return text;
}

// The body in the player's own characters, with readable line breaks, for the question before sending.
std::string Readable(std::string_view body) {
    std::string text;
    // The body is converted back to UTF-8 for display, and every CR or LF becomes a line break, so
    // the message's breaks show as well.
    for (char c : Cp1252ToUtf8(body)) {
        if (c == '\n' || c == '\r')
            text += kLineBreak;
        else
            text += c;
    }
    return text;
}

} // namespace

std::string ConnectionNote(const HttpUrl& url) {
    return url.secure ? "Die Verbindung ist verschlüsselt (HTTPS)."
                      : "Die Verbindung ist nicht verschlüsselt (HTTP): Unterwegs kann der Text mitgelesen werden.";
}

bool EmailLooksValid(std::string_view email) {
    const std::size_t at = email.find('@');
    if (at == std::string_view::npos || at == 0 || email.find('@', at + 1) != std::string_view::npos) return false;
    const std::size_t dot = email.rfind('.');
    return dot != std::string_view::npos && dot > at;
}

std::string BugReportBody(const Game& game, const BugReportFields& fields, const SystemFacts& facts) {
    // The message comes last, after greeting, name, address, version with run modes and renderer,
    // and system, so it alone may span several lines.
    const std::string lines = std::string(kClientGreeting) + "\n" + fields.name + "\n" + fields.email + "\n" +
                              VersionText() + RunModes(game) + " auf " + facts.renderer + "\n" + facts.system + "\n" +
                              WithCrOnly(fields.message);
    return Utf8ToCp1252(lines);
}

BugReportForm::BugReportForm(Game& game) : game_(game) {
    remembered_.name = IniRead(game.folders, kNameKey, "");
    remembered_.email = IniRead(game.folders, kEmailKey, "");
}

void BugReportForm::Activate() {
    PauseForDialog(game_, false);
}

void BugReportForm::Deactivate() {
    ResumeFromDialog(game_, false);
}

// The boxes are stored as they are, empty ones too.
void BugReportForm::Close(const BugReportFields& fields) {
    IniWrite(game_.folders, kNameKey, fields.name);
    IniWrite(game_.folders, kEmailKey, fields.email);
    ResumeFromDialog(game_, false);
}

void BugReportForm::Help() {
    OpenHelpPage(game_, "probleme.htm");
}

void BugReportForm::CmdAbortClick() {
    game_.sound.PlaySound(kClickSound, 0, kEffectSlot, true);
}

FocusBox BugReportForm::Refused(const BugReportFields& fields) {
    struct Check {
        bool failed;
        const char* text;
        FocusBox box;
    };
    // The first failing check alone is shown, so an empty address reports that it is missing, not
    // that it is invalid.
    const Check checks[] = {
        {fields.name.empty(), "Bitte gib deinen Namen an!", FocusBox::Name},
        {fields.email.empty(), "Bitte gib deine E-Mail-Adresse an!", FocusBox::Email},
        {fields.message.empty(), "Bitte schreibe zuerst eine Nachricht!", FocusBox::Message},
        {!EmailLooksValid(fields.email), "Bitte gib eine gültige E-Mail-Adresse an!", FocusBox::Email},
    };
    for (const Check& check : checks) {
        if (!check.failed) continue;
        game_.frontend.ShowMessage(check.text, kStyleExclamation, kBugReportTitle);
        return check.box;
    }
    return FocusBox::None;
}

BugReportForm::SendOutcome BugReportForm::CmdSendClick(const BugReportFields& fields, const SystemFacts& facts,
                                                       TcpSocketFactory& sockets) {
    game_.sound.PlaySound(kClickSound, 0, kEffectSlot, true);
    if (const FocusBox box = Refused(fields); box != FocusBox::None) return {false, box};
    const std::string body = BugReportBody(game_, fields, facts);
    // The limit counts bytes after the conversion to Windows-1252.
    if (body.size() > kMaxBodyBytes) {
        game_.frontend.ShowMessage("Die Nachricht ist zu lang. Bitte fasse dich etwas kürzer.", kStyleExclamation,
                                   kBugReportTitle);
        return {false, FocusBox::Message};
    }
    const std::string server = IniRead(game_.folders, kBugReportServerSetting, kDefaultBugReportServer);
    const auto url = ServerUrl(server, kBugReportPath);
    // A server setting that gives no URL shows the server error and returns nothing sent and no
    // box to focus.
    if (!url) {
        ShowResult(kResultServerError);
        return {};
    }
    // Nothing leaves the machine before the player has seen all of it, and how it travels, and agreed.
    const std::string question = "Folgender Text wird an " + HostHeader(*url) + " gesendet:" + kLineBreak +
                                 ConnectionNote(*url) + kLineBreak + kLineBreak + Readable(body) + kLineBreak +
                                 kLineBreak + "Jetzt absenden?";
    // Button 2, "Nein", is the default; any answer but "Ja" sends nothing.
    if (game_.frontend.ShowMessage(question, kStyleYesNo + kStyleQuestion + kStyleDefaultButton2, kBugReportTitle) !=
        kResultYes)
        return {};
    const std::string result = WebConnect(game_, sockets, body, *url);
    ShowResult(result);
    // Only success reports the report as sent, which lets the window close.
    return {result == kResultSuccess, FocusBox::None};
}

void BugReportForm::ShowResult(const std::string& result) {
    if (result == kResultSuccess) {
        game_.frontend.ShowMessage("Der Bug-Report wurde erfolgreich übermittelt!", kStyleInformation, kBugReportTitle);
        return;
    }
    std::string text;
    // Any other answer is the script's own text, shown converted from Windows-1252.
    if (result == kResultTimeout)
        text = "Der Server konnte nicht erreicht werden." + kLineBreak + "Bist du mit dem Internet verbunden?";
    else if (result == kResultServerError)
        text = "Beim Übermitteln der Nachricht trat ein Fehler auf. Bitte versuche es erneut.";
    else
        text = "Beim Übermitteln der Nachricht folgender Fehler auf:" + kLineBreak + Cp1252ToUtf8(result) + kLineBreak +
               "Bitte versuche es erneut.";
    game_.frontend.ShowMessage(text, kStyleCritical, kBugReportTitle);
}

} // namespace velmora
