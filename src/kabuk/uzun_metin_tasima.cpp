/*
 * Unpacks a message into its request and the long texts beside it, puts those texts into the
 * request's arguments, and cuts a long text answer into pieces for the way back. The unpacked
 * texts are views into buffers that the returned struct owns, so it has to outlive their use;
 * placing them copies each into the JSON.
 */
#include "kabuk/uzun_metin_tasima.hpp"

#include <algorithm>
#include <cstdint>

#include "kabuk/yanit_metni.hpp"
#include "platform/gnesne.hpp"

namespace kabuk {

IletiMetinleri ileti_metinleri(JSCValue* ileti) {
  IletiMetinleri m;
  auto al = [&m](JSCValue* v) -> std::optional<std::string_view> {
    // As bytes, with their length: a text may hold NUL characters.
    if (!jsc_value_is_string(v)) return std::nullopt;
    GBytes* b = jsc_value_to_string_as_bytes(v);
    if (!b) return std::nullopt;
    // The view returned below points into these bytes. Growth of the vector moves only the owning
    // pointers, so earlier views stay valid.
    m.ham.emplace_back(b, g_bytes_unref);
    gsize n = 0;
    auto* p = static_cast<const char*>(g_bytes_get_data(b, &n));
    return p ? std::string_view(p, n) : std::string_view();
  };
  if (!jsc_value_is_array(ileti)) {
    m.istek = al(ileti);
    return m;
  }
  const auto boy = jsc_value_to_int32(platform::GNesne<JSCValue>(jsc_value_object_get_property(ileti, "length")).get());
  // An array is a request with at least one text beside it.
  if (boy < 2) return m;
  for (int i = 0; i < boy; ++i) {
    auto t = al(platform::GNesne<JSCValue>(jsc_value_object_get_property_at_index(ileti, static_cast<guint>(i))).get());
    if (!t) return IletiMetinleri{};
    if (i == 0) m.istek = t;
    else m.ekler.push_back(*t);
  }
  return m;
}

bool ekleri_yerlestir(const Json& yerler, Json& argumanlar, const std::vector<std::string_view>& ekler) {
  if (!yerler.is_object() || !argumanlar.is_object() || yerler.size() != ekler.size()) return false;
  std::vector<bool> alindi(ekler.size(), false);
  for (auto it = yerler.begin(); it != yerler.end(); ++it) {
    if (!it->is_number_unsigned()) return false;
    auto yer = it->get<std::uint64_t>();
    // Places are distinct, in range and as many as the texts, so none is left over: with two
    // texts, places 2 and 2 fail at the second. Arguments set before a failure stay set.
    if (yer < 1 || yer > ekler.size() || alindi[yer - 1]) return false;
    alindi[yer - 1] = true;
    argumanlar[it.key()] = std::string(ekler[yer - 1]);
  }
  return true;
}

bool parcali_gider_mi(bool tamam, const Json& deger) {
  return tamam && deger.is_string() && deger.get_ref<const std::string&>().size() >= UZUN_YANIT;
}

// An empty text gives no pieces; 2.5 MiB of ASCII gives three, cut at 1 and 2 MiB.
std::vector<std::string> yanit_parcalari(std::string_view metin) {
  std::vector<std::string> parcalar;
  for (std::size_t bas = 0; bas < metin.size();) {
    std::size_t son = std::min(metin.size(), bas + YANIT_PARCASI);
    // No character is split: at most three continuation bytes follow its first one.
    for (int i = 0; i < 3 && son < metin.size() && (static_cast<unsigned char>(metin[son]) & 0xC0) == 0x80; ++i) ++son;
    parcalar.push_back(ascii_dizgi_metni(metin.substr(bas, son - bas)));
    bas = son;
  }
  return parcalar;
}

}  // namespace kabuk
