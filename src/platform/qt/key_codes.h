#pragma once
// Keys typed in the program's windows as the key handler receives them: a key with a character
// gives its Latin-1 code; a key without one gives 0 or 224 and then the code of the PC keyboard
// (224 then 72 for Up, 0 then 59 for F1, ...).

#include <QString>

#include <vector>

namespace quenda {

// The codes for one key press (Qt::Key value and the text it types); empty for keys that give
// nothing (Shift, Control and other modifiers alone, characters outside Latin-1).
std::vector<int> keyCodesFor(int qtKey, const QString& text);

}  // namespace quenda
