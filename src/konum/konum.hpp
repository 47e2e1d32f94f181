#pragma once
// Which folder is the data root for this run, decided once at start-up before any window.
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zr {

namespace fs = std::filesystem;

enum class MesajSeviyesi { bilgi = 0, uyari = 1, hata = 2 };

enum class KonumSonucu { yok = 0, yeni, tasindi, kopyalandi, ikisi_dolu, tasinamadi, kilitli, calisan_ornek };
std::string_view sonuc_adi(KonumSonucu s);  // "yok", "ikisi-dolu", "calisan-ornek"...

struct KonumMesaji {
  std::string metin;
  MesajSeviyesi seviye = MesajSeviyesi::bilgi;
};

struct Kokler {
  fs::path eski_kok;
  fs::path yeni_kok;
  fs::path kilit_yolu;
  std::chrono::system_clock::time_point simdi;
  long utc_farki_saniye = 0;  // of the local time at `simdi`
  std::string urun_surumu;
};

struct KonumKarari {
  fs::path kok;
  std::optional<KonumMesaji> mesaj;
  KonumSonucu sonuc = KonumSonucu::yok;
};

struct KararVeGunluk {
  KonumKarari karar;
  std::vector<std::string> olay_satirlari;
};

// The base folder is the Documents folder (else home, else the working folder).
Kokler kokleri_olustur(const fs::path& taban, std::string urun_surumu);

// Whether a folder holds data: anything but a tree of empty folders.
bool veri_var_mi(const fs::path& klasor);

using OrnekYoklamasi = std::function<bool()>;
KararVeGunluk veri_konumunu_belirle(const Kokler& kokler, const OrnekYoklamasi& baska_ornek_calisiyor_mu);

// The probe for another running copy: looks for the single-instance guard of `tanimlayici`.
OrnekYoklamasi ornek_yoklamasi(std::string tanimlayici);

}  // namespace zr
