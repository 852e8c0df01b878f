#pragma once
// Fixed-field formatting: the one library through which every line, record and dialog number is
// written and read. Columns are 1-based and inclusive, as in the file formats.
//
// Writing: Iw right-aligned, a minus sign directly before the first digit; Fw.d right-aligned with
// exactly d decimals, rounded at the last decimal, a zero before the point when the field has room
// (0.25 in F5.2 is " 0.25"); a value that does not fit is w asterisks; Aw is cut or blank padded.
// Reading: a field is exactly w columns, a shorter text counts as blank filled; blanks count as
// nothing, so an all-blank field reads 0; in Fw.d a point in the text decides the decimals, without
// one the last d digits are the decimals (12 read as F5.2 is 0.12). Any other character makes the
// field unreadable: the reader returns nothing and the caller decides.

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quenda {

// A field of a line layout: first and last column, 1-based, inclusive.
struct Field {
    int first;
    int last;
    constexpr int width() const { return last - first + 1; }
};

// Iw, Fw.d, Aw, nX.
std::string formatInt(long long value, int width);
std::string formatFixed(double value, int width, int decimals);   // F w.0 ends in its point: "   12."
std::string formatText(std::string_view text, int width);
std::string blanks(int count);
// True when the value can be written in the field; one that cannot is written as asterisks.
bool fitsInt(long long value, int width);
bool fitsFixed(double value, int width, int decimals);

// Iw and Fw.d over exactly `width` columns of `text` (columns past its end count as blanks).
std::optional<long long> readInt(std::string_view text, int width);
std::optional<double> readFixed(std::string_view text, int width, int decimals);
// An integer read without a width: the whole text (blanks around it allowed, none inside; an
// all-blank text is unreadable).
std::optional<long long> readIntFree(std::string_view text);

// A number typed into a dialog field of `width` columns: the blanks before and after it are dropped
// and the rest is right-aligned into the field, so the field's rules (implied decimals included)
// apply to what was typed, wherever the cursor left it. A text longer than the field is unreadable,
// never cut; a blank text reads 0, as a blank field does.
std::optional<long long> readTypedInt(std::string_view typed, int width);
std::optional<double> readTypedFixed(std::string_view typed, int width, int decimals);
// The typed text without its leading and trailing blanks, right-aligned into `width` columns; nothing
// when it is longer than the field. A decimal comma becomes the point (typedDecimalPoint).
std::optional<std::string> alignTypedNumber(std::string_view typed, int width);
// A typed number with its decimal comma, as German users type it, turned into the point ("0,5" is
// 0.5). A comma that may mean something else stays, so that the number cannot be read: a second
// comma, a comma beside a point, or one that could group thousands ("1,234" is 1234 to an English
// user, and is never taken as 1.234). Integer fields refuse a point as they refuse a comma.
std::string typedDecimalPoint(std::string_view number);

// The columns of a field out of a text, blank filled where the text is shorter.
std::string fieldText(std::string_view text, Field field);
// Writes `value` into the field's columns of `text` (cut or blank padded to the field width);
// the text grows with blanks when it is shorter than the field's last column.
void putField(std::string& text, Field field, std::string_view value);

// Field readers over a text's columns.
// The columns of a field that the text holds (shorter, or empty, where the text ends first); the
// readers count the missing columns as blanks, so no copy is needed.
inline std::string_view fieldSlice(std::string_view text, Field field) {
    const std::size_t first = static_cast<std::size_t>(field.first - 1);
    if (field.first < 1 || first >= text.size()) return {};
    return text.substr(first, static_cast<std::size_t>(field.width()));
}
inline std::optional<long long> readIntField(std::string_view text, Field field) {
    return readInt(fieldSlice(text, field), field.width());
}
inline std::optional<double> readFixedField(std::string_view text, Field field, int decimals) {
    return readFixed(fieldSlice(text, field), field.width(), decimals);
}

// Text without its trailing blanks; text blank padded (or cut) to a width.
std::string trimRight(std::string_view text);
std::string padRight(std::string_view text, int width);

// A text of exactly N columns, blank padded, without terminator; columns are 1-based. Source
// lines (164 columns), angle texts (15) and limit texts (10) are all of this kind.
template <int N>
struct FixedText {
    static constexpr int WIDTH = N;
    std::array<char, N> chars;

    FixedText() { chars.fill(' '); }
    // The text cut, or blank padded, to N columns.
    explicit FixedText(std::string_view text) { assign(text); }

    FixedText& operator=(std::string_view text) {
        assign(text);
        return *this;
    }
    void assign(std::string_view text) {
        std::size_t n = std::min<std::size_t>(text.size(), N);
        std::copy_n(text.data(), n, chars.data());
        std::fill(chars.begin() + n, chars.end(), ' ');
    }
    void clear() { chars.fill(' '); }

    char& column(int c) { return chars[static_cast<std::size_t>(c - 1)]; }
    char column(int c) const { return chars[static_cast<std::size_t>(c - 1)]; }

    std::string_view view() const { return std::string_view(chars.data(), N); }
    operator std::string_view() const { return view(); }
    static constexpr int size() { return N; }
    std::string str() const { return std::string(chars.data(), N); }
    // The columns of a field; the part of a field past column N is left out (readers count it as
    // blanks).
    std::string_view columns(Field field) const {
        Field f = within(field);
        return std::string_view(chars.data() + f.first - 1, static_cast<std::size_t>(std::max(f.width(), 0)));
    }
    // Writes `value` into the field's columns, cut or blank padded to the field width; nothing is
    // written past column N.
    void put(Field field, std::string_view value) {
        Field f = within(field);
        if (f.width() <= 0) return;
        std::size_t skipped = static_cast<std::size_t>(f.first - field.first);
        value = skipped < value.size() ? value.substr(skipped) : std::string_view();
        std::size_t w = static_cast<std::size_t>(f.width());
        std::size_t n = std::min(value.size(), w);
        char* at = chars.data() + f.first - 1;
        std::copy_n(value.data(), n, at);
        std::fill(at + n, at + w, ' ');
    }
    // True when the text from column `first` on reads `text` (the columns must exist).
    bool hasAt(int first, std::string_view text) const {
        return static_cast<std::size_t>(first - 1) + text.size() <= static_cast<std::size_t>(N) &&
               view().substr(static_cast<std::size_t>(first - 1), text.size()) == text;
    }
    bool startsWith(std::string_view prefix) const { return hasAt(1, prefix); }

    friend bool operator==(const FixedText&, const FixedText&) = default;

private:
    static constexpr Field within(Field field) {
        Field f{std::min(std::max(field.first, 1), N + 1), std::min(field.last, N)};
        if (f.last < f.first) f.last = f.first - 1;
        return f;
    }
};

// Field readers and writers over a fixed text's columns.
template <int N>
std::optional<long long> readIntField(const FixedText<N>& text, Field field) {
    return readInt(text.columns(field), field.width());
}
template <int N>
std::optional<double> readFixedField(const FixedText<N>& text, Field field, int decimals) {
    return readFixed(text.columns(field), field.width(), decimals);
}
template <int N>
void putIntField(FixedText<N>& text, Field field, long long value) {
    text.put(field, formatInt(value, field.width()));
}
template <int N>
void putFixedField(FixedText<N>& text, Field field, double value, int decimals) {
    text.put(field, formatFixed(value, field.width(), decimals));
}

}  // namespace quenda
