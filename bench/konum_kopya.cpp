// Benchmark: moving a data folder of 2,000 files / 200 MB to another place by the verified
// copy (copy, size list, SHA-256 of both sides, JSON check), against `cp -r` followed by
// `sha256sum` of the copied tree, in the same run on the same tree. Coreutils' sha256sum has
// no hardware SHA path here, so `cp -r` + `openssl sha256` is printed as a second baseline.
//   zr_bench_konum [folder (default: the temporary folder)] [rounds (default 5)]
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "konum/dikisler.hpp"
#include "konum/tasima.hpp"

namespace fs = std::filesystem;

namespace {

std::mt19937_64 rng(2026);

void yaz(const fs::path& p, const std::string& s) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << s;
}

// A year of Z reports as the front end writes them: compact JSON, figures and Turkish text.
std::string belge(std::size_t hedef_boyut) {
  std::string s = "{\"kayitlar\":[";
  for (int z = 1; s.size() < hedef_boyut; ++z) {
    if (z > 1) s += ',';
    s += "{\"zNo\":" + std::to_string(z) + ",\"tarih\":\"2026-" + std::to_string(1 + z % 12) + "-" +
         std::to_string(1 + z % 28) + "\",\"sicilNo\":\"AB" + std::to_string(rng() % 100000000) +
         "\",\"kdvOranlari\":[{\"oran\":20,\"matrah\":" + std::to_string(rng() % 1000000) + "." +
         std::to_string(rng() % 100) + "},{\"oran\":10,\"matrah\":" + std::to_string(rng() % 100000) +
         "}],\"aciklama\":\"Günlük satış — şube İğdır/Çankaya\",\"nakit\":" + std::to_string(rng() % 50000) + "}";
  }
  return s + "]}";
}

std::string ikili(std::size_t boyut) {
  std::string s(boyut, '\0');
  for (auto& c : s) c = static_cast<char>(rng());
  return s;
}

std::uint64_t agac_kur(const fs::path& kok) {
  std::uint64_t toplam = 0;
  auto ekle = [&](const fs::path& p, std::string s) {
    toplam += s.size();
    yaz(p, s);
  };
  for (int i = 0; i < 1500; ++i)
    ekle(kok / "veri" / ("f_" + std::to_string(i % 60) + "_zraporu-" + std::to_string(2000 + i) + ".json"),
         belge(30000 + rng() % 100000));
  for (int i = 0; i < 300; ++i) {
    std::string yedek = "{\"tur\":\"tam\",\"dosyalar\":{\"a.json\":\"" + ikili(100) + "\"}}" + belge(150000 + rng() % 200000);
    ekle(kok / "yedekler" / ("Yedek - D Ezadez - 2026-01-01 " + std::to_string(1000 + i) + ".vzr"), yedek);
  }
  for (int i = 0; i < 150; ++i)
    ekle(kok / "raporlar" / ("rapor-20260101-" + std::to_string(100000 + i) + ".html"), "<html>" + belge(60000) + "</html>");
  for (int i = 0; i < 50; ++i) ekle(kok / "gonderilecek" / ("dosya-" + std::to_string(i) + ".xls"), ikili(100000 + rng() % 100000));
  return toplam;
}

double saniye(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

double medyan(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path yer = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path();
  int tur = argc > 2 ? std::atoi(argv[2]) : 5;
  std::string sablon = (yer / "zr-bench-konum-XXXXXX").string();
  if (!::mkdtemp(sablon.data())) {
    std::perror("mkdtemp");
    return 1;
  }
  const fs::path taban = sablon;
  zr::Kokler kokler = zr::kokleri_olustur(taban, "2.12.2");
  std::uint64_t bayt = agac_kur(kokler.eski_kok);
  auto liste = zr::dosya_listesi(kokler.eski_kok);
  std::printf("ağaç: %zu dosya, %.1f MB, %s\n", liste ? liste->size() : 0, bayt / 1e6, taban.c_str());

  // The rename out of the old root fails as across devices, so the copy path runs.
  auto gercek = zr::gercek_dikisler().adlandir;
  zr::konum_dikisleri().adlandir = [&](const fs::path& a, const fs::path& b) {
    return a == kokler.eski_kok && b == kokler.yeni_kok ? EXDEV : gercek(a, b);
  };
  fs::create_directories(kokler.yeni_kok.parent_path());
  const fs::path cp_hedef = taban / "cp-kopya";
  const std::string komut = "cp -r '" + kokler.eski_kok.string() + "' '" + cp_hedef.string() + "' && find '" +
                            cp_hedef.string() + "' -type f -print0 | xargs -0 sha256sum > /dev/null";
  const std::string komut_openssl = "cp -r '" + kokler.eski_kok.string() + "' '" + cp_hedef.string() + "' && find '" +
                                    cp_hedef.string() + "' -type f -print0 | xargs -0 openssl sha256 > /dev/null";

  std::vector<double> bizim, taban_sure, openssl_sure;
  auto olc = [&](const std::string& k, std::vector<double>& sureler) {
    auto t0 = std::chrono::steady_clock::now();
    if (std::system(k.c_str()) != 0) std::exit(1);
    sureler.push_back(saniye(std::chrono::steady_clock::now() - t0));
    fs::remove_all(cp_hedef);
  };
  for (int i = 0; i < tur; ++i) {
    auto t0 = std::chrono::steady_clock::now();
    zr::Gunluk g;
    auto karar = zr::koku_tasi(kokler, std::nullopt, g);
    auto t1 = std::chrono::steady_clock::now();
    if (karar.sonuc != zr::KonumSonucu::kopyalandi) {
      for (auto& s : g) std::fprintf(stderr, "%s\n", s.c_str());
      return 1;
    }
    bizim.push_back(saniye(t1 - t0));
    // Back to the start: the old root under its name again, no new root.
    fs::remove_all(kokler.yeni_kok);
    fs::rename(zr::kardes_yol(kokler.eski_kok, ".tasindi-" + zr::gun_damgasi(kokler)), kokler.eski_kok);

    olc(komut, taban_sure);
    olc(komut_openssl, openssl_sure);
    std::printf("tur %d: doğrulanmış kopya %.3f s, cp -r + sha256sum %.3f s, cp -r + openssl sha256 %.3f s\n", i + 1,
                bizim.back(), taban_sure.back(), openssl_sure.back());
  }
  double a = medyan(bizim), b = medyan(taban_sure), c = medyan(openssl_sure);
  std::printf("medyan: doğrulanmış kopya %.3f s, cp -r + sha256sum %.3f s (oran %.2f×), cp -r + openssl sha256 %.3f s "
              "(oran %.2f×)\n",
              a, b, a / b, c, a / c);
  fs::remove_all(taban);
  return 0;
}
