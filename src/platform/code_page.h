#pragma once
// The single-byte code pages in which a Windows command interpreter reads batch files (the OEM code
// pages 437 and 850 of the English and Western European locales), and the program's own text
// (Latin-1 bytes) turned into them.

#include <optional>
#include <string>
#include <string_view>

namespace quenda {

// True for a code page that toCodePage can write.
bool codePageKnown(int codePage);

// The text in the code page. A character with no place there (or any character but ASCII in a code
// page the program does not know) gives nothing; `missing` then names the first such character.
std::optional<std::string> toCodePage(std::string_view text, int codePage, char* missing = nullptr);

}  // namespace quenda
