# Two entry points over CMake: `make run` starts nastawnia on the example station,
# `make test` builds everything with the sanitizers and runs every test.
JOBS    ?= $(shell nproc)
STATION ?= examples/kolejowo.kvx
FUZZ_TIME ?= 60
FUZZ_TARGET ?= fuzz_wczytywanie

.PHONY: run test build build-test bench fuzz edytor clean deps

deps:
	@scripts/deps.sh

build: deps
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

# A short, bounded run of a fuzz target (clang and libFuzzer): by default the loader's reading of the
# lines; FUZZ_TARGET=fuzz_pulpit loads the whole way, linking included. New inputs go to build-fuzz/.
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVX_TESTS=OFF -DKVX_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS) --target $(FUZZ_TARGET)
	mkdir -p build-fuzz/korpus-$(FUZZ_TARGET)
	cd build-fuzz && ./tests/fuzz/$(FUZZ_TARGET) -max_total_time=$(FUZZ_TIME) -max_len=65536 -timeout=10 \
	  -rss_limit_mb=2048 -print_final_stats=1 korpus-$(FUZZ_TARGET) ../tests/fuzz/korpus ../examples

clean:
	rm -rf build build-test build-bench build-fuzz
