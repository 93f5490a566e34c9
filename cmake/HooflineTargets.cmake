# Shared compile settings and a helper that turns one source folder into one static library.

include(${CMAKE_CURRENT_LIST_DIR}/HooflineLayers.cmake)

add_library(hoofline_options INTERFACE)
# "hoofline_version.h": the project's version for the programs to show.
configure_file(${CMAKE_CURRENT_LIST_DIR}/hoofline_version.h.in
               ${PROJECT_BINARY_DIR}/generated/hoofline_version.h @ONLY)
target_include_directories(hoofline_options INTERFACE ${PROJECT_BINARY_DIR}/generated)
target_compile_options(hoofline_options INTERFACE -Wall -Wextra)
# GCC 12's optimiser reports false -Wrestrict / -Wstringop-overread on std::string appends
# (GCC bug 105329); they are not findings in our code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12)
  target_compile_options(hoofline_options INTERFACE -Wno-restrict -Wno-stringop-overread)
endif()
if(HOOFLINE_WERROR)
  target_compile_options(hoofline_options INTERFACE -Werror)
endif()
if(HOOFLINE_SANITIZE)
  target_compile_options(hoofline_options INTERFACE -fsanitize=address,undefined
                                                    -fno-sanitize-recover=undefined
                                                    -fno-omit-frame-pointer)
  target_link_options(hoofline_options INTERFACE -fsanitize=address,undefined)
endif()

# hoofline_folder_library(<target> [DEPS <targets...>])
# Builds every *.cpp of the calling folder (not its subfolders) into a static library. Headers
# are included by their path from the project root ("viewer/database/charts.h") through the
# include root of the folder's layer, which holds only the folders the layer may include.
function(hoofline_folder_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${target} STATIC ${sources})
    hoofline_layer_includes(${target} PUBLIC)
    target_link_libraries(${target} PUBLIC hoofline_options ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    hoofline_layer_includes(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE hoofline_options ${ARG_DEPS})
  endif()
endfunction()
