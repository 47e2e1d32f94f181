#!/usr/bin/env bash
# The update benchmark: one manifest check from a local HTTPS server (a certificate authority made
# for this run), split into fetch, verification and state write. Usage: bench/guncelleme.sh [build]
set -euo pipefail
YAPI=$(cd "${1:-build}" && pwd)
OLCUM="$YAPI/bench/zr_bench_guncelleme"
BENCH=$(cd "$(dirname "$0")" && pwd)
[ -x "$OLCUM" ] || { echo "yok: $OLCUM (önce derleyin)"; exit 1; }
KOK=$(mktemp -d /tmp/zr-bench-guncelleme-XXXXXX)
SUNUCU=
temizle() {
  [ -n "$SUNUCU" ] && kill "$SUNUCU" 2>/dev/null || true
  rm -rf "$KOK"
}
trap temizle EXIT
cd "$KOK"
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout ca.key -out ca.pem -days 1 \
  -subj "/CN=olcum CA" -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign 2>/dev/null
openssl req -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout sunucu.key -out sunucu.csr -subj /CN=127.0.0.1 2>/dev/null
printf 'subjectAltName=IP:127.0.0.1\n' > ek.cnf
openssl x509 -req -in sunucu.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out sunucu.pem -days 1 -extfile ek.cnf 2>/dev/null
mkdir -p sunulan
"$OLCUM" hazirla "$KOK/sunulan"
exec 8< <(node "$BENCH/guncelleme-sunucu.mjs" "$KOK/sunulan" sunucu.key sunucu.pem & echo "pid $!"; wait)
read -r _ SUNUCU <&8
read -r -t 10 PORT <&8
"$OLCUM" olc "https://127.0.0.1:$PORT/latest.json" "$KOK/ca.pem" "$KOK/sunulan" "${TEKRAR_GUNCELLEME:-51}"
