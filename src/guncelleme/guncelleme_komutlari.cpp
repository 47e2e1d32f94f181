/*
 * Runs an update in three steps that share one GuncellemeDurumu: guncelleme_denetle fills it with
 * a verified release, guncelleme_indir adds the installer's bytes, and guncelleme_kur hands both
 * to the updater. The later two return an error when the step before has left nothing there. The
 * mutex covers only short copies and assignments, so network and disk work runs without it.
 * Revocations reach the disk during the check, while the release's own signature state waits for
 * the installation.
 */
#include "guncelleme/guncelleme_komutlari.hpp"

#include <chrono>
#include <cstdio>

#include "guncelleme/imza_durumu_dosyalari.hpp"
#include "imza_kurallari/bildirim.hpp"

namespace zr {

namespace {

using Json = nlohmann::json;

void gunluk(const std::string& satir) {
  std::fprintf(stderr, "[güncelleme] %s\n", satir.c_str());
  std::fflush(stderr);
}

void bosalt(GuncellemeDurumu& durum) {
  std::lock_guard k(durum.kilit);
  durum.icerik.reset();
}

std::string kimlik_listesi(const std::vector<std::string>& kimlikler) {
  std::string m = "[";
  for (std::size_t i = 0; i < kimlikler.size(); ++i) m += (i ? ", \"" : "\"") + kimlikler[i] + "\"";
  return m + "]";
}

}  // namespace

std::int64_t simdi_utc_ms() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// One leading "+" in a part is accepted, so "1.+2" gives {1, 2}; an empty part, as in "1..2" or
// "1.", fails the whole version.
std::optional<std::vector<std::uint64_t>> surum_parcala(std::string_view s) {
  s = v_onekisiz(s);
  std::vector<std::uint64_t> parcalar;
  for (;;) {
    const auto nokta = s.find('.');
    std::string_view p = s.substr(0, nokta);
    if (p.starts_with('+')) p.remove_prefix(1);
    if (p.empty()) return std::nullopt;
    std::uint64_t deger = 0;
    for (char c : p) {
      if (c < '0' || c > '9') return std::nullopt;
      const std::uint64_t r = static_cast<std::uint64_t>(c - '0');
      // Tested before multiplying, since unsigned arithmetic wraps silently: after
      // 1844674407370955161 a next digit 5 still fits exactly, and a 6 is refused.
      if (deger > (UINT64_MAX - r) / 10) return std::nullopt;
      deger = deger * 10 + r;
    }
    parcalar.push_back(deger);
    if (nokta == std::string_view::npos) return parcalar;
    s.remove_prefix(nokta + 1);
  }
}

// Parts compare as numbers from the left, so 2.10.0 beats 2.9.9, and a longer version beats its
// own prefix: 1.2.0 is newer than 1.2. An unreadable version on either side gives false.
bool surum_daha_yeni(std::string_view aday, std::string_view gecerli) {
  auto a = surum_parcala(aday), g = surum_parcala(gecerli);
  if (!a || !g) return false;
  return std::lexicographical_compare(g->begin(), g->end(), a->begin(), a->end());
}

void iptal_listesini_sakla(const fs::path& klasor, const Json& bildirim, const std::vector<DogrulamaAnahtari>& koklar) {
  // Nothing is written over a damaged stored state, which durum_oku below would have read as null.
  if (auto d = durum_dogrula(klasor); !d) {
    gunluk("iptal durumu saklanmadı: " + d.error());
    return;
  }
  const ImzaDurumu okunan = durum_oku(klasor);
  const Json* liste = nullptr;
  if (bildirim.is_object())
    if (auto it = bildirim.find("iptal_listesi"); it != bildirim.end()) liste = &*it;
  static const Json YOK;
  auto sonuc = iptal_listesini_uygula(liste ? liste : &YOK, okunan, koklar);
  if (!sonuc) return;
  const ImzaDurumu birlesik = durum_birlestir(okunan, ImzaDurumu{{}, sonuc->iptal, sonuc->iptal_listesi_siralar});
  if (birlesik == okunan) return;
  if (auto s = durum_yaz(klasor, birlesik); !s) {
    gunluk("iptal durumu saklanamadı: " + s.error());
    return;
  }
  gunluk("iptal listesi sırası " + std::to_string(son_iptal_listesi_sirasi(birlesik)) +
         ". saklandı; iptal edilen yayın anahtarları: " + kimlik_listesi(birlesik.iptal));
}

// A failed request keeps the earlier offer. No release, a version that is not newer or a failed
// verification clears it, so guncelleme_indir cannot act on an offer that no longer stands.
SonucT<Json> guncelleme_denetle(GuncellemeDurumu& durum, Guncelleyici& guncelleyici, const fs::path& klasor,
                                const std::vector<KokAnahtari>& kok_tablosu, std::int64_t simdi) {
  auto bulunan = guncelleyici.denetle();
  if (!bulunan) return std::unexpected(bulunan.error());  // the state stays as it was
  if (!*bulunan) {
    bosalt(durum);
    return Json(nullptr);
  }
  Yayin yayin = std::move(**bulunan);
  const auto koklar = kok_anahtarlarini_coz(kok_tablosu);

  if (auto d = durum_dogrula(klasor); !d) {
    bosalt(durum);
    return std::unexpected(d.error());
  }
  // Comes before the version comparison, so a manifest without a newer release still delivers its
  // revocations, and before the durum_oku below, so the manifest can be judged against the list it
  // has just brought.
  iptal_listesini_sakla(klasor, yayin.belge, koklar);

  if (!surum_daha_yeni(yayin.surum, yayin.gecerli_surum)) {
    bosalt(durum);
    return Json(nullptr);
  }

  auto sonuc = bildirimi_dogrula(yayin.belge, durum_oku(klasor), simdi, koklar);
  if (auto* h = std::get_if<ImzaHatasi>(&sonuc)) {
    bosalt(durum);
    return std::unexpected("Güncelleme doğrulanamadı: " + h->kod + " (" + h->mesaj + ")");
  }
  auto& dogrulanan = std::get<DogrulamaSonucu>(sonuc);

  std::string bildirim_surumu;
  if (auto it = yayin.belge.find("version"); it != yayin.belge.end() && it->is_string()) bildirim_surumu = *it;
  // The rules verified the manifest, but yayin.surum is what would be installed; "v2.3.0" in the
  // first matches "2.3.0" in the second.
  if (v_onekisiz(bildirim_surumu) != yayin.surum) {
    bosalt(durum);
    return std::unexpected("Güncelleme doğrulanamadı: SURUM_UYUSMUYOR (bildirim " + bildirim_surumu + ", kurulacak " +
                           yayin.surum + ")");
  }
  for (const auto& uyari : dogrulanan.uyarilar) gunluk(uyari);

  Json bilgi;
  bilgi["surum"] = yayin.surum;
  auto tarih = yayin.belge.find("pub_date");
  bilgi["tarih"] = tarih != yayin.belge.end() && tarih->is_string() ? tarih->get<std::string>() : std::string();
  bilgi["notlar"] = yayin.notlar.value_or("");
  auto surumler = yayin.belge.find("surumler");
  bilgi["surumler"] = surumler != yayin.belge.end() && surumler->is_array() ? *surumler : Json::array();

  std::lock_guard k(durum.kilit);
  // Replaces the earlier entry whole, including bytes downloaded for it, so a new download must
  // follow.
  durum.icerik = BekleyenGuncelleme{std::move(yayin), std::move(dogrulanan.aday_durum), std::nullopt};
  return bilgi;
}

std::string guncelleme_bilgisi_metni(const Json& bilgi) {
  // Json sorts object keys by name, so an ordered copy is filled in the wanted order.
  nlohmann::ordered_json sirali;
  for (const char* ad : {"surum", "tarih", "notlar", "surumler"})
    if (auto it = bilgi.find(ad); it != bilgi.end()) sirali[ad] = *it;
  // Invalid UTF-8 becomes the replacement character here; the default handler would throw.
  return sirali.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Sonuc guncelleme_indir(GuncellemeDurumu& durum, Guncelleyici& guncelleyici, const std::function<void(const Json&)>& ilerleme) {
  Yayin yayin;
  {
    std::lock_guard k(durum.kilit);
    if (!durum.icerik) return std::unexpected(std::string("Önce güncellemeleri denetleyin"));
    yayin = durum.icerik->guncelleme;
  }
  std::uint64_t inen = 0;
  auto baytlar = guncelleyici.indir(yayin, [&](std::size_t parca, std::uint64_t toplam) {
    inen += parca;
    if (ilerleme) ilerleme(Json{{"inen", inen}, {"toplam", toplam}});
  });
  if (!baytlar) return std::unexpected(baytlar.error());
  std::lock_guard k(durum.kilit);
  // Another check may have changed the offer during the unlocked download; bytes of 2.3.0 must not
  // end up under an offer of 2.4.0.
  if (!durum.icerik || durum.icerik->guncelleme.surum != yayin.surum)
    return std::unexpected(std::string("Güncelleme bilgisi değişti; yeniden denetleyin"));
  durum.icerik->indirilen = std::move(*baytlar);
  return {};
}

Sonuc guncelleme_kur(GuncellemeDurumu& durum, Guncelleyici& guncelleyici, const fs::path& klasor) {
  Yayin yayin;
  ImzaDurumu aday;
  std::string baytlar;
  {
    std::lock_guard k(durum.kilit);
    if (!durum.icerik) return std::unexpected(std::string("Önce güncellemeleri denetleyin"));
    if (!durum.icerik->indirilen) return std::unexpected(std::string("Önce güncellemeyi indirin"));
    yayin = durum.icerik->guncelleme;
    aday = durum.icerik->aday_durum;
    baytlar = *durum.icerik->indirilen;
  }
  // Written before the start because a successful `kur` ends the process and nothing after it
  // runs. When the start fails, the file is removed again, since that version was not installed.
  if (auto s = bekleyen_durumu_yaz(klasor, aday, yayin.surum); !s) return s;
  if (auto s = guncelleyici.kur(yayin, baytlar); !s) {
    std::error_code yoksay;
    fs::remove(klasor / BEKLEYEN_DURUM_DOSYASI, yoksay);
    return s;
  }
  return {};
}

}  // namespace zr
