/*
 * Converts the signature state between JSON text, JSON values and its in-memory struct, and merges
 * two states. Reading comes in two strengths: durum_metnini_dogrula reports the first bad entry it
 * meets, while durum_coz drops bad entries and keeps the rest. For the sequence maps both apply
 * sira_degeri and the same id check, so whatever passes the strict check survives the lenient
 * read. durum_kopyala and bekleyen_durum_metni both build on durum_json_degeri.
 */
#include "imza_kurallari/imza_durumu.hpp"

#include <algorithm>

#include "imza_kurallari/alan_kurallari.hpp"
#include "sinirli_json/sinirli_json.hpp"

namespace zr {

namespace {

constexpr std::string_view BOZUK = "Güncelleme doğrulanamadı: DURUM_BOZUK";

// Accepts 1 and up. On false deger is left unset, so callers may read it only after true.
bool sira_degeri(const Json& d, std::uint64_t& deger) {
  auto s = guvenli_tam_sayi(d);
  if (!s || *s <= 0) return false;
  deger = static_cast<std::uint64_t>(*s);
  return true;
}

void haritayi_al(const Json& nesne, const char* ad, std::map<std::string, std::uint64_t>& hedef) {
  auto it = nesne.find(ad);
  if (it == nesne.end() || !it->is_object()) return;
  for (auto g = it->begin(); g != it->end(); ++g) {
    std::uint64_t deger;
    if (anahtar_kimligi_gecerli(g.key()) && sira_degeri(g.value(), deger)) hedef[g.key()] = deger;
  }
}

// Keeps the larger number per key: {x:3} merged with {x:5, y:2} gives {x:5, y:2}, so merging never
// lowers a sequence number.
void harmanla(std::map<std::string, std::uint64_t>& a, const std::map<std::string, std::uint64_t>& b) {
  for (const auto& [k, v] : b) {
    auto [it, yeni] = a.emplace(k, v);
    if (!yeni) it->second = std::max(it->second, v);
  }
}

}  // namespace

std::optional<std::string> durum_metnini_dogrula(std::string_view metin) {
  Json d = sinirli_json_coz(metin);
  if (d.is_discarded() || !d.is_object())
    return std::string(BOZUK) + " (imza-durumu.json geçerli bir JSON nesnesi değil)";
  for (const char* ad : {"siralar", "iptal_listesi_siralar"}) {
    auto it = d.find(ad);
    // An absent member is accepted, so `{}` passes; a member that is present must have the right
    // type.
    if (it == d.end()) continue;
    if (!it->is_object()) return std::string(BOZUK) + ": " + ad + " nesne değil";
    for (auto g = it->begin(); g != it->end(); ++g) {
      std::uint64_t deger;
      if (!anahtar_kimligi_gecerli(g.key()) || !sira_degeri(g.value(), deger))
        return std::string(BOZUK) + ": " + ad + " geçersiz kayıt içeriyor";
    }
  }
  if (auto it = d.find("iptal"); it != d.end()) {
    if (!it->is_array()) return std::string(BOZUK) + ": iptal dizi değil";
    if (!anahtar_kimliklerini_topla(*it)) return std::string(BOZUK) + ": iptal geçersiz kimlik içeriyor";
  }
  return std::nullopt;
}

ImzaDurumu durum_coz(const Json& d) {
  ImzaDurumu durum;
  if (d.is_object()) {
    haritayi_al(d, "siralar", durum.siralar);
    haritayi_al(d, "iptal_listesi_siralar", durum.iptal_listesi_siralar);
    if (auto it = d.find("iptal"); it != d.end() && it->is_array())
      for (const Json& e : *it)
        if (e.is_string() && anahtar_kimligi_gecerli(e.get_ref<const std::string&>())) durum.iptal.push_back(e);
  }
  // Looking before adding keeps repeated reads and copies from piling up duplicates of the
  // built-in id.
  if (!iptal_edilmis_mi(durum.iptal, YERLESIK_IPTAL)) durum.iptal.emplace_back(YERLESIK_IPTAL);
  return durum;
}

void sira_tabanini_uygula(ImzaDurumu& durum) {
  // operator[] creates a missing entry as 0, so an absent root ends at 13 while 20 stays 20.
  auto& s = durum.siralar[std::string(ANA_KOK_KIMLIGI)];
  s = std::max(s, ANA_KOK_SIRA_TABANI);
}

ImzaDurumu durum_birlestir(const ImzaDurumu& a, const ImzaDurumu& b) {
  ImzaDurumu sonuc = a;
  harmanla(sonuc.siralar, b.siralar);
  harmanla(sonuc.iptal_listesi_siralar, b.iptal_listesi_siralar);
  sonuc.iptal = kimlikleri_birlestir(a.iptal, b.iptal);
  return sonuc;
}

// Goes through JSON instead of copying the struct, so the copy loses entries durum_coz refuses and
// gains the built-in revoked id.
ImzaDurumu durum_kopyala(const ImzaDurumu& durum) { return durum_coz(durum_json_degeri(durum)); }

std::string durum_metni(const ImzaDurumu& durum) {
  // ordered_json keeps insertion order, which fixes the member order of the text; plain Json would
  // sort the names.
  nlohmann::ordered_json d = nlohmann::ordered_json::object();
  d["siralar"] = nlohmann::ordered_json::object();
  for (const auto& [k, v] : durum.siralar) d["siralar"][k] = v;
  d["iptal"] = durum.iptal;
  if (!durum.iptal_listesi_siralar.empty()) {
    d["iptal_listesi_siralar"] = nlohmann::ordered_json::object();
    for (const auto& [k, v] : durum.iptal_listesi_siralar) d["iptal_listesi_siralar"][k] = v;
  }
  return d.dump(2);
}

Json durum_json_degeri(const ImzaDurumu& durum) {
  Json d = Json::object();
  d["iptal"] = durum.iptal;
  if (!durum.iptal_listesi_siralar.empty()) d["iptal_listesi_siralar"] = durum.iptal_listesi_siralar;
  d["siralar"] = Json::object();
  for (const auto& [k, v] : durum.siralar) d["siralar"][k] = v;
  return d;
}

std::string bekleyen_durum_metni(const ImzaDurumu& durum, std::string_view surum) {
  Json d = {{"durum", durum_json_degeri(durum)}, {"surum", std::string(surum)}};
  // With `replace`, invalid UTF-8 in surum becomes U+FFFD instead of making dump throw.
  return d.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace zr
