// Any bytes as the compile template "Veltomaker.txt" read by the compile procedure's editor (dialog
// 324 of the macro settings, closed with OK): its first five records fill the editor (a shorter
// template gives the default steps), and the template written back holds the five steps as the
// editor shows them, followed by the template's further records unchanged.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "build/scenery_registration.h"
#include "document/railway_save.h"
#include "reader_program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quenda;
    using namespace quenda::fuzzing;
    namespace d = compile_procedure_dialog;
    static ReaderProgram reader;
    Program& p = reader.p();
    reader.put(COMPILE_TEMPLATE_NAME, std::string(reinterpret_cast<const char*>(data), size));
    const std::optional<std::vector<std::string>> before = readTextRecords(COMPILE_TEMPLATE_NAME);
    holds(before.has_value(), "the template written can be read");

    editCompileProcedure(p);
    const std::optional<std::vector<std::string>> after = readTextRecords(COMPILE_TEMPLATE_NAME);
    holds(after.has_value(), "the template the editor wrote reads");
    const auto steps = static_cast<std::size_t>(d::STEP_COUNT);
    // A template of fewer records offers the default steps and becomes them alone.
    const bool whole = before->size() >= steps;
    const std::vector<std::string> offered = whole ? *before : defaultCompileProcedure(p);
    holds(after->size() == (whole ? before->size() : steps), "the editor keeps the template's further records");
    for (std::size_t i = 0; i < steps; ++i) {
        const std::string shown = trimRight(offered[i]);
        holds(shown.compare(0, (*after)[i].size(), (*after)[i]) == 0, "a step is written as the editor showed it");
    }
    for (std::size_t i = steps; whole && i < before->size(); ++i)
        holds((*after)[i] == (*before)[i], "the records after the steps stay as they were");
    return 0;
}
