# make run   installs what is missing, builds, exports the sample job to out/
# make test  installs what is missing, builds, runs every test
# make fuzz  the readers' long fuzz run (a million inputs)
# make sanitize  builds again in build-sanitize with AddressSanitizer and
#            UndefinedBehaviorSanitizer and runs every test there
# make package  a clean build with Debian's usual flags in build-package, and
#            the Debian package from it in dist/, checked by lintian
# make package-test  installs that package (made first when dist/ has none) on
#            this machine (apt-get, as root or through sudo), tries it as a user
#            would, and removes it
# make windows   Kanrobe for Windows, cross-built in build-windows: dist/ gets
#            the portable zip and the installer (the libraries are built once
#            into ~/.cache/kanrobe-windows; Qt takes about 35 minutes)
# make windows-test  the core tests and the command line's under Wine
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
PACKAGE_BUILD ?= build-package
WINDOWS_BUILD ?= build-windows
SANITIZERS = -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
JOBS ?= $(shell nproc)
KANROBE = $(BUILD)/bin/kanrobe
SAMPLE = examples/sample.kpl

.PHONY: all deps configure build test run screenshots bench fuzz sanitize package package-test windows windows-test clean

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
	@./scripts/screenshots.sh $(BUILD)/bin/kanrobe-window-probe out/screenshots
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

# Debian's flags (hardening included) for a program installed under /usr;
# the tests and benchmarks are left out of this build.
package: deps
	@rm -rf $(PACKAGE_BUILD) dist/*.deb  # the Windows outputs beside it stay
	@DEB_BUILD_MAINT_OPTIONS=hardening=+all; export DEB_BUILD_MAINT_OPTIONS; \
	 CXXFLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	 LDFLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	 cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF > /dev/null
	@cmake --build $(PACKAGE_BUILD) -j $(JOBS) -- --no-print-directory
	@cd $(PACKAGE_BUILD) && cpack -B $(CURDIR)/dist > /dev/null
	@rm -rf dist/_CPack_Packages
	@lintian --fail-on error dist/*.deb
	@ls dist/*.deb

# The package in dist/, made first when there is none.
package-test: build
	@[ -n "$(wildcard dist/*.deb)" ] || $(MAKE) --no-print-directory package
	@./packaging/package-test.sh dist/*.deb $(KANROBE)

windows:
	@./scripts/windows/build.sh $(WINDOWS_BUILD)

windows-test:
	@./scripts/windows/build.sh --test $(WINDOWS_BUILD)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(PACKAGE_BUILD) $(WINDOWS_BUILD) dist out
