/*
 * Tests the bug-report path from the form fields to the message that reports the server's reply.
 * EmailLooksValid and the form's field checks decide whether sending may start. BugReportBody
 * builds the text, the player confirms it in a message box, and CmdSendClick posts it through a
 * FakeNetwork. ReadScriptAnswer then picks the reply that decides the message shown. The fake
 * network hands out socket notifications only when window events run, so the fixture ties those
 * events to Deliver. Each fixture works in a fresh temporary data folder, which TearDown removes.
 */
#include "online/bug_report.h"

#include <gtest/gtest.h>

#include <random>

#include "base/message_style.h"
#include "online/fake_network.h"
#include "online/web_connect.h"
#include "shell/game_ini.h"
#include "support/test_game.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// An address passes only with one @, something before it and a dot after it. A dot only before the
// @ is not enough, and the empty string fails.
TEST(BugReportTest, EmailAddressesNeedOneAtAndADotAfterIt) {
    for (const char* good : {"a@b.de", "vor.name@host.de", "x@y.z.w"})
        EXPECT_TRUE(EmailLooksValid(good)) << good;
    for (const char* bad : {"@b.de", "a@b", "a@@b.de", "a@b@c.de", "a.b@c", "ab.de", ""})
        EXPECT_FALSE(EmailLooksValid(bad)) << bad;
}

// The lines are the product tag, name, address, version, system and message. The version carries
// both folder modes in parentheses and is followed by the graphics fact. The name's umlaut becomes
// the single byte 0xF6, and the message's CRLF becomes a lone CR.
TEST(BugReportTest, TheBodyHoldsSixLinesInWindows1252) {
    testing::TestGame t;
    t.game.folders.linuxMode = true;
    t.game.folders.portableMode = true;
    const std::string body =
        BugReportBody(t.game, {"Jörg", "j@x.de", "Zeile 1\r\nZeile 2"}, {"Mesa llvmpipe", "Debian GNU/Linux 12"});
    EXPECT_EQ(body, "VELMORA\nJ\xF6rg\nj@x.de\n" VELMORA_VERSION " (Linux-Kompatibel,Portable) auf Mesa llvmpipe\n"
                    "Debian GNU/Linux 12\nZeile 1\rZeile 2");
}

// A success reply returns success. An error reply returns the lines after the error line, or an
// empty string if there are none. An unknown word or a missing marker gives servererror.
TEST(BugReportTest, TheScriptsAnswersAreReadAfterTheMarker) {
    EXPECT_EQ(ReadScriptAnswer("xyz\nVELMORA-BUGREPORT-ANTWORT\nsuccess\n"), "success");
    EXPECT_EQ(ReadScriptAnswer("VELMORA-BUGREPORT-ANTWORT\nerror\nZu viele\nZeilen"), "Zu viele\nZeilen");
    EXPECT_EQ(ReadScriptAnswer("VELMORA-BUGREPORT-ANTWORT\nerror"), "");
    EXPECT_EQ(ReadScriptAnswer("VELMORA-BUGREPORT-ANTWORT\nvielleicht\n"), "servererror");
    EXPECT_EQ(ReadScriptAnswer("<html>500</html>"), "servererror");
}

class BugReportFormTest : public ::testing::Test {
protected:
    testing::TestGame t;
    fs::path root = fs::temp_directory_path() / ("velmora_bugreport_" + std::to_string(std::random_device{}()));
    testing::FakeNetwork network;
    const BugReportFields fields{"Jörg", "j@x.de", "Es stürzt ab."};
    const SystemFacts facts{"llvmpipe", "Debian GNU/Linux 12"};

    void SetUp() override {
        t.game.folders.dataFolder = root;
        fs::create_directories(root);
        // The form waits for the network inside window events, so each event pass delivers the
        // waiting notifications once.
        t.frontend.onProcessEvents = [this] { network.Deliver(); };
        IniWrite(t.game.folders, kBugReportServerSetting, "report.test");
    }
    void TearDown() override { fs::remove_all(root); }
    // Each request is answered with a 200 header chunk, followed by the given text as a second
    // chunk.
    void Answer(const std::string& body) {
        network.servers["report.test:80"] = {.answer = {"HTTP/1.1 200 OK\r\n\r\n", body}};
    }
};

// Each case fills one more field, so the first check that fails decides both the message and the
// box that gets the focus. A name of one space counts as given. No socket is ever opened.
TEST_F(BugReportFormTest, ChecksComeInOrderAndSendTheFocusBack) {
    struct Case {
        BugReportFields fields;
        const char* message;
        FocusBox focus;
    };
    const Case cases[] = {
        {{"", "", ""}, "Bitte gib deinen Namen an!", FocusBox::Name},
        {{" ", "", ""}, "Bitte gib deine E-Mail-Adresse an!", FocusBox::Email},
        {{" ", "a@b.de", ""}, "Bitte schreibe zuerst eine Nachricht!", FocusBox::Message},
        {{" ", "a@b", "x"}, "Bitte gib eine gültige E-Mail-Adresse an!", FocusBox::Email},
    };
    BugReportForm form(t.game);
    for (const Case& c : cases) {
        t.frontend.messages.clear();
        EXPECT_EQ(form.CmdSendClick(c.fields, facts, network).focus, c.focus);
        ASSERT_EQ(t.frontend.messages.size(), 1u);
        EXPECT_EQ(t.frontend.messages[0].text, c.message);
        EXPECT_EQ(t.frontend.messages[0].styleOrMood, kStyleExclamation);
    }
    EXPECT_TRUE(network.connections.empty());
}

