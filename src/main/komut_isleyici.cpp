// The handler that recognises a command in the one table, takes its arguments and runs it.
// The rows come from the domains (see komut_tablosu.hpp for how a domain adds its rows).
#include "main/komut_isleyici.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "main/komut_tablosu.hpp"

namespace zr {

namespace {

// Every domain, one line each.
constexpr KomutSatirlari (*ALANLAR[])() = {
    veri_komut_satirlari,
    yedek_komut_satirlari,
    klasor_komut_satirlari,
    baglanti_komut_satirlari,
    pencere_komut_satirlari,
    guncelleme_komut_satirlari,
    eski_komut_satirlari,
};

// Lengths in bytes. bul turns away other lengths without searching, and satirlari_birlestir
// refuses rows outside them, so a command with a longer or shorter name needs these changed first.
constexpr std::size_t EN_KISA_AD = 8, EN_UZUN_AD = 28;

// Words for the "invalid type" and "invalid value" messages. Numbers, booleans and strings are
// shown with their value; arrays and objects only by kind, without their contents.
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

const KomutSatiri* bul(std::string_view ad) {
  if (ad.size() < EN_KISA_AD || ad.size() > EN_UZUN_AD) return nullptr;
  for (const KomutSatiri& k : komut_tablosu())
    if (k.ad.size() == ad.size() && k.ad == ad) return &k;
  return nullptr;
}

void calistir(kabuk::Uygulama& uygulama, const KomutSatiri& komut, const kabuk::Istek& istek) {
  // Keeps references to both arguments, so the request must stay alive until the body has
  // returned.
  Baglam b(uygulama, istek);
  SonucT<Json> y;
  try {
    y = komut.govde(b);
  } catch (const ArgumanHatasi& h) {
    // ArgumanHatasi does not derive from std::exception, so the next handler would not catch it.
    istek.cevap->reddet(Json(h.metin));
    return;
  } catch (const std::exception& h) {
    istek.cevap->reddet(Json(std::string(h.what())));
    return;
  }
  if (y) istek.cevap->coz(std::move(*y));
  else istek.cevap->reddet(Json(std::move(y.error())));
}

}  // namespace

const Json& Baglam::al(std::string_view anahtar) const {
  if (istek.argumanlar.is_object()) {
    auto it = istek.argumanlar.find(anahtar);
    // A key holding null counts as present, so metin reports its type as wrong, not the key as
    // missing.
    if (it != istek.argumanlar.end()) return *it;
  }
  // hata always throws, which is why no return follows.
  hata(anahtar, "command " + istek.komut + " missing required key " + std::string(anahtar));
}

void Baglam::hata(std::string_view anahtar, const std::string& neden) const {
  throw ArgumanHatasi{"invalid args `" + std::string(anahtar) + "` for command `" + istek.komut + "`: " + neden};
}

const std::string& Baglam::metin(std::string_view anahtar) const {
  const Json& d = al(anahtar);
  if (!d.is_string()) hata(anahtar, "invalid type: " + tur_tarifi(d) + ", expected a string");
  return d.get_ref<const std::string&>();
}

std::uint64_t Baglam::isaretsiz(std::string_view anahtar) const {
  const Json& d = al(anahtar);
  if (d.is_number_unsigned()) return d.get<std::uint64_t>();
  // A non-negative number may also be stored as signed, for instance when it was built from a C++
  // int and not parsed; both forms give the same result.
  if (d.is_number_integer() && d.get<std::int64_t>() >= 0) return static_cast<std::uint64_t>(d.get<std::int64_t>());
  // -3 is the right kind but out of range and gets "invalid value"; 2.5 and "3" fall through to
  // "invalid type".
  if (d.is_number_integer()) hata(anahtar, "invalid value: " + tur_tarifi(d) + ", expected u64");
  hata(anahtar, "invalid type: " + tur_tarifi(d) + ", expected u64");
}

bool Baglam::secimli_mantiksal(std::string_view anahtar) const {
  // Arguments that are not an object count as leaving the key out, where al would throw.
  if (!istek.argumanlar.is_object()) return false;
  auto it = istek.argumanlar.find(anahtar);
  if (it == istek.argumanlar.end() || it->is_null()) return false;
  // Nothing is converted: 1 and "true" are refused.
  if (!it->is_boolean()) hata(anahtar, "invalid type: " + tur_tarifi(*it) + ", expected a boolean");
  return it->get<bool>();
}

// Stops at the first bad row and returns no partial table; otherwise rows keep the order of their
// domains.
SonucT<KomutSatirlari> satirlari_birlestir(const std::vector<KomutSatirlari>& alanlar) {
  KomutSatirlari tablo;
  std::set<std::string_view> adlar;
  for (const auto& alan : alanlar) {
    for (const auto& satir : alan) {
      if (!satir.govde) return std::unexpected("gövdesi olmayan komut: " + std::string(satir.ad));
      if (satir.ad.size() < EN_KISA_AD || satir.ad.size() > EN_UZUN_AD)
        return std::unexpected("tanınamayacak komut adı: " + std::string(satir.ad));
      // bul returns the first match, so a second row of the same name could never run.
      if (!adlar.insert(satir.ad).second) return std::unexpected("iki kez tanımlanan komut: " + std::string(satir.ad));
      // The copied row holds only a view of its name, whose text must therefore outlive the table,
      // as a string literal does.
      tablo.push_back(satir);
    }
  }
  return tablo;
}

const KomutSatirlari& komut_tablosu() {
  // Built at the first call; other threads calling meanwhile wait for it. The rows do not move
  // afterwards, so a pointer from bul stays valid while a task uses it.
  static const KomutSatirlari tablo = [] {
    std::vector<KomutSatirlari> alanlar;
    for (auto alan : ALANLAR) alanlar.push_back(alan());
    auto birlesik = satirlari_birlestir(alanlar);
    if (!birlesik) {
      // A programming fault caught by the tests; never let it pass silently.
      std::fprintf(stderr, "komut tablosu kurulamadı: %s\n", birlesik.error().c_str());
      std::abort();
    }
    return std::move(*birlesik);
  }();
  return tablo;
}

bool komut_isleyici(kabuk::Uygulama& uygulama, kabuk::Istek istek) {
  const KomutSatiri* komut = bul(istek.komut);
  if (!komut) return false;
  // A synchronous body holds up the calling thread and can use the request in this frame. A task
  // may run after this function has returned, so it takes the request over by move and keeps only
  // the row's pointer and a reference to the application, which must outlive it.
  if (komut->tur == Tur::Esz) {
    calistir(uygulama, *komut, istek);
  } else {
    // Arguments are taken inside the task, so their errors arrive from it too.
    uygulama.gorev_baslat([&uygulama, komut, istek = std::move(istek)] { calistir(uygulama, *komut, istek); });
  }
  return true;
}

}  // namespace zr
