#pragma once
// Long texts over the page's command channel, the host's half (the page's half is
// betikler/uzunMetinTasima.js, part of the bridge). A text argument of 64 Ki characters or more
// travels beside the request, not escaped a second time inside its JSON: the message is then an
// array of the request's text and the long texts, and the request's member `ekler` maps an
// argument's name to its place among them (1 for the first). A successful text answer of
// UZUN_YANIT bytes or more goes back as an array of pieces, each a JSON string in plain ASCII,
// which the page parses and joins. One escaped string inside the envelope was widened to UTF-16
// and copied several times over on its way: opening an encrypted backup of 500 MiB took the
// program to 5.1 GB, and takes it to 1.6 GB so.
#include <jsc/jsc.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kabuk/arayuz.hpp"

namespace kabuk {

inline constexpr std::size_t UZUN_YANIT = 65536;
// At most this many bytes of the text per piece (and the few of a character not to be split).
inline constexpr std::size_t YANIT_PARCASI = std::size_t{1} << 20;

// The texts of one message, read in place (a request may carry a whole backup): the request and
// the long texts beside it.
struct IletiMetinleri {
  std::vector<std::unique_ptr<GBytes, decltype(&g_bytes_unref)>> ham;
  std::optional<std::string_view> istek;  // nullopt: no text, or an array of anything else
  std::vector<std::string_view> ekler;
};
IletiMetinleri ileti_metinleri(JSCValue* ileti);

// Gives each text beside the request to the argument the request's `ekler` names for it. False
// when the places do not take every text exactly once, or there is no object of arguments.
bool ekleri_yerlestir(const Json& yerler, Json& argumanlar, const std::vector<std::string_view>& ekler);

// Whether an answer goes back in pieces rather than inside the envelope.
bool parcali_gider_mi(bool tamam, const Json& deger);
// A long text answer's pieces: consecutive slices of the text, no character split, each as a
// JSON string in plain ASCII.
std::vector<std::string> yanit_parcalari(std::string_view metin);

}  // namespace kabuk
