# Thin driver over CMake. `make run` and `make test` are the two set-up
# commands of the README; both install what is missing first.
BUILD    ?= build
JOBS     ?= $(shell nproc)
CMAKE_FLAGS ?=
TEST_ENV ?=
# The test programs read a precompiled header: ccache caches their sources
# only when told to accept one.
export CCACHE_SLOPPINESS ?= pch_defines,time_macros,include_file_mtime,include_file_ctime

.PHONY: all deps configure build run test install deb asan asan-ci tsan bench format format-check clean

all: build

deps:
	scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The editor started from here talks to loopback unless told otherwise
# (`make run KORVAN_UNIT_ADDRESS=<unit address>`), so a development machine
# never dials the unit's factory address.
KORVAN_UNIT_ADDRESS ?= 127.0.0.1
run: build
	KORVAN_UNIT_ADDRESS=$(KORVAN_UNIT_ADDRESS) $(BUILD)/app/korvan-editor

test: build
	cd $(BUILD) && env $(TEST_ENV) ctest --output-on-failure -j $(JOBS)

# The editor with its menu entry, icon, udev rule and the README's user part
# under PREFIX (DESTDIR is put before it, for staging); only the program is
# built for it.
PREFIX ?= /usr/local
install: configure
	cmake --build $(BUILD) -j $(JOBS) --target korvan-editor
	DESTDIR=$(DESTDIR) cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package of the same files under /usr, declaring the packages
# the editor runs with: $(BUILD)/korvan-editor_<version>_<arch>.deb.
deb: build
	cd $(BUILD) && cpack -G DEB

# AddressSanitizer + UndefinedBehaviorSanitizer build and test run. Every
# finding fails its test; third-party leaks are suppressed one by one.
SANITIZER_DIR := $(CURDIR)/scripts/sanitizers
ASAN_TEST_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1 \
	LSAN_OPTIONS=suppressions=$(SANITIZER_DIR)/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Line tables (-g1) are all a sanitizer's report needs, at a sixth less
# compile time than full debug information.
ASAN_CMAKE_FLAGS := -DKORVAN_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1
asan:
	$(MAKE) test BUILD=build-asan CMAKE_FLAGS="$(ASAN_CMAKE_FLAGS) -DKORVAN_TESTS_PER_PROGRAM=OFF" TEST_ENV="$(ASAN_TEST_ENV)"

# The same, for the test programs of the lower layers and of ui/ (what CI
# runs; tests are labelled by their folder's first part). Each program runs
# as one test: a sanitized program's start costs more than most of its cases,
# and `make test` already runs every case in a process of its own.
# Every case of ui/main's program builds the editor's main window, some 4 s
# under the sanitizers, and the whole program would add about as much to CI
# as its build: CI runs the cases of the editors (their timers and blinking
# controls), of the unit-file and preset jobs and of the connection core (the
# links' posted statuses), half the program, in one shard per job side by
# side (one process is most of CI's time on two cores); `make asan` runs all
# of it.
# The other ui/ programs run whole.
ASAN_CI_LABELS := platform device controls ui
ASAN_CI_UI_MAIN_CASES := UnitFilesTest.*:PresetJobsTest.*:ConnectionTest.*:*EditorTest.*:ChannelStripTest.*:CurveDragTest.*:ChannelCurvesTest.*:MixGainEntry.*:DynamicsEntry.*
empty :=
space := $(empty) $(empty)
asan-ci:
	$(MAKE) configure BUILD=build-asan CMAKE_FLAGS="$(ASAN_CMAKE_FLAGS) -DKORVAN_TESTS_PER_PROGRAM=ON"
	cmake --build build-asan -j $(JOBS) --target $(ASAN_CI_LABELS:%=korvan_tests_%)
	cd build-asan && env $(ASAN_TEST_ENV) ctest --output-on-failure --no-tests=error -j $(JOBS) \
		-L '^($(subst $(space),|,$(ASAN_CI_LABELS)))$$' -E '^test_ui_main$$'
	cd build-asan && rm -f ui-main-shard-*.log; status=0; pids=; \
	for i in $$(seq 0 $$(($(JOBS) - 1))); do \
		env $(ASAN_TEST_ENV) QT_QPA_PLATFORM=offscreen KORVAN_UNIT_ADDRESS=127.0.0.1 \
			GTEST_FILTER='$(ASAN_CI_UI_MAIN_CASES)' GTEST_TOTAL_SHARDS=$(JOBS) GTEST_SHARD_INDEX=$$i \
			timeout 900 tests/test_ui_main --gtest_brief=1 >ui-main-shard-$$i.log 2>&1 & pids="$$pids $$!"; \
	done; \
	for pid in $$pids; do wait $$pid || status=1; done; \
	if [ $$status = 0 ]; then tail -q -n 1 ui-main-shard-*.log; else cat ui-main-shard-*.log; fi; \
	exit $$status

