# Timings of the preferences store and the data helpers. A program of its own, run by hand; never part of the tests.
add_executable(bench_storage bench/storage/bench_storage.cpp)
target_link_libraries(bench_storage PRIVATE kelvand_platform nlohmann_json::nlohmann_json)
