# Writes every dialog resource file of DIR into one C++ source as a single string, in file-name order.
file(GLOB files ${DIR}/*.dlg)
list(SORT files)
set(text "")
foreach(f ${files})
  file(READ ${f} content)
  string(APPEND text "${content}\n")
endforeach()
# Raw string literal; the delimiter never occurs in the resources.
set(out "// Generated from resources/dialogs: do not edit.\n#include <string_view>\nnamespace quenda {\nextern const std::string_view DIALOG_RESOURCE_TEXT;\nconst std::string_view DIALOG_RESOURCE_TEXT = R\"quenda_dlg(${text})quenda_dlg\";\n}\n")
file(WRITE ${OUT}.tmp "${out}")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
