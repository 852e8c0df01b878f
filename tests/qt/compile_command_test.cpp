// The compile batch run through the Windows command interpreter. A recording stand-in named "wine",
// put first on PATH, writes down the arguments it receives and the folder it runs in, and ends with
// a chosen exit code. Through it the real platform's command run is checked, and a new user's first
// railway is made, saved and compiled in the real frame, in a working folder laid out by the set-up
// tool of the run command.

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>

#include "app/main_routine.h"
#include "app/menus.h"
#include "app/program.h"
#include "document/railway_source_file.h"
#include "map/map_transform.h"
#include "platform/qt/qt_platform.h"
#include "command_test_support.h"
#include "qt_test_support.h"

namespace quenda {
namespace {

// The arguments that follow the command: after it cmd writes the command's whole exit code on a
// line of its own, which the platform takes out of the output. Where cmd takes the command's outer
// quotes off in any case, the code line's command follows within the command's own argument.
const std::vector<std::string> EXIT_CODE_ARGUMENTS = {"&", "call", "echo", "quenda-exit-code:%^errorlevel%"};
const std::string EXIT_CODE_COMMAND = "&call echo quenda-exit-code:%^errorlevel%";

// What cmd does at the end of the command line for a command that ended with CODE, as a shell
// script's last lines: it echoes the code line's last word with the code expanded in it, and Wine
// passes on the low eight bits of the code.
std::string interpreterEndsWith(int code) {
    const std::string whole = std::to_string(code);
    return "for argument in \"$@\"; do last=$argument; done\n"
           "word=${last##* }\n"
           "case $word in *'%^errorlevel%') printf '%s%s\\r\\n' \"${word%'%^errorlevel%'}\" " + whole + ";; esac\n"
           "exit $((" + whole + " & 255))\n";
}

// The recording stand-in for the interpreter: FOLDER/wine, a shell script that appends one line
// "argument ..." for each of its arguments and one line "folder ..." for the folder it runs in to
// FOLDER/record.txt, then ends as cmd and Wine do for the chosen exit code.
class InterpreterStandIn {
public:
    explicit InterpreterStandIn(fs::path folder) : folder_(std::move(folder)) { fs::create_directories(folder_); }

    void install(int exitCode) {
        writeFile(folder_ / "wine",
                  "#!/bin/sh\n"
                  "[ \"$1\" = reg ] && exit 0\n"   // the code-page question: no answer, the default
                  "for argument in \"$@\"; do printf 'argument %s\\n' \"$argument\" >> '" + record().string() +
                      "'; done\n"
                      "printf 'folder %s\\n' \"$(pwd -P)\" >> '" + record().string() + "'\n" +
                      interpreterEndsWith(exitCode),
                  EXECUTABLE);
    }

    const fs::path& folder() const { return folder_; }
    fs::path record() const { return folder_ / "record.txt"; }
    bool ran() const { return fs::exists(record()); }
    void forget() const { fs::remove(record()); }
    // The lines written so far.
    std::vector<std::string> recorded() const {
        std::vector<std::string> lines;
        std::istringstream in(readFile(record()));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    bool finished() const {
        const std::vector<std::string> lines = recorded();
        return !lines.empty() && lines.back().rfind("folder ", 0) == 0;
    }

private:
    fs::path folder_;
};

// The record of "cmd /c" and the arguments after it.
std::vector<std::string> expectedRecord(const std::vector<std::string>& arguments, const fs::path& folder) {
    std::vector<std::string> record = {"argument cmd", "argument /c"};
    for (const std::string& argument : arguments) record.push_back("argument " + argument);
    record.push_back("folder " + fs::canonical(folder).string());
    return record;
}

// The record of a command that stays an argument of its own, followed by the code line's.
std::vector<std::string> expectedRecord(const std::string& command, const fs::path& folder) {
    std::vector<std::string> arguments = {command};
    arguments.insert(arguments.end(), EXIT_CODE_ARGUMENTS.begin(), EXIT_CODE_ARGUMENTS.end());
    return expectedRecord(arguments, folder);
}

class CommandLine : public ::testing::Test {
protected:
    CommandLine() : standIn(temporary.path() / "bin") {
        workFolder = temporary.path() / "work dir";
        fs::create_directories(workFolder);
        settings.changeDirectory(workFolder);
        platform.setInterpreterFallbackFolders({});   // only the interpreter on PATH
    }

