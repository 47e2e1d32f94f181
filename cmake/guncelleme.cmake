# Signed updates: the root keys as build settings, the compiled-in settings of the updater, and a
# test-only program that trusts keys and a certificate authority made for the tests.
# The two root public keys: the base64 line of the PEM block (SubjectPublicKeyInfo, 60 characters).
set(ZR_KOK_ANAHTARI_ANA "MCowBQYDK2VwAyEAsCP/rcemsfco6ug/UQWy5Mt5qZA4NsawJAKvqtvPGhE="
  CACHE STRING "Main root public key vt-2026-10 (base64 of its SubjectPublicKeyInfo)")
set(ZR_KOK_ANAHTARI_YEDEK "MCowBQYDK2VwAyEAKq0HfLh3SfpeDAz3eqOpioj4UUEtkgqxBjF1LCJhnDk="
  CACHE STRING "Backup root public key vt-yedek-2026-11 (base64 of its SubjectPublicKeyInfo)")

function(zr_guncelleme_ayar_basligi cikti ana yedek guncelleyici adres)
  file(CONFIGURE OUTPUT ${cikti} CONTENT
"#pragma once
// Generated from the build settings; do not edit.
#define ZR_KOK_PEM_ANA \"-----BEGIN PUBLIC KEY-----\\n${ana}\\n-----END PUBLIC KEY-----\\n\"
#define ZR_KOK_PEM_YEDEK \"-----BEGIN PUBLIC KEY-----\\n${yedek}\\n-----END PUBLIC KEY-----\\n\"
#define ZR_KURULUM_ANAHTARI \"${guncelleyici}\"
#define ZR_GUNCELLEME_UC_NOKTASI \"${adres}\"
")
endfunction()

zr_guncelleme_ayar_basligi(${CMAKE_CURRENT_BINARY_DIR}/uretilen/guncelleme_ayarlari.hpp
  "${ZR_KOK_ANAHTARI_ANA}" "${ZR_KOK_ANAHTARI_YEDEK}" "${ZR_GUNCELLEME_ANAHTARI}" "${ZR_GUNCELLEME_ADRESI}")
# The installed program's settings sit alone in their own archive member: a test program that
# links its own definition never pulls this one in.
target_sources(zr_guncelleme PRIVATE src/guncelleme/ayarlar/yapi.cpp)

# Key pairs for the tests, made once per build folder; the private halves stay there.
set(ZR_SINAMA_ANAHTARLARI ${CMAKE_CURRENT_BINARY_DIR}/sinama-anahtarlari)
find_program(OPENSSL_PROGRAMI openssl REQUIRED)
file(MAKE_DIRECTORY ${ZR_SINAMA_ANAHTARLARI})
foreach(ad ana yedek guncelleyici)
  if(NOT EXISTS ${ZR_SINAMA_ANAHTARLARI}/${ad}.pem)
    execute_process(COMMAND ${OPENSSL_PROGRAMI} genpkey -algorithm ED25519 -out ${ZR_SINAMA_ANAHTARLARI}/${ad}.pem
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
  execute_process(COMMAND ${OPENSSL_PROGRAMI} pkey -in ${ZR_SINAMA_ANAHTARLARI}/${ad}.pem -pubout -outform DER
    OUTPUT_FILE ${ZR_SINAMA_ANAHTARLARI}/${ad}.der COMMAND_ERROR_IS_FATAL ANY)
  file(READ ${ZR_SINAMA_ANAHTARLARI}/${ad}.der der HEX)
  set(ZR_SINAMA_DER_${ad} "${der}")
endforeach()
# Base64 by hand: CMake has no encoder.
function(zr_base64 hex cikti)
  set(alfabe "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
  string(LENGTH "${hex}" n)
  set(sonuc "")
  set(i 0)
  while(i LESS n)
    set(uc 0)
    set(say 0)
    foreach(k 0 1 2)
      math(EXPR j "${i} + ${k} * 2")
      math(EXPR uc "${uc} * 256")
      if(j LESS n)
        string(SUBSTRING "${hex}" ${j} 2 bayt)
        math(EXPR uc "${uc} + 0x${bayt}")
        math(EXPR say "${say} + 1")
      endif()
    endforeach()
    foreach(k 0 1 2 3)
      if(k GREATER say)
        string(APPEND sonuc "=")
      else()
        math(EXPR kaydir "18 - 6 * ${k}")
        math(EXPR v "(${uc} >> ${kaydir}) & 63")
        string(SUBSTRING "${alfabe}" ${v} 1 c)
        string(APPEND sonuc "${c}")
      endif()
    endforeach()
    math(EXPR i "${i} + 6")
  endwhile()
  set(${cikti} "${sonuc}" PARENT_SCOPE)
endfunction()
zr_base64("${ZR_SINAMA_DER_ana}" ZR_SINAMA_ANA)
zr_base64("${ZR_SINAMA_DER_yedek}" ZR_SINAMA_YEDEK)
string(SUBSTRING "${ZR_SINAMA_DER_guncelleyici}" 24 64 ZR_SINAMA_GUNCELLEYICI_HEX)
zr_base64("${ZR_SINAMA_GUNCELLEYICI_HEX}" ZR_SINAMA_GUNCELLEYICI)
zr_guncelleme_ayar_basligi(${CMAKE_CURRENT_BINARY_DIR}/uretilen/sinama_guncelleme_ayarlari.hpp
  "${ZR_SINAMA_ANA}" "${ZR_SINAMA_YEDEK}" "${ZR_SINAMA_GUNCELLEYICI}" "")

# The test-only program: the same program, but trusting the test keys; its endpoint, certificate
# authority and running version come from the test. Never installed.
add_executable(drovalis-zraporu-sinama src/main/main.cpp src/guncelleme/ayarlar/sinama.cpp)
target_link_libraries(drovalis-zraporu-sinama PRIVATE zr_main zr_gomulu_varliklar)
target_include_directories(drovalis-zraporu-sinama PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/uretilen)
target_sources(zr_testler PRIVATE src/guncelleme/ayarlar/sinama.cpp)
target_compile_definitions(zr_testler PRIVATE ZR_SINAMA_ANAHTARLARI="${ZR_SINAMA_ANAHTARLARI}")
