# Short forms of the robustness runs (random play from a new and a late game, and kills at random moments); the
# full runs are the same scripts with larger numbers, run by hand.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(ROBUST_ENV "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0")
add_test(NAME robust_monkey_new COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tests/robust/monkey_runs.py
    $<TARGET_FILE:playtest> --seeds 1:3 --actions 300 --jobs 1)
add_test(NAME robust_monkey_late COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tests/robust/monkey_runs.py
    $<TARGET_FILE:playtest> --seeds 4:5 --actions 300 --jobs 1 --late $<TARGET_FILE:late_save>)
add_test(NAME robust_kills COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tests/robust/kill_test.py
    $<TARGET_FILE:playtest> --kills 10)
set_tests_properties(robust_monkey_new robust_monkey_late robust_kills PROPERTIES ENVIRONMENT "${ROBUST_ENV}"
    TIMEOUT 600)
