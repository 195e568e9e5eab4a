# Two commands set everything up on a fresh Debian 12 machine: `make run` and `make test`.
# Every build goes through a CMake preset (CMakePresets.json), so `make` and an IDE
# or a bare `cmake --preset dev` build the same way; each preset treats warnings as errors.
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
ifeq ($(CI),true)
  CMAKE_FLAGS += -DPEGFALL_WERROR=ON
endif

.PHONY: deps configure build run test bench asan soak clean format format-check

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake --preset dev $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build --preset dev -j $(JOBS)

# The player's build: optimised, without the tests.
run: deps
	@cmake --preset release $(CMAKE_FLAGS) >/dev/null
	@cmake --build --preset release -j $(JOBS) --target pegfall
	./build-release/game/pegfall $(ARGS)

# ctest runs each test in a process of its own; then every test program runs
# whole, shuffled and twice, so no test may depend on the order or on another.
test: build
	ctest --preset dev -j $(JOBS)
	@bash scripts/run-tests-whole.sh build $(JOBS)

bench: deps
	@cmake --preset release $(CMAKE_FLAGS) >/dev/null
	@cmake --build --preset release -j $(JOBS)
	@bash scripts/run-bench.sh build-release

# Every test under the address and undefined-behaviour sanitizers, the soak
# (shorter there) and the kill-and-restart run included.
asan: deps
	@cmake --preset asan $(CMAKE_FLAGS) >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)
	@UBSAN_OPTIONS=print_stacktrace=1 TEST_REPEAT=1 bash scripts/run-tests-whole.sh build-asan $(JOBS)

# Only the long-play checks: the soak with its restart, and the kills.
soak: build
	ctest --preset dev -R 'Soak|KillRestart'

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

format-check:
	@git ls-files '*.h' '*.cpp' | xargs clang-format --dry-run --Werror

clean:
	rm -rf build build-release build-asan
