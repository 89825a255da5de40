# Fuzz targets: each fuzz/<name>.cpp defines LLVMFuzzerTestOneInput. Built with KELVAND_FUZZ (clang, `make fuzz`)
# they are libFuzzer programs. In every other build a small replay program runs each over its seed corpus in
# fuzz/corpus/<name> and a few thousand variations of it, as a test, so the sanitizer build keeps them honest.
set(FUZZ_TARGETS table_reader stored_value cloud_save server_replies coupon_codes label_markup)
# Under the sanitizers each input costs ten times as much; fewer variations keep that run within its time.
if(KELVAND_SANITIZE)
    set(fuzz_default_runs 600)
else()
    set(fuzz_default_runs 3000)
endif()
set(FUZZ_SHORT_RUNS ${fuzz_default_runs} CACHE STRING "variations each fuzz target's test runs")
set(KELVAND_FUZZ_CONTENT "${CMAKE_BINARY_DIR}/content" CACHE PATH "the built content the fuzz targets read")

# The game is built with GCC everywhere else, where its warnings are errors; clang's own extra warnings in it are
# shown here but do not stop the fuzz build. Its check of calls through function pointers cannot be assembled in
# functions that are coroutines, so it is left out.
if(KELVAND_FUZZ)
    target_compile_options(kelvand_platform PRIVATE -Wno-error -fno-sanitize=function)
    target_compile_options(kelvand_game PRIVATE -Wno-error -fno-sanitize=function)
endif()

add_library(kelvand_fuzz_world STATIC fuzz/fuzz_world.cpp)
target_include_directories(kelvand_fuzz_world PUBLIC fuzz)
target_link_libraries(kelvand_fuzz_world PUBLIC kelvand_game)
target_compile_definitions(kelvand_fuzz_world PRIVATE KELVAND_FUZZ_CONTENT="${KELVAND_FUZZ_CONTENT}")

foreach(name ${FUZZ_TARGETS})
    if(KELVAND_FUZZ)
        add_executable(fuzz_${name} fuzz/${name}.cpp)
        target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    else()
        add_executable(fuzz_${name} fuzz/${name}.cpp fuzz/replay_main.cpp)
        add_test(NAME fuzz_${name} COMMAND fuzz_${name} ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name} -runs=${FUZZ_SHORT_RUNS})
        set_tests_properties(fuzz_${name} PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" TIMEOUT 300)
    endif()
    target_link_libraries(fuzz_${name} PRIVATE kelvand_fuzz_world)
endforeach()
