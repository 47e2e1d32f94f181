#pragma once
// How start-up assembles and runs the desktop shell. No GTK or WebKit type appears here, so
// src/main builds the shell without including either.
#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "kabuk/arayuz.hpp"
#include "kabuk/varliklar.hpp"
#include "platform/sonuc.hpp"

namespace kabuk {

// The page is served from "zr://localhost/". The two http pseudo-origins below are what the
// content security policy names for the IPC channel and for asset files.
inline constexpr const char* VARLIK_SEMASI = "zr";
inline constexpr const char* UYGULAMA_KOKENI = "zr://localhost";
inline constexpr const char* IPC_KOKENI = "http://ipc.localhost";
inline constexpr const char* VARLIK_KOKENI = "http://zr.localhost";

struct PencereAyari {
  std::string etiket;
  std::string sayfa;  // path in the asset table, without the leading "/"
  std::string baslik;
  int genislik = 0, yukseklik = 0;
  int en_az_genislik = 0, en_az_yukseklik = 0;
  bool ortala = true;
};

struct CspYonergesi {
  std::string ad;
  std::vector<std::string> kaynaklar;
};

struct GuncelleyiciAyari {
  std::vector<std::string> adresler;
  std::string genel_anahtar;
  std::string kurulum_kipi;
};

struct Yapilandirma {
  std::string urun_adi;
  std::string surum;
  std::string tanimlayici;
  PencereAyari pencere;
  std::vector<CspYonergesi> csp;
  std::vector<std::string> izinler;  // granted permission identifiers of the page
  GuncelleyiciAyari guncelleyici;
  std::vector<GomuluVarlik> varliklar;  // sorted by path
};

// Called in the running instance when a second launch hands over.
using IkinciAcilis = std::function<void(Uygulama&, std::vector<std::string> argumanlar, std::string klasor)>;
using KurulumKancasi = std::function<void(Uygulama&)>;

struct CalistirmaSecenekleri {
  std::vector<std::string> argv;  // the program's own command line, argv[0] included
  bool otomasyon = false;         // WebKit automation for WebDriver
  bool olcum = false;             // benchmark marks on standard error (the bench's binary only)
};

class Kabuk;

// Why `kur` built no shell. With `hata` the build itself failed and the start cannot go on.
// Without it the start ends as it should, with `cikis_kodu`: a second launch has handed over to
// the running instance (0), or no single-instance guard could be had and the user was told (1).
struct KurulumBitisi {
  int cikis_kodu = 0;
  std::string hata;
};

// Plugins and state are registered in call order and initialise in that order in `kur`.
class KabukKurucu {
 public:
  KabukKurucu();
  ~KabukKurucu();
  KabukKurucu(KabukKurucu&&) noexcept;

  KabukKurucu& tek_ornek(IkinciAcilis geri_cagri);
  KabukKurucu& guncelleyici(GuncelleyiciAyari ayar);
  KabukKurucu& surec_eklentisi();
  template <class T>
  KabukKurucu& durum(std::shared_ptr<T> deger) {
    return durum_ekle(typeid(T), std::static_pointer_cast<void>(std::move(deger)));
  }
  KabukKurucu& kurulum(KurulumKancasi kanca);
  KabukKurucu& komut_isleyici(KomutIsleyici isleyici);
  // Called on the main thread when the web process ended unexpectedly ("çöktü", "bellek sınırını
  // aştı"), before the page is loaded again.
  KabukKurucu& web_sureci_bitince(std::function<void(const std::string& neden)> geri);

  // Builds the application; GTK is initialised here. A second launch hands over to the running
  // instance here and gets no shell, only its exit code.
  std::expected<std::unique_ptr<Kabuk>, KurulumBitisi> kur(Yapilandirma yapilandirma,
                                                           CalistirmaSecenekleri secenekler);

 private:
  KabukKurucu& durum_ekle(std::type_index tur, std::shared_ptr<void> deger);
  struct Ic;
  std::unique_ptr<Ic> ic_;
};

class Kabuk {
 public:
  virtual ~Kabuk() = default;
  // Runs the event loop on this (the main) thread; creates window "main", then calls the
  // setup hook. Returns the exit code when the loop ends.
  virtual int calistir() = 0;
};

}  // namespace kabuk
