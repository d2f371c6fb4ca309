# Two entry points over CMake: `make run` starts nastawnia on the example station,
# `make test` builds everything with the sanitizers and runs every test.
JOBS    ?= $(shell nproc)
STATION ?= examples/kolejowo.kvx
# make fuzz: every fuzz target in turn for FUZZ_TIME seconds each (FUZZ_TARGET=name runs only that one).
FUZZ_TIME ?= 25
FUZZ_TARGET ?=

.PHONY: run test build build-test bench fuzz edytor clean deps deps-run

# Building and running need fewer packages than testing does.
deps-run:
	@scripts/deps.sh run

deps:
	@scripts/deps.sh test

build: deps-run
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVX_TESTS=OFF
	cmake --build build -j $(JOBS)

run: build
	./build/gui/nastawnia/nastawnia $(STATION)

edytor: build
	./build/gui/edytor/edytor $(STATION)

build-test: deps
	cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKVX_SANITIZE=ON -DKVX_TESTS=ON
	cmake --build build-test -j $(JOBS)

test: build-test
	# The sanitizer options are given here too: gtest_discover_tests of CMake 3.25 keeps only the first
	# variable of a test's ENVIRONMENT list.
	cd build-test && QT_QPA_PLATFORM=offscreen LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKVX_TESTS=OFF -DKVX_BENCH=ON
	cmake --build build-bench -j $(JOBS)

# Short, bounded runs of the fuzz targets (clang and libFuzzer), listed with their seeds in
# tests/fuzz/CMakeLists.txt; see scripts/fuzz.sh. New inputs go to build-fuzz/korpus-<target>.
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVX_TESTS=OFF -DKVX_FUZZ=ON
	FUZZ_TIME=$(FUZZ_TIME) JOBS=$(JOBS) scripts/fuzz.sh $(FUZZ_TARGET)

clean:
	rm -rf build build-test build-bench build-fuzz
