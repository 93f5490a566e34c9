# Included at the end of an older tree's bench/CMakeLists.txt by bench/old_tree/build.sh: today's
# start-up load benchmark in that tree's hoofline_bench (when it has none of its own), and its
# viewer ending after its first paint as hoofline_viewer_first_screen (when it has none).
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/bench_database.cpp hoofline_old_database_bench)
if(NOT hoofline_old_database_bench MATCHES "void BM_StartupLoad\\(")
  target_sources(hoofline_bench PRIVATE old_tree/startup_load.cpp)
endif()
if(TARGET hoofline_views AND NOT TARGET hoofline_viewer_first_screen)
  add_executable(hoofline_viewer_first_screen old_tree/viewer_first_screen.cpp)
  target_include_directories(hoofline_viewer_first_screen PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(hoofline_viewer_first_screen PRIVATE hoofline_views)
endif()
