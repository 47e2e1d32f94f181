/*
 * Moves the data folder from its old root to the new one. koku_tasi first tries a rename; when
 * that fails it copies the tree to a temporary sibling of the new root, compares it with the
 * source, flushes it to disk, writes the marker and renames it into place. The old root is renamed
 * aside only after that, so an earlier failure leaves it under its own name. Progress and failures
 * go to the caller's log.
 */
#include "konum/tasima.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <memory>

#include "konum/dikisler.hpp"
#include "platform/dosyalar.hpp"
#include "platform/tanitici.hpp"
#include "platform/utf8.hpp"

namespace zr {

using platform::dosyayi_oku;
using platform::sistem_hatasi;
using platform::Tanitici;
using platform::yol_metni;

namespace {

std::error_code son_hata() { return std::error_code(errno, std::generic_category()); }

// lstat looks at the link itself, so a dangling symbolic link still counts as a taken name.
bool var_mi_baglanti_izlemeden(const fs::path& yol) {
  struct stat st;
  return ::lstat(yol.c_str(), &st) == 0;
}

// `onek` carries the path from the root through the recursion: file c in a/b is added as "a/b/c".
// An empty folder leaves no entry, and a link to a folder is listed, not entered.
Sonuc dosya_listesi_topla(const fs::path& klasor, const std::string& onek, std::vector<DosyaBilgisi>& liste) {
  std::error_code h;
  fs::directory_iterator it(klasor, h);
  if (h) return std::unexpected(sistem_hatasi(h));
  for (; it != fs::directory_iterator(); it.increment(h)) {
    if (h) return std::unexpected(sistem_hatasi(h));
    const fs::path& yol = it->path();
    std::string ad = onek + platform::utf8_onar(yol.filename().native());
    struct stat st;
    if (::lstat(yol.c_str(), &st) != 0) return std::unexpected(sistem_hatasi(errno));
    if (S_ISDIR(st.st_mode)) {
      if (auto r = dosya_listesi_topla(yol, ad + "/", liste); !r) return r;
    } else {
      liste.push_back({std::move(ad), static_cast<std::uint64_t>(st.st_size)});
    }
  }
  // A failed increment turns the iterator into the end iterator, so the loop ends before its own
  // check can run; without this test a half-read folder would pass as complete.
  if (h) return std::unexpected(sistem_hatasi(h));
  return {};
}

// Works on descriptors opened without following links, so a link swapped in for a folder
// while this runs is removed as a link, never walked.
std::error_code icini_kaldir(Tanitici klasor) {
  DIR* d = ::fdopendir(klasor.fd());
  if (!d) return son_hata();
  klasor.birak();  // the stream owns it now
  std::unique_ptr<DIR, int (*)(DIR*)> kapat(d, ::closedir);
  // An error does not stop the walk: the other entries are still tried, and the first cause is
  // returned.
  std::error_code ilk;
  for (;;) {
    // readdir returns null both at the end and on failure; only an errno cleared beforehand tells
    // the two apart.
    errno = 0;
    dirent* g = ::readdir(d);
    if (!g) {
      if (errno != 0 && !ilk) ilk = son_hata();
      break;
    }
    std::string_view ad = g->d_name;
    if (ad == "." || ad == "..") continue;
    struct stat st;
    if (::fstatat(::dirfd(d), g->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
      if (!ilk) ilk = son_hata();
      continue;
    }
    if (S_ISDIR(st.st_mode)) {
      Tanitici alt(::openat(::dirfd(d), g->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      if (!alt) {
        if (!ilk) ilk = son_hata();
        continue;
      }
      if (auto h = icini_kaldir(std::move(alt)); h && !ilk) ilk = h;
      if (::unlinkat(::dirfd(d), g->d_name, AT_REMOVEDIR) != 0 && !ilk) ilk = son_hata();
    } else if (::unlinkat(::dirfd(d), g->d_name, 0) != 0 && !ilk) {
      ilk = son_hata();
    }
  }
  return ilk;
}

}  // namespace

std::string_view hata_sinifi_adi(AdlandirmaHatasi s) {
  switch (s) {
    case AdlandirmaHatasi::Kilitli: return "Kilitli";
    case AdlandirmaHatasi::FarkliBirim: return "FarkliBirim";
    case AdlandirmaHatasi::Diger: return "Diger";
  }
  return "Diger";
}

// Only Kilitli makes yeniden_adlandir wait and try again, and refused permission counts as in use.
// EXDEV means two file systems, where repeating cannot help. koku_tasi goes on to the copy
// whatever the class.
AdlandirmaHatasi adlandirma_hatasi_sinifla(const std::error_code& hata) {
  switch (hata.value()) {
    case EBUSY:
    case ETXTBSY:
    case EACCES:
    case EPERM: return AdlandirmaHatasi::Kilitli;
    case EXDEV: return AdlandirmaHatasi::FarkliBirim;
    default: return AdlandirmaHatasi::Diger;
  }
}

AdlandirmaSonucu yeniden_adlandir(const fs::path& kaynak, const fs::path& hedef, Gunluk& gunluk) {
  // A POSIX rename may silently replace an empty folder at the target, so an existing name is
  // refused up front.
  if (var_mi_baglanti_izlemeden(hedef))
    return std::unexpected(
        AdlandirmaHatasiMetni{std::make_error_code(std::errc::file_exists), "hedef zaten var: " + yol_metni(hedef)});
  // Three waits make four attempts. Failures 0 to 2 wait, 2300 ms in all; failure 3 returns before
  // the array is indexed past its end, so the 3 below must change together with this list.
  static constexpr int beklemeler[] = {200, 600, 1500};
  for (int deneme = 0;; ++deneme) {
    int e = konum_dikisleri().adlandir(kaynak, hedef);
    if (e == 0) return {};
    std::error_code h(e, std::generic_category());
    if (adlandirma_hatasi_sinifla(h) != AdlandirmaHatasi::Kilitli || deneme == 3)
      return std::unexpected(AdlandirmaHatasiMetni{h, sistem_hatasi(h)});
    gunluk.push_back(yol_metni(kaynak) + " kullanımda (" + sistem_hatasi(h) + "); " +
                     std::to_string(beklemeler[deneme]) + " ms sonra yeniden denenecek");
    konum_dikisleri().uyu(std::chrono::milliseconds(beklemeler[deneme]));
  }
}

// The suffix follows the whole name: "a/Veri" with ".x" gives "a/Veri.x". `yol` must not end in a
// slash, or its file name is empty and the result lies inside the folder.
fs::path kardes_yol(const fs::path& yol, std::string_view ek) {
  fs::path p = yol;
  p.replace_filename(yol.filename().native() + std::string(ek));
  return p;
}

fs::path benzersiz_ad(const fs::path& yol, std::string_view ek) {
  fs::path aday = kardes_yol(yol, ek);
  if (!var_mi_baglanti_izlemeden(aday)) return aday;
  for (int n = 2; n <= 999; ++n) {
    aday = kardes_yol(yol, std::string(ek) + "-" + std::to_string(n));
    if (!var_mi_baglanti_izlemeden(aday)) return aday;
  }
  // The process id is the last resort and is not probed here; if this name is taken too,
  // yeniden_adlandir refuses it.
  return kardes_yol(yol, std::string(ek) + "-" + std::to_string(::getpid()));
}

std::string gun_damgasi(const Kokler& kokler) {
  using namespace std::chrono;
  // The offset is added before rounding down to days, so the stamp is the local day: 22:30 UTC
  // with an offset of 10800 s is 01:30 on the next day.
  auto yerel = floor<days>(kokler.simdi + seconds(kokler.utc_farki_saniye));
  year_month_day t{yerel};
  char b[16];
  std::snprintf(b, sizeof b, "%04d%02u%02u", static_cast<int>(t.year()), static_cast<unsigned>(t.month()),
                static_cast<unsigned>(t.day()));
  return b;
}

SonucT<std::vector<DosyaBilgisi>> dosya_listesi(const fs::path& kok) {
  std::vector<DosyaBilgisi> liste;
  if (auto r = dosya_listesi_topla(kok, "", liste); !r) return std::unexpected(r.error());
  // Directory order differs between file systems; sorting lets kopyayi_dogrula compare two lists
  // directly.
  std::stable_sort(liste.begin(), liste.end(), [](const DosyaBilgisi& a, const DosyaBilgisi& b) { return a.ad < b.ad; });
  return liste;
}

// Takes one part per turn: "a/b.txt" appends "a", then "b.txt". No part contains a slash, so none
// can be an absolute path, which operator/= would let replace `taban`.
fs::path goreli_yolu_ekle(const fs::path& taban, std::string_view ad) {
  fs::path p = taban;
  while (true) {
    auto bolu = ad.find('/');
    p /= std::string(ad.substr(0, bolu));
    if (bolu == std::string_view::npos) return p;
    ad.remove_prefix(bolu + 1);
  }
}

// The target folder is created before the source is read, so empty folders are copied although
// dosya_listesi does not list them. The first error stops it and leaves the partial tree to the
// caller.
Sonuc agaci_kopyala(const fs::path& kaynak, const fs::path& hedef) {
  std::error_code h;
  fs::create_directories(hedef, h);
  if (h) return std::unexpected(sistem_hatasi(h));
  fs::directory_iterator it(kaynak, h);
  if (h) return std::unexpected(sistem_hatasi(h));
  for (; it != fs::directory_iterator(); it.increment(h)) {
    if (h) return std::unexpected(sistem_hatasi(h));
    const fs::path& yol = it->path();
    struct stat st;
    if (::lstat(yol.c_str(), &st) != 0) return std::unexpected(sistem_hatasi(errno));
    fs::path karsi = hedef / yol.filename();
    if (S_ISDIR(st.st_mode)) {
      if (auto r = agaci_kopyala(yol, karsi); !r) return r;
    } else if (auto e = konum_dikisleri().kopyala(yol, karsi)) {
      return std::unexpected(sistem_hatasi(e));
    }
  }
  if (h) return std::unexpected(sistem_hatasi(h));
  return {};
}

// A missing `kok` comes back as ENOENT, which koku_tasi ignores when no copy was begun. A link or
// plain file is itself unlinked.
std::error_code agaci_kaldir(const fs::path& kok) {
  struct stat st;
  if (::lstat(kok.c_str(), &st) != 0) return son_hata();
  if (!S_ISDIR(st.st_mode)) return ::unlink(kok.c_str()) == 0 ? std::error_code() : son_hata();
  Tanitici t(::open(kok.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!t) return son_hata();
  auto h = icini_kaldir(std::move(t));
  if (h) return h;
  return ::rmdir(kok.c_str()) == 0 ? std::error_code() : son_hata();
}

// Reads in blocks of 64 KiB, so memory use does not grow with the file; an empty file gives the
// digest of no input.
SonucT<std::array<std::uint8_t, 32>> dosya_sha256(const fs::path& dosya) {
  Tanitici t(::open(dosya.c_str(), O_RDONLY | O_CLOEXEC));
  if (!t) return std::unexpected(sistem_hatasi(errno));
  std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr);
  static thread_local std::array<unsigned char, 65536> tampon;
  for (;;) {
    ssize_t n = ::read(t.fd(), tampon.data(), tampon.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(sistem_hatasi(errno));
    }
    if (n == 0) break;
    EVP_DigestUpdate(ctx.get(), tampon.data(), static_cast<std::size_t>(n));
  }
  std::array<std::uint8_t, 32> ozet{};
  EVP_DigestFinal_ex(ctx.get(), ozet.data(), nullptr);
  return ozet;
}

bool json_gecerli_mi(const fs::path& dosya) {
  auto metin = dosyayi_oku(dosya);
  return metin && json_metni_gecerli_mi(*metin);
}

namespace {

bool json_uzantili_mi(std::string_view ad) {
  if (ad.size() < 5) return false;
  std::string son(ad.substr(ad.size() - 5));
  for (auto& c : son)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return son == ".json";
}

std::error_code diske_yaz(const fs::path& klasor) {
  Tanitici t(::open(klasor.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!t) return son_hata();
  // syncfs flushes the whole file system holding the folder, which covers the copied files and
  // their directory entries in one call.
  if (::syncfs(t.fd()) != 0) return son_hata();
  return {};
}

std::array<std::uint8_t, 32> bellekte_sha256(std::string_view v) {
  std::array<std::uint8_t, 32> ozet{};
  EVP_Digest(v.data(), v.size(), ozet.data(), nullptr, EVP_sha256(), nullptr);
  return ozet;
}

// Size and name list, then every file's SHA-256, then every source JSON file still parses.
// A JSON file is read once for both its hash and its parse.
std::optional<std::string> kopyayi_dogrula(const fs::path& eski, const fs::path& kopya) {
  auto l_eski = dosya_listesi(eski);
  if (!l_eski) return "eski klasör okunamadı: " + l_eski.error();
  auto l_kopya = dosya_listesi(kopya);
  if (!l_kopya) return "kopya okunamadı: " + l_kopya.error();
  // Comparing the lists first finds a missing or truncated file before any content is read, and
  // lets one list serve both trees below.
  if (*l_eski != *l_kopya)
    return "doğrulama: dosya listesi ya da boyutlar tutmuyor (" + std::to_string(l_eski->size()) + " / " +
           std::to_string(l_kopya->size()) + " dosya)";
  for (const auto& d : *l_eski) {
    fs::path a = goreli_yolu_ekle(eski, d.ad), b = goreli_yolu_ekle(kopya, d.ad);
    if (json_uzantili_mi(d.ad)) {
      // Unbounded: a large file of the old root must not keep the data folder from migrating.
      constexpr auto SINIRSIZ = std::numeric_limits<std::size_t>::max();
      auto ma = dosyayi_oku(a, nullptr, SINIRSIZ);
      if (!ma) return "doğrulama: " + d.ad + " okunamadı: " + ma.error();
      auto mb = dosyayi_oku(b, nullptr, SINIRSIZ);
      if (!mb) return "doğrulama: kopyadaki " + d.ad + " okunamadı: " + mb.error();
      if (bellekte_sha256(*ma) != bellekte_sha256(*mb)) return "doğrulama: " + d.ad + " içeriği (SHA-256) tutmuyor";
      // A JSON file already broken in the source does not block the move; only a copy that fails
      // to parse where the source parses does.
      if (json_metni_gecerli_mi(*ma) && !json_metni_gecerli_mi(*mb))
        return "doğrulama: kopyadaki " + d.ad + " JSON olarak okunamıyor";
      continue;
    }
    auto ha = dosya_sha256(a);
    if (!ha) return "doğrulama: " + d.ad + " okunamadı: " + ha.error();
    auto hb = dosya_sha256(b);
    if (!hb) return "doğrulama: kopyadaki " + d.ad + " okunamadı: " + hb.error();
    if (*ha != *hb) return "doğrulama: " + d.ad + " içeriği (SHA-256) tutmuyor";
  }
  return std::nullopt;
}

}  // namespace

KonumKarari koku_tasi(const Kokler& kokler, const std::optional<fs::path>& bos_ilk_acilis, Gunluk& gunluk) {
  const fs::path &eski = kokler.eski_kok, &yeni = kokler.yeni_kok;
  // Listed before the rename, because `eski` is gone afterwards. A failed listing leaves the
  // marker's list empty but does not stop the move.
  std::vector<DosyaBilgisi> liste0;
  if (auto l = dosya_listesi(eski)) {
    liste0 = std::move(*l);
  } else {
    gunluk.push_back("eski kökün dosya listesi çıkarılamadı (" + l.error() + "); işarete boş liste yazılacak");
  }

  auto ad = yeniden_adlandir(eski, yeni, gunluk);
  if (ad) {
    auto isaret = isaret_olustur(kokler, "yeniden-adlandirma", std::move(liste0), bos_ilk_acilis);
    // The data already stands at the new root, so a marker failure is only logged; on the copy
    // path it calls the move off.
    if (auto y = isaret_yaz(yeni, isaret); !y) gunluk.push_back("işaret yazılamadı: " + y.error());
    gunluk.push_back(yol_metni(eski) + " → " + yol_metni(yeni) + " yeniden adlandırıldı");
    return karar_kur(yeni, KonumSonucu::tasindi,
                     KonumMesaji{"D Ezadez verileriniz yeni klasöre taşındı:\n" + yol_metni(yeni) +
                                     "\n\nYedekler ve muhasebeciye gönderilecek dosyalar da bu klasördedir.",
                                 MesajSeviyesi::bilgi});
  }
  gunluk.push_back("yeniden adlandırılamadı (" + std::string(hata_sinifi_adi(adlandirma_hatasi_sinifla(ad.error().kod))) +
                   "): " + ad.error().metin + "; kopya yoluna geçiliyor");

  // Copying under a sibling name means `yeni` appears only when complete; an interrupted run
  // leaves this folder behind, not a half-filled root.
  const fs::path gecici = kardes_yol(yeni, GECICI_KOPYA_EKI);
  if (var_mi_baglanti_izlemeden(gecici)) {
    gunluk.push_back("önceki yarım kopya kaldırılıyor: " + yol_metni(gecici));
    // Leftovers must go first: agaci_kopyala accepts an existing folder, and stale files would
    // make the two lists differ.
    if (auto h = agaci_kaldir(gecici))
      return tasinamadi_karari(
          kokler, "önceki geçici kopya kaldırılamadı (" + yol_metni(gecici) + "): " + sistem_hatasi(h), gunluk);
  }

  auto kopya_basarisiz = [&](const std::string& ayrinti) {
    if (auto h = agaci_kaldir(gecici); h && h != std::errc::no_such_file_or_directory)
      gunluk.push_back("geçici kopya kaldırılamadı (" + yol_metni(gecici) + "): " + sistem_hatasi(h));
    return tasinamadi_karari(kokler, ayrinti, gunluk);
  };
  // Listed afresh, since the first listing may have failed or aged during the waits; here an
  // unreadable source ends the move.
  auto liste1 = dosya_listesi(eski);
  if (!liste1) return kopya_basarisiz("eski klasör okunamadı: " + liste1.error());
  if (auto k = agaci_kopyala(eski, gecici); !k) return kopya_basarisiz("kopyalanamadı: " + k.error());
  if (auto hata = kopyayi_dogrula(eski, gecici)) return kopya_basarisiz(*hata);
  gunluk.push_back(std::to_string(liste1->size()) + " dosya kopyalandı ve doğrulandı (boyut + SHA-256 + JSON)");

  auto yerlestirilemedi = [&](const std::string& ayrinti) {
    agaci_kaldir(gecici);
    return tasinamadi_karari(kokler, ayrinti, gunluk);
  };
  // The verification read the page cache; the copy must be on the disk before the old root
  // is renamed aside, or a power cut could leave the program on a damaged copy.
  if (auto h = diske_yaz(gecici)) return yerlestirilemedi("kopya diske yazılamadı: " + sistem_hatasi(h));
  // The marker goes in after kopyayi_dogrula, so it cannot count as a difference, and before the
  // rename, so the new root arrives with it.
  auto isaret = isaret_olustur(kokler, "kopya", std::move(*liste1), bos_ilk_acilis);
  if (auto y = isaret_yaz(gecici, isaret); !y) return yerlestirilemedi("işaret yazılamadı: " + y.error());
  if (auto r = yeniden_adlandir(gecici, yeni, gunluk); !r) return yerlestirilemedi("kopya yerine konamadı: " + r.error().metin);

  fs::path kenar = benzersiz_ad(eski, ".tasindi-" + gun_damgasi(kokler));
  // The copy is already in place, so failing here is not a failed move: the old folder keeps its
  // name and the user gets a warning.
  if (auto r = yeniden_adlandir(eski, kenar, gunluk); !r) {
    gunluk.push_back("eski klasör yeniden adlandırılamadı (" + r.error().metin + "); sonraki açılışta yeniden denenecek");
    return karar_kur(yeni, KonumSonucu::kopyalandi,
                     KonumMesaji{"D Ezadez verileriniz yeni klasöre kopyalandı:\n" + yol_metni(yeni) +
                                     "\n\nEski klasör kullanımda olduğu için yerinde kaldı:\n" + yol_metni(eski) +
                                     "\n\nProgram yeni klasördeki veriyi kullanıyor.",
                                 MesajSeviyesi::uyari});
  }
  // The name set aside is settled only by the rename, so the marker is written a second time.
  isaret.eskiKlasor = yol_metni(kenar);
  if (auto y = isaret_yaz(yeni, isaret); !y) gunluk.push_back("işaret güncellenemedi: " + y.error());
  return karar_kur(yeni, KonumSonucu::kopyalandi,
                   KonumMesaji{"D Ezadez verileriniz yeni klasöre kopyalandı:\n" + yol_metni(yeni) +
                                   "\n\nEski klasör silinmedi; şu adla duruyor:\n" + yol_metni(kenar),
                               MesajSeviyesi::bilgi});
}

}  // namespace zr
