# Quillfare: `make run` starts the program, `make test` runs every test.
# Both install the Debian packages that are missing first.
# `make test-sanitized` runs every test again under the address and
# undefined-behaviour sanitizers; `make fuzz` fuzzes every outside input
# (FUZZ_ARGS for scripts/fuzz, e.g. FUZZ_ARGS="-t 3600 -j 4"), `make
# fuzz-corpus` runs each fuzz target over its corpus once.
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
FUZZ_DIR ?= build-fuzz
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
FUZZ_ARGS ?=

.PHONY: all deps configure build run test test-sanitized fuzz-build fuzz fuzz-corpus clean

all: build

deps:
	@scripts/install-deps

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)

configure: deps $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR) --parallel $(JOBS)

run: build
	$(BUILD_DIR)/bin/quillfare

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel $(JOBS)

# Leaks are reported; the known ones of Qt and the system libraries are
# suppressed in tests/lsan.supp, ours never.
test-sanitized: deps
	@[ -f $(SANITIZE_DIR)/build.ninja ] || cmake -S . -B $(SANITIZE_DIR) -G Ninja -DQUILLFARE_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(SANITIZE_DIR) --parallel $(JOBS)
	cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen \
		ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure --parallel $(JOBS)

$(FUZZ_DIR)/build.ninja:
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DQUILLFARE_BUILD_FUZZ=ON \
		-DQUILLFARE_BUILD_TESTS=OFF $(CMAKE_FLAGS)

fuzz-build: deps $(FUZZ_DIR)/build.ninja
	cmake --build $(FUZZ_DIR) --target fuzz --parallel $(JOBS)

fuzz: fuzz-build
	FUZZ_BUILD_DIR=$(FUZZ_DIR) scripts/fuzz $(FUZZ_ARGS)

fuzz-corpus: fuzz-build
	cd $(FUZZ_DIR) && ctest -L fuzz --output-on-failure --parallel $(JOBS)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR)
