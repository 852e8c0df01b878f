// "Save and compile" from end to end on the real Qt platform under Wine's own command interpreter:
// a fresh working folder laid out by the set-up tool, in a folder whose name holds "ö" and a blank,
// the shipped compile template, and in the place of SCASM a stand-in compiler built for Windows
// (tests/wine/compiler_stand_in.c) that records its command line, its folder and the include files
// it finds, copies its source to the object file and ends with the code a test asks for.

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <stdlib.h>

#include "app/main_routine.h"
#include "app/program.h"
#include "command_test_support.h"
#include "document/line_edits.h"
#include "document/railway_save.h"
#include "platform/qt/qt_platform.h"
#include "qt_test_support.h"

namespace quenda {
namespace {

// A run that has not ended by then is taken as hanging: the frame is closed, which ends it.
constexpr int RUN_BOUND_MS = 90000;
// Time for the ended processes to be gone from the process table.
constexpr int PROCESSES_GONE_MS = 10000;

// The installed Wine, or nothing.
QString wineProgram() {
    QStringList folders = QString::fromLocal8Bit(qgetenv("PATH")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    folders << QStringLiteral("/usr/lib/wine");
    const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"), folders);
    return wine.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("wine64"), folders) : wine;
}

bool wineInstalled() { return !wineProgram().isEmpty(); }

// A Linux path as Wine names it on its drive Z:.
std::string windowsPath(const fs::path& path) {
    std::string text = "Z:" + path.string();
    for (char& c : text) {
        if (c == '/') c = '\\';
    }
    return text;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The processes of the batch run that still exist: the interpreter and the stand-in, told apart
// from the rest of Wine by the log name in their environment.
std::vector<std::string> runProcesses(const std::string& marker) {
    std::vector<std::string> found;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc", ec)) {
        const std::string pid = entry.path().filename().string();
        if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string environment = fileText(entry.path() / "environ");
        if (environment.find(marker) == std::string::npos) continue;
        std::string command = fileText(entry.path() / "cmdline");
        for (char& c : command) {
            if (c == '\0') c = ' ';
        }
        if (command.find("SCASM") != std::string::npos || command.find("cmd.exe") != std::string::npos) {
            found.push_back(pid + " " + command);
        }
    }
    return found;
}

class CompileUnderWine : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path standIn(QUENDA_STAND_IN_EXE);
        if (standIn.empty() || !fs::is_regular_file(standIn)) {
            GTEST_SKIP() << "the stand-in compiler was not built: mingw-w64 (x86_64-w64-mingw32-gcc) was not "
                            "found when the tests were configured";
        }
        if (!wineInstalled()) GTEST_SKIP() << "Wine (wine or wine64) is not installed";

        ::setenv("WINEPREFIX", QUENDA_WINE_PREFIX, 1);   // the prefix of this test run
        ::setenv("WINEDEBUG", "-all", 1);
        ::setenv("WINEDLLOVERRIDES", "mscoree,mshtml=", 1);   // no installer questions for a new prefix
        ::unsetenv("QUENDA_STAND_IN_EXIT");
        ::unsetenv("QUENDA_STAND_IN_SECONDS");

        // The working folder as the run command lays it out on first use.
        temporary = std::make_unique<TemporaryFolder>();
        home = temporary->path() / "Bahn Anlagen \xc3\xb6" / "Quenda";
        const std::optional<std::string> failed = setUpWorkingFolder(home);
        ASSERT_FALSE(failed) << *failed;
        program = home / "Program";
        fs::copy_file(standIn, program / "SCASM.EXE");
        log = temporary->path() / "stand-in.log";
        ::setenv("QUENDA_STAND_IN_LOG", windowsPath(log).c_str(), 1);
        settings.changeDirectory(program);

        platform = std::make_unique<QtPlatform>();
        p = startProgram(*platform);
        messages = static_cast<QPlainTextEdit*>(platform->windowWidget(MESSAGE_WINDOW));
        ASSERT_NE(messages, nullptr);
        dialogs.on(QStringLiteral("Please enter filename"), [](QWidget* dialog) {
            if (auto* edit = control<QLineEdit>(dialog, 1002)) edit->setText(QStringLiteral("RAILS.SCM"));
            clickButton(dialog, 1);
        });

        // A railway whose area block includes the macro settings, as every generated block does.
        headerOnlyRailway(*p);
        appendLine(*p, "include( ..\\includes\\00user.inc )");
        appendLine(*p, "; end of the railway");
    }

    void TearDown() override {
        if (platform && !platform->closed()) platform->frame().close();
    }

