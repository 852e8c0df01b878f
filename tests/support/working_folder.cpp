#include "working_folder.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace quenda {

WorkingFolder::WorkingFolder() {
    namespace fs = std::filesystem;
    previous_ = fs::current_path();
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = fs::temp_directory_path() /
                             ("quenda-work-" + std::to_string(random()) + "-" + std::to_string(attempt));
        // False means the name is already taken, so the loop tries another; other errors throw.
        if (fs::create_directory(candidate)) {
            root_ = candidate;
            break;
        }
    }
    if (root_.empty()) throw std::runtime_error("WorkingFolder: no temporary folder could be made");
    for (const char* name :
         {"Program", "includes", "terrain", "texture", "Documentation", "Dokumentation"}) {
        fs::create_directory(root_ / name);
    }
    fs::current_path(programFolder());
}

WorkingFolder::~WorkingFolder() {
    std::error_code ignored;
    // Step out first: some systems refuse to remove the current directory. The error_code
    // overloads report failures without throwing.
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(root_, ignored);
}

std::filesystem::path WorkingFolder::path(std::string_view relative) const {
    std::string name(relative);
    for (char& c : name) {
        if (c == '\\') c = '/';
    }
    // Resolved textually: "..\includes\a.inc" gives includes/a.inc under root_, whether or not it
    // exists.
    return (programFolder() / name).lexically_normal();
}

void WorkingFolder::write(std::string_view relative, std::string_view bytes) const {
    std::filesystem::path file = path(relative);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("WorkingFolder: cannot write " + file.string());
}

std::string WorkingFolder::read(std::string_view relative) const {
    std::ifstream in(path(relative), std::ios::binary);
    // An empty file gives "" too; exists() tells them apart.
    if (!in) return {};
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool WorkingFolder::exists(std::string_view relative) const {
    return std::filesystem::exists(path(relative));
}

std::string sourceFile(std::string_view relative) {
    std::ifstream in(std::string(QUENDA_SOURCE_DIR) + "/" + std::string(relative), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WorkingFolder::writeShippedCatalogues() const {
    for (const char* file : {"Rail.geo", "Userrail.geo"}) write(file, sourceFile(std::string("resources/Program/") + file));
}

}  // namespace quenda
