# The two commands a newcomer needs: `make run` and `make test`.
JOBS  ?= $(shell nproc)
BUILD ?= build
TYPE  ?= RelWithDebInfo
ARGS  ?=

.PHONY: deps configure build run test asan package bench bench-build bench-smoke fuzz fuzz-build fuzz-corpus clean

deps:
	@bash tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(TYPE) > /dev/null

build: configure
	@cmake --build $(BUILD) -j$(JOBS)

run: build
	$(BUILD)/palatix $(ARGS)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

# The whole program and every test, windows included, under AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan/): a fault or a leak fails its test. Its
# debug information is the line tables and functions alone (-g1): a report's stack
# names every file and line, at a fraction of the disk and the build time.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
asan: deps
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DPALATIX_SANITIZE=ON > /dev/null
	@cmake --build build-asan -j$(JOBS)
	cd build-asan && QT_QPA_PLATFORM=offscreen $(SANITIZER_ENV) ctest --output-on-failure -j$(JOBS)

# The Debian package, $(BUILD)/palatix_<version>_amd64.deb.
package: build
	@bash tools/install-deps.sh --package
	@cmake --build $(BUILD) --target package

# The benchmarks, built in Release (build-bench/) and run for their figures.
bench: bench-build
	@for b in build-bench/bench/*_bench; do echo "== $$b"; QT_QPA_PLATFORM=offscreen $$b || exit 1; done
	@sed -n '/^## Targets/,$$p' bench/README.md

bench-build: deps
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DPALATIX_BENCH=ON > /dev/null
	@cmake --build build-bench -j$(JOBS) --target palatix_benchmarks

# Every benchmark built beside the program in $(BUILD) and run once for a moment: that
# each still builds and runs, not its figures.
bench-smoke: configure
	@cmake -S . -B $(BUILD) -DPALATIX_BENCH=ON > /dev/null
	@cmake --build $(BUILD) -j$(JOBS) --target palatix_benchmarks
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; \
	  QT_QPA_PLATFORM=offscreen $$b --benchmark_min_time=0.01 > $(BUILD)/bench/$$(basename $$b).out 2>&1 || \
	  { cat $(BUILD)/bench/$$(basename $$b).out; exit 1; }; done

# The libFuzzer targets (clang, build-fuzz/), each fuzzed for FUZZ_SECONDS (60) from
# its corpus.
fuzz: fuzz-build
	@for f in build-fuzz/fuzz/*_fuzz; do n=$$(basename $$f); echo "== $$f"; mkdir -p build-fuzz/corpus/$$n; \
	  seeds=""; [ -d fuzz/corpus/$$n ] && seeds=fuzz/corpus/$$n; \
	  $$f -max_total_time=$${FUZZ_SECONDS:-60} -rss_limit_mb=2048 build-fuzz/corpus/$$n $$seeds || exit 1; done

fuzz-build:
	@bash tools/install-deps.sh --fuzz
	@CXX=clang++ CC=clang cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPALATIX_FUZZ=ON -DPALATIX_CORE_ONLY=ON > /dev/null
	@cmake --build build-fuzz -j$(JOBS) --target palatix_fuzzers

# Each fuzz target run once over every file of its corpus (fuzz/corpus/TARGET), with
# no new fuzzing: a target without a corpus, or an input that fails, fails.
fuzz-corpus: fuzz-build
	@for f in build-fuzz/fuzz/*_fuzz; do n=$$(basename $$f); \
	  [ -d fuzz/corpus/$$n ] || { echo "no corpus fuzz/corpus/$$n for $$f" >&2; exit 1; }; \
	  echo "== $$n: $$(ls fuzz/corpus/$$n | wc -l) inputs"; \
	  $$f -rss_limit_mb=2048 fuzz/corpus/$$n/* > build-fuzz/$$n.log 2>&1 || { cat build-fuzz/$$n.log; exit 1; }; done

clean:
	rm -rf $(BUILD) build-asan build-bench build-fuzz
