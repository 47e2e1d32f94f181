#include "main/baslangic.hpp"

#include <pthread.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <expected>
#include <functional>
#include <memory>
#include <string_view>

#include "guncelleme/ayarlar.hpp"
#include "guncelleme/bekleyen_durum.hpp"
#include "guncelleme/guncelleme_durumu.hpp"
#include "kabuk/kabuk.hpp"
#include "main/klasor_komutlari.hpp"
#include "main/komut_isleyici.hpp"
#include "main/veri_koku.hpp"
#include "main/yapilandirma.hpp"
#include "platform/klasorler.hpp"
#include "platform/kok_kilidi.hpp"
#include "platform/mesaj_kutusu.hpp"

namespace zr {

namespace {

platform::KutuSimgesi simge(MesajSeviyesi s) {
  switch (s) {
    case MesajSeviyesi::bilgi: return platform::KutuSimgesi::bilgi;
    case MesajSeviyesi::uyari: return platform::KutuSimgesi::uyari;
    case MesajSeviyesi::hata: return platform::KutuSimgesi::hata;
  }
  return platform::KutuSimgesi::bilgi;
}

struct YapilandirmaIsi {
  VarlikTablosu varliklar;
  SonucT<kabuk::Yapilandirma> sonuc = std::unexpected(std::string("yapılandırma kurulmadı"));
};

void* yapilandirma_kur(void* p) {
  auto* is = static_cast<YapilandirmaIsi*>(p);
  try {
    is->sonuc = yapilandirma_olustur(is->varliklar());
  } catch (const std::exception& e) {
    is->sonuc = std::unexpected(std::string(e.what()));
  }
  return nullptr;
}

// Building the configuration and the asset table needs a deep stack: 8 MiB. A failure there
// ends the process at once with exit code 101, before anything else has started.
kabuk::Yapilandirma yapilandirmayi_8mib_yiginda_kur(VarlikTablosu varliklar) {
  YapilandirmaIsi is;
  is.varliklar = varliklar;
  pthread_attr_t oz;
  pthread_t t;
  if (pthread_attr_init(&oz) != 0 || pthread_attr_setstacksize(&oz, 8388608) != 0 ||
      pthread_create(&t, &oz, yapilandirma_kur, &is) != 0) {
    std::fprintf(stderr, "unable to create thread with 8MiB stack\n");
    std::abort();
  }
  pthread_attr_destroy(&oz);
  pthread_join(t, nullptr);
  if (!is.sonuc) {
    std::fprintf(stderr, "uygulama yapılandırması kurulamadı: %s\n", is.sonuc.error().c_str());
    std::fflush(stderr);
    std::exit(101);
  }
  return std::move(*is.sonuc);
}

constexpr const char* KOK_KILITLI_MESAJI =
    "Drovalis D Ezadez bu veri klasöründe zaten açık, ancak açık olan pencereye ulaşılamadı. Aynı veriler "
    "üzerinde ikinci bir pencere açılmadı. Açık pencereyi kapatıp programı yeniden başlatın.\n\nVeri klasörü: ";
constexpr const char* KOK_KILITLENEMEDI_MESAJI =
    "Drovalis D Ezadez veri klasörünü kilitleyemedi, bu yüzden açılmadı: kilitsiz açılan iki pencere aynı "
    "verilerde birbirinin kayıtlarının üzerine yazabilir. Veri klasörüne yazma izniniz olduğunu denetleyip "
    "programı yeniden başlatın; sorun sürerse Drovalis'e bildirin.\n\nVeri klasörü: ";

void kabuk_satiri(const std::string& satir) {
  std::fprintf(stderr, "[kabuk] %s\n", satir.c_str());
  std::fflush(stderr);
}

// The data root's lock, for the program's life. Another program on the same root (one whose
// single-instance socket lies in another runtime folder) gets this start handed over, or this
// start ends: two windows on one data folder would overwrite each other's saves. So does a lock
// that cannot be taken, unless nothing at all can be written under the root.
// `kabugu_birak` takes down the built shell (its socket goes with it) before this start ends;
// then the answer is the exit code.
using KokKilidiYaDaCikis = std::expected<std::unique_ptr<platform::KokKilidi>, int>;
KokKilidiYaDaCikis veri_kokunu_kilitle(const fs::path& kok, const std::string& tanimlayici,
                                        const std::vector<std::string>& argv, const std::function<void()>& kabugu_birak) {
  std::error_code h;
  fs::create_directories(kok, h);
  auto sonuc = platform::kok_kilidini_al(kok, platform::tek_ornek_yolu(tanimlayici + "-sim"));
  if (!sonuc.kaldirilan.empty()) kabuk_satiri("kilit dosyasının yerindeki " + sonuc.kaldirilan + " kaldırıldı");
  if (sonuc.kilit) return std::move(sonuc.kilit);
  if (!sonuc.baskasinda && sonuc.yazilamaz) {
    // Nothing can be saved here, so no window can overwrite another's saves.
    kabuk_satiri("veri klasörü kilitlenemedi; klasöre hiçbir şey yazılamadığından kilitsiz açılıyor: " + sonuc.hata);
    return nullptr;
  }
  kabugu_birak();
  if (!sonuc.baskasinda) {
    kabuk_satiri("veri klasörü kilitlenemedi; bu açılış kapanıyor: " + sonuc.hata);
    platform::mesaji_bekleyerek_goster(platform::mesaj_penceresi(
        std::string(KOK_KILITLENEMEDI_MESAJI) + yol_metni(kok) + "\n\nAyrıntı: " + sonuc.hata, platform::KutuSimgesi::hata));
    return std::unexpected(1);
  }
  if (!sonuc.sahibin_soketi.empty() && platform::sokete_devret(sonuc.sahibin_soketi, platform::bu_acilisin_devri(argv))) {
    kabuk_satiri("veri klasörü başka bir pencerede açık; ona devredildi");
    return std::unexpected(0);
  }
  kabuk_satiri("veri klasörü başka bir programda açık; bu açılış kapanıyor");
  platform::mesaji_bekleyerek_goster(
      platform::mesaj_penceresi(std::string(KOK_KILITLI_MESAJI) + yol_metni(kok), platform::KutuSimgesi::hata));
  return std::unexpected(1);
}

}  // namespace

void kurulum_kancasi(kabuk::Uygulama& uygulama, std::optional<KonumMesaji> mesaj) {
  if (auto* p = uygulama.pencere("main")) p->baslik_ayarla("Drovalis D Ezadez " + uygulama.surum());
  if (!mesaj) return;
  auto kutu = platform::mesaj_penceresi(mesaj->metin, simge(mesaj->seviye));
  if (auto* p = uygulama.pencere("main")) kutu.sahip = p->yerel_tutamac();
  platform::mesaji_ayri_gosterilir(kutu);
}

void ikinci_acilis(kabuk::Uygulama& uygulama, std::vector<std::string>, std::string) {
  auto* p = uygulama.pencere("main");
  if (!p) return;
  p->simge_durumundan_cikar();
  p->goster();
  p->odakla();
}

int uygulamayi_baslat(int argc, char** argv, VarlikTablosu varliklar, bool olcum) {
  kabuk::CalistirmaSecenekleri secenekler;
  secenekler.olcum = olcum;
  for (int i = 0; i < argc; ++i) {
    std::string_view a = argv[i];
    secenekler.argv.emplace_back(a);
    if (i == 0) continue;
    if (a == "--automation") secenekler.otomasyon = true;
  }

  kabuk::Yapilandirma yapilandirma = yapilandirmayi_8mib_yiginda_kur(varliklar);
  const std::string tanimlayici = yapilandirma.tanimlayici;

  Kokler kokler = kokleri_olustur(platform::belgeler_klasoru(), PROGRAM_SURUMU);
  KararVeGunluk karar = veri_konumunu_belirle(kokler, ornek_yoklamasi(tanimlayici, {kokler.eski_kok, kokler.yeni_kok}));
  for (const auto& satir : karar.olay_satirlari) std::fprintf(stderr, "[veri konumu] %s\n", satir.c_str());
  std::fflush(stderr);

  if (karar.karar.sonuc == KonumSonucu::kilitli) {
    if (karar.karar.mesaj)
      platform::mesaji_bekleyerek_goster(platform::mesaj_penceresi(karar.karar.mesaj->metin, simge(karar.karar.mesaj->seviye)));
    return 0;
  }

  veri_kokunu_sakla(karar.karar.kok);
  // A second launch only hands over: the pending state belongs to the running instance.
  if (karar.karar.sonuc != KonumSonucu::calisan_ornek) {
    bekleyen_durumu_benimse(karar.karar.kok, guncelleme_ayarlari().surum);
  }

  kabuk::KabukKurucu kurucu;
  kurucu.tek_ornek(ikinci_acilis)
      .guncelleyici(yapilandirma.guncelleyici)
      .durum(std::make_shared<GuncellemeDurumu>())
      .surec_eklentisi()
      .kurulum([mesaj = std::move(karar.karar.mesaj)](kabuk::Uygulama& u) mutable {
        kurulum_kancasi(u, std::exchange(mesaj, std::nullopt));
      })
      .komut_isleyici(komut_isleyici)
      .web_sureci_bitince([](const std::string& neden) {
        (void)tanilama_yaz("[kabuk] web süreci beklenmedik biçimde sona erdi (" + neden + "); sayfa yeniden yüklendi");
      });

  const std::vector<std::string> argv_kopyasi = secenekler.argv;
  auto kabuk = kurucu.kur(std::move(yapilandirma), std::move(secenekler));
  if (!kabuk && !kabuk.error().hata.empty()) {
    std::fprintf(stderr, "uygulama başlatılamadı: %s\n", kabuk.error().hata.c_str());
    std::abort();
  }
  if (!kabuk) return kabuk.error().cikis_kodu;  // handed over, or refused with a message
  // After the single-instance guard: a second launch that found the socket has handed over.
  auto kilitlenen = veri_kokunu_kilitle(karar.karar.kok, tanimlayici, argv_kopyasi, [&kabuk] { kabuk->reset(); });
  if (!kilitlenen) return kilitlenen.error();
  auto kok_kilidi = std::move(*kilitlenen);
  // Temporaries of writes that a kill or a failed write cut short. Only once this program holds
  // the data root: then nobody else writes them, and a few half backups would otherwise hold their
  // space for good. A root that could not be locked is left as it is.
  if (kok_kilidi)
    for (const char* alt : {"veri", "yedekler"})
      for (const auto& ad : yarim_yazimlari_kaldir(karar.karar.kok / alt))
        std::fprintf(stderr, "[veri konumu] yarım kalmış yazım kaldırıldı: %s/%s\n", alt, ad.c_str());
  // Detached pool threads may still hold the application when the loop ends; it lives on until
  // the process exits.
  return kabuk->release()->calistir();
}

}  // namespace zr
