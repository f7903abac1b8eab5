# The two commands a fresh machine needs: `make run` starts the calculator, `make test`
# installs what the tests need, builds every target and runs every test.
# `make help` lists every target.
SHELL := /bin/bash
# The presets of the table of targets (cmake/targets.txt) that `make windows` and
# `make machines` build and test: the Windows programs; the other machines, 32-bit x86, arm64
# and s390x Linux (the last two under qemu), and x86-64 built with clang++.
targets_of = $(shell awk '!/^\#/ && $$4 == "$(1)" {print $$1}' cmake/targets.txt)
WINDOWS_PRESETS := $(call targets_of,windows)
MACHINE_PRESETS := $(call targets_of,machines)

.PHONY: help run test deps windows machines sanitize bench bench-smoke fuzz check-exhaustive check-differential package clean
FUZZ_SECONDS ?= 60
.DEFAULT_GOAL := run

help: ## this list
	@awk -F ':.*## ' '/^[a-z-]+:.*## / {name[++n] = $$1; text[n] = $$2; \
	                                     if (length($$1) > width) width = length($$1)} \
	  END {for (i = 1; i <= n; i++) printf "  make %-" width "s  %s\n", name[i], text[i]}' \
	  $(MAKEFILE_LIST)

# PROGRAM_BUILD is the program's build tree.
PROGRAM_BUILD ?= build/program
run: ## build the program alone (no test dependency) and start it
	@bash tools/build-program.sh "$(PROGRAM_BUILD)"
	@"$(PROGRAM_BUILD)/coulomb"

deps: ## install the tools the tests need (as root on Debian), else name them
	@bash tools/install-deps.sh

# The Windows builds and the other machines come first, each with its own tests; then the
# fuzzers, the static analysis, an install from the plain build, the packages (built twice
# more in two clones, which must give the same bytes) and the probe's answers compared
# across every target; the native run, whose summary closes the output, comes last.
test: deps ## install what is missing, build every target, run every test
	$(MAKE) windows machines sanitize
	FUZZ_SECONDS=5 bash fuzz/run.sh
	$(MAKE) check-differential DIFFERENTIAL_TEXTS=20000000
	$(MAKE) check-differential DIFFERENTIAL_TEXTS=20000000 EXHAUSTIVE_ON=linux-i686
	$(MAKE) bench-smoke
	cmake --preset release
	bash tools/check-static.sh build/release
	cmake --build --preset release
	bash tests/package/check-install.sh build/release
	$(MAKE) package
	bash tests/package/check-packages.sh
	bash tests/package/check-reproducible.sh
	bash tests/package/check-program-alone.sh
	bash tests/package/check-manual.sh
	bash tests/package/check-version-bump.sh
	bash tools/build-program.sh
	bash tests/package/check-readme.sh
	bash tests/probe/compare-targets.sh build/release $(addprefix build/,$(MACHINE_PRESETS) $(WINDOWS_PRESETS))
	ctest --preset release

windows: ## build both Windows programs and run their tests under wine
	@for p in $(WINDOWS_PRESETS); do \
	  cmake --preset $$p && cmake --build --preset $$p && ctest --preset $$p || exit 1; \
	done

machines: ## build for i686, arm64 and s390x Linux and with clang++, run their tests
	@for p in $(MACHINE_PRESETS); do \
	  cmake --preset $$p && cmake --build --preset $$p && ctest --preset $$p || exit 1; \
	done

sanitize: ## build with ASan and UBSan and run the native tests
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize

# The benchmarks, in a build of their own: conversions and printer against the C and C++
# libraries and fast_float, then the whole program against the least a process must do for
# the same session.
BENCH_CONFIGURE := cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DCOULOMB_BENCH=ON -DCOULOMB_TESTS=OFF
bench: ## the benchmarks (installs Google Benchmark, fast_float, strace and valgrind)
	@bash tools/install-deps.sh libbenchmark-dev libfast-float-dev strace valgrind
	$(BENCH_CONFIGURE)
	cmake --build build/bench --target bench

# Each benchmark program briefly, so that none of them stops building or running unseen;
# its figures mean nothing.
bench-smoke: ## every benchmark program once, briefly
	@bash tools/install-deps.sh libbenchmark-dev libfast-float-dev strace valgrind
	$(BENCH_CONFIGURE)
	cmake --build build/bench
	build/bench/bench/conversions_bench --benchmark_min_time=0.001 > /dev/null
	build/bench/bench/real_conversions 7 1000 1000 > /dev/null
	bash bench/instruction-counts.sh build/bench > /dev/null
	build/bench/bench/whole_process build/bench/coulomb build/bench/bench/minimal 10 > /dev/null

fuzz: ## each libFuzzer target for FUZZ_SECONDS seconds (default 60; needs clang++)
	FUZZ_SECONDS=$(FUZZ_SECONDS) bash fuzz/run.sh

# EXHAUSTIVE_ON=linux-i686 builds it for 32-bit x86 Linux (x87 arithmetic, static, run
# natively), EXHAUSTIVE_ON=clang with clang++; the default is the native g++ build.
EXHAUSTIVE_ON ?= native
EXHAUSTIVE_FLAGS_native :=
EXHAUSTIVE_FLAGS_clang := -DCMAKE_CXX_COMPILER=clang++
EXHAUSTIVE_FLAGS_linux-i686 := -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/linux-i686.cmake \
  -DCMAKE_CXX_FLAGS=-mfpmath=387 -DCMAKE_EXE_LINKER_FLAGS=-static
EXHAUSTIVE_DIR := build/exhaustive$(if $(filter-out native,$(EXHAUSTIVE_ON)),-$(EXHAUSTIVE_ON))
# EXHAUSTIVE_THREADS=N runs it on N threads (the default: one per processor).
check-exhaustive: ## the printer against its reference over every finite single (minutes)
	cmake -S tests/exhaustive -B $(EXHAUSTIVE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release $(EXHAUSTIVE_FLAGS_$(EXHAUSTIVE_ON))
	cmake --build $(EXHAUSTIVE_DIR)
	./$(EXHAUSTIVE_DIR)/printer_exhaustive $(EXHAUSTIVE_THREADS)

DIFFERENTIAL_TEXTS ?= 1000000000
check-differential: ## the real conversion against its full path on generated texts (10^9: minutes)
	cmake -S tests/exhaustive -B $(EXHAUSTIVE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release $(EXHAUSTIVE_FLAGS_$(EXHAUSTIVE_ON))
	cmake --build $(EXHAUSTIVE_DIR) --target real_paths_differential
	./$(EXHAUSTIVE_DIR)/real_paths_differential $(DIFFERENTIAL_TEXTS)

package: ## the .deb and the Windows .zips with their SHA256SUMS, into build/packages/
	@bash tools/make-packages.sh $(WINDOWS_PRESETS)

clean: ## remove the build tree, build/ (every build, package and wine prefix)
	@cmake/wine-run.sh "$$PWD/build/wine" --stop
	rm -rf build
