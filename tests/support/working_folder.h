#pragma once
// A temporary folder laid out like the working folder, for tests that touch files.
//
//   WorkingFolder folder;
//   folder.write("../includes/00user.inc", "...");   // names relative to its Program/ folder
//
// It holds Program/, includes/, terrain/, texture/, Documentation/ and Dokumentation/; the current
// directory is its Program/ folder for the test's life, and the previous directory comes back (and
// the folder is removed) when it ends.

#include <filesystem>
#include <string>
#include <string_view>

namespace quenda {

// The bytes of a file of the source tree ("resources/Program/Rail.geo"); "" when it is missing.
std::string sourceFile(std::string_view relative);

class WorkingFolder {
public:
    WorkingFolder();
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    // The folder that holds Program/ and its neighbours.
    const std::filesystem::path& root() const { return root_; }
    // Its Program/ folder, the current directory.
    std::filesystem::path programFolder() const { return root_ / "Program"; }
    // A name relative to Program/ ("Rail.geo", "../includes/00user.inc"; '/' or '\' separators).
    std::filesystem::path path(std::string_view relative) const;
    // Writes bytes exactly as given (no line-end conversion), creating folders as needed.
    void write(std::string_view relative, std::string_view bytes) const;
    // The file's bytes; "" when it does not exist.
    std::string read(std::string_view relative) const;
    bool exists(std::string_view relative) const;
    // The shipped "Rail.geo" and "Userrail.geo" of the source tree in its Program/ folder.
    void writeShippedCatalogues() const;

private:
    std::filesystem::path root_;
    std::filesystem::path previous_;
};

}  // namespace quenda
