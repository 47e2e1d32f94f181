# Builds the front end with npm and compiles every output file, Brotli-compressed,
# into a table path -> bytes (a blob pulled in with .incbin plus an index).

# The Node that runs the front end's tools: the one make chose (-DZR_NODE, the build tree's own
# when PATH's is older than 20.19), else the first in PATH. npm and the tools it starts find it
# first in PATH, the end-to-end suites run under it.
find_program(ZR_NODE node REQUIRED)
get_filename_component(ZR_NODE_DIZINI "${ZR_NODE}" DIRECTORY)
find_program(NPM_PROGRAMI npm REQUIRED)

# Build settings of the updater: the endpoint and the public key that signs the installers
# (standard base64 of the 32-byte Ed25519 key; only the public half is ever part of the build).
set(ZR_GUNCELLEME_ADRESI "https://indir.drovalis.example/indir/d-ezadez/latest.json"
  CACHE STRING "Update endpoint (HTTPS)")
set(ZR_GUNCELLEME_ANAHTARI_VARSAYILAN "GCEn/wCFJxjTznAoHPASORULdMrrKDwTwdBQQR08yac=")
set(ZR_GUNCELLEME_ANAHTARI "${ZR_GUNCELLEME_ANAHTARI_VARSAYILAN}"
  CACHE STRING "Updater public key (standard base64 of the 32-byte Ed25519 public key)")
string(LENGTH "${ZR_GUNCELLEME_ANAHTARI}" ZR_GUNCELLEME_ANAHTARI_UZUNLUGU)
if(NOT ZR_GUNCELLEME_ANAHTARI_UZUNLUGU EQUAL 44)
  # A folder configured before the key became a bare Ed25519 key still holds the older form.
  set(ZR_GUNCELLEME_ANAHTARI "${ZR_GUNCELLEME_ANAHTARI_VARSAYILAN}" CACHE STRING
    "Updater public key (standard base64 of the 32-byte Ed25519 public key)" FORCE)
endif()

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
  COMMAND ${CMAKE_COMMAND} -E env --modify PATH=path_list_prepend:${ZR_NODE_DIZINI}
          ZR_GUNCELLEME_ADRESI=${ZR_GUNCELLEME_ADRESI}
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
# The table is made from the front end's output: without this order a Makefile build looked at
# the front end's stamp before the front end was rebuilt and embedded the previous build's files.
add_dependencies(zr_gomulu_varliklar zr_arayuz)
target_link_libraries(zr_gomulu_varliklar PRIVATE zr_kabuk)

file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/uretilen/yapi_ayarlari.hpp CONTENT
"#pragma once
// Generated from the build settings; do not edit.
#define ZR_GUNCELLEME_ADRESI \"@ZR_GUNCELLEME_ADRESI@\"
#define ZR_GUNCELLEME_ANAHTARI \"@ZR_GUNCELLEME_ANAHTARI@\"
" @ONLY)
