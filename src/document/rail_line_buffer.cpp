#include "document/rail_line_buffer.h"

#include <cstdio>
#include <cstdlib>

#include "app/program.h"
#include "help/message_dialogs.h"

namespace quenda {

namespace {

[[noreturn]] void lineNumberFault(int n) {
    std::fprintf(stderr, "line %d is outside the railway buffer\n", n);
    std::abort();
}

}  // namespace

RailLineBuffer::RailLineBuffer() : lines_(MAX_LINES) {}

SourceLine& RailLineBuffer::line(int n) {
    if (n < 1 || n > MAX_LINES) [[unlikely]] lineNumberFault(n);
    return lines_[static_cast<std::size_t>(n - 1)];
}

const SourceLine& RailLineBuffer::line(int n) const {
    if (n < 1 || n > MAX_LINES) [[unlikely]] lineNumberFault(n);
    return lines_[static_cast<std::size_t>(n - 1)];
}

}  // namespace quenda