    TemporaryFolder temporary;
    ProcessSettings settings;
    InterpreterStandIn standIn;
    fs::path workFolder;
    QtPlatform platform;
};

TEST_F(CommandLine, RunsTheBatchThroughCmdInTheCurrentFolderAndGivesItsExitCode) {
    settings.putFirstOnPath(standIn.folder());
    for (int exitCode : {0, 3, 125, 300}) {
        SCOPED_TRACE(exitCode);
        standIn.forget();
        standIn.install(exitCode);
        EXPECT_EQ(platform.runCommandLine("Veltomaker.bat", {}), exitCode);
        EXPECT_EQ(standIn.recorded(), expectedRecord("Veltomaker.bat", workFolder));
    }
}

// The command text reaches the interpreter unchanged, with the code line's command after it: as an
// argument of its own, or within the command's argument where cmd takes the outer quotes off in
// any case (a quote, or a blank beside one of cmd's special characters: then no blank is added to
// the command's last argument). A command that would swallow the code line (an open quote, a caret
// at the end) is passed on alone.
TEST_F(CommandLine, TheCommandTextReachesTheInterpreterUnchanged) {
    settings.putFirstOnPath(standIn.folder());
    standIn.install(0);
    const auto alone = [](const std::string& argument) {
        std::vector<std::string> arguments = {argument};
        arguments.insert(arguments.end(), EXIT_CODE_ARGUMENTS.begin(), EXIT_CODE_ARGUMENTS.end());
        return arguments;
    };
    const auto within = [](const std::string& argument) {
        return std::vector<std::string>{argument + EXIT_CODE_COMMAND};
    };
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"my railway.bat", alone("my railway.bat")},
        {"\"quoted name.bat\" 'and single'", within("\"quoted name.bat\" 'and single'")},
        {"Veltomaker.bat & touch AMPERSAND", within("Veltomaker.bat & touch AMPERSAND")},
        {"Veltomaker.bat; touch SEMICOLON", alone("Veltomaker.bat; touch SEMICOLON")},
        {"$(touch SUBSTITUTED) `touch QUOTED` $HOME", within("$(touch SUBSTITUTED) `touch QUOTED` $HOME")},
        {"a | touch PIPED > redirected.txt", within("a | touch PIPED > redirected.txt")},
        {"%PATH% *.bat", alone("%PATH% *.bat")},
        {"Veltomaker.bat&echo", alone("Veltomaker.bat&echo")},
        {"Gr\xfcn.bat", alone("Gr\u00fcn.bat")},   // Latin-1 in the program, the system's encoding outside
        {"\"open quote.bat", {"\"open quote.bat"}},
        {"a \"b\" \"c", {"a \"b\" \"c"}},
        {"Veltomaker.bat ^", {"Veltomaker.bat ^"}},
    };
    for (const auto& [command, received] : cases) {
        SCOPED_TRACE(command);
        standIn.forget();
        EXPECT_EQ(platform.runCommandLine(command, {}), 0);
        EXPECT_EQ(standIn.recorded(), expectedRecord(received, workFolder));
    }
    // Nothing of it was carried out by a shell.
    for (const char* made : {"AMPERSAND", "SEMICOLON", "SUBSTITUTED", "QUOTED", "PIPED", "redirected.txt"}) {
        EXPECT_FALSE(fs::exists(workFolder / made)) << made;
    }
}

// What the command writes comes line by line as it comes (line ends CRLF or LF, a last line without
// one at the end); its input is at its end at once, so a reader such as "Pause" goes on.
TEST_F(CommandLine, OutputComesLineByLineAndTheInputIsAtItsEnd) {
    writeFile(standIn.folder() / "wine",
              "#!/bin/sh\n"
              "[ \"$1\" = reg ] && exit 0\n"
              "printf 'Gr\\374n one\\r\\ntwo\\n'\n"
              "cat\n"   // ends only at the end of its input
              "echo 'after the input' >&2\n"
              "printf 'no line end'\n" +
                  interpreterEndsWith(4),
              EXECUTABLE);
    settings.putFirstOnPath(standIn.folder());
    std::vector<std::string> lines;
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, [this] { platform.frame().close(); });
    bound.start(20000);
    EXPECT_EQ(platform.runCommandLine("Veltomaker.bat", [&lines](const std::string& line) { lines.push_back(line); }),
              4);
    EXPECT_EQ(lines, (std::vector<std::string>{"Gr\xfcn one", "two", "after the input", "no line end"}));
}