# ThreadSanitizer run of every test program: the links, the simulated unit,
# the timers and the drawing pool start threads in most of them.
# Qt is not built for it: the calls into the C library made from inside Qt's
# libraries are not watched (their called_from_lib entries in tsan.supp), as
# Qt hands buffers between the threads of its own drawing pool through
# synchronisation ThreadSanitizer cannot see. Every other library's calls
# are, the C++ standard library's included.
# The case of test_platform_forms that starts a second process through Qt
# runs in a process of its own: after Qt's uninstrumented code has started a
# child, the sanitizer no longer sees that thread's locks, and reports races
# between later accesses that hold one and the same lock.
TSAN_TESTS := test_platform_text test_platform_sys test_platform_gfx test_platform_forms test_device \
	test_controls_gdip test_controls_panels test_controls_plot test_ui_curves test_ui_main test_ui_dialogs \
	test_app test_e2e test_architecture
TSAN_OWN_PROCESS_CASES := SingleInstance.*
TSAN_ENV := QT_QPA_PLATFORM=offscreen KORVAN_UNIT_ADDRESS=127.0.0.1 \
	TSAN_OPTIONS=halt_on_error=1:suppressions=$(SANITIZER_DIR)/tsan.supp
tsan: deps
	cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
		"-DCMAKE_C_FLAGS=-fsanitize=thread -fno-omit-frame-pointer" \
		"-DCMAKE_CXX_FLAGS=-fsanitize=thread -fno-omit-frame-pointer" \
		-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread
	cmake --build build-tsan -j $(JOBS) --target $(TSAN_TESTS)
	@for t in $(TSAN_TESTS); do \
		env $(TSAN_ENV) build-tsan/tests/$$t --gtest_brief=1 --gtest_filter='-$(TSAN_OWN_PROCESS_CASES)' || exit 1; \
	done
	@for c in $(TSAN_OWN_PROCESS_CASES); do \
		env $(TSAN_ENV) build-tsan/tests/test_platform_forms --gtest_brief=1 --gtest_filter="$$c" || exit 1; \
	done

# Benchmarks print their figures; build with optimisation.
bench: configure
	cmake --build $(BUILD) --target bench -j $(JOBS)
	@for b in $(BUILD)/bench/bench_*; do [ -f "$$b" ] && [ -x "$$b" ] && echo "== $$b" && "$$b"; done; true

# Formatting with the root .clang-format; format-check changes nothing, lists
# every line that `make format` would change and fails if there is one.
CLANG_FORMAT ?= clang-format-14
format:
	git ls-files '*.cpp' '*.h' | xargs $(CLANG_FORMAT) -i

format-check: deps
	git ls-files '*.cpp' '*.h' | xargs $(CLANG_FORMAT) --dry-run --Werror

clean:
	rm -rf $(BUILD) build-asan build-tsan

# Fuzzing with clang's libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer.
# `make fuzz-build` builds build-fuzz/fuzz/fuzz_<parser>, one per harness in
# fuzz/; `make fuzz` runs each for FUZZ_SECONDS (FUZZ=<parser> for one only),
# starting from its checked-in corpus. New inputs go to build-fuzz/corpus/,
# failing ones to build-fuzz/findings/. `make test` replays fuzz/corpus/
# through plain builds of the same harnesses.
FUZZ_SECONDS ?= 60
FUZZ ?= $(notdir $(wildcard fuzz/corpus/*))
.PHONY: fuzz-build fuzz
fuzz-build:
	scripts/install-deps.sh fuzz
	# Warnings as errors hold for the project's compiler (g++); clang's
	# -Wconversion takes in sign conversions as well, so here they warn.
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVAN_FUZZ=ON \
		-DKORVAN_BUILD_TESTS=OFF -DKORVAN_WARNINGS_AS_ERRORS=OFF \
		-DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14
	cmake --build build-fuzz -j $(JOBS) --target fuzzers
fuzz: fuzz-build
	@mkdir -p build-fuzz/findings; status=0; \
	for p in $(FUZZ); do \
		echo "== fuzz_$$p for $(FUZZ_SECONDS) s"; mkdir -p build-fuzz/corpus/$$p; \
		LSAN_OPTIONS=suppressions=$(SANITIZER_DIR)/lsan.supp:print_suppressions=0 \
		UBSAN_OPTIONS=print_stacktrace=1 build-fuzz/fuzz/fuzz_$$p -max_total_time=$(FUZZ_SECONDS) -timeout=20 -rss_limit_mb=3072 \
			-print_final_stats=1 -artifact_prefix=build-fuzz/findings/$$p- \
			build-fuzz/corpus/$$p fuzz/corpus/$$p || status=1; \
	done; exit $$status
