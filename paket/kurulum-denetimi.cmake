# Installs the build into a scratch prefix and checks the layout a desktop needs:
#   cmake -DYAPI=<build dir> -DHEDEF=<scratch dir> -DWEB_UZANTISI=<its path under the prefix> -P kurulum-denetimi.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${HEDEF}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${YAPI}" --prefix "${HEDEF}" RESULT_VARIABLE sonuc OUTPUT_QUIET)
if(NOT sonuc EQUAL 0)
  message(FATAL_ERROR "kurulum başarısız: ${sonuc}")
endif()
# The program looks for its web-process extension at ../${WEB_UZANTISI} from its own folder.
set(gerekenler
  bin/drovalis-zraporu
  ${WEB_UZANTISI}
  share/drovalis-zraporu/kilavuz/index.html
  share/applications/tr.drovalis.zraporu.desktop)
foreach(yol IN LISTS gerekenler)
  if(NOT EXISTS "${HEDEF}/${yol}")
    message(FATAL_ERROR "kurulumda eksik: ${yol}")
  endif()
endforeach()
file(STRINGS "${HEDEF}/share/applications/tr.drovalis.zraporu.desktop" girdi)
foreach(satir "Exec=drovalis-zraporu" "Icon=tr.drovalis.zraporu" "Type=Application")
  if(NOT satir IN_LIST girdi)
    message(FATAL_ERROR "masaüstü girdisinde yok: ${satir}")
  endif()
endforeach()
file(GLOB simgeler "${HEDEF}/share/icons/hicolor/*/apps/tr.drovalis.zraporu.*")
list(LENGTH simgeler adet)
message(STATUS "kurulum tamam; ${adet} simge")
file(REMOVE_RECURSE "${HEDEF}")
