# Two entry points for a fresh Debian 12 machine: `make run` and `make test`.
SHELL := /bin/bash
YAPI ?= build
SAN_YAPI ?= build-san
JOBS ?= $(shell nproc)

DEBIAN_PAKETLERI := g++ cmake make pkg-config \
  libwebkit2gtk-4.1-dev libgtk-3-dev libglib2.0-dev libsodium-dev libssl-dev zlib1g-dev \
  libbrotli-dev libcurl4-openssl-dev nlohmann-json3-dev libgtest-dev libgmock-dev libx11-dev \
  webkit2gtk-driver xvfb xauth xdotool dpkg-dev file
# The second reader of every workbook the program writes; without its recommends it stays small.
IKINCI_OKUYUCU := libreoffice-calc-nogui
# The front end's tools need Node 20.19 or newer (Debian 12's own is 18.20): when the one in PATH
# is older, this one is installed from the npm registry into $(YAPI)/node (araclar/node-sec.sh).
YAPI_NODE_SURUMU := 24.21.0
# Every front-end step runs with the Node that node-sec chose (ZR_NODE; first in PATH).
NODE_ILE = . $(YAPI)/node-secimi.sh &&

.PHONY: all hazirla paketler node-sec npm derle run test test-cpp test-arayuz test-e2e test-san bench paket temizle

all: derle

paketler:
	@eksik=$$(for p in $(DEBIAN_PAKETLERI); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$eksik" ]; then \
	  echo "Eksik paketler kuruluyor: $$eksik"; \
	  SUDO=$$( [ "$$(id -u)" = 0 ] || echo sudo ); \
	  $$SUDO apt-get update && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y $$eksik; \
	fi
	@dpkg-query -W -f='$${Status}\n' $(IKINCI_OKUYUCU) 2>/dev/null | grep -q 'install ok installed' || { \
	  SUDO=$$( [ "$$(id -u)" = 0 ] || echo sudo ); \
	  $$SUDO apt-get update && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y --no-install-recommends $(IKINCI_OKUYUCU); }
	@# Node may come from outside Debian (its own npm then conflicts with Debian's npm package).
	@if ! command -v node >/dev/null || ! command -v npm >/dev/null; then \
	  SUDO=$$( [ "$$(id -u)" = 0 ] || echo sudo ); \
	  $$SUDO apt-get update && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y nodejs npm; \
	fi

npm: arayuz/node_modules/.kuruldu

arayuz/node_modules/.kuruldu: arayuz/package.json arayuz/package-lock.json | node-sec
	$(NODE_ILE) cd arayuz && npm ci --no-audit --no-fund
	touch $@

# PATH's Node when it is new enough, else the build tree's own (installed once, then reused).
node-sec: paketler
	@$(SHELL) araclar/node-sec.sh $(YAPI) $(YAPI_NODE_SURUMU)

hazirla: paketler node-sec npm

derle: hazirla
	$(NODE_ILE) cmake -S . -B $(YAPI) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZR_NODE="$$ZR_NODE"
	$(NODE_ILE) cmake --build $(YAPI) -j $(JOBS)

run: derle
	./$(YAPI)/drovalis-zraporu

# Every suite: C++ (GoogleTest), front end (Vitest), end to end (the real window under Xvfb,
# which the harness starts itself; no display needed).
test: derle
	$(NODE_ILE) cd arayuz && npx vitest run
	$(NODE_ILE) cd $(YAPI) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-san

# The C++ tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer in their own
# folder (only the test binary: no front end, no program, no end-to-end suites).
test-san: paketler
	cmake -S . -B $(SAN_YAPI) -DCMAKE_BUILD_TYPE=Debug -DZR_SANITIZER=ON -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1"
	cmake --build $(SAN_YAPI) -j $(JOBS) --target zr_testler
	cd $(SAN_YAPI) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

test-cpp: derle
	$(NODE_ILE) cd $(YAPI) && ctest --output-on-failure -j $(JOBS) -LE e2e

test-arayuz: hazirla
	$(NODE_ILE) cd arayuz && npx vitest run

test-e2e: derle
	$(NODE_ILE) cd $(YAPI) && ctest --output-on-failure -j $(JOBS) -L e2e

bench: derle
	$(NODE_ILE) cmake --build $(YAPI) -j $(JOBS) --target zr_bench
	$(NODE_ILE) bench/calistir.sh $(YAPI)

paket: derle
	$(NODE_ILE) cd $(YAPI) && cpack -G DEB

temizle:
	rm -rf $(YAPI) $(SAN_YAPI) arayuz/dist
