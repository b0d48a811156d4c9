# make run   installs what is missing, builds, exports the sample job to out/
# make test  installs what is missing, builds, runs every test
# make fuzz  the readers' long fuzz run (a million inputs)
BUILD ?= build
JOBS ?= $(shell nproc)
KANROBE = $(BUILD)/bin/kanrobe
SAMPLE = examples/sample.kpl

.PHONY: all deps configure build test run screenshots bench fuzz clean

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

clean:
	rm -rf $(BUILD) out
