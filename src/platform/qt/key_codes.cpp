/*
 * Turns one key press into the numbers the key handler receives. Fixed codes for a few control
 * keys are tried first, then the table of two-number keys, and the typed text comes last. Because
 * of that order, any text Qt supplies with a listed key is ignored.
 */
#include "platform/qt/key_codes.h"

#include "platform/platform.h"

namespace quenda {

namespace {

constexpr int CODE_BACKSPACE = 8;
constexpr int CODE_TAB = 9;
constexpr int CODE_ENTER = 13;
constexpr int CODE_ESCAPE = 27;

// The prefix goes out before the code, because the code alone is ambiguous: 72 is Up after a
// prefix, but the letter 'H' without one.
struct ExtendedKey {
    int qtKey;
    int prefix;
    int code;
};

constexpr ExtendedKey EXTENDED_KEYS[] = {
    {Qt::Key_Up, KEY_PREFIX_EXTENDED, 72},       {Qt::Key_Down, KEY_PREFIX_EXTENDED, 80},
    {Qt::Key_Left, KEY_PREFIX_EXTENDED, 75},     {Qt::Key_Right, KEY_PREFIX_EXTENDED, 77},
    {Qt::Key_Home, KEY_PREFIX_EXTENDED, 71},     {Qt::Key_End, KEY_PREFIX_EXTENDED, 79},
    {Qt::Key_PageUp, KEY_PREFIX_EXTENDED, 73},   {Qt::Key_PageDown, KEY_PREFIX_EXTENDED, 81},
    {Qt::Key_Insert, KEY_PREFIX_EXTENDED, 82},   {Qt::Key_Delete, KEY_PREFIX_EXTENDED, 83},
    {Qt::Key_F1, KEY_PREFIX_ZERO, 59},           {Qt::Key_F2, KEY_PREFIX_ZERO, 60},
    {Qt::Key_F3, KEY_PREFIX_ZERO, 61},           {Qt::Key_F4, KEY_PREFIX_ZERO, 62},
    {Qt::Key_F5, KEY_PREFIX_ZERO, 63},           {Qt::Key_F6, KEY_PREFIX_ZERO, 64},
    {Qt::Key_F7, KEY_PREFIX_ZERO, 65},           {Qt::Key_F8, KEY_PREFIX_ZERO, 66},
    {Qt::Key_F9, KEY_PREFIX_ZERO, 67},           {Qt::Key_F10, KEY_PREFIX_ZERO, 68},
    {Qt::Key_F11, KEY_PREFIX_EXTENDED, 133},     {Qt::Key_F12, KEY_PREFIX_EXTENDED, 134},
};

}  // namespace

std::vector<int> keyCodesFor(int qtKey, const QString& text) {
    switch (qtKey) {
        case Qt::Key_Escape: return {CODE_ESCAPE};
        case Qt::Key_Backspace: return {CODE_BACKSPACE};
        case Qt::Key_Return:
        case Qt::Key_Enter: return {CODE_ENTER};
        case Qt::Key_Tab: return {CODE_TAB};
        default: break;
    }
    for (const ExtendedKey& key : EXTENDED_KEYS) {
        if (key.qtKey == qtKey) return {key.prefix, key.code};
    }
    std::vector<int> codes;
    // Characters are tested one by one, so a dropped one leaves the others in order: 'ü' (0xFC)
    // gives 252, '€' (0x20AC) gives nothing.
    for (QChar c : text) {
        if (c.unicode() < 256) codes.push_back(c.unicode());
    }
    return codes;
}

}  // namespace quenda
