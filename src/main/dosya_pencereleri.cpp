/*
 * Opens a file dialog and turns the user's choice into a JSON answer: file content for the two
 * pickers, the written path for a save. Each command takes its fixed settings, puts in the start
 * folder from the folder memory, blocks on the dialog, remembers the chosen folder and only then
 * reads or writes the file. The dialog class hands the request to the main thread and waits on a
 * future, so the commands have to run on another thread. The overloads that take the application
 * supply the desktop dialog and one folder memory shared by the whole run.
 */
#include "main/dosya_pencereleri.hpp"

#include <future>

#include "kabuk/arayuz.hpp"
#include "main/kodlama.hpp"
#include "main/komut_tablosu.hpp"
#include "main/veri_koku.hpp"
#include "platform/dosya_secici.hpp"
#include "platform/klasorler.hpp"
#include "platform/utf8.hpp"

namespace zr {

namespace {

class MasaustuDosyaPenceresi final : public DosyaPenceresi {
 public:
  explicit MasaustuDosyaPenceresi(kabuk::Uygulama& u) : uygulama_(u) {}

  std::optional<fs::path> ac(const AcmaAyarlari& a) override {
    platform::DosyaSeciciAyarlari p;
    p.baslik = a.baslik;
    p.suzgec_adi = a.suzgec.ad;
    p.uzantilar = a.suzgec.uzantilar;
    p.baslangic_klasoru = a.baslangic_klasoru;
    return goster(std::move(p));
  }

  std::optional<fs::path> kaydet(const KaydetmeAyarlari& a) override {
    platform::DosyaSeciciAyarlari p;
    p.kaydet = true;
    p.baslik = a.baslik;
    p.suzgec_adi = a.suzgec.ad;
    p.uzantilar = a.suzgec.uzantilar;
    p.onerilen_ad = a.onerilen_ad;
    p.baslangic_klasoru = a.baslangic_klasoru;
    return goster(std::move(p));
  }

 private:
  // The dialog lives on the main thread; this (task) thread waits for its one answer. A dialog
  // that goes away without answering, or work the loop drops, counts as cancelled.
  std::optional<fs::path> goster(platform::DosyaSeciciAyarlari p) {
    // Shared, because the promise has to outlive this scope inside the queued work and then inside
    // the dialog's callback. When the last holder goes without an answer, the future reports a
    // broken promise.
    auto soz = std::make_shared<std::promise<std::optional<fs::path>>>();
    auto gelecek = soz->get_future();
    kabuk::Uygulama* u = &uygulama_;
    uygulama_.ana_is_parcaciginda([u, p = std::move(p), soz]() mutable {
      kabuk::Pencere* ana = u->pencere("main");
      void* sahip = ana ? ana->yerel_tutamac() : nullptr;
      // One slot shared by all copies of the callback. The first answer empties it, so a second
      // call finds null and does nothing; setting the same promise twice would throw.
      auto tek = std::make_shared<std::shared_ptr<std::promise<std::optional<fs::path>>>>(std::move(soz));
      platform::dosya_secici_goster(sahip, p, [tek](std::optional<fs::path> yol) {
        if (*tek) (*tek)->set_value(std::move(yol));
        tek->reset();
      });
    });
    // This thread gives up its own reference. If it kept one, dropped work would never break the
    // promise and the wait below would not end.
    soz.reset();
    try {
      return gelecek.get();
    } catch (...) {
      // A broken promise arrives here as an exception and becomes a cancel.
      return std::nullopt;
    }
  }

