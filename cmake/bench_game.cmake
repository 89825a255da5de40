# The game's own measures (`make bench`): a program run by hand, never part of the tests. The late game it measures
# comes from the late-save maker, which random play and the kill test use too.
add_library(late_save_maker STATIC tools/late_save/late_save.cpp)
target_include_directories(late_save_maker PUBLIC tools)
target_link_libraries(late_save_maker PUBLIC kelvand_game)
add_executable(late_save tools/late_save/main.cpp)
target_link_libraries(late_save PRIVATE late_save_maker)

file(GLOB BENCH_GAME_SOURCES CONFIGURE_DEPENDS bench/game/*.cpp)
add_executable(bench_game ${BENCH_GAME_SOURCES} tools/playtest/ui_probe.cpp)
target_include_directories(bench_game PRIVATE bench tools)
target_link_libraries(bench_game PRIVATE late_save_maker nlohmann_json::nlohmann_json)
