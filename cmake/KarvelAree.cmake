# The layers of the program and the include roots that keep them apart.
#
# Every include is written from src/ ("core/Archivio.h",
# "statistics/motore/FrequenzeRitardi.h"), but no target sees src/ whole:
# each library exposes only its own folder, through a root of links in the
# build tree, so an include of a layer a target may not use fails to build.

set(KARVEL_RADICI ${CMAKE_BINARY_DIR}/radici)

# karvel_espone(target folder): `folder` (relative to src/) becomes visible, as
# "folder/...", to the target and to whatever links it.
function(karvel_espone target cartella)
  string(REPLACE "/" "_" nome ${cartella})
  set(radice ${KARVEL_RADICI}/${nome})
  get_filename_component(genitore ${radice}/${cartella} DIRECTORY)
  file(MAKE_DIRECTORY ${genitore})
  if(NOT EXISTS ${radice}/${cartella})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${cartella} ${radice}/${cartella} SYMBOLIC)
  endif()
  get_target_property(tipo ${target} TYPE)
  if(tipo STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${radice})
  else()
    target_include_directories(${target} PUBLIC ${radice})
  endif()
endfunction()

# karvel_add_area(name [DEPENDS area...] [LIBS lib...]): an area of the
# program, src/<name>/ with
#   motore/*.cpp   -> karvel_<id>_engine: QtCore only, depends on core alone
#                     (and on the engines of the areas in DEPENDS);
#   finestre/*.cpp -> karvel_<id>: the windows, on the engine and the widget kit.
# <id> is the name with "/" turned into "_" (methods/common -> methods_common).
# LIBS are further libraries of the windows (e.g. Qt6::Network).
function(karvel_add_area nome)
  cmake_parse_arguments(A "SHARED" "" "DEPENDS;LIBS" ${ARGN})
  string(REPLACE "/" "_" id ${nome})
  set(dir ${PROJECT_SOURCE_DIR}/src/${nome})

  file(GLOB motore CONFIGURE_DEPENDS ${dir}/motore/*.cpp)
  if(motore)
    add_library(karvel_${id}_engine STATIC ${motore})
    target_link_libraries(karvel_${id}_engine PUBLIC karvel_core)
    set(vis PUBLIC)
  else()
    add_library(karvel_${id}_engine INTERFACE)
    target_link_libraries(karvel_${id}_engine INTERFACE karvel_core)
    set(vis INTERFACE)
  endif()
  if(EXISTS ${dir}/motore)
    karvel_espone(karvel_${id}_engine ${nome}/motore)
  endif()
  foreach(d ${A_DEPENDS})
    string(REPLACE "/" "_" did ${d})
    target_link_libraries(karvel_${id}_engine ${vis} karvel_${did}_engine)
  endforeach()

  file(GLOB finestre CONFIGURE_DEPENDS ${dir}/finestre/*.cpp)
  if(finestre)
    add_library(karvel_${id} STATIC ${finestre})
    set_target_properties(karvel_${id} PROPERTIES AUTOMOC ON)
    target_link_libraries(karvel_${id} PUBLIC karvel_${id}_engine karvel_widgets ${A_LIBS})
    karvel_espone(karvel_${id} ${nome}/finestre)
    foreach(d ${A_DEPENDS})
      string(REPLACE "/" "_" did ${d})
      target_link_libraries(karvel_${id} PUBLIC karvel_${did})
    endforeach()
    karvel_pch_finestre(karvel_${id})
  else()
    add_library(karvel_${id} INTERFACE)
    target_link_libraries(karvel_${id} INTERFACE karvel_${id}_engine karvel_widgets)
  endif()
  set_property(GLOBAL APPEND PROPERTY KARVEL_AREE karvel_${id})
endfunction()

# Window targets share one precompiled header of the Qt headers they use,
# built once by the widget kit.
function(karvel_pch_finestre target)
  if(NOT KARVEL_PCH)
    return()
  endif()
  if(target STREQUAL "karvel_widgets")
    target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch_finestre.h)
  else()
    target_precompile_headers(${target} REUSE_FROM karvel_widgets)
  endif()
endfunction()
