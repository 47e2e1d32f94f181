#pragma once
// Which folder is the data root for this run, decided once at start-up before any window.
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace zr {

namespace fs = std::filesystem;

enum class MesajSeviyesi { bilgi = 0, uyari = 1, hata = 2 };

enum class KonumSonucu { yok = 0, yeni, tasindi, kopyalandi, ikisi_dolu, tasinamadi, kilitli, calisan_ornek };
std::string_view sonuc_adi(KonumSonucu s);  // "yok", "ikisi-dolu", "calisan-ornek"...

struct KonumMesaji {
  std::string metin;
  MesajSeviyesi seviye = MesajSeviyesi::bilgi;
  bool operator==(const KonumMesaji&) const = default;
};

struct Kokler {
  fs::path eski_kok;
  fs::path yeni_kok;
  fs::path kilit_yolu;
  std::chrono::system_clock::time_point simdi;  // the decision time: every stamp it writes
  long utc_farki_saniye = 0;                    // of the local time at `simdi`
  std::string urun_surumu;
};

struct KonumKarari {
  fs::path kok;
  std::optional<KonumMesaji> mesaj;
  KonumSonucu sonuc = KonumSonucu::yok;
};

// The decision's log, in the order of the events; start-up writes it after the decision.
using Gunluk = std::vector<std::string>;

struct KararVeGunluk {
  KonumKarari karar;
  Gunluk olay_satirlari;
};

// The base folder is the Documents folder (else home, else the working folder).
Kokler kokleri_olustur(const fs::path& taban, std::string urun_surumu);

// Whether a folder holds data: anything but a tree of empty folders.
bool veri_var_mi(const fs::path& klasor);
// Removes the empty folders of a tree, never a file; true when the folder itself is gone.
bool bos_klasorleri_kaldir(const fs::path& klasor);
// One firm "ana" named "Firma" of kind "genel" (or of no kind): what a first start writes.
bool varsayilan_firma_listesi_mi(const nlohmann::json& deger);
// Exactly one JSON value, nothing but white space around it.
std::optional<nlohmann::json> json_dosyasi_oku(const fs::path& dosya);

KonumKarari karar_kur(fs::path kok, KonumSonucu sonuc, std::optional<KonumMesaji> mesaj = std::nullopt);
KonumKarari tasinamadi_karari(const Kokler& kokler, const std::string& ayrinti, Gunluk& gunluk);
// The root to use without migrating.
fs::path koku_sec(const Kokler& kokler);

using OrnekYoklamasi = std::function<bool()>;
KararVeGunluk veri_konumunu_belirle(const Kokler& kokler, const OrnekYoklamasi& baska_ornek_calisiyor_mu);

// The probe for another running copy: looks for the single-instance guard of `tanimlayici`, and
// for a held lock on any of `kokler` (a copy whose socket lies in another runtime folder).
OrnekYoklamasi ornek_yoklamasi(std::string tanimlayici, std::vector<fs::path> kokler = {});

}  // namespace zr
