#pragma once
// The reader of every JSON text that comes from outside the program (the endpoint's document
// with the manifest, certificate and revocation list in it, the state files, the marker, a
// second launch's message). Much of what works on a parsed value recurses once per level of
// nesting (copying, comparing, writing), so a document nested thousands of levels deep would
// end the process on its stack: such a text is refused before it is parsed. nlohmann also takes
// a NUL byte for the end of the input, which would accept "{…}\0anything"; a NUL byte can stand
// nowhere in a JSON text, so its presence refuses the text as well.
#include <cstddef>
#include <string_view>

#include <nlohmann/json.hpp>

namespace zr {

// Far above any document of the program (a manifest nests five levels), far below the stack.
inline constexpr std::size_t JSON_DERINLIK_SINIRI = 64;

// Whether the text's arrays and objects nest deeper than `sinir`, counted without parsing. For
// a text that is JSON up to some point the count agrees with the parser's up to that point.
bool json_derinligi_asar_mi(std::string_view metin, std::size_t sinir = JSON_DERINLIK_SINIRI);

// The one JSON value of the text, or a discarded value when the text holds a NUL byte, nests
// deeper than the bound or is no JSON. `geri` is nlohmann's parser callback, if any.
nlohmann::json sinirli_json_coz(std::string_view metin, const nlohmann::json::parser_callback_t& geri = nullptr);

}  // namespace zr
