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

.PHONY: all hazirla paketler node-surumu npm derle run test test-cpp test-arayuz test-e2e test-san bench paket temizle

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

arayuz/node_modules/.kuruldu: arayuz/package.json arayuz/package-lock.json
	cd arayuz && npm ci --no-audit --no-fund
	touch $@

# The bundler needs Node 20.19 or newer; Debian 12's own nodejs is older.
node-surumu: paketler
	@node -e 'const [a,b]=process.versions.node.split(".").map(Number); process.exit(a>20||(a===20&&b>=19)?0:1)' || \
	  { echo "Node $$(node --version) bulundu; ön yüz derlemesi Node 20.19 veya daha yenisini ister."; exit 1; }

hazirla: paketler node-surumu npm

derle: hazirla
	cmake -S . -B $(YAPI) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(YAPI) -j $(JOBS)

run: derle
	./$(YAPI)/drovalis-zraporu

# Every suite: C++ (GoogleTest), front end (Vitest), end to end (the real window under Xvfb,
# which the harness starts itself; no display needed).
test: derle
	cd arayuz && npx vitest run
	cd $(YAPI) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-san

# The C++ tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer in their own
# folder (only the test binary: no front end, no program, no end-to-end suites).
test-san: paketler
	cmake -S . -B $(SAN_YAPI) -DCMAKE_BUILD_TYPE=Debug -DZR_SANITIZER=ON -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1"
	cmake --build $(SAN_YAPI) -j $(JOBS) --target zr_testler
	cd $(SAN_YAPI) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

test-cpp: derle
	cd $(YAPI) && ctest --output-on-failure -j $(JOBS) -LE e2e

test-arayuz: hazirla
	cd arayuz && npx vitest run

test-e2e: derle
	cd $(YAPI) && ctest --output-on-failure -j $(JOBS) -L e2e

bench: derle
	cmake --build $(YAPI) -j $(JOBS) --target zr_bench
	bench/calistir.sh $(YAPI)

paket: derle
	cd $(YAPI) && cpack -G DEB

temizle:
	rm -rf $(YAPI) $(SAN_YAPI) arayuz/dist
