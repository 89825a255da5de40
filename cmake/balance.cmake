# The short form of the measure of how fast a new game opens up: one seed, the first minutes of a sensible player,
# judged against the aims that fall inside them, and every source of currency checked for a limit. The full
# measure is the same program with `--hours 10` on three seeds, run by hand.
# A measure of pace, not of memory: it runs in the plain build only.
if(NOT KELVAND_SANITIZE)
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    add_test(NAME balance_first_minutes COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/balance/measure.py
        $<TARGET_FILE:playtest> --hours 0.17 --seeds 1 --jobs 1)
    set_tests_properties(balance_first_minutes PROPERTIES
        ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0" TIMEOUT 240)
endif()
