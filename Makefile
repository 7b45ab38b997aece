# The README's commands, as thin wrappers over cmake.
RELEASE := build/release
TEST    := build/test
JOBS    := $(shell nproc)

.PHONY: play test bench deps

deps:
	@./scripts/install-deps

$(RELEASE)/build.ninja: CMakeLists.txt | deps
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARN_TESTS=OFF

$(TEST)/build.ninja: CMakeLists.txt | deps
	cmake -S . -B $(TEST) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUARN_SANITIZE=ON

play: deps $(RELEASE)/build.ninja
	cmake --build $(RELEASE) --target quarn
	./$(RELEASE)/quarn

test: deps $(TEST)/build.ninja
	./scripts/check-includes
	cmake --build $(TEST)
	cd $(TEST) && ctest --output-on-failure -j$(JOBS)
	./scripts/run-tests-shuffled $(TEST)
	./scripts/run-optimised-checks

bench: deps $(RELEASE)/build.ninja
	cmake --build $(RELEASE) --target quarn_bench
	./$(RELEASE)/quarn_bench
