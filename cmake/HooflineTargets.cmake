# Shared compile settings and a helper that turns one source folder into one static library.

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
# Builds every *.cpp of the calling folder (not its subfolders) into a static library whose
# include root is the project root, so headers are included as "viewer/database/charts.h".
function(hoofline_folder_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC hoofline_options ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE hoofline_options ${ARG_DEPS})
  endif()
endfunction()