// The exit code is the one on the interpreter's last code line, whole; code lines never reach the
// output. Without one the interpreter ended before it (an "exit" in a batch, or Wine could not run
// the command): an end with 0 stays a success, any other code may have been cut and is a failure
// without a number, as is a code below 0.
TEST_F(CommandLine, TheWholeExitCodeComesFromTheLastCodeLineWhichIsNeverShown) {
    struct Case {
        const char* what;
        std::string script;   // after the question for the code page
        int result;
        std::vector<std::string> lines;
    } cases[] = {
        {"a code above 255", "echo compiling\n" + interpreterEndsWith(300), 300, {"compiling"}},
        {"256, which arrives as 0", "echo compiling\n" + interpreterEndsWith(256), 256, {"compiling"}},
        {"the last code line counts",
         "word=$(for a in \"$@\"; do :; done; echo \"${a##* }\")\n"
         "printf '%s7\\r\\none\\n' \"${word%'%^errorlevel%'}\"\n" + interpreterEndsWith(9),
         9, {"one"}},
        {"a code line after output without a line end", "printf 'partial'\n" + interpreterEndsWith(2), 2,
         {"partial"}},
        {"a code below 0", interpreterEndsWith(-1073741819), COMMAND_FAILED_WITHOUT_CODE, {}},
        {"no code line, Wine ends with 44", "echo 'ended early'\nexit 44\n", COMMAND_FAILED_WITHOUT_CODE,
         {"ended early"}},
        {"no code line, Wine ends with 0", "exit 0\n", 0, {}},
    };
    settings.putFirstOnPath(standIn.folder());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(standIn.folder() / "wine", "#!/bin/sh\n[ \"$1\" = reg ] && exit 0\n" + c.script, EXECUTABLE);
        std::vector<std::string> lines;
        const auto keep = [&lines](const std::string& line) { lines.push_back(line); };
        EXPECT_EQ(platform.runCommandLine("Veltomaker.bat", keep), c.result);
        EXPECT_EQ(lines, c.lines);
    }
}

// Stop in the status bar ends the run and every process the command started; while it runs the
// menus are out of reach.
TEST_F(CommandLine, StopEndsTheCommandAndEveryProcessItStarted) {
    const fs::path pidFile = temporary.path() / "child.pid";
    writeFile(standIn.folder() / "wine",
              "#!/bin/sh\n"
              "[ \"$1\" = reg ] && exit 0\n"
              "sleep 60 &\n"
              "echo $! > '" + pidFile.string() + "'\n"
              "wait\n",
              EXECUTABLE);
    settings.putFirstOnPath(standIn.folder());
    auto* stop = platform.frame().findChild<QPushButton*>(QStringLiteral("stopCommand"));
    ASSERT_NE(stop, nullptr);
    EXPECT_TRUE(stop->isHidden());
    bool menusWhileRunning = true;
    bool stopShownWhileRunning = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!fs::exists(pidFile) || fs::file_size(pidFile) == 0) return;
        poll.stop();
        menusWhileRunning = platform.frame().menuBar()->isEnabled();
        stopShownWhileRunning = !stop->isHidden();
        stop->click();
    });
    poll.start();
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, [this] { platform.frame().close(); });
    bound.start(20000);

    EXPECT_EQ(platform.runCommandLine("Veltomaker.bat", {}), COMMAND_STOPPED);
    EXPECT_FALSE(menusWhileRunning);
    EXPECT_TRUE(stopShownWhileRunning);
    EXPECT_TRUE(platform.frame().menuBar()->isEnabled());
    EXPECT_TRUE(stop->isHidden());
    const pid_t child = static_cast<pid_t>(std::stol(readFile(pidFile)));
    EXPECT_TRUE(processEventsUntil([child] { return ::kill(child, 0) != 0; }, 5000)) << "sleep " << child;
}

