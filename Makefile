# The two commands a newcomer needs: `make run` and `make test`.
JOBS  ?= $(shell nproc)
BUILD ?= build
TYPE  ?= RelWithDebInfo
ARGS  ?=

.PHONY: deps configure build run test package bench fuzz clean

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

# The Debian package, $(BUILD)/palatix_<version>_amd64.deb.
package: build
	@bash tools/install-deps.sh --package
	@cmake --build $(BUILD) --target package

bench: deps
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DPALATIX_BENCH=ON > /dev/null
	@cmake --build build-bench -j$(JOBS) --target palatix_benchmarks
	@for b in build-bench/bench/*_bench; do echo "== $$b"; QT_QPA_PLATFORM=offscreen $$b || exit 1; done
	@sed -n '/^## Targets/,$$p' bench/README.md

fuzz:
	@bash tools/install-deps.sh --fuzz
	@CXX=clang++ CC=clang cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPALATIX_FUZZ=ON -DPALATIX_CORE_ONLY=ON > /dev/null
	@cmake --build build-fuzz -j$(JOBS) --target palatix_fuzzers
	@for f in build-fuzz/fuzz/*_fuzz; do n=$$(basename $$f); echo "== $$f"; mkdir -p build-fuzz/corpus/$$n; \
	  seeds=""; [ -d fuzz/corpus/$$n ] && seeds=fuzz/corpus/$$n; \
	  $$f -max_total_time=$${FUZZ_SECONDS:-60} -rss_limit_mb=2048 build-fuzz/corpus/$$n $$seeds || exit 1; done

clean:
	rm -rf $(BUILD) build-asan build-bench build-fuzz
