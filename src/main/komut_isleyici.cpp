// The command table and the handler that recognises a command, takes its arguments and runs it.
//
// Adding a command: write its body as a plain function in its own file, then add ONE row to
// KOMUTLAR below: {"name", Tur::Esz or Tur::Asenkron, [](Baglam& b) { ...take args...; return yanit(body(...)); }}.
// Take arguments one per statement, in the order the page documents them (the first missing or
// mistyped one is the one reported).
#include "main/komut_isleyici.hpp"

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "main/baglantilar.hpp"
#include "main/dosya_pencereleri.hpp"
#include "main/ekran_goruntusu.hpp"
#include "main/klasor_komutlari.hpp"
#include "main/sifreli_yedek.hpp"
#include "main/veri_komutlari.hpp"
#include "platform/varsayilan_ac.hpp"

namespace zr {

namespace {

using kabuk::Json;
using Yanit = std::expected<Json, std::string>;

// A missing or mistyped argument: ends the command before its body runs.
struct ArgumanHatasi {
  std::string metin;
};

std::string tur_tarifi(const Json& deger) {
  switch (deger.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "boolean `" + deger.dump() + "`";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "integer `" + deger.dump() + "`";
    case Json::value_t::number_float: return "floating point `" + deger.dump() + "`";
    case Json::value_t::string: return "string " + deger.dump();
    case Json::value_t::array: return "sequence";
    case Json::value_t::object: return "map";
    default: return "value";
  }
}

// What a command sees of one request.
class Baglam {
 public:
  Baglam(kabuk::Uygulama& u, const kabuk::Istek& i) : uygulama(u), istek(i) {}

  kabuk::Uygulama& uygulama;
  const kabuk::Istek& istek;

  std::string metin(std::string_view anahtar) const {
    const Json& d = al(anahtar);
    if (!d.is_string()) hata(anahtar, "invalid type: " + tur_tarifi(d) + ", expected a string");
    return d.get<std::string>();
  }

  std::uint64_t isaretsiz(std::string_view anahtar) const {
    const Json& d = al(anahtar);
    if (d.is_number_unsigned()) return d.get<std::uint64_t>();
    if (d.is_number_integer() && d.get<std::int64_t>() >= 0) return static_cast<std::uint64_t>(d.get<std::int64_t>());
    if (d.is_number_integer()) hata(anahtar, "invalid value: " + tur_tarifi(d) + ", expected u64");
    hata(anahtar, "invalid type: " + tur_tarifi(d) + ", expected u64");
  }

  // For a body that answers later by itself (for example from a dialog's callback): the
  // handler then answers nothing on its behalf.
  std::shared_ptr<kabuk::Cevaplayici> ertele() {
    ertelendi = true;
    return istek.cevap;
  }
  bool ertelendi = false;

 private:
  const Json& al(std::string_view anahtar) const {
    if (istek.argumanlar.is_object()) {
      auto it = istek.argumanlar.find(anahtar);
      if (it != istek.argumanlar.end()) return *it;
    }
    hata(anahtar, "command " + istek.komut + " missing required key " + std::string(anahtar));
  }

