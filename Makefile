# make run    installs what is missing, builds and starts the program
# make test   installs what is missing, builds and runs every test headless
# make bench  start-up and memory against a bare Qt window and two peers (bench/RESULTS.md)
# make package  the Debian package, build/qingyan-xinghe_<version>_<arch>.deb
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: setup build run test screenshots bench package clean

setup:
	@scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

# The help button opens help.html from the current directory: start where it lies.
run: build
	cd data && "$(abspath $(BUILD))/qingyan-xinghe"

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

screenshots: build
	@scripts/setup.sh desktop
	scripts/screenshots.sh $(BUILD)/qingyan-xinghe docs/screenshots
	scripts/screenshots.sh $(BUILD)/qingyan-xinghe docs/screenshots 2

bench: build
	@scripts/setup.sh bench
	bench/run.sh $(BUILD)

package: build
	cmake --build $(BUILD) --target package

clean:
	rm -rf $(BUILD)
