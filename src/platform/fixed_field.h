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
std::string formatFixed(double value, int width, int decimals);
std::string formatText(std::string_view text, int width);
std::string blanks(int count);

// Iw and Fw.d over exactly `width` columns of `text` (columns past its end count as blanks).
std::optional<long long> readInt(std::string_view text, int width);
std::optional<double> readFixed(std::string_view text, int width, int decimals);
// An integer read without a width: the whole text (blanks around it allowed, none inside).
std::optional<long long> readIntFree(std::string_view text);

// The columns of a field out of a text, blank filled where the text is shorter.
std::string fieldText(std::string_view text, Field field);
// Writes `value` into the field's columns of `text` (cut or blank padded to the field width);
// the text grows with blanks when it is shorter than the field's last column.
void putField(std::string& text, Field field, std::string_view value);

// Field readers over a text's columns.
inline std::optional<long long> readIntField(std::string_view text, Field field) {
    return readInt(fieldText(text, field), field.width());
}
inline std::optional<double> readFixedField(std::string_view text, Field field, int decimals) {
    return readFixed(fieldText(text, field), field.width(), decimals);
}

// Text without its trailing blanks; text blank padded (or cut) to a width.
std::string trimRight(std::string_view text);
std::string padRight(std::string_view text, int width);

}  // namespace quenda
