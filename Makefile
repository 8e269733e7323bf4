# make run    installs what is missing, builds and starts the program
# make test   installs what is missing, builds and runs everything CI runs: the unit and window
#             tests, the same under AddressSanitizer and UndefinedBehaviorSanitizer, each fuzz
#             target for a bounded time, and the static analysers
# make unit   the unit and window tests alone, the quick check while working
# make coverage  src/core's coverage by the core tests and the fuzz corpora (llvm-cov)
# make bench  start-up and memory against a bare Qt window and two peers (bench/RESULTS.md)
# make package  the Debian packages, build/qingyan-xinghe_<version>_<arch>.deb (the calculator)
#               and build/qingyan-xinghe-answerkey_<version>_<arch>.deb (its answer-key web view)
# make windows  the Windows build, cross-compiled and tested under Wine:
#               build-windows/qingyan-xinghe-<version>-setup.exe and a portable zip
#               (scripts/windows.sh; the first run builds qtbase, about an hour)
# make windows-core  the core tests cross-built for Windows, under Wine (CI's Windows leg)
#
# make run installs only what building and running need; the targets that check the program
# install the test tools first (scripts/setup.sh test), and make package the package tools.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
COVERAGE_BUILD ?= build-coverage
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 30

# Any sanitizer report fails the run, a leak at exit included.
SANITIZER_ENV = ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

.PHONY: setup setup-test setup-package build run test unit sanitizer-build sanitize fuzz lint coverage screenshots bench package windows windows-core clean

setup:
	@scripts/setup.sh

setup-test:
	@scripts/setup.sh test

setup-package:
	@scripts/setup.sh package

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

# The help button opens help.html from the current directory: start where it lies.
run: build
	cd data && "$(abspath $(BUILD))/qingyan-xinghe"

test: unit sanitize fuzz lint

unit: setup-test build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Clang, for libFuzzer; the fuzz targets are built here too.
sanitizer-build: setup-test
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++-14 -DQINGYAN_SANITIZE=ON -DQINGYAN_FUZZ=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)

sanitize: sanitizer-build
	$(SANITIZER_ENV) ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

fuzz: sanitizer-build
	$(SANITIZER_ENV) scripts/fuzz.sh $(SANITIZE_BUILD) $(FUZZ_SECONDS)

# Clang's view of the code: the analysers read the sanitizer build's compile commands.
lint: sanitizer-build
	scripts/lint.sh $(SANITIZE_BUILD) $(JOBS)

coverage: setup-test
	scripts/coverage.sh $(COVERAGE_BUILD)

screenshots: build
	@scripts/setup.sh desktop
	scripts/screenshots.sh $(BUILD)/qingyan-xinghe docs/screenshots
	scripts/screenshots.sh $(BUILD)/qingyan-xinghe docs/screenshots 2

bench: build
	@scripts/setup.sh bench
	bench/run.sh $(BUILD)

package: setup-package build
	cmake --build $(BUILD) --target package

windows:
	scripts/windows.sh

windows-core:
	scripts/windows.sh core

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(COVERAGE_BUILD)
