#pragma once
// The system language as the identifier the program's texts are chosen by (0x407 German of
// Germany, 0x409 English of the United States, ...).

#include <QLocale>

namespace quenda {

int windowsLanguageId(const QLocale& locale);

}  // namespace quenda
