# The two commands of the README. Everything else is plain CMake presets.
.PHONY: play test deps build-release build-debug bench clean

ARGS ?=

play: deps build-release
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  echo "make play: no display here; running under xvfb-run (use a desktop session to see the window)"; \
	  xvfb-run -a -s "-screen 0 1280x800x24" ./build/release/zorbly $(ARGS); \
	else ./build/release/zorbly $(ARGS); fi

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
