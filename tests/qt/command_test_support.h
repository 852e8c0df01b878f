#pragma once
// Helpers of the tests that run commands on the real frame: temporary folders, the process's PATH
// and current directory, files, and answering the frame's modal dialogs while a command waits.

#include <QApplication>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include <stdlib.h>

namespace quenda {

namespace fs = std::filesystem;

inline std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void writeFile(const fs::path& path, const std::string& text, fs::perms permissions) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    fs::permissions(path, permissions);
}

inline constexpr fs::perms EXECUTABLE = fs::perms::owner_all;
inline constexpr fs::perms NOT_EXECUTABLE = fs::perms::owner_read | fs::perms::owner_write;

// A fresh temporary folder, removed with everything in it at the end.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (fs::temp_directory_path() / "quenda-compile-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary folder";
        path_ = fs::canonical(pattern);
    }
    ~TemporaryFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// PATH and the current directory as a test sets them; both come back when it ends.
class ProcessSettings {
public:
    ProcessSettings() : previousDirectory_(fs::current_path()) {
        if (const char* path = std::getenv("PATH")) previousPath_ = path;
    }
    ~ProcessSettings() {
        if (previousPath_) {
            ::setenv("PATH", previousPath_->c_str(), 1);
        } else {
            ::unsetenv("PATH");
        }
        std::error_code ec;
        fs::current_path(previousDirectory_, ec);
    }
    ProcessSettings(const ProcessSettings&) = delete;
    ProcessSettings& operator=(const ProcessSettings&) = delete;

    void setPath(const std::string& path) { ::setenv("PATH", path.c_str(), 1); }
    // The folder in front of the PATH the test started with.
    void putFirstOnPath(const fs::path& folder) {
        setPath(folder.string() + (previousPath_ ? ":" + *previousPath_ : std::string()));
    }
    void changeDirectory(const fs::path& folder) { fs::current_path(folder); }

private:
    std::optional<std::string> previousPath_;
    fs::path previousDirectory_;
};

// Answers the modal dialogs of the real frame by their captions, while the command that opened
// them waits. Every caption is recorded; a dialog without an answer is cancelled.
class DialogAnswers {
public:
    using Answer = std::function<void(QWidget*)>;

    DialogAnswers() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
        timer_.start();
    }

    void on(const QString& caption, Answer answer) { answers_[caption] = std::move(answer); }
    const QStringList& seen() const { return seen_; }

private:
    void look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == answered_) return;
        answered_ = modal;
        seen_ << modal->windowTitle();
        auto answer = answers_.find(modal->windowTitle());
        if (answer != answers_.end()) {
            answer->second(modal);
        } else {
            modal->close();
        }
    }

    QTimer timer_;
    std::map<QString, Answer> answers_;
    QPointer<QWidget> answered_;
    QStringList seen_;
};

template <typename W>
W* control(QWidget* dialog, int id) {
    return dialog->findChild<W*>(QStringLiteral("control%1").arg(id));
}

inline void clickButton(QWidget* dialog, int id) {
    if (auto* button = control<QPushButton>(dialog, id)) button->click();
}


// Lays out a working folder at `home` as the run command does on first use; the set-up tool's
// output when it fails.
inline std::optional<std::string> setUpWorkingFolder(const fs::path& home) {
    QProcess setUp;
    setUp.setProcessChannelMode(QProcess::MergedChannels);
    setUp.start(QStringLiteral("bash"),
                {QStringLiteral(QUENDA_SOURCE_DIR "/tools/setup_working_folder.sh"),
                 QStringLiteral(QUENDA_SOURCE_DIR "/resources"), QString::fromStdString(home.string())});
    if (!setUp.waitForFinished(30000)) return std::string("the set-up did not end");
    if (setUp.exitStatus() != QProcess::NormalExit || setUp.exitCode() != 0) return setUp.readAll().toStdString();
    return std::nullopt;
}

}  // namespace quenda
