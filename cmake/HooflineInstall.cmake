# Two install layouts.
#
# The user's own (scripts/install), with the install prefix as the user's Hoofline folder
# (UserProfile + "/QuillmoorData/Hoofline"):
#   Exec/       Hoofline16, Hoofline32 and the command-line tool hoofline
#   Data/       the race database (filled by scripts/install, never overwritten)
#   Resources/  History.Lst and the condition books
# scripts/install writes the menu entry, the icon and the PATH link itself.
#
# The system package (HOOFLINE_PACKAGE, scripts/package: cpack -G DEB), with "/" as the prefix:
#   /opt/hoofline/                         Hoofline16, Hoofline32, hoofline
#   /usr/bin/hoofline                      a link to /opt/hoofline/hoofline
#   /usr/share/applications/hoofline.desktop and the icon in /usr/share/icons/hicolor
# The launcher makes each user's data folder on its first start and, with no viewer in its
# Exec/, starts the one beside it.
#
# The programs find everything else from the profile folder at run time, not from the prefix.

option(HOOFLINE_PACKAGE "Install in the system package's layout (/opt/hoofline, /usr)" OFF)

if(NOT HOOFLINE_PACKAGE)
  set(HOOFLINE_INSTALL_EXEC_DIR "Exec" CACHE STRING "Folder under the prefix for the programs")
  foreach(program Hoofline16 Hoofline32 hoofline)
    if(TARGET ${program})
      install(TARGETS ${program} RUNTIME DESTINATION ${HOOFLINE_INSTALL_EXEC_DIR})
    endif()
  endforeach()
  install(DIRECTORY DESTINATION Data)
  install(DIRECTORY DESTINATION Resources)
  return()
endif()

set(hoofline_programs_dir opt/hoofline)
foreach(program Hoofline16 Hoofline32 hoofline)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${hoofline_programs_dir})
  endif()
endforeach()

set(hoofline_package_files ${PROJECT_BINARY_DIR}/package-files)
file(MAKE_DIRECTORY ${hoofline_package_files})
file(CREATE_LINK /${hoofline_programs_dir}/hoofline ${hoofline_package_files}/hoofline SYMBOLIC)
install(FILES ${hoofline_package_files}/hoofline DESTINATION usr/bin)

# The Exec line needs no quoting: the path holds no reserved character.
set(HOOFLINE_EXEC /${hoofline_programs_dir}/Hoofline16)
configure_file(${PROJECT_SOURCE_DIR}/packaging/hoofline.desktop.in
               ${hoofline_package_files}/hoofline.desktop @ONLY)
install(FILES ${hoofline_package_files}/hoofline.desktop DESTINATION usr/share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/hoofline.svg
        DESTINATION usr/share/icons/hicolor/scalable/apps)
foreach(size 48 256)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/hoofline-${size}.png
          DESTINATION usr/share/icons/hicolor/${size}x${size}/apps RENAME hoofline.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hoofline)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Keyboard-driven viewer for horse-racing past performances")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Hoofline shows the past performances of a horse on an 80-column text screen, the result "
    "charts of its races, and the horses a trainer or jockey works with, from a read-only race "
    "database in ~/QuillmoorData/Hoofline/Data. Start it from the application menu; the tool "
    "hoofline drives the same core from the command line.")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "Hoofline maintainers <hoofline@localhost>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Without a font Qt draws no text; xdg-open opens the condition books and the web pages.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
