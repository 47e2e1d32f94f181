/*
 * Decides at program start which data folder is used, and starts the move from the old root to the
 * new one when that is possible. veri_konumunu_belirle sets the order: probe for a running
 * instance, create the parent folder, take the lock file or go on without it, probe again, clear a
 * cut-short marker write, then follow the marker if there is one or call siniflandir if not. The
 * folder helpers tell data from empty folders and the program's own lock file. Log lines gathered
 * on the way are returned with the decision.
 */
#include "konum/konum.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <system_error>

#include "konum/dikisler.hpp"
#include "konum/isaret.hpp"
#include "konum/json_denetimi.hpp"
#include "konum/tasima.hpp"
#include "platform/dosyalar.hpp"
#include "platform/kok_kilidi.hpp"
#include "platform/tanitici.hpp"
#include "platform/tek_ornek.hpp"
#include "sinirli_json/sinirli_json.hpp"

namespace zr {

using nlohmann::json;
using platform::dosyayi_oku;
using platform::sistem_hatasi;
using platform::Tanitici;
using platform::yol_metni;

// The switch has no default, so a compiler can warn about an enumerator without a name; the last
// line covers a value outside the enumeration.
std::string_view sonuc_adi(KonumSonucu s) {
  switch (s) {
    case KonumSonucu::yok: return "yok";
    case KonumSonucu::yeni: return "yeni";
    case KonumSonucu::tasindi: return "tasindi";
    case KonumSonucu::kopyalandi: return "kopyalandi";
    case KonumSonucu::ikisi_dolu: return "ikisi-dolu";
    case KonumSonucu::tasinamadi: return "tasinamadi";
    case KonumSonucu::kilitli: return "kilitli";
    case KonumSonucu::calisan_ornek: return "calisan-ornek";
  }
  return "yok";
}

namespace {

// The offset is the one valid at the given instant, so daylight saving is taken into account. It
// counts seconds east of UTC: three hours ahead gives 10800.
long utc_farki(std::chrono::system_clock::time_point an) {
  std::time_t t = std::chrono::system_clock::to_time_t(an);
  std::tm yerel{};
  localtime_r(&t, &yerel);
  return yerel.tm_gmtoff;
}

}  // namespace

Kokler kokleri_olustur(const fs::path& taban, std::string urun_surumu) {
  Kokler k;
  k.eski_kok = taban / "Drovalis D Ezadez";
  auto uygulama = taban / "DrovalisApp";
  k.yeni_kok = uygulama / "D Ezadez";
  // The lock sits beside the new root, not inside it, because siniflandir may remove or rename
  // that root while the lock is held.
  k.kilit_yolu = uygulama / ".d-ezadez-tasima.kilit";
  k.simdi = konum_dikisleri().saat();
  k.utc_farki_saniye = utc_farki(k.simdi);
  k.urun_surumu = std::move(urun_surumu);
  return k;
}

namespace {

// Once the folder is known to be one, any error answers true: a tree that cannot be read fully
// must not be taken for empty, as its caller might then clear it away or leave it behind.
bool agacta_veri_var_mi(const fs::path& klasor, bool kok) {
  std::error_code h;
  if (!fs::is_directory(klasor, h)) return false;
  fs::directory_iterator it(klasor, h);
  if (h) return true;
  for (; it != fs::directory_iterator(); it.increment(h)) {
    if (h) return true;
    // Does not follow links, so a link counts as data, even one that points to an empty folder.
    auto durum = it->symlink_status(h);
    if (h) return true;
    // Folders count only through what they hold. The lock file is overlooked at the top alone; the
    // same name deeper down is data.
    if (fs::is_directory(durum)) {
      if (agacta_veri_var_mi(it->path(), false)) return true;
    } else if (!(kok && fs::is_regular_file(durum) && it->path().filename() == platform::KOK_KILIDI_ADI)) {
      return true;  // the lock file of a program that ran from this root holds no data
    }
  }
  // A failed increment turns the iterator into the end one, so the loop stops without seeing the
  // error; it is caught here.
  return static_cast<bool>(h);
}

}  // namespace

bool veri_var_mi(const fs::path& klasor) { return agacta_veri_var_mi(klasor, true); }

namespace {

// On a descriptor opened without following links: a link, or one swapped in for a folder while
// this runs, is never walked into, so nothing outside the tree is removed.
void bos_alt_klasorleri_kaldir(Tanitici klasor) {
  DIR* d = ::fdopendir(klasor.fd());
  if (!d) return;
  klasor.birak();  // the stream owns it now
  while (const dirent* g = ::readdir(d)) {
    std::string_view ad = g->d_name;
    if (ad == "." || ad == "..") continue;
    struct stat st;
    // Files and links are passed over and stay, which in turn keeps the folders above them.
    if (::fstatat(::dirfd(d), g->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode)) continue;
    Tanitici alt(::openat(::dirfd(d), g->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!alt) continue;
    // Children go first, since the removal after this works only on an empty folder. One that
    // still holds something makes it fail and remains.
    bos_alt_klasorleri_kaldir(std::move(alt));
    ::unlinkat(::dirfd(d), g->d_name, AT_REMOVEDIR);
  }
  ::closedir(d);
}

}  // namespace

// True only when the root itself is gone. Empty branches are removed even if the answer is false:
// with an empty a and a file b/x.txt, a goes while b and the root stay.
bool bos_klasorleri_kaldir(const fs::path& klasor) {
  Tanitici t(::open(klasor.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (t) bos_alt_klasorleri_kaldir(std::move(t));
  return ::rmdir(klasor.c_str()) == 0;
}

// Recognises a list with exactly one entry, whose id is "ana" and ad is "Firma". A tur that is
// missing or not text passes, but a text must be "genel".
bool varsayilan_firma_listesi_mi(const json& d) {
  if (!d.is_object()) return false;
  auto liste = d.find("liste");
  if (liste == d.end() || !liste->is_array() || liste->size() != 1) return false;
  const json& f = (*liste)[0];
  if (!f.is_object()) return false;
  auto id = f.find("id"), ad = f.find("ad"), tur = f.find("tur");
  if (id == f.end() || *id != "ana" || ad == f.end() || *ad != "Firma") return false;
  return tur == f.end() || !tur->is_string() || *tur == "genel";
}

// The strict recogniser runs before the parser, and both must accept. An unreadable file and
// invalid content give the same empty answer.
std::optional<json> json_dosyasi_oku(const fs::path& dosya) {
  auto metin = dosyayi_oku(dosya);
  if (!metin || !json_metni_gecerli_mi(*metin)) return std::nullopt;
  json d = sinirli_json_coz(*metin);
  if (d.is_discarded()) return std::nullopt;
  return d;
}

KonumKarari karar_kur(fs::path kok, KonumSonucu sonuc, std::optional<KonumMesaji> mesaj) {
  return KonumKarari{std::move(kok), std::move(mesaj), sonuc};
}

// Keeps the program on the old root, where the data still is, and puts the same detail in the log
// and in the message.
KonumKarari tasinamadi_karari(const Kokler& kokler, const std::string& ayrinti, Gunluk& gunluk) {
  gunluk.push_back("taşınamadı: " + ayrinti);
  return karar_kur(kokler.eski_kok, KonumSonucu::tasinamadi,
                   KonumMesaji{"Veriler taşınamadı; program eski klasörden çalışıyor:\n" + yol_metni(kokler.eski_kok) +
                                   "\n\nDrovalis'e bildirin.\n\nAyrıntı: " + ayrinti,
                               MesajSeviyesi::hata});
}

// Chooses without changing anything, for starts that must not migrate. The marker comes first
// because the old root may still hold data after a finished move; without a marker, data in the
// old root wins over the new root.
fs::path koku_sec(const Kokler& kokler) {
  std::error_code h;
  if (fs::is_regular_file(kokler.yeni_kok / ISARET_ADI, h)) return kokler.yeni_kok;
  if (veri_var_mi(kokler.eski_kok)) return kokler.eski_kok;
  return kokler.yeni_kok;
}

namespace {

// What a first start of the program writes into an empty new root, and nothing else.
bool ilk_acilis_icerigi_mi(const fs::path& kok, const DosyaBilgisi& d) {
  if (d.ad == platform::KOK_KILIDI_ADI) return true;  // the first start's own lock
  if (d.ad == "veri/surum.txt") return d.boyut <= 64;
  if (d.ad == "veri/firmalar.json") {
    // The size is judged before the file is read, so a large file is refused without loading it.
    if (d.boyut > 4096) return false;
    auto j = json_dosyasi_oku(goreli_yolu_ekle(kok, d.ad));
    return j && varsayilan_firma_listesi_mi(*j);
  }
  std::string_view ad = d.ad;
  if (!ad.starts_with("yedekler/")) return false;
  // 9 is the length of "yedekler/". The rest must be a plain file name: "yedekler/TamYedek_1.vzr"
  // can pass, "yedekler/x/TamYedek_1.vzr" cannot.
  ad.remove_prefix(9);
  if (ad.find('/') != std::string_view::npos || !ad.starts_with("TamYedek_") || !ad.ends_with(".vzr") ||
      d.boyut > 65536)
    return false;
  auto j = json_dosyasi_oku(goreli_yolu_ekle(kok, d.ad));
  if (!j || !j->is_object()) return false;
  auto tur = j->find("tur"), dosyalar = j->find("dosyalar");
  if (tur == j->end() || *tur != "tam" || dosyalar == j->end() || !dosyalar->is_object()) return false;
  for (const auto& [anahtar, deger] : dosyalar->items()) {
    if (anahtar != "firmalar.json" || !deger.is_string()) return false;
    // The value is a JSON document stored as text inside the backup, so it is checked and parsed
    // as a document of its own.
    const auto& metin = deger.get_ref<const std::string&>();
    if (!json_metni_gecerli_mi(metin) || !varsayilan_firma_listesi_mi(sinirli_json_coz(metin)))
      return false;
  }
  return true;
}

const char* dolu_mu(bool v) { return v ? "dolu" : "boş/yok"; }

// Four cases follow from a and b. Neither root has data: start in the new one. Only the new one
// has: use it. Only the old one has: move it. Both have: move only if the new root holds nothing
// beyond first-start content, otherwise keep both and report.
KonumKarari siniflandir(const Kokler& kokler, Gunluk& gunluk) {
  const fs::path &eski = kokler.eski_kok, &yeni = kokler.yeni_kok;
  bool a = veri_var_mi(eski), b = veri_var_mi(yeni);
  gunluk.push_back("eski kök " + yol_metni(eski) + " (" + dolu_mu(a) + "), yeni kök " + yol_metni(yeni) + " (" +
                   dolu_mu(b) + ")");
  std::error_code h;
  if (!a) {
    if (fs::is_directory(eski, h) && bos_klasorleri_kaldir(eski))
      gunluk.push_back("eski kökte yalnız boş klasörler vardı; kaldırıldı");
    if (!b) {
      // A failure here is only logged; the new root is still the answer.
      fs::create_directories(yeni, h);
      if (h) gunluk.push_back("yeni kök oluşturulamadı: " + sistem_hatasi(h));
      return karar_kur(yeni, KonumSonucu::yeni);
    }
    return karar_kur(yeni, KonumSonucu::yok);
  }
  if (!b) {
    (void)fs::status(yeni, h);
    // No program holds it (the decision has probed): a lock file left there is no data.
    if (!h) ::unlink((yeni / platform::KOK_KILIDI_ADI).c_str());
    // The target of the move must be absent, because the rename never replaces an existing one. A
    // folder that was not there has set h and needs no removal.
    if (!h && !bos_klasorleri_kaldir(yeni))
      return tasinamadi_karari(kokler, yol_metni(yeni) + " kaldırılamadı (yalnız boş klasör sanılıyordu)", gunluk);
    return koku_tasi(kokler, std::nullopt, gunluk);
  }

  auto liste = dosya_listesi(yeni);
  // A list that could not be read, or an empty one, does not prove a first start, so the new root
  // is then left in place.
  bool ilk_acilis = liste && !liste->empty();
  if (ilk_acilis)
    for (const auto& d : *liste)
      if (!ilk_acilis_icerigi_mi(yeni, d)) {
        ilk_acilis = false;
        break;
      }
  if (ilk_acilis) {
    // The first-start content is renamed aside, not deleted, and its new name is handed on to
    // koku_tasi. If the rename fails, nothing has moved yet and the old root stays in use.
    fs::path kenar = benzersiz_ad(yeni, ".bos-" + gun_damgasi(kokler));
    if (auto r = yeniden_adlandir(yeni, kenar, gunluk); !r)
      return tasinamadi_karari(kokler, "boş yeni kök kenara alınamadı: " + r.error().metin, gunluk);
    gunluk.push_back("yeni kök yalnız ilk açılışın boş içeriğiydi; " + yol_metni(kenar) + " olarak kenara alındı");
    return koku_tasi(kokler, kenar, gunluk);
  }

  // With this marker, later starts go to tasima_sonrasi_denetle. The report time is set at once,
  // so they find the old data already reported and show no message again.
  auto isaret = isaret_olustur(kokler, "ikisi-dolu", {}, std::nullopt);
  isaret.eskiVeriBildirimi = zaman_metni(kokler.simdi, kokler.utc_farki_saniye);
  if (auto y = isaret_yaz(yeni, isaret); !y) gunluk.push_back("işaret yazılamadı: " + y.error());
  gunluk.push_back("iki kök de dolu; yeni kök kullanılıyor, eskisine dokunulmadı");
  return karar_kur(yeni, KonumSonucu::ikisi_dolu,
                   KonumMesaji{"D Ezadez verileri iki ayrı klasörde bulundu. Program yeni klasördeki veriyi "
                               "kullanıyor:\n" +
                                   yol_metni(yeni) + "\n\nEski klasördeki veriye dokunulmadı:\n" + yol_metni(eski) +
                                   "\n\nBu veri için Drovalis'e başvurun.",
                               MesajSeviyesi::uyari});
}

// The held migration lock; releasing it deletes the file, ignoring any error.
struct TasimaKilidi {
  // Copying is forbidden because a second destructor would delete the path again, by then perhaps
  // the lock of another start.
  fs::path yol;
  TasimaKilidi(const TasimaKilidi&) = delete;
  TasimaKilidi& operator=(const TasimaKilidi&) = delete;
  explicit TasimaKilidi(fs::path y) : yol(std::move(y)) {}
  ~TasimaKilidi() { ::unlink(yol.c_str()); }
};

// Alindi is a lock taken at once and Beklendi one taken after waiting. Birakildi means going on
// without a lock, ZamanAsimi that another start held it throughout.
enum class KilitDurumu { Alindi, Birakildi, Beklendi, ZamanAsimi };

constexpr auto ESKIME_SURESI = std::chrono::seconds(600);
constexpr auto BEKLEME = std::chrono::milliseconds(250);
// 40 waits of 250 ms make about 10 seconds before the start gives up.
constexpr int EN_COK_BEKLEME = 40;

bool kilit_eskimis_mi(const fs::path& yol) {
  struct stat st;
  // A lock that vanished in the meantime is not stale; the next attempt to create it settles the
  // matter.
  if (::stat(yol.c_str(), &st) != 0) return false;
  using namespace std::chrono;
  auto degisim = system_clock::time_point(duration_cast<system_clock::duration>(
      seconds(st.st_mtim.tv_sec) + nanoseconds(st.st_mtim.tv_nsec)));
  auto simdi = konum_dikisleri().saat();
  // Compared in 100-nanosecond units. A lock dated more than the same span ahead was written
  // under a clock since set back: waiting for it would keep every start locked out for good.
  const auto sinir = duration_cast<nanoseconds>(ESKIME_SURESI).count() / 100;
  if (simdi < degisim) return duration_cast<nanoseconds>(degisim - simdi).count() / 100 > sinir;
  // 600 seconds are 6,000,000,000 units, so a lock exactly that old is still honoured and one of
  // 601 seconds is stale.
  return duration_cast<nanoseconds>(simdi - degisim).count() / 100 > sinir;
}

KilitDurumu kilidi_al(const Kokler& kokler, Gunluk& gunluk, std::optional<TasimaKilidi>& kilit) {
  const fs::path& yol = kokler.kilit_yolu;
  bool eskimis_silindi = false;
  int bekleme = 0;
  for (;;) {
    // O_EXCL makes creation fail if the file exists, so of several starts at the same moment only
    // one gets the lock.
    if (Tanitici t(::open(yol.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644)); t) {
      auto an = konum_dikisleri().saat();
      // Only a note for whoever finds the lock: the file's existence is the lock.
      (void)platform::hepsini_yaz(t.fd(), "pid=" + std::to_string(::getpid()) + " " + zaman_metni(an, utc_farki(an)) + "\n");
      t.kapat();
      kilit.emplace(yol);
      return bekleme > 0 ? KilitDurumu::Beklendi : KilitDurumu::Alindi;
    }
    // Only EEXIST means that someone holds the lock. Other errors, such as a folder without write
    // permission, would not pass by waiting, so the start goes on without one.
    if (errno != EEXIST) {
      gunluk.push_back("kilit dosyası açılamadı (" + yol_metni(yol) + "): " + sistem_hatasi(errno) + "; kilitsiz devam");
      return KilitDurumu::Birakildi;
    }
    if (kilit_eskimis_mi(yol)) {
      // A stale lock is deleted once. Meeting a stale one again means the deletion did not help,
      // and without this flag the loop would spin without sleeping.
      if (eskimis_silindi) {
        gunluk.push_back("eskimiş kilit kaldırılamıyor (" + yol_metni(yol) + "); kilitsiz devam");
        return KilitDurumu::Birakildi;
      }
      gunluk.push_back("eskimiş kilit yok sayıldı: " + yol_metni(yol));
      ::unlink(yol.c_str());
      eskimis_silindi = true;
      continue;
    }
    if (bekleme >= EN_COK_BEKLEME) return KilitDurumu::ZamanAsimi;
    konum_dikisleri().uyu(BEKLEME);
    ++bekleme;
  }
}

constexpr const char* CALISAN_ORNEK_SATIRI = "programın başka bir penceresi açık; taşımaya dokunulmadı";

}  // namespace

KararVeGunluk veri_konumunu_belirle(const Kokler& kokler, const OrnekYoklamasi& baska_ornek_calisiyor_mu) {
  KararVeGunluk sonuc;
  auto& gunluk = sonuc.olay_satirlari;
  // An empty probe function counts as no other instance.
  auto calisiyor = [&] { return baska_ornek_calisiyor_mu && baska_ornek_calisiyor_mu(); };
  if (calisiyor()) {
    gunluk.push_back(CALISAN_ORNEK_SATIRI);
    sonuc.karar = karar_kur(koku_sec(kokler), KonumSonucu::calisan_ornek);
    return sonuc;
  }

  fs::path uygulama = kokler.kilit_yolu.has_parent_path() ? kokler.kilit_yolu.parent_path() : kokler.yeni_kok;
  std::error_code h;
  fs::create_directories(uygulama, h);
  // The path must really be a folder. If the query itself fails, its own error is kept; if
  // something else has that name, the error is made here.
  if (!h && !fs::is_directory(uygulama, h) && !h) h = std::make_error_code(std::errc::not_a_directory);
  if (h) {
    std::string hata = sistem_hatasi(h);
    gunluk.push_back(yol_metni(uygulama) + " oluşturulamadı: " + hata);
    // With data in the old root the program can still run from there. Without any, there is
    // nothing to fall back on, so the new root is returned together with an error message.
    if (veri_var_mi(kokler.eski_kok))
      sonuc.karar = tasinamadi_karari(kokler, yol_metni(uygulama) + " oluşturulamadı (" + hata + ")", gunluk);
    else
      sonuc.karar = karar_kur(kokler.yeni_kok, KonumSonucu::tasinamadi,
                              KonumMesaji{"Veri klasörü oluşturulamadı:\n" + yol_metni(uygulama) +
                                              "\n\nDrovalis'e bildirin.\n\nAyrıntı: " + hata,
                                          MesajSeviyesi::hata});
    return sonuc;
  }

  // Lives until the function returns, so the lock covers the decision and the move; the branches
  // that do not migrate release it early.
  std::optional<TasimaKilidi> kilit;
  switch (kilidi_al(kokler, gunluk, kilit)) {
    case KilitDurumu::ZamanAsimi:
      gunluk.push_back("başka bir örnek taşıma yapıyor; bu örnek kapanacak");
      sonuc.karar = karar_kur(koku_sec(kokler), KonumSonucu::kilitli,
                              KonumMesaji{"Verileriniz başka bir pencerede yeni klasöre taşınıyor. Birkaç dakika "
                                          "bekleyip programı yeniden açın.\n\nSorun sürerse Drovalis'e bildirin.",
                                          MesajSeviyesi::uyari});
      return sonuc;
    // Another start held the lock until a moment ago and may have moved the data, so the root is
    // chosen from what is on disk now and no second move is tried.
    case KilitDurumu::Beklendi:
      gunluk.push_back("başka bir örneğin taşıması beklendi; bu açılışta dokunulmadı");
      kilit.reset();
      sonuc.karar = karar_kur(koku_sec(kokler), KonumSonucu::calisan_ornek);
      return sonuc;
    case KilitDurumu::Alindi:
    case KilitDurumu::Birakildi: break;
  }

  // Asked again because another instance may have started between the first probe and taking the
  // lock.
  if (calisiyor()) {
    gunluk.push_back(CALISAN_ORNEK_SATIRI);
    kilit.reset();
    sonuc.karar = karar_kur(koku_sec(kokler), KonumSonucu::calisan_ornek);
    return sonuc;
  }

  // The marker is written only while a start decides the data folder, as this one does now: a
  // temporary beside it is a write a kill cut short, and would otherwise stay there for good.
  yarim_isaret_yazimini_kaldir(kokler.yeni_kok, gunluk);
  if (fs::is_regular_file(kokler.yeni_kok / ISARET_ADI, h))
    sonuc.karar = tasima_sonrasi_denetle(kokler, gunluk);
  else
    sonuc.karar = siniflandir(kokler, gunluk);
  gunluk.push_back("sonuç: " + std::string(sonuc_adi(sonuc.karar.sonuc)) + " → " + yol_metni(sonuc.karar.kok));
  return sonuc;
}

// The probe owns its copies of the name and the roots, so it can be called after the arguments are
// gone. It asks for a running instance by name first, then for a held lock on each root, and stops
// at the first yes.
OrnekYoklamasi ornek_yoklamasi(std::string tanimlayici, std::vector<fs::path> kokler) {
  return [ad = std::move(tanimlayici) + "-sim", kokler = std::move(kokler)] {
    if (platform::tek_ornek_calisiyor_mu(ad)) return true;
    for (const auto& k : kokler)
      if (platform::kok_kilitli_mi(k)) return true;
    return false;
  };
}

}  // namespace zr
