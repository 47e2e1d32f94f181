# Two entry points for a fresh Debian 12 machine: `make run` and `make test`.
SHELL := /bin/bash
YAPI ?= build
JOBS ?= $(shell nproc)

DEBIAN_PAKETLERI := g++ cmake make pkg-config nodejs npm \
  libwebkit2gtk-4.1-dev libgtk-3-dev libglib2.0-dev libsodium-dev libssl-dev zlib1g-dev \
  libbrotli-dev libcurl4-openssl-dev nlohmann-json3-dev libgtest-dev libx11-dev \
  webkit2gtk-driver xvfb xauth xdotool dpkg-dev file

.PHONY: all hazirla paketler npm derle run test test-cpp test-arayuz test-e2e bench paket temizle

all: derle

paketler:
	@eksik=$$(for p in $(DEBIAN_PAKETLERI); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$eksik" ]; then \
	  echo "Eksik paketler kuruluyor: $$eksik"; \
	  SUDO=$$( [ "$$(id -u)" = 0 ] || echo sudo ); \
	  $$SUDO apt-get update && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y $$eksik; \
	fi

npm: arayuz/node_modules/.kuruldu

arayuz/node_modules/.kuruldu: arayuz/package.json arayuz/package-lock.json
	cd arayuz && npm ci --no-audit --no-fund
	touch $@

hazirla: paketler npm

derle: hazirla
	cmake -S . -B $(YAPI) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(YAPI) -j $(JOBS)

run: derle
	./$(YAPI)/drovalis-zraporu

test: derle
	cd arayuz && npx vitest run
	cd $(YAPI) && ctest --output-on-failure -j $(JOBS)

bench: derle
	bench/calistir.sh $(YAPI)

paket: derle
	cd $(YAPI) && cpack -G DEB

temizle:
	rm -rf $(YAPI) arayuz/dist
