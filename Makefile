# The two commands a fresh machine needs: `make run` starts the calculator, `make test`
# installs what the tests need, builds every target and runs every test.
SHELL := /bin/bash
WINDOWS_PRESETS := mingw-i686 mingw-x86_64
WINDOWS_EXES := win32=$(CURDIR)/build/mingw-i686/coulomb.exe;win64=$(CURDIR)/build/mingw-x86_64/coulomb.exe

.PHONY: run test deps windows sanitize bench fuzz check-exhaustive package
FUZZ_SECONDS ?= 60

run:
	@cmake --preset release > /dev/null
	@cmake --build --preset release --target coulomb
	@./build/release/coulomb

deps:
	@bash tools/install-deps.sh

# The Windows programs are tested by the native e2e runner too, so they are built first;
# then the fuzzers, the static analysis and the packages; the native run, whose summary
# closes the output, comes last.
test: deps
	$(MAKE) windows sanitize
	FUZZ_SECONDS=5 bash fuzz/run.sh
	cmake --preset release -DCOULOMB_E2E_WINDOWS_EXES="$(WINDOWS_EXES)"
	bash tools/check-static.sh build/release
	cmake --build --preset release
	$(MAKE) package
	bash tests/package/check-packages.sh build/release $(addprefix build/,$(WINDOWS_PRESETS))
	bash tests/package/check-manual.sh
	bash tests/package/check-readme.sh
	ctest --preset release

windows:
	@for p in $(WINDOWS_PRESETS); do \
	  cmake --preset $$p && cmake --build --preset $$p && ctest --preset $$p || exit 1; \
	done

sanitize:
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize

# The benchmarks, in a build of their own: conversions and printer against the C library,
# then the whole program against the least a process must do for the same session.
bench:
	@bash tools/install-deps.sh libbenchmark-dev strace
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DCOULOMB_BENCH=ON -DCOULOMB_TESTS=OFF
	cmake --build build/bench --target bench

# Each libFuzzer target for FUZZ_SECONDS seconds from its seed corpus (needs clang++).
fuzz:
	FUZZ_SECONDS=$(FUZZ_SECONDS) bash fuzz/run.sh

# The printer against its independent reference over every finite single (minutes).
check-exhaustive:
	cmake -S tests/exhaustive -B build/exhaustive -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build build/exhaustive
	./build/exhaustive/printer_exhaustive

# The packages for users, each into build/PRESET/packages/: a .deb of the native program
# with its manual page, a .zip of each Windows program with its read-me.
package:
	@for p in release $(WINDOWS_PRESETS); do \
	  cmake --preset $$p > /dev/null && cmake --build --preset $$p --target package || exit 1; \
	done
