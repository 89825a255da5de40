# The two commands: `make run` plays the game, `make test` builds and runs every test.
JOBS ?= $(shell nproc)
PRESET ?= default

.PHONY: run test deps build sanitize format format-check clean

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

format:
	git ls-files --cached --others --exclude-standard '*.h' '*.cpp' | xargs clang-format -i

format-check:
	git ls-files --cached --others --exclude-standard '*.h' '*.cpp' | xargs clang-format --dry-run --Werror

clean:
	rm -rf build build-sanitize
