// Any bytes as the user include file "..\includes\00user.inc": the values read are written back
// into the kept lines, and the file written then reads to the same values and lines.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "build/user_include.h"
#include "reader_program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quenda;
    using namespace quenda::fuzzing;
    static ReaderProgram reader;
    static const bool folder = createDirectories("..\\includes");
    holds(folder, "the includes folder beside the scratch folder");
    Program& p = reader.p();
    reader.put("..\\includes\\00user.inc", std::string(reinterpret_cast<const char*>(data), size));
    p.macroSettings = MacroSettings{};
    if (!readUserInclude(p)) return 0;
    const MacroSettings read = p.macroSettings;
    putIncludeValues(p);
    if (!writeUserInclude(p)) return 0;
    p.macroSettings = MacroSettings{};
    holds(readUserInclude(p).has_value(), "an include file the program wrote reads");
    const MacroSettings& again = p.macroSettings;
    holds(again.arvis == read.arvis && again.fs2000 == read.fs2000 && again.mir == read.mir &&
              again.pylshape == read.pylshape && again.slots == read.slots && again.framrate == read.framrate &&
              again.bendshort == read.bendshort,
          "the values written read back the same");
    return 0;
}
