/*
 * Decides whether a link may be opened and, if so, passes it to the opener.
 * baglanti_kabul_edilir_mi first tests length, encoding, characters and version, then reads the
 * contacts and product name from the registry JSON and compares the address with the mail,
 * WhatsApp, phone and site forms. Queries are decoded by sorgu_ayristir and matched against texts
 * rebuilt from the name and version, so a change in that wording must also be made wherever the
 * links are built.
 */
#include "main/baglantilar.hpp"

#include <nlohmann/json.hpp>

#include "main/komut_tablosu.hpp"
#include "platform/utf8.hpp"

namespace zr {

namespace {

constexpr std::size_t EN_UZUN_ADRES = 2000;
const std::string REDDEDILDI = "Bu bağlantı açılamaz";

bool rakam_mi(char c) { return c >= '0' && c <= '9'; }
bool harf_mi(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
int onaltilik(char c) {
  if (rakam_mi(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Code points of a well-formed UTF-8 text.
std::vector<char32_t> kod_noktalari(std::string_view s) {
  std::vector<char32_t> sonuc;
  for (std::size_t i = 0; i < s.size();) {
    auto [kod, boy] = platform::utf8_karakter(s, i);
    sonuc.push_back(kod);
    i += boy ? boy : 1;
  }
  return sonuc;
}

// Applied to the raw address, so a blank must arrive as "%20" and a line break as "%0A"; decoded
// values do not pass through here.
bool yasak_karakter_mi(char32_t k) {
  if (k <= 0x20 || (k >= 0x7F && k <= 0x9F)) return true;  // controls, tab to CR, the blank
  switch (k) {
    case U'"': case 0xA0: case 0x1680: case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
      return true;
  }
  return k >= 0x2000 && k <= 0x200A;
}

// Turkish letters and the plain letter each becomes in a mail subject.
constexpr std::pair<char32_t, char> TURKCE_HARFLER[] = {
    {U'Â', 'A'}, {U'Ç', 'C'}, {U'Î', 'I'}, {U'İ', 'I'}, {U'Ö', 'O'}, {U'Û', 'U'}, {U'Ü', 'U'}, {U'Ğ', 'G'}, {U'Ş', 'S'},
    {U'â', 'a'}, {U'ç', 'c'}, {U'î', 'i'}, {U'ı', 'i'}, {U'ö', 'o'}, {U'û', 'u'}, {U'ü', 'u'}, {U'ğ', 'g'}, {U'ş', 's'},
};

// The plain letter for `k`, the character itself when it is printable ASCII, else 0 (dropped).
char duz_karakter(char32_t k) {
  for (auto [harf, duz] : TURKCE_HARFLER)
    if (k == harf) return duz;
  // Zero drops the character: "é" is neither in the table nor ASCII, so "Café" becomes "Caf".
  return k >= 0x20 && k <= 0x7E ? static_cast<char>(k) : 0;
}

bool surum_bicimi_dogru_mu(std::string_view surum) {
  int parca = 0;
  std::size_t i = 0;
  while (true) {
    std::size_t bas = i;
    while (i < surum.size() && rakam_mi(surum[i])) ++i;
    std::size_t uzunluk = i - bas;
    if (uzunluk < 1 || uzunluk > 5) return false;
    ++parca;
    if (i == surum.size()) return parca == 3;
    if (surum[i] != '.' || parca == 3) return false;
    ++i;
  }
}

struct Katalog {
  std::string eposta, whatsapp, telefon_uri, site, ad;
};

// A missing contact becomes an empty string, which later switches its link form off; a missing
// product row or name makes the whole read fail.
std::optional<Katalog> katalogu_oku(std::string_view metin) {
  using nlohmann::json;
  json belge = json::parse(metin, nullptr, false);
  if (belge.is_discarded()) return std::nullopt;
  if (!belge.is_object()) return std::nullopt;
  Katalog k;
  {
    auto destek = belge.find("destek");
    if (destek != belge.end() && destek->is_object()) {
      auto al = [&](const char* anahtar) {
        auto it = destek->find(anahtar);
        return it != destek->end() && it->is_string() ? it->get<std::string>() : std::string();
      };
      k.eposta = al("eposta");
      k.whatsapp = al("whatsapp");
      k.telefon_uri = al("telefon_uri");
      k.site = al("site");
    }
  }
  auto urunler = belge.find("urunler");
  if (urunler == belge.end() || !urunler->is_array()) return std::nullopt;
  for (const json& satir : *urunler) {
    if (!satir.is_object()) continue;
    auto id = satir.find("id");
    if (id == satir.end() || !id->is_string() || id->get<std::string>() != "d-ezadez") continue;
    auto ad = satir.find("ad");
    if (ad == satir.end() || !ad->is_string() || ad->get<std::string>().empty()) return std::nullopt;
    k.ad = ad->get<std::string>();
    return k;
  }
  return std::nullopt;
}

}  // namespace

// Only values are decoded; keys stay as written. A part without "=", such as an empty query, or a
// raw "+" or second "=" in a value makes the whole query malformed.
std::optional<SorguCiftleri> sorgu_ayristir(std::string_view sorgu) {
  SorguCiftleri ciftler;
  std::size_t bas = 0;
  while (true) {
    std::size_t son = sorgu.find('&', bas);
    std::string_view parca = sorgu.substr(bas, son == std::string_view::npos ? std::string_view::npos : son - bas);
    std::size_t esit = parca.find('=');
    if (esit == std::string_view::npos) return std::nullopt;
    std::string_view ham = parca.substr(esit + 1);
    std::string deger;
    for (std::size_t i = 0; i < ham.size(); ++i) {
      char c = ham[i];
      if (harf_mi(c) || rakam_mi(c) || std::string_view("-_.!~*'()").find(c) != std::string_view::npos) {
        deger += c;
      } else if (c == '%' && i + 2 < ham.size() && onaltilik(ham[i + 1]) >= 0 && onaltilik(ham[i + 2]) >= 0) {
        // "%C3%A7" gives 12*16+3 = 195 and 10*16+7 = 167, the two UTF-8 bytes of "ç".
        deger += static_cast<char>(onaltilik(ham[i + 1]) * 16 + onaltilik(ham[i + 2]));
        i += 2;
      } else {
        return std::nullopt;
      }
    }
    // Checked on the finished value, since one character may span several escapes; "%C3" alone is
    // refused.
    if (!platform::utf8_gecerli_mi(deger)) return std::nullopt;
    ciftler.emplace_back(std::string(parca.substr(0, esit)), std::move(deger));
    if (son == std::string_view::npos) return ciftler;
    bas = son + 1;
  }
}

std::string ascii_harflere_cevir(std::string_view metin) {
  std::string duz;
  std::string onarilmis = platform::utf8_onar(metin);
  for (char32_t k : kod_noktalari(onarilmis))
    if (char c = duz_karakter(k)) duz += c;
  std::string sonuc;
  std::size_t i = 0;
  // Joins the words with one blank, dropping outer and repeated ones: " Çok   iyi " ends as "Cok
  // iyi".
  while (i < duz.size()) {
    while (i < duz.size() && duz[i] == ' ') ++i;
    std::size_t bas = i;
    while (i < duz.size() && duz[i] != ' ') ++i;
    if (i > bas) {
      if (!sonuc.empty()) sonuc += ' ';
      sonuc.append(duz, bas, i - bas);
    }
  }
  return sonuc;
}

std::string destek_konusu(std::string_view ad, std::string_view surum) {
  return ascii_harflere_cevir(ad) + " " + std::string(surum) + " destek talebi";
}

std::string destek_istegi_metni(std::string_view ad, std::string_view surum) {
  return "Merhaba, " + std::string(ad) + " " + std::string(surum) + " için destek istiyorum.";
}

// After "VT-" come eight digits, four digits and four capital hex digits, as in
// "VT-12345678-0930-0A1F"; the length is tested first, so the fixed indexes stay in range.
bool sorun_kodu_gecerli_mi(std::string_view kod) {
  if (kod.size() != 21 || kod.substr(0, 3) != "VT-" || kod[11] != '-' || kod[16] != '-') return false;
  for (std::size_t i = 3; i < 16; ++i)
    if (i != 11 && !rakam_mi(kod[i])) return false;
  for (std::size_t i = 17; i < 21; ++i)
    if (!rakam_mi(kod[i]) && !(kod[i] >= 'A' && kod[i] <= 'F')) return false;
  return true;
}

// The code is cut off after the last blank, then the whole subject is rebuilt around it and
// compared, so no extra text fits in front.
bool sorun_konusu_mu(std::string_view konu, std::string_view ad, std::string_view surum) {
  std::size_t bosluk = konu.rfind(' ');
  if (bosluk == std::string_view::npos) return false;
  std::string_view kod = konu.substr(bosluk + 1);
  if (!sorun_kodu_gecerli_mi(kod)) return false;
  return konu == ascii_harflere_cevir(ad) + " " + std::string(surum) + " sorun bildirimi " + std::string(kod);
}

bool sorun_bildirimi_metni_mi(std::string_view metin, std::string_view ad, std::string_view surum) {
  const std::string bas = "Merhaba, " + std::string(ad) + " " + std::string(surum) + " sorun bildirimi ";
  if (!metin.starts_with(bas)) return false;
  std::string_view kalan = metin.substr(bas.size());
  // Twenty-one characters of code and the full stop make 22. After that the text ends, or a new
  // line starts and the rest is free.
  if (kalan.size() < 22 || !sorun_kodu_gecerli_mi(kalan.substr(0, 21)) || kalan[21] != '.') return false;
  return kalan.size() == 22 || kalan[22] == '\n';
}

bool baglanti_kabul_edilir_mi(std::string_view adres, std::string_view surum, std::string_view katalog) {
  if (adres.size() > EN_UZUN_ADRES) return false;
  if (!platform::utf8_gecerli_mi(adres)) return false;
  // Must follow the UTF-8 test, because kod_noktalari expects well-formed text.
  for (char32_t k : kod_noktalari(adres))
    if (yasak_karakter_mi(k)) return false;
  if (!surum_bicimi_dogru_mu(surum)) return false;
  auto k = katalogu_oku(katalog);
  if (!k) return false;

  // A matching prefix settles the outcome: a wrong query returns false here without trying the
  // forms below.
  if (!k->eposta.empty() && adres.starts_with("mailto:" + k->eposta + "?")) {
    // Eight is the length of "mailto:" plus "?".
    auto ciftler = sorgu_ayristir(adres.substr(k->eposta.size() + 8));
    if (!ciftler) return false;
    if (ciftler->size() == 1)
      return (*ciftler)[0].first == "subject" && (*ciftler)[0].second == destek_konusu(k->ad, surum);
    // Two pairs mean a problem report: the subject is checked in full, while the body may hold any
    // decodable text.
    return ciftler->size() == 2 && (*ciftler)[0].first == "subject" &&
           sorun_konusu_mu((*ciftler)[0].second, k->ad, surum) && (*ciftler)[1].first == "body";
  }
  if (!k->whatsapp.empty() && adres.starts_with(k->whatsapp + "?")) {
    auto ciftler = sorgu_ayristir(adres.substr(k->whatsapp.size() + 1));
    if (!ciftler || ciftler->size() != 1 || (*ciftler)[0].first != "text") return false;
    const std::string& metin = (*ciftler)[0].second;
    return metin == destek_istegi_metni(k->ad, surum) || sorun_bildirimi_metni_mi(metin, k->ad, surum);
  }
  if (!k->telefon_uri.empty() && adres == k->telefon_uri) return true;
  // Requiring "/" right after the site text refuses a longer host name that starts the same way,
  // and also the bare site.
  if (!k->site.empty() && adres.size() > k->site.size() && adres.starts_with(k->site) && adres[k->site.size()] == '/')
    return true;
  return false;
}

Sonuc baglanti_ac(std::string_view adres, std::string_view surum, platform::Acici& acici, std::string_view katalog) {
  if (!baglanti_kabul_edilir_mi(adres, surum, katalog)) return std::unexpected(REDDEDILDI);
  return acici.adres_ac(std::string(adres));
}

// The request supplies only the address; the version and the registry come from the program
// itself.
KomutSatirlari baglanti_komut_satirlari() {
  return {
      {"baglanti_ac", Tur::Esz, [](Baglam& b) { auto adres = b.metin("adres"); return yanit(baglanti_ac(adres, b.uygulama.surum(), platform::varsayilan_acici())); }},
  };
}

}  // namespace zr
