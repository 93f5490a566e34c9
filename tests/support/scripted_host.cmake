# The widget-free face of the viewer core that the tests and the fuzzer drive it through.
# Included by tests/support and by fuzz/harness.cmake (the fuzzing build has no tests).
if(NOT TARGET hoofline_scripted_host)
  add_library(hoofline_scripted_host STATIC ${CMAKE_CURRENT_LIST_DIR}/scripted_host.cpp)
  target_include_directories(hoofline_scripted_host PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(hoofline_scripted_host PUBLIC hoofline_options hoofline_shell)
endif()
