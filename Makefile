# Quillfare: `make run` starts the program, `make test` runs every test.
# Both install the Debian packages that are missing first.
# `make test-sanitized` runs every test again under the address and
# undefined-behaviour sanitizers; `make fuzz` fuzzes every outside input
# (FUZZ_ARGS for scripts/fuzz, e.g. FUZZ_ARGS="-t 3600 -j 4"), `make
# fuzz-corpus` runs each fuzz target over its corpus once. The sanitized tests
# and the fuzz targets are built in one instrumented clang tree.
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
FUZZ_ARGS ?=

.PHONY: all deps configure build run test sanitize-configure test-sanitized fuzz-build fuzz fuzz-corpus clean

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

$(SANITIZE_DIR)/build.ninja:
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DQUILLFARE_SANITIZE=ON \
		-DQUILLFARE_BUILD_FUZZ=ON $(CMAKE_FLAGS)

# A tree made before the two shared one (GCC, tests only) cannot take the fuzz
# targets: it has to be made anew.
sanitize-configure: deps $(SANITIZE_DIR)/build.ninja
	@grep -qs '^QUILLFARE_BUILD_FUZZ:BOOL=ON' $(SANITIZE_DIR)/CMakeCache.txt || \
		{ echo "$(SANITIZE_DIR) is an older build tree: remove it and run make again" >&2; exit 1; }

# Leaks are reported; the known ones of Qt and the system libraries are
# suppressed in tests/lsan.supp, ours never. The fuzz targets' corpus runs
# are left to fuzz-corpus.
test-sanitized: sanitize-configure
	cmake --build $(SANITIZE_DIR) --parallel $(JOBS)
	cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen \
		ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure --parallel $(JOBS) --label-exclude fuzz

fuzz-build: sanitize-configure
	cmake --build $(SANITIZE_DIR) --target fuzz --parallel $(JOBS)

fuzz: fuzz-build
	FUZZ_BUILD_DIR=$(SANITIZE_DIR) scripts/fuzz $(FUZZ_ARGS)

fuzz-corpus: fuzz-build
	cd $(SANITIZE_DIR) && ctest -L fuzz --output-on-failure --parallel $(JOBS)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)