// With No as the answer, the confirmation is the only message. It names the target host and shows
// the whole text.
TEST_F(BugReportFormTest, NothingIsSentWithoutThePlayersYes) {
    Answer("VELMORA-BUGREPORT-ANTWORT\nsuccess\n");
    t.frontend.forcedAnswer = kResultNo;
    BugReportForm form(t.game);
    EXPECT_FALSE(form.CmdSendClick(fields, facts, network).sent);
    ASSERT_EQ(t.frontend.messages.size(), 1u);
    EXPECT_NE(t.frontend.messages[0].text.find("Folgender Text wird an report.test gesendet:"), std::string::npos);
    EXPECT_NE(t.frontend.messages[0].text.find("Es stürzt ab."), std::string::npos); // the whole text is shown
    EXPECT_TRUE(network.connections.empty());
}

// Each case answers Yes, so messages[0] is the confirmation and messages[1] is the result. An
// error reply puts the server's reason between CRLF lines. Text without the marker and a refused
// connection both show the general error.
TEST_F(BugReportFormTest, EachAnswerShowsItsText) {
    struct Case {
        std::optional<std::string> answer; // nothing: the server refuses
        bool sent;
        std::string text;
    };
    const Case cases[] = {
        {"VELMORA-BUGREPORT-ANTWORT\nsuccess\n", true, "Der Bug-Report wurde erfolgreich übermittelt!"},
        {"VELMORA-BUGREPORT-ANTWORT\nerror\nKaputt", false,
         "Beim Übermitteln der Nachricht folgender Fehler auf:\r\nKaputt\r\nBitte versuche es erneut."},
        {"Hallo", false, "Beim Übermitteln der Nachricht trat ein Fehler auf. Bitte versuche es erneut."},
        {std::nullopt, false, "Beim Übermitteln der Nachricht trat ein Fehler auf. Bitte versuche es erneut."},
    };
    for (const Case& c : cases) {
        if (c.answer)
            Answer(*c.answer);
        else
            network.servers["report.test:80"] = {.refuse = true};
        t.frontend.messages.clear();
        t.frontend.forcedAnswer = kResultYes;
        BugReportForm form(t.game);
        EXPECT_EQ(form.CmdSendClick(fields, facts, network).sent, c.sent);
        ASSERT_EQ(t.frontend.messages.size(), 2u);
        EXPECT_EQ(t.frontend.messages[1].text, c.text);
    }
    // Every case posted the same body, so the first request stands for all of them. Its
    // content-length must equal the byte count of the converted body.
    const std::string& request = network.requests.front();
    const std::string body = BugReportBody(t.game, fields, facts);
    EXPECT_EQ(request, "POST /velmora/bugreport.php HTTP/1.1\r\nHost: report.test\r\nUser-Agent: Velmora Bug-Report\r\n"
                       "content-length: " +
                           std::to_string(body.size()) + "\r\nConnection: Close\r\n\r\n" + body);
}

// A silent fake never reports a connection, so the send ends with the not-reachable text.
TEST_F(BugReportFormTest, ASilentServerIsATimeoutAndRedirectsStayOnTheServer) {
    network.servers["report.test:80"] = {.silent = true};
    t.frontend.forcedAnswer = kResultYes;
    BugReportForm form(t.game);
    form.CmdSendClick(fields, facts, network);
    EXPECT_EQ(t.frontend.messages.back().text,
              "Der Server konnte nicht erreicht werden.\r\nBist du mit dem Internet verbunden?");

    // A redirect to another host is not followed. It is reported as the general error.
    network.servers["report.test:80"] = {.answer = {"HTTP/1.1 302 Found\r\nLocation: http://fremd.test/x\r\n\r\n"}};
    network.connections.clear();
    form.CmdSendClick(fields, facts, network);
    EXPECT_EQ(network.connections, std::vector<std::string>{"report.test:80"}); // never to another host
    EXPECT_EQ(t.frontend.messages.back().text,
              "Beim Übermitteln der Nachricht trat ein Fehler auf. Bitte versuche es erneut.");
}

// Close stores the name and address, and a new form on the same game reads them back.
TEST_F(BugReportFormTest, NameAndAddressAreRememberedWhenTheWindowCloses) {
    BugReportForm(t.game).Close(fields);
    const BugReportForm again(t.game);
    EXPECT_EQ(again.Remembered().name, "Jörg");
    EXPECT_EQ(again.Remembered().email, "j@x.de");
}

} // namespace
} // namespace velmora
