#include "konum/konum.hpp"

#include <ctime>
#include <system_error>

#include "platform/tek_ornek.hpp"

namespace zr {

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

Kokler kokleri_olustur(const fs::path& taban, std::string urun_surumu) {
  Kokler k;
  k.eski_kok = taban / "Drovalis D Ezadez";
  auto uygulama = taban / "DrovalisApp";
  k.yeni_kok = uygulama / "D Ezadez";
  k.kilit_yolu = uygulama / ".d-ezadez-tasima.kilit";
  k.simdi = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(k.simdi);
  std::tm yerel{};
  localtime_r(&t, &yerel);
  k.utc_farki_saniye = yerel.tm_gmtoff;
  k.urun_surumu = std::move(urun_surumu);
  return k;
}

bool veri_var_mi(const fs::path& klasor) {
  std::error_code h;
  if (!fs::is_directory(klasor, h)) return false;
  fs::directory_iterator it(klasor, h);
  if (h) return true;
  for (; it != fs::directory_iterator(); it.increment(h)) {
    if (h) return true;
    auto durum = it->symlink_status(h);
    if (h) return true;
    if (fs::is_directory(durum)) {
      if (veri_var_mi(it->path())) return true;
    } else {
      return true;
    }
  }
  return static_cast<bool>(h);
}

static std::string yol_yazisi(const fs::path& p) { return p.string(); }

KararVeGunluk veri_konumunu_belirle(const Kokler& kokler, const OrnekYoklamasi& baska_ornek_calisiyor_mu) {
  KararVeGunluk sonuc;
  auto& gunluk = sonuc.olay_satirlari;
  if (baska_ornek_calisiyor_mu && baska_ornek_calisiyor_mu()) {
    gunluk.push_back("programın başka bir penceresi açık; taşımaya dokunulmadı");
    sonuc.karar = {kokler.yeni_kok, std::nullopt, KonumSonucu::calisan_ornek};
    return sonuc;
  }
  // Migration from the earlier folder comes later; for now the new root is the root.
  KonumSonucu s = KonumSonucu::yok;
  if (!veri_var_mi(kokler.yeni_kok)) {
    std::error_code h;
    fs::create_directories(kokler.yeni_kok, h);
    if (h) gunluk.push_back("yeni kök oluşturulamadı: " + h.message());
    s = KonumSonucu::yeni;
  }
  gunluk.push_back("sonuç: " + std::string(sonuc_adi(s)) + " → " + yol_yazisi(kokler.yeni_kok));
  sonuc.karar = {kokler.yeni_kok, std::nullopt, s};
  return sonuc;
}

OrnekYoklamasi ornek_yoklamasi(std::string tanimlayici) {
  return [ad = std::move(tanimlayici) + "-sim"] { return platform::tek_ornek_calisiyor_mu(ad); };
}

}  // namespace zr
