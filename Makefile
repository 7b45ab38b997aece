# The README's commands, as thin wrappers over cmake.
RELEASE := build/release
TEST    := build/test
# The most processes at a time that do the work: compilers, link-time back ends and test
# processes (the workers and programs a test starts among them) together; by default as many
# as there are processors, or the CMAKE_BUILD_PARALLEL_LEVEL of the environment. cmake --build
# reads CMAKE_BUILD_PARALLEL_LEVEL, and scripts/lto-link holds a link's back ends to it; the
# key fuzzer's short run reads QUARN_TEST_JOBS.
JOBS    := $(or $(CMAKE_BUILD_PARALLEL_LEVEL),$(shell nproc))
export CMAKE_BUILD_PARALLEL_LEVEL := $(JOBS)
export QUARN_TEST_JOBS := $(JOBS)
# Names the tests' temporary folder while make test runs; the folder is made by the first phase
# that uses it (scripts/test-temp), and what the tests leave in it fails make test.
TEST_TMP := $(TEST)/test-tmp
# Each phase of make test runs through this, and the time of each is printed at the end.
PHASE := ./scripts/timed-phase $(TEST)/phase-times
# make bench runs each benchmark briefly; make bench LONG=1 gives each its full time.
BENCH_FLAGS := $(if $(LONG),,--benchmark_min_time=0.05)
# The programs make bench builds: the benchmarks and the tools the README names.
BENCH_PROGRAMS := quarn_bench level_population careful_player map_preview

.PHONY: play test bench deps

deps:
	@./scripts/install-deps

$(RELEASE)/build.ninja: CMakeLists.txt | deps
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARN_TESTS=OFF

play: deps $(RELEASE)/build.ninja
	cmake --build $(RELEASE) --target quarn
	./$(RELEASE)/quarn

test: deps
	@$(PHASE) --start
	$(PHASE) configure cmake -S . -B $(TEST) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUARN_SANITIZE=ON
	$(PHASE) includes ./scripts/check-includes
	$(PHASE) build cmake --build $(TEST)
	$(PHASE) ctest ./scripts/test-temp $(TEST_TMP) --new ctest --test-dir $(TEST) --output-on-failure -j$(JOBS)
	$(PHASE) shuffled ./scripts/test-temp $(TEST_TMP) env QUARN_SHUFFLE_JOBS=$(JOBS) ./scripts/run-tests-shuffled $(TEST)
	$(PHASE) optimised ./scripts/run-optimised-checks
	$(PHASE) strays ./scripts/check-temp-strays $(TEST_TMP)
	@$(PHASE) --report

# One program at a time: the release tree's links run alone, each with the jobs for its back
# ends, and never beside the compilers of the next program.
bench: deps $(RELEASE)/build.ninja
	for program in $(BENCH_PROGRAMS); do cmake --build $(RELEASE) --target $$program || exit; done
	./$(RELEASE)/quarn_bench $(BENCH_FLAGS)
