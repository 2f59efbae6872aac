# Front door: `make run` and `make test` set everything up themselves.
PRESET ?= debug
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)
ARGS ?=
# ON turns our own warnings into errors (CI builds this way).
WERROR ?= OFF
# The formatter the tree is kept in (scripts/install-deps.sh installs it); other major versions lay
# some lines out differently.
CLANG_FORMAT ?= clang-format-16
SOURCES = find app engine game tests tools bench \( -name '*.cpp' -o -name '*.h' \) -print0

.PHONY: all deps configure build run test sanitize fuzz bench clean format format-check
all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake --preset $(PRESET) -DTAMBLOR_WERROR=$(WERROR) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/app/tamblor $(ARGS)

test: build
	cd $(BUILD_DIR) && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --output-on-failure -j $(JOBS)

# Address and undefined-behaviour sanitizers over every test; too slow for every push (about 9 minutes
# on 2 cores), so it is run on its own.
sanitize: deps
	@cmake --preset sanitize >/dev/null
	@cmake --build build/sanitize -j $(JOBS)
	cd build/sanitize && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --output-on-failure -j $(JOBS)

# Every fuzz target, built with clang and the whole tree instrumented (address and undefined-behaviour
# sanitizers), run FUZZ_SECONDS each (10 minutes by default), 4 at a time.
FUZZ_SECONDS ?= 600
fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build build/fuzz -j $(JOBS)
	@bash scripts/fuzz.sh $(FUZZ_SECONDS)

bench:
	@$(MAKE) build PRESET=release
	@for b in build/release/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

# Rewrites every source file in the .clang-format style.
format:
	@$(SOURCES) | xargs -0 -n 50 -P $(JOBS) $(CLANG_FORMAT) -i

# Fails, naming each file and line, when a source file is not in the .clang-format style.
format-check:
	@$(CLANG_FORMAT) --version
	@$(SOURCES) | xargs -0 -n 50 -P $(JOBS) $(CLANG_FORMAT) --dry-run --Werror

clean:
	rm -rf build