    // Save and compile, as the menu runs it; false when the run had to be ended by closing the frame.
    bool saveAndCompile() {
        QTimer bound;
        bound.setSingleShot(true);
        QObject::connect(&bound, &QTimer::timeout, [this] { platform->frame().close(); });
        bound.start(RUN_BOUND_MS);
        try {
            saveAndCompileRailway(*p);
        } catch (const Shutdown&) {
            return false;
        }
        return true;
    }

    std::string messageText() const { return messages->toPlainText().toStdString(); }
    bool said(const std::string& text) const { return messageText().find(text) != std::string::npos; }

    // A RAILS.bgl of an earlier run, an hour old.
    void staleObject() {
        std::ofstream(program / "RAILS.bgl", std::ios::binary) << "the object of an earlier run";
        fs::last_write_time(program / "RAILS.bgl", fs::file_time_type::clock::now() - std::chrono::hours(1));
    }

    ProcessSettings settings;
    std::unique_ptr<TemporaryFolder> temporary;
    fs::path home, program, log;
    std::unique_ptr<QtPlatform> platform;
    std::unique_ptr<Program> p;
    QPlainTextEdit* messages = nullptr;
    DialogAnswers dialogs;
};

TEST_F(CompileUnderWine, TheShippedTemplateCompilesTheSavedSourceAndEndsWithoutInput) {
    // One step more than the shipped ones: a copy into a folder whose name holds "ö".
    fs::create_directories(home / "Ziel\xc3\xb6");
    std::ofstream(program / "Veltomaker.txt", std::ios::binary | std::ios::app)
        << "copy newrails.bgl ..\\Ziel\xf6\\newrails.bgl\r\n";

    ASSERT_TRUE(saveAndCompile()) << "the run did not end by itself\n" << messageText();

    // The compiler ran in Program/ and read the saved source byte for byte and the include file.
    const std::string source = fileText(program / "RAILS.SCM");
    ASSERT_FALSE(source.empty());
    EXPECT_EQ(fileText(program / "RAILS.bgl"), source);
    const std::vector<std::string> record = linesOf(fileText(log));
    ASSERT_EQ(record.size(), 3u) << fileText(log);
    EXPECT_EQ(record[0].rfind("command SCASM RAILS.SCM", 0), 0u) << record[0];
    EXPECT_EQ(record[1], "folder " + windowsPath(program));
    EXPECT_EQ(record[2], "include ..\\includes\\00user.inc " + std::to_string(fs::file_size(home / "includes" / "00user.inc")));

    // The template's copy steps reached the simulator's folder and the folder "Zielö".
    EXPECT_EQ(fileText(home / "FS2000" / "Scenery" / "Rail" / "Scenery" / "RAILS.bgl"), source);
    EXPECT_EQ(fileText(home / "Ziel\xc3\xb6" / "RAILS.bgl"), source);

    // What the compiler and the interpreter wrote is in the message window, the interpreter's "ö"
    // (code page 1252 on a pipe) shown as "ö"; nothing failed.
    EXPECT_TRUE(said("copy RAILS.bgl    ..\\Ziel\xc3\xb6\\RAILS.bgl")) << messageText();
    EXPECT_TRUE(said("stand-in compiler: RAILS.SCM to RAILS.bgl")) << messageText();
    EXPECT_TRUE(said("stand-in compiler: exit code 0")) << messageText();
    EXPECT_TRUE(said("Pause")) << messageText();
    EXPECT_FALSE(said("failed")) << messageText();
    EXPECT_FALSE(said("not found")) << messageText();
}

TEST_F(CompileUnderWine, ACompilerThatFailsOrIsMissingIsReportedAndTheStaleObjectNamed) {
    struct Case {
        const char* what;
        bool compilerThere;
        const char* said;   // from the interpreter or the compiler, before the report
    } cases[] = {
        {"the compiler ends with 1", true, "stand-in compiler: exit code 1"},
        // The interpreter's own words quote the command (the echoed command line does not).
        {"no compiler", false, "'SCASM RAILS.SCM"},
    };
    ::setenv("QUENDA_STAND_IN_EXIT", "1", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform->clearTextWindow(MESSAGE_WINDOW);
        if (!c.compilerThere) fs::remove(program / "SCASM.EXE");
        staleObject();

        ASSERT_TRUE(saveAndCompile()) << "the run did not end by itself\n" << messageText();

        EXPECT_TRUE(said(c.said)) << messageText();
        EXPECT_TRUE(said("Veltomaker.bat failed")) << messageText();
        EXPECT_TRUE(said("the compiler did not make RAILS.bgl")) << messageText();
        EXPECT_TRUE(said("is older than this run")) << messageText();
        EXPECT_TRUE(said("The last lines of its output:")) << messageText();
    }
}

