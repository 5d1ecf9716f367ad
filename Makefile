# Set-up, build and test entry points for orvo. `make run` and `make test` are all a new
# developer needs: they install missing Debian packages first.

BUILD_DIR      := build
ASAN_BUILD_DIR := build-asan
JOBS           := $(shell nproc)
DEB_PACKAGES   := cmake g++ make python3 libcurl4-openssl-dev libgtest-dev pkg-config

# No recovery and leaks count as failures. Stack-use-after-return checking is off: its
# fake frames make the interpreter's deep (bounded) recursion far more costly.
ASAN_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0 \
            UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

.PHONY: all deps build run test asan clean fuzz

all: build

deps:
	@missing=""; \
	for package in $(DEB_PACKAGES); do \
	    status=$$(dpkg-query -W -f='$${Status}' "$$package" 2>/dev/null); \
	    case "$$status" in *"install ok installed"*) ;; *) missing="$$missing $$package" ;; esac; \
	done; \
	if [ -n "$$missing" ]; then \
	    if [ "$$(id -u)" -eq 0 ]; then \
	        echo "Installing missing packages:$$missing"; \
	        export DEBIAN_FRONTEND=noninteractive; \
	        apt-get update && apt-get install -y $$missing; \
	    else \
	        echo "Missing packages. Install them with:"; \
	        echo "sudo apt-get install -y$$missing"; \
	        exit 1; \
	    fi; \
	fi

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD_DIR) -j$(JOBS)

run: build
	$(BUILD_DIR)/orvo examples/hello.oc

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j$(JOBS)

asan: deps
	cmake -S . -B $(ASAN_BUILD_DIR) -DORVO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(ASAN_BUILD_DIR) -j$(JOBS)
	$(ASAN_ENV) ctest --test-dir $(ASAN_BUILD_DIR) --output-on-failure -j$(JOBS)

# The libFuzzer run: clang's fuzzer with AddressSanitizer and UndefinedBehaviorSanitizer,
# seeded with every script test. FUZZ_SECONDS sets how long it runs, FUZZ_WORKERS how many
# processes fuzz side by side. Any crash, sanitizer report, hang or memory blow-up fails the
# run; the input that caused it is kept in $(FUZZ_BUILD_DIR)/findings/.
FUZZ_BUILD_DIR := build-fuzz
FUZZ_SECONDS   ?= 180
FUZZ_WORKERS   ?= 2
FUZZ_PACKAGES  := clang libclang-rt-14-dev

fuzz:
	@$(MAKE) --no-print-directory deps DEB_PACKAGES="$(DEB_PACKAGES) $(FUZZ_PACKAGES)"
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD_DIR) -DORVO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(FUZZ_BUILD_DIR) --target fuzz_script -j$(JOBS)
	fuzz/build_corpus.sh $(FUZZ_BUILD_DIR)/corpus
	fuzz/run_fuzzer.sh $(FUZZ_BUILD_DIR)/fuzz_script $(FUZZ_BUILD_DIR)/corpus $(FUZZ_BUILD_DIR)/findings \
	    $(FUZZ_SECONDS) $(FUZZ_WORKERS)

# Times every script in bench/ beside its python3 and lua5.4 twins on a release build of its
# own (build-bench/) and prints the medians and ratios; BENCH_RUNS sets the number of rounds.
BENCH_PACKAGES := lua5.4 time

.PHONY: bench
bench:
	@$(MAKE) --no-print-directory deps DEB_PACKAGES="$(DEB_PACKAGES) $(BENCH_PACKAGES)"
	bench/run

# The differential tester: random programs run on the release build and on a release build of
# the commit in tests/differential/PIN (made once in build-reference/), compared byte for byte,
# for DIFF_SECONDS, DIFF_JOBS programs side by side, from DIFF_SEED (from the clock when
# empty). A difference fails the run; it is kept, shrunk, in build-differential/findings/.
DIFF_SECONDS ?= 300
DIFF_JOBS    ?= 2
DIFF_SEED    ?=

.PHONY: differential
differential: build
	/usr/bin/python3 tests/differential/run.py --orvo $(BUILD_DIR)/orvo --seconds $(DIFF_SECONDS) \
	    --jobs $(DIFF_JOBS) $(if $(DIFF_SEED),--seed $(DIFF_SEED))

# The same tests and random programs on a build whose functions of numbers alone run on the
# general evaluator too (ORVO_NUMBER_BODIES=OFF), so that both roads stay alike.
NOBODIES_BUILD_DIR := build-nobodies
NOBODIES_SECONDS   ?= 90

.PHONY: test-nobodies
test-nobodies: deps
	cmake -S . -B $(NOBODIES_BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DORVO_NUMBER_BODIES=OFF
	cmake --build $(NOBODIES_BUILD_DIR) -j$(JOBS)
	ctest --test-dir $(NOBODIES_BUILD_DIR) --output-on-failure -j$(JOBS)
	/usr/bin/python3 tests/differential/run.py --orvo $(NOBODIES_BUILD_DIR)/orvo --seconds $(NOBODIES_SECONDS) \
	    --jobs $(DIFF_JOBS) $(if $(DIFF_SEED),--seed $(DIFF_SEED))

clean:
	rm -rf $(BUILD_DIR) $(ASAN_BUILD_DIR) $(NOBODIES_BUILD_DIR)
