# Builds the front end with npm and compiles every output file, Brotli-compressed,
# into a table path -> bytes (a blob pulled in with .incbin plus an index).
find_program(NPM_PROGRAMI npm REQUIRED)

# Build settings of the updater: the endpoint and the public key of its signature scheme.
set(ZR_GUNCELLEME_ADRESI "https://indir.drovalis.example/indir/d-ezadez/latest.json"
  CACHE STRING "Update endpoint (HTTPS)")
set(ZR_GUNCELLEME_ANAHTARI
  "dW50cnVzdGVkIGNvbW1lbnQ6IGQgZXphZGV6IHVwZGF0ZSBrZXkgMDhCNDlBNzc0QUJFMEU4NwpSV1NIRHI1S2Q1cTBDRmpwUXZNazF1dUU4Z3NlRWNjc094UmVMUTIvalp4ZUdIdkdLVUpzaXBreAo="
  CACHE STRING "Updater public key (base64 of the two-line key file)")

file(GLOB_RECURSE ZR_ARAYUZ_GIRDILERI CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/arayuz/src/*
  ${CMAKE_CURRENT_SOURCE_DIR}/arayuz/kit/*
  ${CMAKE_CURRENT_SOURCE_DIR}/arayuz/araclar/*
  ${CMAKE_CURRENT_SOURCE_DIR}/arayuz/public/*)
list(FILTER ZR_ARAYUZ_GIRDILERI EXCLUDE REGEX ".*/public/drovalis-kit/bilesenler\\.js$")
list(APPEND ZR_ARAYUZ_GIRDILERI
  ${CMAKE_CURRENT_SOURCE_DIR}/surum.json
  ${CMAKE_CURRENT_SOURCE_DIR}/arayuz/index.html
  ${CMAKE_CURRENT_SOURCE_DIR}/arayuz/package.json
  ${CMAKE_CURRENT_SOURCE_DIR}/arayuz/vite.config.js)

set(ZR_ARAYUZ_CIKTI ${CMAKE_CURRENT_BINARY_DIR}/arayuz-dist)
set(ZR_ARAYUZ_DAMGA ${CMAKE_CURRENT_BINARY_DIR}/arayuz-dist.damga)
add_custom_command(
  OUTPUT ${ZR_ARAYUZ_DAMGA}
  COMMAND ${CMAKE_COMMAND} -E env ZR_GUNCELLEME_ADRESI=${ZR_GUNCELLEME_ADRESI}
          ${NPM_PROGRAMI} run --silent build -- --outDir ${ZR_ARAYUZ_CIKTI} --emptyOutDir
  COMMAND ${CMAKE_COMMAND} -E touch ${ZR_ARAYUZ_DAMGA}
  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/arayuz
  DEPENDS ${ZR_ARAYUZ_GIRDILERI}
  COMMENT "Ön yüz derleniyor (npm run build)"
  VERBATIM)
add_custom_target(zr_arayuz DEPENDS ${ZR_ARAYUZ_DAMGA})

add_executable(zr_varlik_gom araclar/varlik_gom.cpp)
target_link_libraries(zr_varlik_gom PRIVATE PkgConfig::BROTLI)

set(ZR_VARLIK_DIZINI ${CMAKE_CURRENT_BINARY_DIR}/uretilen)
add_custom_command(
  OUTPUT ${ZR_VARLIK_DIZINI}/gomulu_varliklar.cpp ${ZR_VARLIK_DIZINI}/gomulu_varliklar.S ${ZR_VARLIK_DIZINI}/gomulu_varliklar.bin
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZR_VARLIK_DIZINI}
  COMMAND zr_varlik_gom ${ZR_ARAYUZ_CIKTI} ${ZR_VARLIK_DIZINI}/gomulu_varliklar
  DEPENDS zr_varlik_gom ${ZR_ARAYUZ_DAMGA}
  COMMENT "Ön yüz dosyaları programa gömülüyor"
  VERBATIM)
set_source_files_properties(${ZR_VARLIK_DIZINI}/gomulu_varliklar.S PROPERTIES
  OBJECT_DEPENDS ${ZR_VARLIK_DIZINI}/gomulu_varliklar.bin)
enable_language(ASM)
add_library(zr_gomulu_varliklar STATIC
  ${ZR_VARLIK_DIZINI}/gomulu_varliklar.cpp ${ZR_VARLIK_DIZINI}/gomulu_varliklar.S)
target_include_directories(zr_gomulu_varliklar PUBLIC src)

file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/uretilen/yapi_ayarlari.hpp CONTENT
"#pragma once
// Generated from the build settings; do not edit.
#define ZR_GUNCELLEME_ADRESI \"@ZR_GUNCELLEME_ADRESI@\"
#define ZR_GUNCELLEME_ANAHTARI \"@ZR_GUNCELLEME_ANAHTARI@\"
" @ONLY)
