# The two commands of the README. Everything else is plain CMake presets.
.PHONY: play test deps build-release build-debug bench clean

ARGS ?=

# Without a display the game says how to run it (a desktop session, or xvfb-run make play).
play: deps build-release
	./build/release/zorbly $(ARGS)

test: deps build-debug
	ctest --preset debug --output-on-failure -j $$(nproc)

deps:
	scripts/install-deps

build-release:
	cmake --preset release
	cmake --build --preset release

build-debug:
	cmake --preset debug
	cmake --build --preset debug

bench: deps
	cmake --preset bench
	cmake --build --preset bench

clean:
	rm -rf build
