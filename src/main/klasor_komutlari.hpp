#pragma once
// Folder, manual, printing, diagnostics-log and version commands.
#include <chrono>
#include <string>
#include <string_view>

#include "kabuk/arayuz.hpp"
#include "main/veri_koku.hpp"
#include "platform/varsayilan_ac.hpp"

namespace zr {

using Zaman = std::chrono::system_clock::time_point;

// Hands a path to the desktop's default handler; the only failure is that it cannot start.
Sonuc kabukta_ac(const fs::path& yol, platform::Acici& acici);

Sonuc klasor_ac(std::string_view klasor, platform::Acici& acici);
// Where a page that could not be opened lies: appended to the opener's text, the path last.
inline constexpr const char* RAPOR_YERI = ". Rapor şuraya kaydedildi: ";
inline constexpr const char* KILAVUZ_YERI = ". Kılavuz şurada: ";

// `klasoru`: the manual's folder instead of its first page (for when no program opens the page).
SonucT<std::string> kilavuz_ac(const fs::path& kaynak_klasoru, platform::Acici& acici, bool klasoru = false);
SonucT<std::string> yazdirma_ac(std::string_view html, platform::Acici& acici,
                                Zaman an = std::chrono::system_clock::now());
Sonuc tanilama_yaz(std::string_view satir, Zaman an = std::chrono::system_clock::now());
std::string uygulama_surumu(const kabuk::Uygulama& uygulama);

// The log's text for a line: control characters dropped, at most 2000 characters kept.
std::string tanilama_satirini_temizle(std::string_view satir);
// Local time in the given strftime form.
std::string yerel_zaman(Zaman an, const char* bicim);

}  // namespace zr
