#pragma once
// The system language as the identifier the program's texts are chosen by (0x407 German of
// Germany, 0x409 English of the United States, ...).

#include <QLocale>
#include <QTranslator>

#include <memory>

namespace quenda {

int windowsLanguageId(const QLocale& locale);

// Qt's own texts in German (the file dialog's labels and buttons, the buttons of message boxes),
// from the translations installed with Qt; nullptr when they are not installed.
std::unique_ptr<QTranslator> loadQtGermanTexts();

}  // namespace quenda
