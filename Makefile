# The two commands: `make run` plays the game, `make test` builds and runs every test.
JOBS ?= $(shell nproc)
PRESET ?= default

.PHONY: run test deps build sanitize bench fuzz format format-check clean

run: build
	./build/kelvand

test: build
	ctest --preset $(PRESET) -j $(JOBS)

deps:
	@./tools/install-deps.sh

build: deps
	@[ -f build/build.ninja ] || cmake --preset default >/dev/null
	cmake --build --preset default -j $(JOBS)

sanitize: deps
	@[ -f build-sanitize/build.ninja ] || cmake --preset sanitize >/dev/null
	cmake --build --preset sanitize -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=0 ctest --preset sanitize -j $(JOBS)

# The game's measures beside their aims, from the optimised build (a few minutes; BENCH_ARGS="--hours 2" shortens it).
bench: build
	./build/bench_game $(BENCH_ARGS)

# Fuzzes each target with libFuzzer (clang) for FUZZ_SECONDS, from its seed corpus in fuzz/corpus/. New inputs and
# anything found stay in build-fuzz/. The tests run the same targets briefly in every build.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = table_reader stored_value cloud_save server_replies coupon_codes label_markup
fuzz: build
	@[ -f build-fuzz/build.ninja ] || cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	@for t in $(FUZZ_TARGETS); do \
		mkdir -p build-fuzz/corpus/$$t build-fuzz/found/$$t; \
		echo "fuzzing $$t for $(FUZZ_SECONDS) s"; \
		ASAN_OPTIONS=detect_leaks=0 build-fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
			-artifact_prefix=build-fuzz/found/$$t/ build-fuzz/corpus/$$t fuzz/corpus/$$t 2>build-fuzz/found/$$t.log \
			|| { tail -40 build-fuzz/found/$$t.log; exit 1; }; \
		grep -E 'stat::number_of_executed_units|stat::new_units_added' build-fuzz/found/$$t.log; \
	done

format:
	git ls-files --cached --others --exclude-standard '*.h' '*.cpp' | xargs clang-format -i

format-check:
	git ls-files --cached --others --exclude-standard '*.h' '*.cpp' | xargs clang-format --dry-run --Werror

clean:
	rm -rf build build-sanitize build-fuzz
