# The installed layout, with the install prefix as the user's Hoofline folder
# (scripts/install uses UserProfile + "/QuillmoorData/Hoofline"):
#   Exec/       Hoofline16, Hoofline32 and the command-line tool hoofline
#   Data/       the race database (filled by scripts/install, never overwritten)
#   Resources/  History.Lst and the condition books
# The programs find everything else from the profile folder at run time, not from the prefix.

set(HOOFLINE_INSTALL_EXEC_DIR "Exec" CACHE STRING "Folder under the prefix for the programs")

foreach(program Hoofline16 Hoofline32 hoofline)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${HOOFLINE_INSTALL_EXEC_DIR})
  endif()
endforeach()

install(DIRECTORY DESTINATION Data)
install(DIRECTORY DESTINATION Resources)
