# Install rules and the Debian package (`make paket` runs `cpack -G DEB` in the build folder).
#   bin/drovalis-zraporu                                   (rule in the top CMakeLists)
#   lib/drovalis-zraporu/web-uzantisi/libzr_web_sureci.so  the web processes' extension (the same)
#   share/drovalis-zraporu/kilavuz/                        the manual, found via the resource folder
#   share/applications/tr.drovalis.zraporu.desktop         the menu entry
#   share/icons/hicolor/<N>x<N>/apps/tr.drovalis.zraporu.png (and scalable/.svg when drawn)

set(ZR_UYGULAMA_KIMLIGI "tr.drovalis.zraporu")
set(ZR_PAYLASIM_KLASORU "${CMAKE_INSTALL_DATADIR}/drovalis-zraporu")

if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/kilavuz/index.html")
  install(DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/kilavuz" DESTINATION "${ZR_PAYLASIM_KLASORU}")
else()
  message(WARNING "kilavuz/index.html yok: kılavuz pakete girmeyecek")
endif()

install(FILES "${CMAKE_CURRENT_SOURCE_DIR}/paket/${ZR_UYGULAMA_KIMLIGI}.desktop"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")

# --- Icons: the program's PNGs go to the hicolor size folder their own header names. -------
set(ZR_SIMGE_KLASORU "${CMAKE_CURRENT_SOURCE_DIR}/arayuz/public/drovalis-kit/simgeler/d-ezadez")
set(ZR_HICOLOR_BOYUTLARI 16 22 24 32 36 48 64 72 96 128 192 256 512)
set(ZR_KURULAN_SIMGE_BOYUTLARI "")
if(IS_DIRECTORY "${ZR_SIMGE_KLASORU}")
  # The per-size set first, then the plain icons, then the web-app ones; maskable pictures carry
  # padding, so never as menu icons.
  file(GLOB ZR_SIMGE_ADAYLARI_0 "${ZR_SIMGE_KLASORU}/boyutlar/*.png")
  file(GLOB ZR_SIMGE_ADAYLARI_1 "${ZR_SIMGE_KLASORU}/simge*.png")
  file(GLOB ZR_SIMGE_ADAYLARI_2 "${ZR_SIMGE_KLASORU}/*.png")
  list(SORT ZR_SIMGE_ADAYLARI_0)
  list(SORT ZR_SIMGE_ADAYLARI_1)
  list(SORT ZR_SIMGE_ADAYLARI_2)
  set(ZR_SIMGE_ADAYLARI ${ZR_SIMGE_ADAYLARI_0} ${ZR_SIMGE_ADAYLARI_1} ${ZR_SIMGE_ADAYLARI_2})
  list(REMOVE_DUPLICATES ZR_SIMGE_ADAYLARI)
  list(FILTER ZR_SIMGE_ADAYLARI EXCLUDE REGEX "maskable")
  foreach(zr_png IN LISTS ZR_SIMGE_ADAYLARI)
    file(READ "${zr_png}" zr_bas LIMIT 24 HEX)
    # 89504e470d0a1a0a, then the IHDR chunk: length, "IHDR", width, height (big-endian).
    if(NOT zr_bas MATCHES "^89504e470d0a1a0a0000000d49484452")
      message(STATUS "Simge atlandı (PNG değil): ${zr_png}")
      continue()
    endif()
    string(SUBSTRING "${zr_bas}" 32 8 zr_en_hex)
    string(SUBSTRING "${zr_bas}" 40 8 zr_boy_hex)
    math(EXPR zr_en "0x${zr_en_hex}")
    math(EXPR zr_boy "0x${zr_boy_hex}")
    if(NOT zr_en EQUAL zr_boy OR NOT zr_en IN_LIST ZR_HICOLOR_BOYUTLARI OR zr_en IN_LIST ZR_KURULAN_SIMGE_BOYUTLARI)
      continue()
    endif()
    list(APPEND ZR_KURULAN_SIMGE_BOYUTLARI ${zr_en})
    install(FILES "${zr_png}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${zr_en}x${zr_en}/apps"
      RENAME "${ZR_UYGULAMA_KIMLIGI}.png")
  endforeach()
  # The tiled drawing is the menu icon; the bare slip only when the tile is missing.
  set(ZR_OLCEKLI_SIMGE "")
  foreach(zr_svg simge-dolu.svg simge.svg)
    if(NOT ZR_OLCEKLI_SIMGE AND EXISTS "${ZR_SIMGE_KLASORU}/${zr_svg}")
      set(ZR_OLCEKLI_SIMGE "${ZR_SIMGE_KLASORU}/${zr_svg}")
    endif()
  endforeach()
  if(ZR_OLCEKLI_SIMGE)
    install(FILES "${ZR_OLCEKLI_SIMGE}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
      RENAME "${ZR_UYGULAMA_KIMLIGI}.svg")
    list(APPEND ZR_KURULAN_SIMGE_BOYUTLARI scalable)
  endif()
endif()
if(ZR_KURULAN_SIMGE_BOYUTLARI)
  message(STATUS "Program simgeleri kurulacak: ${ZR_KURULAN_SIMGE_BOYUTLARI}")
else()
  message(STATUS "Program simgeleri yok (${ZR_SIMGE_KLASORU}): pakete simge girmeyecek")
endif()

# --- Debian package ------------------------------------------------------------------------
set(CPACK_PACKAGE_NAME "drovalis-zraporu")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Drovalis")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "D Ezadez: ÖKC Z raporu ve muhasebe fişi")
set(CPACK_PACKAGE_DESCRIPTION
  "Yazarkasa (ÖKC) Z raporlarını kaydeder, muhasebe fişine dönüştürür ve Orka için Excel olarak verir; genel işletmeler ve akaryakıt istasyonları için.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Drovalis Destek <destek@example.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION "misc")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.example.com/d-ezadez")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
include(CPack)

add_test(NAME paket_kurulum_duzeni
  COMMAND "${CMAKE_COMMAND}" -DYAPI=${CMAKE_BINARY_DIR} -DHEDEF=${CMAKE_BINARY_DIR}/paket-denetimi
    -DWEB_UZANTISI=${ZR_WEB_UZANTISI_KLASORU}/libzr_web_sureci.so
    -P "${CMAKE_CURRENT_SOURCE_DIR}/paket/kurulum-denetimi.cmake")