TEST_F(CommandLine, WithoutARunnableInterpreterTheResultIsNegative) {
    struct Case {
        const char* what;
        std::string script;   // the "wine" on PATH; none when empty
        fs::perms permissions;
    } cases[] = {
        {"no wine on PATH", "", EXECUTABLE},
        {"a wine that is not executable", "#!/bin/sh\necho ran > '" + standIn.record().string() + "'\n",
         NOT_EXECUTABLE},
        {"a wine that cannot start", "#!/nonexistent/interpreter\n", EXECUTABLE},
        {"a wine killed while it runs", "#!/bin/sh\necho ran > '" + standIn.record().string() + "'\nkill -KILL $$\n",
         EXECUTABLE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        standIn.forget();
        fs::remove(standIn.folder() / "wine");
        if (!c.script.empty()) writeFile(standIn.folder() / "wine", c.script, c.permissions);
        settings.setPath(standIn.folder().string());   // only this folder: no installed wine either
        EXPECT_LT(platform.runCommandLine("Veltomaker.bat", {}), 0);
    }
}

QAction* actionNamed(QMainWindow& frame, const QString& text) {
    for (QAction* action : frame.findChildren<QAction*>()) {
        if (action->text() == text) return action;
    }
    return nullptr;
}

void typeKey(QWidget* into, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(into, &press);
}

// The batch file the template gives for a railway saved as RAILS.SCM: every record 132 columns,
// each placeholder replaced in place by the 12-column name, CRLF line ends.
std::string batchForRails(const std::string& templateText) {
    const std::string source = "RAILS.SCM   ";
    const std::string object = "RAILS.bgl   ";
    std::string batch;
    std::istringstream in(templateText);
    for (std::string record; std::getline(in, record);) {
        if (!record.empty() && record.back() == '\r') record.pop_back();
        if (record.size() < 132) record.resize(132, ' ');
        for (const auto& [placeholder, name] : {std::pair{std::string("newrails.scm"), source},
                                                std::pair{std::string("newrails.bgl"), object}}) {
            for (std::size_t at = record.find(placeholder); at != std::string::npos;
                 at = record.find(placeholder, at + placeholder.size())) {
                record.replace(at, placeholder.size(), name);
            }
        }
        batch += record + "\r\n";
    }
    return batch;
}

int windowLines(const RailLineBuffer& lines) {
    int count = 0;
    for (int n = 1; n <= lines.lineCount; ++n) {
        if (lines.line(n).startsWith(";Velto Window=")) ++count;
    }
    return count;
}

TEST(CompileCommand, ANewUsersFirstRailwayIsSavedAndCompiledInTheWorkingFolder) {
    TemporaryFolder temporary;
    ProcessSettings settings;

    // The working folder as the run command lays it out on first use.
    const fs::path home = temporary.path() / "Quenda";
    const std::optional<std::string> failed = setUpWorkingFolder(home);
    ASSERT_FALSE(failed) << *failed;
    const fs::path programFolder = home / "Program";
    const std::string templateText = readFile(programFolder / "Veltomaker.txt");
    ASSERT_EQ(templateText, readFile(fs::path(QUENDA_SOURCE_DIR) / "resources" / "Program" / "Veltomaker.txt"));
    ASSERT_NE(templateText.find("newrails.scm"), std::string::npos);
    ASSERT_NE(templateText.find("newrails.bgl"), std::string::npos);

    InterpreterStandIn standIn(temporary.path() / "bin");
    standIn.install(0);
    settings.putFirstOnPath(standIn.folder());
    settings.changeDirectory(programFolder);

    QtPlatform platform;
    platform.setInterpreterFallbackFolders({});   // only the interpreter on PATH
    std::unique_ptr<Program> program = startProgram(platform);
    Program& p = *program;
    QMainWindow& frame = platform.frame();
    QWidget* map = platform.windowWidget(MAP_WINDOW);
    auto* messages = static_cast<QPlainTextEdit*>(platform.windowWidget(MESSAGE_WINDOW));
    ASSERT_TRUE(map && messages);
    DialogAnswers dialogs;

    // New Railway: the scenery limits typed into the header dialog.
    dialogs.on(QStringLiteral("Coordinates of scenery"), [](QWidget* dialog) {
        const std::pair<int, QString> limits[] = {{1002, "45"}, {1013, "45:10"}, {1014, "8"}, {1015, "8:10"}};
        for (const auto& [id, text] : limits) {
            if (auto* edit = control<QLineEdit>(dialog, id)) edit->setText(text);
        }
        clickButton(dialog, 1);
    });
    QAction* newRailway = actionNamed(frame, QStringLiteral("&New Railway"));
    ASSERT_NE(newRailway, nullptr);
    newRailway->trigger();
    ASSERT_TRUE(processEventsUntil([&] { return p.lines.lineCount >= MIN_LINES_FOR_MAP; }));
    processPendingEvents();

    // The key "c": the file name typed into the save dialog, then the batch is built and run, in
    // the start folder wherever the current directory stands meanwhile.
    settings.changeDirectory(temporary.path());
    QString proposal;
    dialogs.on(QStringLiteral("Please enter filename"), [&proposal](QWidget* dialog) {
        if (auto* edit = control<QLineEdit>(dialog, 1002)) {
            proposal = edit->text();
            edit->setText(QStringLiteral("RAILS.SCM"));
        }
        clickButton(dialog, 1);
    });
    typeKey(map, Qt::Key_C, QStringLiteral("c"));
    ASSERT_TRUE(processEventsUntil([&] { return standIn.finished() && !QApplication::activeModalWidget(); }, 5000))
        << dialogs.seen().join(", ").toStdString();
    processPendingEvents();

    EXPECT_EQ(dialogs.seen(), QStringList({"Coordinates of scenery", "Please enter filename"}));
    // A railway never saved offers the default name in the start folder, with Linux separators.
    EXPECT_EQ(proposal.toStdString(), programFolder.string() + "/NEWRAILS.SCM");
    RailLineBuffer saved;
    ASSERT_EQ(readRailwaySourceFile((programFolder / "RAILS.SCM").string(), saved), SourceFileRead::Read);
    ASSERT_EQ(saved.lineCount, p.lines.lineCount);
    EXPECT_GT(saved.lineCount, MIN_LINES_FOR_MAP);
    for (int n = 1; n <= saved.lineCount; ++n) {
        EXPECT_EQ(saved.line(n).view(), p.lines.line(n).view()) << "line " << n;
    }
    EXPECT_EQ(windowLines(saved), 1);
    EXPECT_TRUE(saved.line(saved.lineCount).startsWith(";Velto Window="));
    EXPECT_EQ(readFile(programFolder / "Veltomaker.bat"), batchForRails(templateText));
    EXPECT_EQ(standIn.recorded(), expectedRecord("Veltomaker.bat", programFolder));
    EXPECT_FALSE(messages->toPlainText().contains(QStringLiteral("could not be run")));

    // Again without Wine, saving under the name offered: the same file asks nothing, the railway
    // and the batch file are written, and a message line says that the batch could not be run.
    standIn.forget();
    const TemporaryFolder emptyFolder;
    settings.setPath(emptyFolder.path().string());
    fs::remove(programFolder / "Veltomaker.bat");
    dialogs.on(QStringLiteral("Please enter filename"), [&proposal](QWidget* dialog) {
        if (auto* edit = control<QLineEdit>(dialog, 1002)) proposal = edit->text();
        clickButton(dialog, 1);
    });
    typeKey(map, Qt::Key_C, QStringLiteral("c"));
    ASSERT_TRUE(processEventsUntil([&] {
        return messages->toPlainText().contains(QStringLiteral("could not be run")) &&
               !QApplication::activeModalWidget();
    }, 5000)) << dialogs.seen().join(", ").toStdString();

    EXPECT_EQ(dialogs.seen(),
              QStringList({"Coordinates of scenery", "Please enter filename", "Please enter filename"}));
    EXPECT_EQ(proposal.toStdString(), programFolder.string() + "/RAILS.SCM");
    RailLineBuffer savedAgain;
    ASSERT_EQ(readRailwaySourceFile((programFolder / "RAILS.SCM").string(), savedAgain), SourceFileRead::Read);
    EXPECT_EQ(savedAgain.lineCount, saved.lineCount);
    EXPECT_EQ(windowLines(savedAgain), 1);
    EXPECT_EQ(readFile(programFolder / "Veltomaker.bat"), batchForRails(templateText));
    EXPECT_FALSE(standIn.ran());

    frame.close();
    EXPECT_TRUE(platform.closed());
}

}  // namespace
}  // namespace quenda
