// The three launchers: what each one starts with which words, and real runs of the built launchers from
// a folder whose name holds blanks and "$", with a stand-in game and a stand-in desktop opener.
#include "launchers/launcher_table.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/folders.h"
#include "support/scratch_folder.h"

// The process environment, which RunProgram copies for the launcher with PATH replaced.
extern char** environ;

namespace velmora {
namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;
using namespace std::chrono_literals;

// RunProgram and LinesOnceThere both poll every kPollStep and give up after kPatience, so a
// launcher that hangs fails its test after about five seconds instead of blocking the suite.
constexpr auto kPatience = 5s;
constexpr auto kPollStep = 10ms;

TEST(LauncherTable, TheGameIsStartedFromTheLaunchersOwnFolderWithItsWords) {
    // The folder name holds a blank and "$HOME", so the planned program path must keep both
    // verbatim and not expand them.
    const fs::path own = "/opt/Mein Velmora $HOME";
    const LaunchCommand portable = PlanLaunch(LauncherFor(LauncherKind::Portable), own);
    EXPECT_EQ(portable.program, own / "velmora");
    EXPECT_EQ(portable.arguments, Words{"PORTABLE"});
    EXPECT_FALSE(portable.searchPath) << "never a program of the same name elsewhere";

    const LaunchCommand safe = PlanLaunch(LauncherFor(LauncherKind::Safe), own);
    EXPECT_EQ(safe.program, own / "velmora");
    EXPECT_EQ(safe.arguments, (Words{"NOSOUND", "NOCHECK", "RESET"}));
    EXPECT_FALSE(safe.searchPath);
}

TEST(LauncherTable, TheReadmeOpensFromTheProgramFolder) {
    // The scratch name ends in a blank and holds "$HOME"; every path built from it must come back
    // unchanged.
    testing::ScratchFolder scratch{"velmora readme $HOME "};
    const fs::path beside = scratch / "portabel";
    // Data/ inside the launcher's own folder is the portable layout, so the read-me is expected in
    // that same folder.
    fs::create_directories(beside / "Data");
    const LaunchCommand fromBeside = PlanLaunch(LauncherFor(LauncherKind::Readme), beside);
    EXPECT_EQ(fromBeside.program, fs::path("xdg-open"));
    EXPECT_TRUE(fromBeside.searchPath) << "the desktop's opener is found on PATH";
    EXPECT_EQ(fromBeside.arguments, Words{(beside / "Readme" / "_Readme.htm").string()}) << "no words of its own";

    // Installed: the launchers in bin/, the read-me in share/velmora; the game still beside the launcher.
    const fs::path bin = scratch / "usr" / "bin";
    fs::create_directories(bin);
    fs::create_directories(scratch / "usr" / "share" / "velmora" / "Data");
    // With no Data/ in bin/, the expected read-me moves to usr/share/velmora, whose Data/ was
    // created just above; the game is still planned beside the launcher.
    const LaunchCommand installed = PlanLaunch(LauncherFor(LauncherKind::Readme), bin);
    EXPECT_EQ(installed.arguments, Words{(scratch / "usr" / "share" / "velmora" / "Readme" / "_Readme.htm").string()});
    EXPECT_EQ(PlanLaunch(LauncherFor(LauncherKind::Portable), bin).program, bin / "velmora");
}

TEST(LauncherTable, TheGameUnderstandsTheWords) {
    // A round trip: the table's own parameter text, fed to the game's parser, must set exactly the
    // flags that launcher stands for and no others.
    const CommandLineWords portable =
        ParseCommandLineWords(std::string(LauncherFor(LauncherKind::Portable).parameters));
    EXPECT_TRUE(portable.portable);
    EXPECT_FALSE(portable.reset || portable.noSound || portable.noCheck);

    const CommandLineWords safe = ParseCommandLineWords(std::string(LauncherFor(LauncherKind::Safe).parameters));
    EXPECT_TRUE(safe.noSound && safe.noCheck && safe.reset);
    EXPECT_FALSE(safe.portable || safe.update);
}

TEST(LauncherTable, SplitParameters) {
    // Runs of blanks and leading or trailing blanks vanish, and an empty or all-blank text yields
    // no words at all.
    const std::vector<std::pair<std::string, Words>> cases = {
        {"", {}},
        {"PORTABLE", {"PORTABLE"}},
        {"NOSOUND NOCHECK RESET", {"NOSOUND", "NOCHECK", "RESET"}},
        {"  A  B ", {"A", "B"}},
        {" ", {}},
    };
    for (const auto& [parameters, words] : cases)
        EXPECT_EQ(SplitParameters(parameters), words) << '"' << parameters << '"';
}

// Each launcher's binary, its --version answer and what it starts from a folder with Data/ beside it.
struct LauncherCase {
    // File name of the built launcher, copied from VELMORA_PROGRAM_DIR by CopyLauncher.
    const char* binary;
    // The exact text that --version must print, including the final newline.
    const char* version;
    // Words the game script must receive; an empty list marks the read-me launcher, which starts
    // the desktop opener instead.
    Words started;
};

const LauncherCase kPortable{
    "velmora-portable", "Velmora (Portable Mode) 1.0.0.0\nStartet den Velmora im Portable-Modus\n", {"PORTABLE"}};
const LauncherCase kSafe{"velmora-safe",
                         "Velmora (Safe Mode) 1.0.0.0\nStartet den Velmora im sicheren Modus\n",
                         {"NOSOUND", "NOCHECK", "RESET"}};
const LauncherCase kReadme{"velmora-readme", "Readme 1.0.0.0\nStartet die Readme-Datei\n", {}};

// Lets GoogleTest print a parameter as its binary name in failure messages.
void PrintTo(const LauncherCase& c, std::ostream* out) {
    *out << c.binary;
}

struct Finished {
    // True only when the child ended through exit.
    bool exited = false;
    // The exit status, left at -1 after a signal, a failed spawn or a timeout.
    int code = -1;
};

// Starts the program with the arguments and an environment of the test's own, its output into a file, and
// waits a bounded time for it to end.
Finished RunProgram(const fs::path& program, const Words& arguments, const std::string& path, const fs::path& output) {
    // posix_spawn does no PATH search, so argv[0] is the full path that is actually started.
    std::vector<std::string> argumentTexts{program.string()};
    argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environment;
    // Every variable except PATH is passed on, and the test's own PATH is added last, so the
    // xdg-open script in tools is found first.
    for (char** variable = environ; *variable != nullptr; ++variable)
        if (std::string(*variable).rfind("PATH=", 0) != 0) environment.emplace_back(*variable);
    environment.push_back("PATH=" + path);
    // Builds the null-terminated char* arrays that posix_spawn takes; the pointers borrow the
    // strings' buffers, so argumentTexts and environment must outlive the spawn.
    auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> list;
        for (auto& text : texts)
            list.push_back(text.data());
        list.push_back(nullptr);
        return list;
    };
    std::vector<char*> argv = pointers(argumentTexts);
    std::vector<char*> envp = pointers(environment);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // stdout goes to a new or truncated file, and stderr then duplicates it, so the "says nothing"
    // checks cover both streams.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // A failed spawn returns the default Finished, that is exited false and code -1.
    if (failure != 0) return {};

    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child still runs; polling rather than blocking is
    // what lets the deadline apply.
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            // The child is killed and then reaped, so no zombie is left behind; the timeout is
            // reported as not exited.
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return {};
        }
        std::this_thread::sleep_for(kPollStep);
    }
    // For example, exit(0) gives {true, 0}, and death by a signal gives {false, -1}.
    return {WIFEXITED(status), WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// The lines of a file once it has appeared (a bounded wait); nullopt when it never did.
std::optional<Words> LinesOnceThere(const fs::path& file) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // The scripts write to a .tmp file and rename it, and a rename within one folder is atomic, so
    // once the name exists its content is complete.
    while (!fs::exists(file)) {
        if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
        std::this_thread::sleep_for(kPollStep);
    }
    std::istringstream text(testing::ReadText(file));
    Words lines;
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

void WriteScript(const fs::path& file, const std::string& body) {
    testing::WriteText(file, "#!/bin/sh\n" + body);
    // Replaces all permission bits: the owner may read, write and run, the group may read and run,
    // others get nothing; the run bit is what lets a launcher start the script.
    fs::permissions(file, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec,
                    fs::perm_options::replace);
}

// A player's copy of the game: the launcher in a folder whose name a shell would mangle, Data/ and the
// read-me beside it, and a stand-in game that writes the words it got (one per line) and its session.
class LauncherRunTest : public ::testing::TestWithParam<LauncherCase> {
protected:
    // Runs before each test, so every test gets fresh files in its own scratch folder.
    LauncherRunTest() {
        fs::create_directories(folder / "Data");
        fs::create_directories(folder / "Readme");
        testing::WriteText(folder / "Readme" / "_Readme.htm", "<html>Hilfe</html>");
        fs::create_directories(tools);
        // Waits until the test lets it go, so the launcher is seen to end while its game still runs.
        WriteScript(folder / "velmora", R"(here=$(dirname "$0")
n=0
while [ ! -e "$here/go" ] && [ $n -lt 200 ]; do sleep 0.05; n=$((n + 1)); done
for word in "$@"; do printf '%s\n' "$word"; done > "$here/words.tmp"
read -r stat < /proc/$$/stat
set -- ${stat##*)}
echo "$4" > "$here/session"
mv "$here/words.tmp" "$here/words"
)");
        // The desktop opener script, found first on PATH through tools, writes one argument per
        // line; its paths are single-quoted, so the "$HOME" in the scratch name stays literal.
        WriteScript(tools / "xdg-open",
                    "for word in \"$@\"; do printf '%s\\n' \"$word\"; done > '" + (scratch / "opened.tmp").string() +
                        "'\nmv '" + (scratch / "opened.tmp").string() + "' '" + (scratch / "opened").string() + "'\n");
    }

    // The built launcher is copied into folder, so its target is looked for beside that copy
    // rather than beside the build output.
    fs::path CopyLauncher(const std::string& binary) {
        const fs::path copy = folder / binary;
        fs::copy_file(fs::path(VELMORA_PROGRAM_DIR) / binary, copy);
        return copy;
    }
    Finished Run(const fs::path& launcher, const Words& arguments = {}) {
        // Falls back to /usr/bin:/bin when PATH is unset, so the tools the scripts call, such as
        // sleep, dirname and mv, are still found.
        const char* path = std::getenv("PATH");
        return RunProgram(launcher, arguments, tools.string() + ":" + (path ? path : "/usr/bin:/bin"),
                          scratch / "output");
    }

    // Declared before folder and tools because both are built from it, and members are initialised
    // in declaration order.
    testing::ScratchFolder scratch{"velmora launch $HOME "};
    const fs::path folder = scratch / "Mein Velmora $PATH 'x'";
    // This name holds a blank and "$1" and is put into PATH.
    const fs::path tools = scratch / "werkzeug $1";
};

TEST_P(LauncherRunTest, ItStartsItsTargetWithExactlyItsWordsAndEndsAtOnce) {
    const LauncherCase& c = GetParam();
    const fs::path launcher = CopyLauncher(c.binary);
    const Finished run = Run(launcher);
    // ASSERT stops the test here, since every later check reads what a finished run left behind.
    ASSERT_TRUE(run.exited) << c.binary << " did not end by itself";
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(testing::ReadText(scratch / "output"), "") << "a launcher says nothing";

    // An empty started list marks the read-me launcher.
    if (c.started.empty()) {
        const auto opened = LinesOnceThere(scratch / "opened");
        ASSERT_TRUE(opened) << "the desktop's opener was not started";
        EXPECT_EQ(*opened, Words{(folder / "Readme" / "_Readme.htm").string()});
        EXPECT_FALSE(fs::exists(folder / "words")) << "the read-me launcher never starts the game";
        return;
    }
    // This is checked before go exists. The game script is still waiting, so the launcher must
    // already have returned without waiting for it.
    EXPECT_FALSE(fs::exists(folder / "words")) << "the launcher ended before its game";
    // Writing go releases the game script, which otherwise polls up to 200 times at 0.05 s, about
    // ten seconds.
    testing::WriteText(folder / "go", "");
    const auto words = LinesOnceThere(folder / "words");
    ASSERT_TRUE(words) << "the game was not started";
    EXPECT_EQ(*words, c.started);
    const std::string session = testing::ReadText(folder / "session");
    // The script reads /proc/$$/stat and drops everything through the last ')', because the
    // command name may hold blanks. After that, the fourth field, following state, parent and
    // process group, is the session id, and it must differ from the test's own.
    EXPECT_NE(std::atoi(session.c_str()), static_cast<int>(getsid(0))) << "the game runs in a session of its own";
    EXPECT_FALSE(fs::exists(scratch / "opened"));
}

TEST_P(LauncherRunTest, WithoutItsTargetItEndsQuietly) {
    const LauncherCase& c = GetParam();
    // With both the game and the read-me removed, every launcher must still exit with 0 and print
    // nothing.
    fs::remove(folder / "velmora");
    fs::remove_all(folder / "Readme");
    const Finished run = Run(CopyLauncher(c.binary));
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(testing::ReadText(scratch / "output"), "");
    // The desktop's opener has its own say about a missing read-me.
    if (c.started.empty()) {
        EXPECT_TRUE(LinesOnceThere(scratch / "opened"));
    }
}

TEST_P(LauncherRunTest, VersionNamesTheLauncherAndStartsNothing) {
    const LauncherCase& c = GetParam();
    const Finished run = Run(CopyLauncher(c.binary), {"--version"});
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(testing::ReadText(scratch / "output"), c.version);
    // go is written and 200 ms allowed, more than the script's 50 ms poll, so a game started by
    // --version would have left words behind.
    testing::WriteText(folder / "go", "");
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(fs::exists(folder / "words"));
    EXPECT_FALSE(fs::exists(scratch / "opened"));
}

// Test names take the part after the first '-': for example, "velmora-safe" gives "safe".
INSTANTIATE_TEST_SUITE_P(Launchers, LauncherRunTest, ::testing::Values(kPortable, kSafe, kReadme),
                         [](const auto& info) {
                             std::string name = info.param.binary;
                             return name.substr(name.find('-') + 1);
                         });

} // namespace
} // namespace velmora