  kabuk::Uygulama& uygulama_;
};

// The name goes into a JSON answer, and the JSON library by default throws when it writes out
// invalid UTF-8. A name that is not UTF-8 therefore becomes empty text, and the file is still
// read.
std::string dosya_adi_metni(const fs::path& yol) {
  std::string ad = yol.filename().string();
  return platform::utf8_gecerli_mi(ad) ? ad : std::string();
}

// "RAPOR.XLS" matches; "rapor.xlsx" does not, since its last four characters are "xlsx".
bool xls_adi_mi(std::string_view ad) { return platform::utf8_kucuk_harfle(ad).ends_with(".xls"); }

// The error_code form does not throw on a file system error: a missing or unreachable path just
// counts as no folder.
bool klasor_mu(const fs::path& yol) {
  std::error_code hata;
  return fs::is_directory(yol, hata);
}

}  // namespace

KlasorHafizasi::KlasorHafizasi() : KlasorHafizasi(platform::belgeler_klasoru) {}

KlasorHafizasi::KlasorHafizasi(KlasorBulucu belgeler) : belgeler_(std::move(belgeler)) {}

std::optional<fs::path> KlasorHafizasi::baslangic(PencereTuru tur) const {
  std::optional<fs::path> son;
  {
    // The lock covers only the copy. The folder checks below touch the disk, and a slow drive must
    // not hold up a dialog on another thread.
    std::lock_guard kilit(kilit_);
    // The enum value is the index: yedek 0, excel 1, kaydet 2. A new kind needs a larger array in
    // the header.
    son = klasorler_[static_cast<std::size_t>(tur)];
  }
  if (son && klasor_mu(*son)) return son;
  if (tur == PencereTuru::yedek) return veri_koku_yolu();
  fs::path belgeler = belgeler_();
  if (!belgeler.empty() && klasor_mu(belgeler)) return belgeler;
  return std::nullopt;
}

void KlasorHafizasi::hatirla(PencereTuru tur, const fs::path& secilen) {
  fs::path klasor = secilen.parent_path();
  // A bare name such as "a.json" has an empty parent. That and a relative folder are ignored, and
  // the folder remembered earlier stays.
  if (klasor.empty() || !klasor.is_absolute()) return;
  std::lock_guard kilit(kilit_);
  klasorler_[static_cast<std::size_t>(tur)] = std::move(klasor);
}

KlasorHafizasi& pencere_klasorleri() {
  // Built on the first call; the language makes that initialization happen once even when two
  // tasks arrive together.
  static KlasorHafizasi hafiza;
  return hafiza;
}

std::unique_ptr<DosyaPenceresi> masaustu_dosya_penceresi(kabuk::Uygulama& uygulama) {
  return std::make_unique<MasaustuDosyaPenceresi>(uygulama);
}

AcmaAyarlari yedek_acma_ayarlari(const fs::path& veri_koku) {
  return {"Yedek dosyasını seçin",
          {"Yedek dosyası (Drovalis .vzr, şifreli .zryedek, Munelka .kvl, Akaryakıt .tvl)",
           {"vzr", "zryedek", "kvl", "tvl", "json"}},
          veri_koku};
}

AcmaAyarlari excel_acma_ayarlari() {
  return {"Aktarılacak Excel ya da CSV dosyasını seçin", {"Excel ya da CSV", {"xlsx", "xlsm", "xls", "csv"}},
          std::nullopt};
}

KaydetmeAyarlari kaydetme_ayarlari(std::string_view varsayilan_ad) {
  // Only the filter depends on the name: "liste.xls" gets the xls filter, while "liste.xlsx" or a
  // name with no extension gets xlsx. The suggested name is passed on unchanged.
  if (xls_adi_mi(varsayilan_ad))
    return {"Excel dosyasını kaydet", {"Excel 97-2003 (Orka transfer)", {"xls"}}, std::string(varsayilan_ad), std::nullopt};
  return {"Excel dosyasını kaydet", {"Excel Çalışma Kitabı", {"xlsx"}}, std::string(varsayilan_ad), std::nullopt};
}

SonucT<nlohmann::json> yedek_dosyasi_sec(DosyaPenceresi& pencere, KlasorHafizasi& klasorler) {
  auto ayarlar = yedek_acma_ayarlari(veri_koku_yolu());
  ayarlar.baslangic_klasoru = klasorler.baslangic(PencereTuru::yedek);
  auto yol = pencere.ac(ayarlar);
  if (!yol) return nlohmann::json(nullptr);
  // Remembered before the read, so the next dialog opens here even when this file turns out to be
  // unreadable.
  klasorler.hatirla(PencereTuru::yedek, *yol);
  auto icerik = dosyayi_oku(*yol);
  if (!icerik) return std::unexpected(icerik.error());
  const std::string ad = dosya_adi_metni(*yol);
  // Content that starts with "ZRYK" and is at least 55 bytes long is answered as base64 under
  // "sifreli", because raw bytes need not be valid JSON text. At 54 bytes or fewer it goes on to
  // the UTF-8 check like other content and is answered under "metin" if it passes.
  if (icerik->size() > 54 && icerik->compare(0, 4, "ZRYK") == 0)
    return nlohmann::json{{"ad", ad}, {"sifreli", base64_kodla(*icerik)}};
  if (!platform::utf8_gecerli_mi(*icerik)) return std::unexpected(std::string("Dosya okunamadı (UTF-8 değil)"));
  return nlohmann::json{{"ad", ad}, {"metin", std::move(*icerik)}};
}

SonucT<nlohmann::json> excel_dosyasi_sec(DosyaPenceresi& pencere, KlasorHafizasi& klasorler) {
  auto ayarlar = excel_acma_ayarlari();
  ayarlar.baslangic_klasoru = klasorler.baslangic(PencereTuru::excel);
  auto yol = pencere.ac(ayarlar);
  if (!yol) return nlohmann::json(nullptr);
  klasorler.hatirla(PencereTuru::excel, *yol);
  auto icerik = dosyayi_oku(*yol);
  if (!icerik) return std::unexpected(icerik.error());
  return nlohmann::json(base64_kodla(*icerik));
}

SonucT<nlohmann::json> dosya_kaydet(DosyaPenceresi& pencere, KlasorHafizasi& klasorler, std::string_view varsayilan_ad,
                                    std::string_view icerik_b64) {
  auto ayarlar = kaydetme_ayarlari(varsayilan_ad);
  ayarlar.baslangic_klasoru = klasorler.baslangic(PencereTuru::kaydet);
  auto yol = pencere.kaydet(ayarlar);
  if (!yol) return nlohmann::json(nullptr);
  klasorler.hatirla(PencereTuru::kaydet, *yol);
  // Decoded in full before the write, so invalid base64 ends in an error with the chosen file
  // untouched.
  auto baytlar = base64_coz(icerik_b64);
  if (!baytlar) return std::unexpected(baytlar.error());
  if (auto yazildi = yanina_yazip_degistir(*yol, *baytlar); !yazildi) return std::unexpected(yazildi.error());
  return nlohmann::json(yol_metni(*yol));
}

SonucT<nlohmann::json> yedek_dosyasi_sec(kabuk::Uygulama& uygulama) {
  // The temporary dialog object lives until the end of the full expression, and so for the whole
  // blocking call.
  return yedek_dosyasi_sec(*masaustu_dosya_penceresi(uygulama), pencere_klasorleri());
}

SonucT<nlohmann::json> excel_dosyasi_sec(kabuk::Uygulama& uygulama) {
  return excel_dosyasi_sec(*masaustu_dosya_penceresi(uygulama), pencere_klasorleri());
}

SonucT<nlohmann::json> dosya_kaydet(kabuk::Uygulama& uygulama, std::string_view varsayilan_ad, std::string_view icerik_b64) {
  return dosya_kaydet(*masaustu_dosya_penceresi(uygulama), pencere_klasorleri(), varsayilan_ad, icerik_b64);
}

KomutSatirlari pencere_komut_satirlari() {
  return {
      {"yedek_dosyasi_sec", Tur::Asenkron, [](Baglam& b) { return yanit(yedek_dosyasi_sec(b.uygulama)); }},
      {"excel_dosyasi_sec", Tur::Asenkron, [](Baglam& b) { return yanit(excel_dosyasi_sec(b.uygulama)); }},
      {"dosya_kaydet", Tur::Asenkron, [](Baglam& b) { auto ad = b.metin("varsayilanAd"); const auto& b64 = b.metin("icerikB64"); return yanit(dosya_kaydet(b.uygulama, ad, b64)); }},
  };
}

}  // namespace zr