// A batch that ends with the compiler's code: Wine passes on only its low eight bits (300 as 44, 256
// as 0), so the platform learns the whole code from the interpreter. A code above 255 is said as a
// failure without a number, 1 with its number; the interpreter's code line never shows.
TEST_F(CompileUnderWine, ACodeAbove255IsSaidAsAFailureWithoutANumber) {
    std::ofstream(program / "Veltomaker.txt", std::ios::binary | std::ios::trunc)
        << "SCASM newrails.scm newrails.bgl\r\n";
    const std::pair<std::string, std::string> cases[] = {
        {"300", "Veltomaker.bat failed."},
        {"256", "Veltomaker.bat failed."},
        {"1", "Veltomaker.bat failed: it ended with exit code 1."},
    };
    for (const auto& [code, failure] : cases) {
        SCOPED_TRACE(code);
        ::setenv("QUENDA_STAND_IN_EXIT", code.c_str(), 1);
        platform->clearTextWindow(MESSAGE_WINDOW);

        ASSERT_TRUE(saveAndCompile()) << "the run did not end by itself\n" << messageText();

        const std::vector<std::string> lines = linesOf(messageText());
        EXPECT_NE(std::find(lines.begin(), lines.end(), failure), lines.end()) << messageText();
        EXPECT_FALSE(said("exit code 44")) << messageText();
        EXPECT_FALSE(said("exit code 0")) << messageText();
        EXPECT_TRUE(said("the compiler did not make RAILS.bgl")) << messageText();
        // The code shows only where the stand-in says it.
        for (const std::string& line : lines) {
            if (line.find(code) == std::string::npos || line.find("exit code " + code) != std::string::npos) continue;
            EXPECT_EQ(line.find("errorlevel"), std::string::npos) << line;
            EXPECT_EQ(line.find("quenda-exit-code"), std::string::npos) << line;
        }
        EXPECT_EQ(messageText().find("quenda-exit-code"), std::string::npos) << messageText();
    }
}

// A command runs under the interpreter as it does without the code line after it: the same output,
// the command's quotes as Wine passes them on included.
TEST_F(CompileUnderWine, ACommandRunsAsItDoesWithoutTheCodeLine) {
    const std::string batch = "@echo off\r\necho args [%*]\r\nexit /b 5\r\n";
    for (const char* name : {"a.bat", "my railway.bat", "q t.bat"}) {
        std::ofstream(program / name, std::ios::binary) << batch;
    }
    const struct {
        const char* command;
        int result;
    } cases[] = {
        {"a.bat", 5},
        {"my railway.bat", 5},                      // its quotes kept by cmd: the batch of that name
        {"\"q t.bat\" x", 9009},                    // Wine passes the quotes on as \" : no such command
        {"a.bat \"x\" & echo two", 5},              // echo leaves the code as it was
        {"a.bat (x) ^& y", 5},
        {"\"a.bat", COMMAND_FAILED_WITHOUT_CODE},   // an open quote: run alone, Wine's code cut
        {"a.bat x^", 0},                            // a caret at the end: run alone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        QProcess alone;
        alone.setProcessChannelMode(QProcess::MergedChannels);
        alone.setWorkingDirectory(QString::fromStdString(program.string()));
        alone.start(wineProgram(), {QStringLiteral("cmd"), QStringLiteral("/c"), QString::fromLatin1(c.command)});
        alone.closeWriteChannel();
        ASSERT_TRUE(alone.waitForFinished(RUN_BOUND_MS));
        std::vector<std::string> expected;
        for (std::string line : linesOf(alone.readAll().toStdString())) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            expected.push_back(line);
        }
        std::vector<std::string> lines;
        EXPECT_EQ(platform->runCommandLine(c.command, [&lines](const std::string& line) { lines.push_back(line); }),
                  c.result);
        EXPECT_EQ(lines, expected);
    }
}

TEST_F(CompileUnderWine, ClosingTheFrameDuringARunEndsItAndEveryProgramItStarted) {
    ::setenv("QUENDA_STAND_IN_SECONDS", "60", 1);
    const std::string marker = "QUENDA_STAND_IN_LOG=" + windowsPath(log);
    // Closed once the stand-in has begun.
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (fs::exists(log) && !runProcesses(marker).empty()) {
            poll.stop();
            platform->frame().close();
        }
    });
    poll.start();
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, [this] { platform->frame().close(); });
    bound.start(RUN_BOUND_MS);

    EXPECT_THROW(saveAndCompileRailway(*p), Shutdown);
    EXPECT_TRUE(platform->closed());
    EXPECT_TRUE(fs::exists(log));
    EXPECT_TRUE(processEventsUntil([&] { return runProcesses(marker).empty(); }, PROCESSES_GONE_MS))
        << ::testing::PrintToString(runProcesses(marker));
}

}  // namespace
}  // namespace quenda
