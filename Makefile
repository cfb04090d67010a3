# The two commands a user needs are `make run` and `make test`; the rest are their steps.
.PHONY: deps deps-test configure configure-tests programs build build-asan test test-asan test-under-load run demo pictures install package bench fuzz clean

CMAKE_CI_FLAGS := $(if $(CI),-DTUNEWISP_WERROR=ON)
PREFIX ?= /usr/local
FUZZ_SECONDS ?= 300

# What building and running need; the tests add their own (scripts/install-deps says why each).
deps:
	@scripts/install-deps run

deps-test:
	@scripts/install-deps test

configure: deps
	@cmake --preset default $(CMAKE_CI_FLAGS) >/dev/null

configure-tests: deps-test
	@cmake --preset default -DTUNEWISP_BUILD_TESTS=ON $(CMAKE_CI_FLAGS) >/dev/null

# The two programs and their translations, without the tests.
programs: configure
	@cmake --build --preset default --target tunewisp tunewisp-cli tunewisp_translations

build: configure-tests
	@cmake --build --preset default

test: build
	@scripts/run-tests ctest --preset default
	@$(MAKE) --no-print-directory test-asan

build-asan: deps-test
	@cmake --preset asan -DTUNEWISP_BUILD_TESTS=ON $(CMAKE_CI_FLAGS) >/dev/null
	@cmake --build --preset asan

test-asan: build-asan
	@scripts/run-tests ctest --preset asan

# Both suites while another program keeps every core busy, three rounds in a row.
test-under-load: build build-asan
	@scripts/test-under-load

run: programs
	@build/bin/tunewisp

# The overlay on our own demo song, over a backdrop, without a music player or a network.
DEMO_BACKDROP ?= 1280x720
demo: programs
	@TUNEWISP_DEMO=1 TUNEWISP_DEMO_AUDIO=demo/song/song.ogg TUNEWISP_DEMO_SONG=demo/song/song.lyricsfile \
	  TUNEWISP_DEMO_ART=demo/song/cover.png TUNEWISP_DEMO_BACKDROP=$(DEMO_BACKDROP) build/bin/tunewisp

# The README's pictures, taken from the demo under a virtual display.
pictures: build
	@scripts/take-pictures

install: configure
	@cmake --build build --target package_contents
	@cmake --install build --prefix $(PREFIX)

# The Debian package of what `make install` installs: build/tunewisp_VERSION_ARCH.deb.
package: configure
	@cmake --build build --target package_contents
	@cd build && cpack

bench: build
	@for b in build/bin/bench_*; do echo "== $$b"; "$$b" --benchmark_counters_tabular=true || exit 1; done

fuzz:
	@scripts/install-deps fuzz
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz --target fuzz_lrc fuzz_lyricsfile
	@for f in build-fuzz/bin/fuzz_*; do \
	  name=$$(basename $$f); mkdir -p build-fuzz/corpus/$$name; \
	  echo "== $$name for $(FUZZ_SECONDS) s"; \
	  $$f -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 build-fuzz/corpus/$$name fuzz/corpus/$$name || exit 1; \
	done

clean:
	rm -rf build build-asan build-fuzz
