#!/usr/bin/env bash
# Benchmark: the program against a bare WebKitGTK window in the same run, as ratios.
#   1. process start -> first render (the app's ready mark, then two animation frames)
#   2. median round trip of `veri_oku` of a small file (the baseline: a bare message echo)
#   3. a year of data: median round trips of `veri_oku` and `veri_yaz` of a document of about
#      2 MB and `veri_hepsini_oku` of a `veri` folder of four such files (bench/buyuk-olcum.js in
#      the page; the program through WebDriver; the baseline answers the same bytes, prepared)
# Usage: bench/calistir.sh [build folder]   (make bench)
#   ONCEKI=/path/to/older/build/bench/zr_bench_program also measures an older build in the same
#   run (a build from before that binary existed: its drovalis-zraporu, which took --olcum).
set -euo pipefail
YAPI=$(cd "${1:-build}" && pwd)
PROGRAM="$YAPI/drovalis-zraporu"
OLCULEN="$YAPI/bench/zr_bench_program"
TABAN="$YAPI/bench/zr_bench_taban"
ONCEKI=${ONCEKI:-}
TEKRAR=${TEKRAR:-7}
TEKRAR_BUYUK=${TEKRAR_BUYUK:-5}
BENCH=$(cd "$(dirname "$0")" && pwd)
for f in "$PROGRAM" "$OLCULEN" "$TABAN" $ONCEKI; do [ -x "$f" ] || { echo "yok: $f (önce derleyin)"; exit 1; }; done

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
# The first render is the frame with the active firm's settings read from the data folder.
printf '{"aktif":"ana","liste":[{"id":"ana","ad":"Ölçüm Gıda","tur":"genel"}]}' > "$EV/Belgeler/DrovalisApp/D Ezadez/veri/firmalar.json"
printf '{"firmaAdi":"Ölçüm Gıda Ltd.","vergiNo":"1234567890","vergiDairesi":"Kadıköy","okcs":[{"sicilNo":"AB100001"}]}' > "$EV/Belgeler/DrovalisApp/D Ezadez/veri/f_ana_ayarlar.json"

ortamda() {
  env -i PATH="$PATH" HOME="$EV" XDG_RUNTIME_DIR="$KOK/calisma" XDG_CONFIG_HOME="$KOK/ayar" \
    XDG_DATA_HOME="$KOK/veri-evi" XDG_CACHE_HOME="$KOK/onbellek" DISPLAY="$EKRAN" LANG=C.UTF-8 NO_AT_BRIDGE=1 \
    GDK_BACKEND=x11 "$@"
}

calistir() {  # program -> "first-render-seconds round-trip-ms"
  local cikti bas
  bas=$EPOCHREALTIME
  cikti=$(ortamda timeout 60 "$@" 2>&1 >/dev/null) || true
  local ilk gidis
  ilk=$(sed -n 's/^\[ölçüm\] ilk-cizim //p' <<<"$cikti")
  gidis=$(sed -n 's/^\[ölçüm\] gidis-donus //p' <<<"$cikti")
  if [ -z "$ilk" ] || [ -z "$gidis" ]; then echo "ölçüm alınamadı: $*"$'\n'"$cikti" >&2; exit 1; fi
  awk -v b="$bas" -v i="$ilk" -v g="$gidis" 'BEGIN { printf "%.4f %.4f\n", i - b, g }'
}