  [[noreturn]] void hata(std::string_view anahtar, const std::string& neden) const {
    throw ArgumanHatasi{"invalid args `" + std::string(anahtar) + "` for command `" + istek.komut + "`: " + neden};
  }
};

Yanit yanit(Sonuc s) {
  if (!s) return std::unexpected(std::move(s.error()));
  return Json(nullptr);
}
template <class T>
Yanit yanit(SonucT<T> s) {
  if (!s) return std::unexpected(std::move(s.error()));
  return Json(std::move(*s));
}
Yanit yanit(std::string s) { return Json(std::move(s)); }

enum class Tur { Esz, Asenkron };  // runs inside the handler / as a task

struct Komut {
  std::string_view ad;
  Tur tur;
  Yanit (*govde)(Baglam&);
};

const Komut KOMUTLAR[] = {
    {"veri_oku", Tur::Esz, [](Baglam& b) { auto ad = b.metin("ad"); return yanit(veri_oku(ad)); }},
    {"veri_yaz", Tur::Esz, [](Baglam& b) { auto ad = b.metin("ad"); auto icerik = b.metin("icerik"); return yanit(veri_yaz(ad, icerik)); }},
    {"veri_hepsini_oku", Tur::Esz, [](Baglam&) { return yanit(veri_hepsini_oku()); }},
    {"veri_koku", Tur::Esz, [](Baglam&) { return yanit(veri_koku()); }},
    {"yedek_yaz", Tur::Esz, [](Baglam& b) { auto klasor = b.metin("klasor"); auto ad = b.metin("ad"); auto icerik = b.metin("icerik"); return yanit(yedek_yaz(klasor, ad, icerik)); }},
    {"eski_yedekleri_temizle", Tur::Esz, [](Baglam& b) { auto klasor = b.metin("klasor"); auto tut = b.isaretsiz("tut"); return yanit(eski_yedekleri_temizle(klasor, tut)); }},
    {"klasor_ac", Tur::Esz, [](Baglam& b) { auto klasor = b.metin("klasor"); return yanit(klasor_ac(klasor, platform::varsayilan_acici())); }},
    {"kilavuz_ac", Tur::Esz, [](Baglam& b) { return yanit(kilavuz_ac(b.uygulama.kaynak_klasoru(), platform::varsayilan_acici())); }},
    {"yazdirma_ac", Tur::Esz, [](Baglam& b) { auto html = b.metin("html"); return yanit(yazdirma_ac(html, platform::varsayilan_acici())); }},
    {"tanilama_yaz", Tur::Esz, [](Baglam& b) { auto satir = b.metin("satir"); return yanit(tanilama_yaz(satir)); }},
    {"uygulama_surumu", Tur::Esz, [](Baglam& b) { return yanit(uygulama_surumu(b.uygulama)); }},
    {"baglanti_ac", Tur::Esz, [](Baglam& b) { auto adres = b.metin("adres"); return yanit(baglanti_ac(adres, b.uygulama.surum(), platform::varsayilan_acici())); }},
    {"yedek_dosyasi_sec", Tur::Asenkron, [](Baglam& b) { return yanit(yedek_dosyasi_sec(b.uygulama)); }},
    {"excel_dosyasi_sec", Tur::Asenkron, [](Baglam& b) { return yanit(excel_dosyasi_sec(b.uygulama)); }},
    {"dosya_kaydet", Tur::Asenkron, [](Baglam& b) { auto ad = b.metin("varsayilanAd"); auto b64 = b.metin("icerikB64"); return yanit(dosya_kaydet(b.uygulama, ad, b64)); }},
    {"sifreli_yedegi_ac", Tur::Asenkron, [](Baglam& b) { auto veri = b.metin("veri"); auto sifre = b.metin("sifre"); return yanit(sifreli_yedegi_ac(b.uygulama, std::move(veri), std::move(sifre))); }},
    {"ekran_goruntusu", Tur::Asenkron, [](Baglam& b) { return yanit(ekran_goruntusu(b.uygulama)); }},
};

const Komut* bul(std::string_view ad) {
  if (ad.size() < 8 || ad.size() > 28) return nullptr;
  for (const Komut& k : KOMUTLAR)
    if (k.ad.size() == ad.size() && k.ad == ad) return &k;
  return nullptr;
}

void calistir(kabuk::Uygulama& uygulama, const Komut& komut, const kabuk::Istek& istek) {
  Baglam b(uygulama, istek);
  Yanit y;
  try {
    y = komut.govde(b);
  } catch (const ArgumanHatasi& h) {
    istek.cevap->reddet(Json(h.metin));
    return;
  } catch (const std::exception& h) {
    if (!b.ertelendi) istek.cevap->reddet(Json(std::string(h.what())));
    return;
  }
  if (b.ertelendi) return;
  if (y) istek.cevap->coz(std::move(*y));
  else istek.cevap->reddet(Json(std::move(y.error())));
}

}  // namespace

bool komut_isleyici(kabuk::Uygulama& uygulama, kabuk::Istek istek) {
  const Komut* komut = bul(istek.komut);
  if (!komut) return false;
  if (komut->tur == Tur::Esz) {
    calistir(uygulama, *komut, istek);
  } else {
    // Arguments are taken inside the task, so their errors arrive from it too.
    uygulama.gorev_baslat([&uygulama, komut, istek = std::move(istek)] { calistir(uygulama, *komut, istek); });
  }
  return true;
}

}  // namespace zr
