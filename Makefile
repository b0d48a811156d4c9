# make run   installs what is missing, builds, exports the sample job to out/
# make test  installs what is missing, builds, runs every test
# make fuzz  the readers' long fuzz run (a million inputs)
# make sanitize  builds again in build-sanitize with AddressSanitizer and
#            UndefinedBehaviorSanitizer and runs every test there
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
SANITIZERS = -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
JOBS ?= $(shell nproc)
KANROBE = $(BUILD)/bin/kanrobe
SAMPLE = examples/sample.kpl

.PHONY: all deps configure build test run screenshots bench fuzz sanitize clean

all: build

deps:
	@./scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS) -- --no-print-directory

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

run: build
	@mkdir -p out
	@$(KANROBE) --settings-dir examples --export out/施工計画書.xlsx $(SAMPLE)
	@echo "$(CURDIR)/out/施工計画書.xlsx"

screenshots: build
	@./scripts/screenshots.sh $(KANROBE) out/screenshots
	@./scripts/print-screenshots.sh $(KANROBE) out/screenshots/print

bench: build
	@./scripts/run-benchmarks.sh $(BUILD)

fuzz: build
	@./scripts/reader-fuzz.sh $(BUILD)

sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	       -DCMAKE_CXX_FLAGS="$(SANITIZERS)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZERS)" > /dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS) -- --no-print-directory
	@cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) out