medyan() { sort -g | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

# One warm-up each (caches, fonts), then alternate so drift hits all alike.
calistir "$TABAN" >/dev/null
calistir "$OLCULEN" >/dev/null
[ -n "$ONCEKI" ] && calistir "$ONCEKI" --olcum >/dev/null
: > "$KOK/taban" ; : > "$KOK/program" ; : > "$KOK/onceki"
for ((i = 0; i < TEKRAR; i++)); do
  calistir "$TABAN" >> "$KOK/taban"
  calistir "$OLCULEN" >> "$KOK/program"
  [ -n "$ONCEKI" ] && calistir "$ONCEKI" --olcum >> "$KOK/onceki"
done

# A year of Z reports of five registers, four files (yil-1.json is the one read and written).
mkdir -p "$KOK/buyuk"
for i in 1 2 3 4; do node "$BENCH/yil-uret.mjs" "$i" > "$KOK/buyuk/yil-$i.json"; done

buyuk_ayikla() { sed -n 's/^\[ölçüm\] buyuk //p'; }
buyuk_taban() { ortamda timeout 300 "$TABAN" --buyuk "$KOK/buyuk" "$BENCH/buyuk-olcum.js" 2>&1 >/dev/null | buyuk_ayikla; }
buyuk_program() {  # program binary
  ZR_PROGRAM="$1" ZR_X_YARDIMCI="$YAPI/e2e/zr_x_yardimci" timeout 300 node "$BENCH/buyuk.mjs" "$KOK/buyuk" 2>&1 | buyuk_ayikla
}
: > "$KOK/buyuk-taban" ; : > "$KOK/buyuk-program" ; : > "$KOK/buyuk-onceki"
for ((i = 0; i < TEKRAR_BUYUK; i++)); do
  buyuk_taban >> "$KOK/buyuk-taban"
  buyuk_program "$PROGRAM" >> "$KOK/buyuk-program"
  [ -n "$ONCEKI" ] && buyuk_program "$ONCEKI" >> "$KOK/buyuk-onceki"
done
for f in buyuk-taban buyuk-program ${ONCEKI:+buyuk-onceki}; do
  if [ "$(grep -c '^veri_oku ' "$KOK/$f")" -ne "$TEKRAR_BUYUK" ]; then echo "büyük belge ölçümü alınamadı ($f):"; cat "$KOK/$f"; exit 1; fi
done

# Lines of "name value name value ..." -> the median of one name.
alan() { awk -v ad="$1" '{ for (i = 1; i < NF; i += 2) if ($i == ad) print $(i + 1) }' "$KOK/$2" | medyan; }

satir() {  # label unit target program-file baseline-file value-column|name
  local etiket=$1 birim=$2 hedef=$3 p t
  if [[ $6 =~ ^[0-9]$ ]]; then
    p=$(cut -d' ' -f"$6" "$KOK/$4" | medyan); t=$(cut -d' ' -f"$6" "$KOK/$5" | medyan)
  else
    p=$(alan "$6" "$4"); t=$(alan "$6" "$5")
  fi
  awk -v e="$etiket" -v b="$birim" -v h="$hedef" -v p="$p" -v t="$t" \
    'BEGIN { printf "  %-26s %9.3f %-2s taban %9.3f %-2s oran %.2f×%s\n", e, p, b, t, b, (t > 0 ? p / t : 0), h }'
}
olcek() { awk '{ printf "%.4f %.4f\n", $1 * 1000, $2 }' "$KOK/$1" > "$KOK/$1.ms"; }  # seconds -> ms
olcek taban; olcek program; [ -n "$ONCEKI" ] && olcek onceki

boyut=$(alan boyut buyuk-program)
toplam=$(alan toplam buyuk-program)
for kim in program ${ONCEKI:+onceki}; do
  [ "$kim" = onceki ] && echo "Önceki derleme ($ONCEKI), aynı çalıştırmada:" ||
    printf 'Ölçüm (%d tekrarın medyanı, aynı çalıştırmada çıplak WebKitGTK penceresine karşı)\n' "$TEKRAR"
  satir "açılıştan çerçeveye:" ms "  (hedef ≤ 1.25×)" "$kim.ms" taban.ms 1
  satir "veri_oku gidiş-dönüşü:" ms "  (hedef < 2 ms)" "$kim.ms" taban.ms 2
  printf '  bir yıllık veri (%d tekrar; belge %d karakter, klasör 4 dosya, %d karakter):\n' "$TEKRAR_BUYUK" "$boyut" "$toplam"
  satir "  veri_oku" ms "  (hedef ≤ 1.2×)" "buyuk-$kim" buyuk-taban veri_oku
  for ad in veri_yaz veri_hepsini_oku; do satir "  $ad" ms "" "buyuk-$kim" buyuk-taban "$ad"; done
done

# Click to drawn page in the real window: 20 firms, settings of 50 branches and 200 registers.
gecis=$(ZR_PROGRAM="$PROGRAM" ZR_X_YARDIMCI="$YAPI/e2e/zr_x_yardimci" timeout 300 node "$BENCH/kabuk-gecis.mjs" 2>&1 | sed -n 's/^\[ölçüm\] kabuk //p')
echo "  20 firma, 50 şube / 200 ÖKC: $gecis (ms, tıklamadan çizime, medyan; firma geçişi hedefi < 80 ms)"

# A full backup of 10 firms × 5 years: the button in the real window against the bare host calls.
yedek=$(ZR_PROGRAM="$PROGRAM" ZR_X_YARDIMCI="$YAPI/e2e/zr_x_yardimci" timeout 900 node "$BENCH/ortak-yedek.mjs" 5 2>&1 | sed -n 's/^\[ölçüm\] yedek //p')
echo "  tam yedek, 10 firma × 5 yıl: $yedek (tıklamadan bildirime, medyan; taban: veri_hepsini_oku + yedek_yaz)"

"$BENCH/guncelleme.sh" "$YAPI"
