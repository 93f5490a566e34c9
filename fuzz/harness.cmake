# The viewer session that the fuzzer and the corruption tests share, the fuzzer's input format,
# the replay driver (a plain main() over input files) and the seed corpus writer. Included by
# fuzz/CMakeLists.txt (the clang fuzzing build) and by tests/corruption (the ordinary build).
include(${PROJECT_SOURCE_DIR}/tests/support/scripted_host.cmake)
if(NOT TARGET hoofline_fuzz_harness)
  add_library(hoofline_fuzz_harness STATIC
    ${CMAKE_CURRENT_LIST_DIR}/database_container.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fuzz_input.cpp
    ${CMAKE_CURRENT_LIST_DIR}/viewer_session.cpp)
  target_include_directories(hoofline_fuzz_harness PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(hoofline_fuzz_harness PUBLIC hoofline_options hoofline_scripted_host)

  add_executable(hoofline_fuzz_replay ${CMAKE_CURRENT_LIST_DIR}/replay_main.cpp)
  target_link_libraries(hoofline_fuzz_replay PRIVATE hoofline_fuzz_harness)

  add_executable(hoofline_fuzz_seeds ${CMAKE_CURRENT_LIST_DIR}/make_seeds.cpp)
  target_link_libraries(hoofline_fuzz_seeds PRIVATE hoofline_fuzz_harness hoofline_dbwriter)
endif()
