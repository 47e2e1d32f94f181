/*
 * Turns single fields of the signed documents into checked values, or into nothing when a field
 * breaks its rule. Time stamps pass a parser with fixed positions and then a calendar day count;
 * ids are checked character by character, alone or as whole lists; numbers pass only as whole
 * values that a double holds exactly. A failed check yields an empty optional or false, and the
 * caller chooses the error record. No state is kept between calls.
 */
#include "imza_kurallari/alan_kurallari.hpp"

#include <algorithm>
#include <cmath>

namespace zr {

namespace {

bool rakam(char c) { return c >= '0' && c <= '9'; }

// Checks nothing itself: the range must lie inside the text and hold digits only. From
// "2024-03-01", start 5 and length 2 give 3.
int sayi(std::string_view m, std::size_t bas, std::size_t uzunluk) {
  int s = 0;
  for (std::size_t i = bas; i < bas + uzunluk; ++i) s = s * 10 + (m[i] - '0');
  return s;
}

bool artik_yil(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// Days from 1970-01-01 to the given date of the proleptic Gregorian calendar.
std::int64_t gun_sayisi(std::int64_t y, unsigned a, unsigned g) {
  // January and February count to the year before, which puts the leap day at the end of the
  // counted year.
  y -= a <= 2;
  // Rounds down for negative years too: January of year 0 becomes year -1, cycle -1, year 399 in
  // it.
  const std::int64_t devir = (y >= 0 ? y : y - 399) / 400;
  const unsigned yil_devirde = static_cast<unsigned>(y - devir * 400);
  // Days since 1 March: April is month 1, (153 + 2) / 5 = 31.
  const unsigned gun_yilda = (153 * (a > 2 ? a - 3 : a + 9) + 2) / 5 + g - 1;
  const unsigned gun_devirde = yil_devirde * 365 + yil_devirde / 4 - yil_devirde / 100 + gun_yilda;
  // A 400-year cycle has 146097 days, and 719468 lie between 0000-03-01 and 1970-01-01. For
  // 2024-03-01: 5 * 146097 + 8766 - 719468 = 19783.
  return devir * 146097 + static_cast<std::int64_t>(gun_devirde) - 719468;
}

bool kimlik_karakteri(char c) { return (c >= 'a' && c <= 'z') || rakam(c) || c == '-'; }

std::optional<std::vector<std::string>> topla(const Json& dizi, bool (*gecerli)(std::string_view)) {
  if (!dizi.is_array()) return std::nullopt;
  std::vector<std::string> sonuc;
  for (const Json& e : dizi) {
    // get_ref throws on a value that is not a text, so the type is asked first. An empty array
    // gives an empty list, not nullopt.
    if (!e.is_string() || !gecerli(e.get_ref<const std::string&>())) return std::nullopt;
    sonuc.push_back(e.get<std::string>());
  }
  return sonuc;
}

}  // namespace

std::optional<std::int64_t> utc_zamani_coz(std::string_view m) {
  // Makes the fixed positions up to 19 below valid to read.
  if (m.size() < 20) return std::nullopt;
  if (m[4] != '-' || m[7] != '-' || m[10] != 'T' || m[13] != ':' || m[16] != ':' || m.back() != 'Z')
    return std::nullopt;
  for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18})
    if (!rakam(m[i])) return std::nullopt;
  int milisaniye = 0;
  if (m.size() != 20) {
    if (m.size() < 22 || m.size() > 24 || m[19] != '.') return std::nullopt;
    // The first fraction digit counts hundreds of milliseconds: ".5Z" gives 500, ".05Z" gives 50.
    int olcek = 100;
    for (std::size_t i = 20; i + 1 < m.size(); ++i) {
      if (!rakam(m[i])) return std::nullopt;
      milisaniye += (m[i] - '0') * olcek;
      olcek /= 10;
    }
  }
  const int yil = sayi(m, 0, 4), ay = sayi(m, 5, 2), gun = sayi(m, 8, 2);
  const int saat = sayi(m, 11, 2), dakika = sayi(m, 14, 2), saniye = sayi(m, 17, 2);
  static constexpr int AY_GUNLERI[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (ay < 1 || ay > 12 || gun < 1) return std::nullopt;
  // The month was checked just above, so the index is in range. 2023-02-29 fails, 2024-02-29
  // passes.
  if (gun > AY_GUNLERI[ay - 1] + (ay == 2 && artik_yil(yil) ? 1 : 0)) return std::nullopt;
  // A leap second written as 60 is refused.
  if (saat > 23 || dakika > 59 || saniye > 59) return std::nullopt;
  const std::int64_t gunler = gun_sayisi(yil, static_cast<unsigned>(ay), static_cast<unsigned>(gun));
  // Computed in 64 bits from `gunler` on: 1970-01-02T00:00:01.5Z gives 86400000 + 1000 + 500 =
  // 86401500.
  return ((gunler * 24 + saat) * 60 + dakika) * 60000 + saniye * 1000 + milisaniye;
}

std::optional<std::int64_t> utc_zamani_coz(const Json* deger) {
  if (!deger || !deger->is_string()) return std::nullopt;
  return utc_zamani_coz(std::string_view(deger->get_ref<const std::string&>()));
}

// 1 to 64 lower-case letters, digits or hyphens, the first not a hyphen.
bool anahtar_kimligi_gecerli(std::string_view k) {
  if (k.empty() || k.size() > 64 || k[0] == '-') return false;
  return std::all_of(k.begin(), k.end(), kimlik_karakteri);
}

// "yk-" and 1 to 60 more characters; the prefix alone is refused.
bool yayin_anahtari_kimligi_gecerli(std::string_view k) {
  if (k.size() < 4 || k.size() > 63 || !k.starts_with("yk-")) return false;
  return std::all_of(k.begin() + 3, k.end(), kimlik_karakteri);
}

std::optional<std::int64_t> guvenli_tam_sayi(const Json& d) {
  constexpr double SINIR = 9007199254740991.0;  // 2^53 − 1
  if (!d.is_number()) return std::nullopt;
  // Unsigned is asked first because is_number_integer is true for it as well, and a value above
  // 2^63 - 1 read as signed would turn negative.
  const double x = d.is_number_unsigned() ? static_cast<double>(d.get<std::uint64_t>())
                   : d.is_number_integer() ? static_cast<double>(d.get<std::int64_t>())
                                           : d.get<double>();
  // 5.0 gives 5 and 5.5 nothing. Beyond the limit neighbouring integers can share one double, so
  // the value would no longer be certain.
  if (!std::isfinite(x) || std::trunc(x) != x || std::fabs(x) > SINIR) return std::nullopt;
  return static_cast<std::int64_t>(x);
}

std::optional<std::vector<std::string>> anahtar_kimliklerini_topla(const Json& dizi) {
  return topla(dizi, anahtar_kimligi_gecerli);
}
std::optional<std::vector<std::string>> yayin_anahtarlarini_topla(const Json& dizi) {
  return topla(dizi, yayin_anahtari_kimligi_gecerli);
}

std::vector<std::string> kimlikleri_birlestir(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::vector<std::string> sonuc(a);
  sonuc.insert(sonuc.end(), b.begin(), b.end());
  std::sort(sonuc.begin(), sonuc.end());
  // unique drops only equal neighbours, so the list must be sorted first.
  sonuc.erase(std::unique(sonuc.begin(), sonuc.end()), sonuc.end());
  return sonuc;
}

bool iptal_edilmis_mi(const std::vector<std::string>& liste, std::string_view kimlik) {
  return std::find(liste.begin(), liste.end(), kimlik) != liste.end();
}

ImzaHatasi hata_kaydi(std::string kod, std::string mesaj) { return {std::move(kod), std::move(mesaj)}; }

ImzaHatasi imza_hatasi(std::string_view kod) {
  if (kod == "IMZA_YOK") return hata_kaydi("IMZA_YOK", "imza yok");
  if (kod == "IMZA_BICIMI") return hata_kaydi("IMZA_BICIMI", "imza alanı bozuk");
  if (kod == "BICIM_GECERSIZ") return hata_kaydi("BICIM_GECERSIZ", "bildirim bir JSON nesnesi değil");
  // Any code not matched above also ends here.
  return hata_kaydi("ANAHTAR_UYUSMUYOR", "anahtar_kimligi ile imza.anahtar farklı");
}

}  // namespace zr
