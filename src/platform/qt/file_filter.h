#pragma once
// The filters of the open-file dialog as the program gives them, turned into Qt's filter list.
// Two forms are read: entries "Scasm files (*.scm)" separated by ";;", or pairs of a name and a
// pattern separated by "|" ("Scasm files (*.scm)|*.scm|All files(*.*)|*.*"). Patterns are matched
// in either case ("*.scm" also finds "RAIL.SCM"), and "*.*" takes every file, also those
// without a dot. The first filter is the selected one.

#include <QStringList>

#include <string>

namespace quenda {

QStringList qtFileFilters(const std::string& filter);

}  // namespace quenda
