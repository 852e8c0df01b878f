/*
 * Goes back to the stored start directory, trimmed of trailing blanks; a blank one leaves the
 * current directory alone.
 */
#include "document/start_directory.h"

#include <string>

#include "app/program.h"
#include "platform/files.h"
#include "platform/fixed_field.h"

namespace quenda {

void changeToStartDirectory(const Program& p) {
    std::string start = trimRight(p.paths.startDirectory);
    if (!start.empty()) changeDirectory(start);
}

}  // namespace quenda
