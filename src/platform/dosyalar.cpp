#include "platform/dosyalar.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>

#include "platform/tanitici.hpp"
#include "platform/utf8.hpp"

namespace platform {

std::string yol_metni(const fs::path& yol) { return utf8_onar(yol.native()); }

bool nul_bayti_var(const fs::path& yol) { return yol.native().find('\0') != std::string::npos; }

namespace {

KlasorEsitlemeGozcusu esitleme_gozcusu = nullptr;

void klasoru_esitle(const fs::path& klasor) {
  if (esitleme_gozcusu) esitleme_gozcusu(klasor);
  Tanitici t(::open(klasor.empty() ? "." : klasor.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // The change has happened; a failure here cannot be undone or usefully reported.
  if (t) ::fsync(t.fd());
}

std::string dosya_olmayan_turu(mode_t tur) {
  if (S_ISFIFO(tur)) return "adlandırılmış bir boru, dosya değil";
  if (S_ISCHR(tur) || S_ISBLK(tur)) return "bir aygıt, dosya değil";
  if (S_ISSOCK(tur)) return "bir soket, dosya değil";
  return "düzenli bir dosya değil";
}

std::string cok_buyuk(std::size_t en_cok) {
  return "dosya çok büyük (en çok " + std::to_string(en_cok >> 20) + " MiB okunur)";
}

}  // namespace

void klasor_esitleme_gozcusu(KlasorEsitlemeGozcusu g) { esitleme_gozcusu = g; }

void klasorleri_olustur(const fs::path& klasor, std::error_code& hata) {
  std::vector<fs::path> yeniler;
  for (fs::path p = klasor; !p.empty() && p.has_relative_path(); p = p.parent_path()) {
    struct stat st;
    if (::lstat(p.c_str(), &st) == 0) break;
    yeniler.push_back(p);
  }
  fs::create_directories(klasor, hata);
  if (hata) return;
  for (const auto& p : yeniler) klasoru_esitle(p.parent_path());
}

std::optional<std::string_view> dosya_uzantisi(std::string_view ad) {
  auto nokta = ad.rfind('.');
  if (nokta == std::string_view::npos || nokta == 0) return std::nullopt;
  return ad.substr(nokta + 1);
}

fs::path gecici_yol(const fs::path& hedef) {
  std::string ad = hedef.filename().native();
  if (auto u = dosya_uzantisi(ad)) ad.resize(ad.size() - u->size());
  else ad += '.';
  ad += "tmp";
  return hedef.parent_path() / ad;
}

SonucT<std::string> dosyayi_oku(const fs::path& yol, int* hata_kodu, std::size_t en_cok) {
  auto hata = [&](int e, std::string metin = {}) {
    if (hata_kodu) *hata_kodu = e;
    return std::unexpected(metin.empty() ? sistem_hatasi(e) : std::move(metin));
  };
  if (nul_bayti_var(yol)) return hata(EINVAL);
  // Without O_NONBLOCK a FIFO's open waits for a writer that never comes.
  Tanitici t(::open(yol.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  struct stat bilgi {};
  if (!t) {
    // A socket, or a device without its driver, cannot even be opened.
    int e = errno;
    if (::stat(yol.c_str(), &bilgi) == 0 && !S_ISREG(bilgi.st_mode) && !S_ISDIR(bilgi.st_mode))
      return hata(DOSYA_DEGIL, dosya_olmayan_turu(bilgi.st_mode));
    return hata(e);
  }
  if (::fstat(t.fd(), &bilgi) != 0) return hata(errno);
  if (S_ISDIR(bilgi.st_mode)) return hata(EISDIR);
  if (!S_ISREG(bilgi.st_mode)) return hata(DOSYA_DEGIL, dosya_olmayan_turu(bilgi.st_mode));
  if (bilgi.st_size < 0 || static_cast<std::uintmax_t>(bilgi.st_size) > en_cok) return hata(EFBIG, cok_buyuk(en_cok));
  // Read straight into the text, a byte more than the size so the end needs no other room.
  std::string icerik;
  icerik.reserve(static_cast<std::size_t>(bilgi.st_size) + 1);
  for (;;) {
    const std::size_t once = icerik.size();
    std::size_t bos = icerik.capacity() - once;
    if (bos == 0) bos = std::size_t{1} << 16;
    ssize_t n = 0;
    int e = 0;
    // Not zeroed first: what the read does not fill is cut off.
    icerik.resize_and_overwrite(once + bos, [&](char* d, std::size_t) {
      n = ::read(t.fd(), d + once, bos);
      e = errno;
      return n > 0 ? once + static_cast<std::size_t>(n) : once;
    });
    if (n < 0) {
      if (e == EINTR) continue;
      return hata(e);
    }
    if (n == 0) break;
    // A file that grows while it is read is bounded all the same.
    if (icerik.size() > en_cok) return hata(EFBIG, cok_buyuk(en_cok));
  }
  return icerik;
}

SonucT<std::string> utf8_dosya_oku(const fs::path& yol) {
  auto metin = dosyayi_oku(yol);
  if (metin && !utf8_gecerli_mi(*metin)) return std::unexpected(sistem_hatasi(EILSEQ));
  return metin;
}

Sonuc dosyaya_yaz(const fs::path& yol, std::string_view icerik, YazmaBicimi bicim, bool esitle) {
  if (nul_bayti_var(yol)) return std::unexpected(sistem_hatasi(EINVAL));
  // Never through a link: nothing outside the data root is written by way of one planted in it.
  const int ortak = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC;
  const bool sona = bicim == YazmaBicimi::Sona;
  // A file this write makes goes again when the write fails; one that was there keeps its place.
  bool yeni = false;
  Tanitici t;
  if (!sona) t = Tanitici(::open(yol.c_str(), ortak | O_EXCL, 0666));
  if (t) yeni = true;
  else if (sona || errno == EEXIST) t = Tanitici(::open(yol.c_str(), ortak | (sona ? O_APPEND : O_TRUNC), 0666));
  if (!t) return std::unexpected(sistem_hatasi(errno));
  struct stat once {};
  const bool boyu_belli = sona && ::fstat(t.fd(), &once) == 0;
  int e = hepsini_yaz(t.fd(), icerik);
  if (e == 0 && esitle && ::fsync(t.fd()) != 0) e = errno;
  // What a failed write added holds space (on a full disk, the last of it): it goes.
  if (e != 0 && boyu_belli) (void)!::ftruncate(t.fd(), once.st_size);
  if (int k = t.kapat(); e == 0) e = k;
  if (e != 0) {
    if (yeni) ::unlink(yol.c_str());
    return std::unexpected(sistem_hatasi(e));
  }
  return {};
}

Sonuc geciciye_yaz(const fs::path& gecici, std::string_view icerik) {
  if (nul_bayti_var(gecici)) return std::unexpected(sistem_hatasi(EINVAL));
  // unlink never follows a link: a link planted here goes, its target stays untouched.
  if (::unlink(gecici.c_str()) != 0 && errno != ENOENT) return std::unexpected(sistem_hatasi(errno));
  Tanitici t(::open(gecici.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (!t) return std::unexpected(sistem_hatasi(errno));
  int e = hepsini_yaz(t.fd(), icerik);
  // Flushed before the rename: a power cut must not leave an empty or partial document behind.
  if (e == 0 && ::fsync(t.fd()) != 0) e = errno;
  if (int k = t.kapat(); e == 0) e = k;
  if (e != 0) {
    // A partial temporary would hold its space (on a full disk, the last of it) until the next
    // start: it goes at once, the target untouched.
    ::unlink(gecici.c_str());
    return std::unexpected(sistem_hatasi(e));
  }
  return {};
}

Sonuc atomik_yaz(const fs::path& yol, std::string_view icerik) {
  fs::path gecici = gecici_yol(yol);
  if (auto s = geciciye_yaz(gecici, icerik); !s) return std::unexpected("Yazılamadı: " + s.error());
  if (nul_bayti_var(yol)) return std::unexpected("Dosya değiştirilemedi: " + sistem_hatasi(EINVAL));
  if (::rename(gecici.c_str(), yol.c_str()) != 0)
    return std::unexpected("Dosya değiştirilemedi: " + sistem_hatasi(errno));
  klasoru_esitle(yol.parent_path());
  return {};
}

Sonuc klasorle_atomik_yaz(const fs::path& yol, std::string_view icerik) {
  if (yol.has_parent_path()) {
    std::error_code hata;
    klasorleri_olustur(yol.parent_path(), hata);
    if (hata) return std::unexpected("Klasör oluşturulamadı: " + sistem_hatasi(hata));
  }
  return atomik_yaz(yol, icerik);
}

std::vector<std::string> yarim_yazimlari_kaldir(const fs::path& klasor) {
  std::vector<std::string> kaldirilan;
  Tanitici kfd(nul_bayti_var(klasor) ? -1 : ::open(klasor.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!kfd) return kaldirilan;
  DIR* d = ::fdopendir(kfd.fd());
  if (!d) return kaldirilan;
  kfd.birak();  // the stream owns it now
  std::vector<std::string> adaylar;
  while (const dirent* g = ::readdir(d)) {
    std::string_view ad = g->d_name;
    if (dosya_uzantisi(ad) == "tmp") adaylar.emplace_back(ad);
  }
  for (const auto& ad : adaylar) {
    // Only files and links: a folder of that name is nobody's temporary.
    struct stat st;
    if (::fstatat(::dirfd(d), ad.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) continue;
    if (::unlinkat(::dirfd(d), ad.c_str(), 0) == 0) kaldirilan.push_back(ad);
  }
  if (!kaldirilan.empty()) ::fsync(::dirfd(d));
  ::closedir(d);
  return kaldirilan;
}

Sonuc yanina_yazip_degistir(const fs::path& secilen, std::string_view icerik) {
  if (nul_bayti_var(secilen)) return std::unexpected(sistem_hatasi(EINVAL));
  fs::path hedef = secilen;
  struct stat eski {};
  if (::lstat(hedef.c_str(), &eski) == 0 && S_ISLNK(eski.st_mode)) {
    std::error_code h;
    if (auto gercek = fs::canonical(hedef, h); !h) hedef = gercek;
  }
  const bool vardi = ::stat(hedef.c_str(), &eski) == 0 && S_ISREG(eski.st_mode);

  // A hidden name of its own beside the target, never one the user has.
  std::random_device rastgele;
  const std::string ad = hedef.filename().native().substr(0, 200);
  fs::path gecici;
  Tanitici t;
  for (int deneme = 0; !t && deneme < 100; ++deneme) {
    char ek[16];
    std::snprintf(ek, sizeof ek, ".%08x.tmp", static_cast<unsigned>(rastgele()));
    gecici = hedef.parent_path() / ("." + ad + ek);
    t = Tanitici(::open(gecici.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!t && errno != EEXIST) break;
  }
  if (!t) return std::unexpected(sistem_hatasi(errno));
  int e = vardi && ::fchmod(t.fd(), eski.st_mode & 07777) != 0 ? errno : 0;
  if (e == 0) e = hepsini_yaz(t.fd(), icerik);
  if (e == 0 && ::fsync(t.fd()) != 0) e = errno;
  if (int k = t.kapat(); e == 0) e = k;
  if (e == 0 && ::rename(gecici.c_str(), hedef.c_str()) != 0) e = errno;
  if (e != 0) {
    ::unlink(gecici.c_str());
    return std::unexpected(sistem_hatasi(e));
  }
  klasoru_esitle(hedef.parent_path());
  return {};
}

SonucT<std::vector<std::string>> klasor_adlari(const fs::path& klasor, GirdiOkuyucu oku, bool hatada_dur) {
  if (nul_bayti_var(klasor)) return std::unexpected(sistem_hatasi(EINVAL));
  DIR* d = ::opendir(klasor.c_str());
  if (!d) return std::unexpected(sistem_hatasi(errno));
  // A failed entry is skipped; the system then reads on. Failures without end (a folder
  // whose reading keeps failing) stop the walk with what was read.
  constexpr int ART_ARDA_EN_COK = 16;
  std::vector<std::string> adlar;
  int hata = 0;
  for (int hatali = 0; hatali < ART_ARDA_EN_COK;) {
    errno = 0;
    const dirent* g = oku(d);
    if (!g) {
      if (errno == 0) break;
      if (hatada_dur) {
        hata = errno;
        break;
      }
      ++hatali;
      continue;
    }
    hatali = 0;
    std::string_view ad = g->d_name;
    if (ad != "." && ad != "..") adlar.emplace_back(ad);
  }
  ::closedir(d);
  if (hata != 0) return std::unexpected(sistem_hatasi(hata));
  return adlar;
}

SonucT<std::vector<fs::path>> uzantili_girdiler(const fs::path& klasor, std::string_view istenen, GirdiOkuyucu oku) {
  auto adlar = klasor_adlari(klasor, oku);
  if (!adlar) return std::unexpected(adlar.error());
  std::vector<fs::path> sonuc;
  for (const auto& ad : *adlar) {
    auto u = dosya_uzantisi(ad);
    if (u && *u == istenen && utf8_gecerli_mi(*u)) sonuc.push_back(klasor / ad);
  }
  return sonuc;
}

void eskileri_buda(std::vector<fs::path> yollar, std::size_t tut) {
  std::stable_sort(yollar.begin(), yollar.end());
  if (yollar.size() <= tut) return;
  // Names carry their time, but a clock once set ahead names files in the future: the file
  // written last (newest modification time; on a tie the one whose name sorts last) always
  // stays, and counts as one of those kept.
  if (tut > 0) {
    std::size_t en_yeni = yollar.size();
    timespec en_yeni_zaman{};
    for (std::size_t i = 0; i < yollar.size(); ++i) {
      struct stat st;
      if (::lstat(yollar[i].c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
      if (en_yeni == yollar.size() || st.st_mtim.tv_sec > en_yeni_zaman.tv_sec ||
          (st.st_mtim.tv_sec == en_yeni_zaman.tv_sec && st.st_mtim.tv_nsec >= en_yeni_zaman.tv_nsec)) {
        en_yeni = i;
        en_yeni_zaman = st.st_mtim;
      }
    }
    if (en_yeni < yollar.size() - tut) {
      std::rotate(yollar.begin() + static_cast<std::ptrdiff_t>(en_yeni),
                  yollar.begin() + static_cast<std::ptrdiff_t>(en_yeni) + 1, yollar.end());
    }
  }
  std::size_t silinecek = yollar.size() - tut;
  // unlink, not remove: a folder that happens to carry the extension stays.
  for (std::size_t i = 0; i < silinecek; ++i) ::unlink(yollar[i].c_str());
}

}  // namespace platform
