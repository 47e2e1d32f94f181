/*
 * Writes, reads and acts on the small JSON marker at the top of the new root. A marker is filled
 * by isaret_olustur, turned into text by isaret_metni and put in place by isaret_yaz through a
 * temporary and a rename; isaret_cozumle is the strict way back. On a start that finds a marker,
 * tasima_sonrasi_denetle looks at the old root, finishes the renaming of a copied folder when it
 * can, and otherwise notes in the marker that data left there was reported, so that later starts
 * stay quiet about it.
 */
#include "konum/isaret.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <set>

#include "konum/tasima.hpp"
#include "platform/dosyalar.hpp"
#include "sinirli_json/sinirli_json.hpp"

namespace zr {

using platform::dosyayi_oku;
using platform::geciciye_yaz;
using platform::sistem_hatasi;
using platform::yol_metni;

namespace {

using nlohmann::json;

// Bytes from 0x80 up go out unchanged, so UTF-8 text stays readable in the file. The loop variable
// has to be unsigned: as signed char those bytes would be negative, count as below 0x20 and be
// escaped.
void dizgi_yaz(std::string& o, std::string_view s) {
  o += '"';
  for (unsigned char c : s) {
    switch (c) {
      case '"': o += "\\\""; break;
      case '\\': o += "\\\\"; break;
      case '\n': o += "\\n"; break;
      case '\r': o += "\\r"; break;
      case '\t': o += "\\t"; break;
      case '\b': o += "\\b"; break;
      case '\f': o += "\\f"; break;
      default:
        if (c < 0x20) {
          char b[8];
          std::snprintf(b, sizeof b, "\\u%04x", c);
          o += b;
        } else {
          o += static_cast<char>(c);
        }
    }
  }
  o += '"';
}

// Begins with the comma, so it can only follow an earlier member; isaret_metni writes its first
// key by hand for that reason.
void alan(std::string& o, std::string_view ad, std::string_view deger) {
  o += ",\n  ";
  dizgi_yaz(o, ad);
  o += ": ";
  dizgi_yaz(o, deger);
}

// Text keys must hold strings; optional ones may also be null (absent).
bool metin_al(const json& d, std::string& hedef) {
  if (!d.is_string()) return false;
  hedef = d.get<std::string>();
  return true;
}
// A null succeeds and leaves the target as it was, which is empty in a fresh marker.
bool secimli_al(const json& d, std::optional<std::string>& hedef) {
  if (d.is_null()) return true;
  if (!d.is_string()) return false;
  hedef = d.get<std::string>();
  return true;
}

// Takes an entry by name or by position: ["a.txt", 12] gives the same result as {"ad": "a.txt",
// "boyut": 12}. Missing parts keep their defaults, while a part of the wrong type or a third array
// element refuses the entry.
bool dosya_bilgisi_al(const json& d, DosyaBilgisi& b) {
  auto boyut_al = [&](const json& v) {
    // A negative size, or one written with a fraction such as 12.0, is not an unsigned number and
    // is refused.
    if (!v.is_number_unsigned()) return false;
    b.boyut = v.get<std::uint64_t>();
    return true;
  };
  if (d.is_array()) {
    if (d.size() > 2) return false;
    if (d.size() > 0 && !metin_al(d[0], b.ad)) return false;
    if (d.size() > 1 && !boyut_al(d[1])) return false;
    return true;
  }
  if (!d.is_object()) return false;
  if (auto it = d.find("ad"); it != d.end() && !metin_al(*it, b.ad)) return false;
  if (auto it = d.find("boyut"); it != d.end() && !boyut_al(*it)) return false;
  return true;
}

// Entries read before a bad one remain in the target; isaret_cozumle then drops the whole marker,
// so they are not used.
bool dosyalar_al(const json& d, std::vector<DosyaBilgisi>& hedef) {
  if (!d.is_array()) return false;
  for (const auto& e : d) {
    DosyaBilgisi b;
    if (!dosya_bilgisi_al(e, b)) return false;
    hedef.push_back(std::move(b));
  }
  return true;
}

// Where the marker is written before it is renamed into place.
fs::path isaret_gecici_yolu(const fs::path& klasor) { return klasor / (std::string(ISARET_ADI) + ".tmp"); }

}  // namespace

// Adds the offset to the instant and then splits the sum as if it were UTC, which yields local
// calendar fields. The epoch with an offset of 10800 gives 1970-01-01T03:00:00+03:00.
std::string zaman_metni(std::chrono::system_clock::time_point an, long utc_farki_saniye) {
  using namespace std::chrono;
  auto ns = duration_cast<nanoseconds>(an.time_since_epoch()) + seconds(utc_farki_saniye);
  // Rounds down even before 1970, where a plain cast would round towards zero and make the time of
  // day negative.
  auto gunler = floor<days>(ns);
  year_month_day tarih{sys_days(gunler)};
  auto gun_ici = ns - gunler;
  auto saat = duration_cast<hours>(gun_ici);
  auto dakika = duration_cast<minutes>(gun_ici - saat);
  auto saniye = duration_cast<seconds>(gun_ici - saat - dakika);
  long long kesir = (gun_ici - saat - dakika - saniye).count();
  char b[64];
  int n = std::snprintf(b, sizeof b, "%04d-%02u-%02uT%02d:%02d:%02lld", static_cast<int>(tarih.year()),
                        static_cast<unsigned>(tarih.month()), static_cast<unsigned>(tarih.day()),
                        static_cast<int>(saat.count()), static_cast<int>(dakika.count()),
                        static_cast<long long>(saniye.count()));
  std::string s(b, static_cast<std::size_t>(n));
  if (kesir != 0) {
    std::snprintf(b, sizeof b, "%09lld", kesir);
    std::string k(b);
    // 250000000 ns is cut to "250" and 250000 ns to "000250", while 1500 ns keeps all nine digits
    // as "000001500".
    if (kesir % 1000000 == 0) k.resize(3);
    else if (kesir % 1000 == 0) k.resize(6);
    s += "." + k;
  }
  long fark = utc_farki_saniye;
  char isaret = fark < 0 ? '-' : '+';
  // The sign is taken before this, so -5400 prints as -01:30: 5400 / 3600 is 1 and 90 % 60 is 30.
  if (fark < 0) fark = -fark;
  std::snprintf(b, sizeof b, "%c%02ld:%02ld", isaret, fark / 3600, (fark / 60) % 60);
  return s + b;
}

// Leaves eskiKlasor and eskiVeriBildirimi empty; a caller sets them on the result when they apply.
Isaret isaret_olustur(const Kokler& kokler, std::string yontem, std::vector<DosyaBilgisi> dosyalar,
                      const std::optional<fs::path>& bos_ilk_acilis) {
  Isaret i;
  i.kaynak = yol_metni(kokler.eski_kok);
  i.hedef = yol_metni(kokler.yeni_kok);
  i.tarih = zaman_metni(kokler.simdi, kokler.utc_farki_saniye);
  i.urunSurumu = kokler.urun_surumu;
  i.yontem = std::move(yontem);
  i.dosyalar = std::move(dosyalar);
  if (bos_ilk_acilis) i.bosIlkAcilis = yol_metni(*bos_ilk_acilis);
  return i;
}

// Keys come in a fixed order and absent optional ones are left out rather than written as null.
// isaret_cozumle accepts this text back.
std::string isaret_metni(const Isaret& i) {
  std::string o = "{\n  ";
  dizgi_yaz(o, "kaynak");
  o += ": ";
  dizgi_yaz(o, i.kaynak);
  alan(o, "hedef", i.hedef);
  alan(o, "tarih", i.tarih);
  alan(o, "urunSurumu", i.urunSurumu);
  alan(o, "yontem", i.yontem);
  o += ",\n  \"dosyalar\": [";
  for (std::size_t k = 0; k < i.dosyalar.size(); ++k) {
    o += k ? ",\n    {\n      \"ad\": " : "\n    {\n      \"ad\": ";
    dizgi_yaz(o, i.dosyalar[k].ad);
    o += ",\n      \"boyut\": " + std::to_string(i.dosyalar[k].boyut) + "\n    }";
  }
  o += i.dosyalar.empty() ? "]" : "\n  ]";
  if (i.eskiKlasor) alan(o, "eskiKlasor", *i.eskiKlasor);
  if (i.bosIlkAcilis) alan(o, "bosIlkAcilis", *i.bosIlkAcilis);
  if (i.eskiVeriBildirimi) alan(o, "eskiVeriBildirimi", *i.eskiVeriBildirimi);
  o += "\n}";
  return o;
}

// The rename swaps the marker in one step, so a reader finds the old text or the new one, never
// half of it. When writing the temporary fails, the existing marker has not been touched.
Sonuc isaret_yaz(const fs::path& klasor, const Isaret& isaret) {
  fs::path hedef = klasor / ISARET_ADI;
  fs::path gecici = isaret_gecici_yolu(klasor);
  if (auto y = geciciye_yaz(gecici, isaret_metni(isaret)); !y) return y;
  if (::rename(gecici.c_str(), hedef.c_str()) != 0) return std::unexpected(sistem_hatasi(errno));
  return {};
}

void yarim_isaret_yazimini_kaldir(const fs::path& klasor, Gunluk& gunluk) {
  const fs::path yarim = isaret_gecici_yolu(klasor);
  // lstat judges the name itself; stat would follow a link to a plain file and let the link be
  // removed. An absent temporary is the usual case and logs nothing.
  if (struct stat d; ::lstat(yarim.c_str(), &d) == 0 && S_ISREG(d.st_mode)) {
    if (::unlink(yarim.c_str()) == 0)
      gunluk.push_back("yarım kalmış işaret yazımı kaldırıldı: " + yol_metni(yarim));
    else
      gunluk.push_back("yarım kalmış işaret yazımı kaldırılamadı: " + sistem_hatasi(errno));
  }
}

std::optional<Isaret> isaret_cozumle(std::string_view metin) {
  if (metin.starts_with("\xEF\xBB\xBF")) return std::nullopt;
  // The marker's own objects and those of its file list must not repeat a key.
  bool tekrar = false;
  // One set of seen keys for each object now open, pushed and popped with it, so equal keys in two
  // different list entries do not clash.
  std::vector<std::set<std::string>> anahtarlar;
  auto geri = [&](int derinlik, json::parse_event_t olay, json& deger) {
    switch (olay) {
      case json::parse_event_t::object_start: anahtarlar.emplace_back(); break;
      case json::parse_event_t::object_end: anahtarlar.pop_back(); break;
      case json::parse_event_t::key:
        // Keys of the outer object arrive at depth 1. Those of a list entry arrive at depth 3,
        // inside the outer value, the list and the entry.
        if ((derinlik == 1 || derinlik == 3) && !anahtarlar.empty() &&
            !anahtarlar.back().insert(deger.get<std::string>()).second)
          tekrar = true;
        break;
      default: break;
    }
    // Answering false would drop the value from the parsed result.
    return true;
  };
  json d = sinirli_json_coz(metin, geri);
  if (d.is_discarded() || tekrar) return std::nullopt;

  Isaret i;
  std::string* metinler[] = {&i.kaynak, &i.hedef, &i.tarih, &i.urunSurumu, &i.yontem};
  std::optional<std::string>* secimliler[] = {&i.eskiKlasor, &i.bosIlkAcilis, &i.eskiVeriBildirimi};
  // The order is shared with al: indexes 0 to 4 are the texts, 5 is the file list, and 6 to 8 are
  // the optional ones, so index 7 reaches secimliler[1], bosIlkAcilis. The array form relies on
  // the same order.
  static const char* const adlar[] = {"kaynak",     "hedef",        "tarih",       "urunSurumu",       "yontem",
                                      "dosyalar",   "eskiKlasor",   "bosIlkAcilis", "eskiVeriBildirimi"};
  auto al = [&](std::size_t sira, const json& v) {
    if (sira < 5) return metin_al(v, *metinler[sira]);
    if (sira == 5) return dosyalar_al(v, i.dosyalar);
    return secimli_al(v, *secimliler[sira - 6]);
  };
  // The marker may also be an array holding the values by position. A shorter one leaves the rest
  // at their defaults; a tenth element refuses it.
  if (d.is_array()) {
    if (d.size() > 9) return std::nullopt;
    for (std::size_t k = 0; k < d.size(); ++k)
      if (!al(k, d[k])) return std::nullopt;
    return i;
  }
  if (!d.is_object()) return std::nullopt;
  // A missing key is no error, so "{}" reads as a marker with empty fields, not as null.
  for (std::size_t k = 0; k < 9; ++k)
    if (auto it = d.find(adlar[k]); it != d.end() && !al(k, *it)) return std::nullopt;
  return i;
}

// The new root stays in use whatever is found here; only the outcome, the message and the marker
// differ.
KonumKarari tasima_sonrasi_denetle(const Kokler& kokler, Gunluk& gunluk) {
  const fs::path& yeni = kokler.yeni_kok;
  if (!veri_var_mi(kokler.eski_kok)) return karar_kur(yeni, KonumSonucu::yok);

  std::optional<Isaret> isaret;
  if (auto metin = dosyayi_oku(yeni / ISARET_ADI)) isaret = isaret_cozumle(*metin);

  // A copy without eskiKlasor is one whose old folder could not be renamed at the time. The rename
  // is tried again only if names, sizes and order still equal the recorded list; any difference
  // means the old root has changed, and it is reported below instead.
  if (isaret && isaret->yontem == "kopya" && !isaret->eskiKlasor) {
    auto liste = dosya_listesi(kokler.eski_kok);
    if (liste && *liste == isaret->dosyalar) {
      fs::path kenar = benzersiz_ad(kokler.eski_kok, ".tasindi-" + gun_damgasi(kokler));
      if (auto r = yeniden_adlandir(kokler.eski_kok, kenar, gunluk); !r) {
        gunluk.push_back("kopyalanmış eski klasör hâlâ yeniden adlandırılamıyor: " + r.error().metin);
      } else {
        gunluk.push_back("kopyalanmış eski klasör " + yol_metni(kenar) + " olarak yeniden adlandırıldı");
        isaret->eskiKlasor = yol_metni(kenar);
        if (auto y = isaret_yaz(yeni, *isaret); !y) gunluk.push_back("işaret güncellenemedi: " + y.error());
      }
      // Also reached when the rename failed: eskiKlasor is then still empty, so the next start
      // tries again.
      return karar_kur(yeni, KonumSonucu::yok);
    }
  }

  if (isaret && isaret->eskiVeriBildirimi) {
    gunluk.push_back("eski kökte veri var; daha önce bildirildi");
    return karar_kur(yeni, KonumSonucu::ikisi_dolu);
  }
  // An unreadable or undecodable marker is replaced by a fresh one, since the note about the
  // report needs somewhere to live.
  if (!isaret) isaret = isaret_olustur(kokler, "bilinmiyor", {}, std::nullopt);
  isaret->eskiVeriBildirimi = zaman_metni(kokler.simdi, kokler.utc_farki_saniye);
  if (auto y = isaret_yaz(yeni, *isaret); !y) gunluk.push_back("bildirim notu işarete yazılamadı: " + y.error());
  gunluk.push_back("eski kökte yeniden veri bulundu: " + yol_metni(kokler.eski_kok));
  // The two fixed folder names, joined with this platform's separator.
  return karar_kur(yeni, KonumSonucu::ikisi_dolu,
                   KonumMesaji{"Eski konumda da veri bulundu:\n" + yol_metni(kokler.eski_kok) +
                                   "\n\nProgram DrovalisApp/D Ezadez klasöründeki veriyi kullanıyor; eski konumdaki "
                                   "veri için Drovalis'e başvurun.",
                               MesajSeviyesi::uyari});
}

}  // namespace zr
