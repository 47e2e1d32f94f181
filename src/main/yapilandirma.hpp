#pragma once
// The application's compiled-in configuration: identity, window, security policy, permissions,
// updater settings and the embedded asset table.
#include <expected>
#include <string>
#include <vector>

#include "kabuk/kabuk.hpp"
#include "platform/sonuc.hpp"

namespace zr {

inline constexpr const char* URUN_ADI = "DrovalisZRaporu";
inline constexpr const char* UYGULAMA_TANIMLAYICISI = "tr.drovalis.zraporu";
inline constexpr const char* PROGRAM_SURUMU = ZR_SURUM;

SonucT<kabuk::Yapilandirma> yapilandirma_olustur(std::vector<kabuk::GomuluVarlik> varliklar);

}  // namespace zr
