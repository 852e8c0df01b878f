# quenda_add_layer_libraries(<prefix> ROOT <folder> SOURCES <file>... [EXTRA_<layer> <file>...])
#
# Makes one static library <prefix>_<layer> for each layer of the table read by layer_of.cmake
# (include both first) that has sources, and an interface library for a layer of headers alone. Each
# links to the layers it may reach and to nothing above it. For each library a program
# <prefix>_links_<layer> links the layer's whole library with those below it alone: a call of the
# layer into a higher one is an undefined reference there, and the build fails. The layers of
# QUENDA_QT_LAYERS are left out (they are built on their own). A source's layer is that of its path
# below ROOT; <prefix>_<top layer> is the last library made, in QUENDA_TOP_LAYER.
function(quenda_add_layer_libraries prefix)
  set(extra_keywords "")
  foreach(layer ${QUENDA_LAYERS})
    list(APPEND extra_keywords EXTRA_${layer})
  endforeach()
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "ROOT" "SOURCES;${extra_keywords}")
  foreach(source ${arg_SOURCES})
    file(RELATIVE_PATH path ${arg_ROOT} ${source})
    quenda_layer_of(${path} layer)
    if(NOT layer)
      message(FATAL_ERROR "${path} (below ${arg_ROOT}) belongs to no layer")
    endif()
    list(APPEND sources_${layer} ${source})
  endforeach()

  set(library_layers ${QUENDA_LAYERS})
  if(QUENDA_QT_LAYERS)
    list(REMOVE_ITEM library_layers ${QUENDA_QT_LAYERS})
  endif()
  foreach(layer ${library_layers})
    set(below "")
    foreach(lower ${QUENDA_BELOW_${layer}})
      list(APPEND below ${prefix}_${lower})
    endforeach()
    list(APPEND sources_${layer} ${arg_EXTRA_${layer}})
    if(sources_${layer})
      add_library(${prefix}_${layer} STATIC ${sources_${layer}})
      target_link_libraries(${prefix}_${layer} PUBLIC ${below})
      add_executable(${prefix}_links_${layer} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/layer_link_check.cpp)
      target_link_libraries(${prefix}_links_${layer} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${prefix}_${layer}>")
    else()
      # A layer of headers alone.
      add_library(${prefix}_${layer} INTERFACE)
      target_link_libraries(${prefix}_${layer} INTERFACE ${below})
    endif()
  endforeach()
  list(GET library_layers -1 top)
  set(QUENDA_TOP_LAYER ${top} PARENT_SCOPE)
endfunction()
