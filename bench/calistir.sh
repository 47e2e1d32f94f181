#!/usr/bin/env bash
# Benchmark: the program against a bare WebKitGTK window in the same run, as ratios.
#   1. process start -> first render (the app's ready mark, then two animation frames)
#   2. median round trip of `veri_oku` of a small file (the baseline: a bare message echo)
# Usage: bench/calistir.sh [build folder]   (make bench)
set -euo pipefail
YAPI=$(cd "${1:-build}" && pwd)
PROGRAM="$YAPI/drovalis-zraporu"
TABAN="$YAPI/bench/zr_bench_taban"
TEKRAR=${TEKRAR:-7}
for f in "$PROGRAM" "$TABAN"; do [ -x "$f" ] || { echo "yok: $f (önce derleyin)"; exit 1; }; done

KOK=$(mktemp -d /tmp/zr-bench-XXXXXX)
XVFB_PID=
temizle() {
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$KOK"
}
trap temizle EXIT

# Own display, picked by Xvfb itself.
exec 9<> <(:)
Xvfb -displayfd 9 -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
XVFB_PID=$!
read -r -t 15 NUMARA <&9 || { echo "Xvfb başlamadı"; exit 1; }
EKRAN=":$NUMARA"
exec 9<&-

EV="$KOK/ev"
mkdir -p "$EV/Belgeler/DrovalisApp/D Ezadez/veri" "$KOK/ayar" "$KOK/calisma" "$KOK/veri-evi" "$KOK/onbellek"
chmod 700 "$KOK/calisma"
echo "XDG_DOCUMENTS_DIR=\"$EV/Belgeler\"" > "$KOK/ayar/user-dirs.dirs"
printf '{"aktif":"ana","liste":[{"id":"ana","ad":"Firma","tur":"genel"}]}' > "$EV/Belgeler/DrovalisApp/D Ezadez/veri/olcum.json"

calistir() {  # program -> "first-render-seconds round-trip-ms"
  local cikti bas
  bas=$EPOCHREALTIME
  cikti=$(env -i PATH="$PATH" HOME="$EV" XDG_RUNTIME_DIR="$KOK/calisma" XDG_CONFIG_HOME="$KOK/ayar" \
    XDG_DATA_HOME="$KOK/veri-evi" XDG_CACHE_HOME="$KOK/onbellek" DISPLAY="$EKRAN" LANG=C.UTF-8 NO_AT_BRIDGE=1 \
    GDK_BACKEND=x11 timeout 60 "$@" 2>&1 >/dev/null) || true
  local ilk gidis
  ilk=$(sed -n 's/^\[ölçüm\] ilk-cizim //p' <<<"$cikti")
  gidis=$(sed -n 's/^\[ölçüm\] gidis-donus //p' <<<"$cikti")
  if [ -z "$ilk" ] || [ -z "$gidis" ]; then echo "ölçüm alınamadı: $*"$'\n'"$cikti" >&2; exit 1; fi
  awk -v b="$bas" -v i="$ilk" -v g="$gidis" 'BEGIN { printf "%.4f %.4f\n", i - b, g }'
}

medyan() { sort -g | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

# One warm-up each (caches, fonts), then alternate so drift hits both alike.
calistir "$TABAN" >/dev/null
calistir "$PROGRAM" --olcum >/dev/null
: > "$KOK/taban" ; : > "$KOK/program"
for ((i = 0; i < TEKRAR; i++)); do
  calistir "$TABAN" >> "$KOK/taban"
  calistir "$PROGRAM" --olcum >> "$KOK/program"
done

t_ilk=$(cut -d' ' -f1 "$KOK/taban" | medyan)
p_ilk=$(cut -d' ' -f1 "$KOK/program" | medyan)
t_gd=$(cut -d' ' -f2 "$KOK/taban" | medyan)
p_gd=$(cut -d' ' -f2 "$KOK/program" | medyan)

awk -v n="$TEKRAR" -v ti="$t_ilk" -v pi="$p_ilk" -v tg="$t_gd" -v pg="$p_gd" 'BEGIN {
  printf "Ölçüm (%d tekrarın medyanı, aynı çalıştırmada çıplak WebKitGTK penceresine karşı)\n", n
  printf "  açılıştan ilk çizime:     program %.3f s   taban %.3f s   oran %.2f×  (hedef ≤ 1.3×)\n", pi, ti, pi / ti
  printf "  veri_oku gidiş-dönüşü:    program %.3f ms  taban %.3f ms  oran %.2f×  (hedef < 2 ms)\n", pg, tg, (tg > 0 ? pg / tg : 0)
}'
