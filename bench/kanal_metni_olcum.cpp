// The command channel's own JSON writer and reader (src/kabuk/yanit_metni) against nlohmann's
// dump and parse, on the answers and requests the page really exchanges: a year's document read
// back (veri_oku), a `veri` folder of such documents (veri_hepsini_oku), and a save request whose
// text still travels inside the request's JSON (below 64 Ki characters) and one that would not.
// Usage: zr_bench_kanal_metni <document.json>... (bench/yil-uret.mjs makes them); prints medians.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kabuk/yanit_metni.hpp"

namespace {

using Json = nlohmann::json;

std::string oku(const char* yol) {
  std::ifstream f(yol, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

template <class F>
double medyan_ms(F&& f, int tekrar = 15) {
  std::vector<double> sureler;
  for (int i = 0; i < tekrar; ++i) {
    auto bas = std::chrono::steady_clock::now();
    f();
    sureler.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - bas).count());
  }
  std::sort(sureler.begin(), sureler.end());
  return sureler[sureler.size() / 2];
}

volatile std::size_t yutulan = 0;  // keeps the work from being optimised away

void satir(const char* ad, std::size_t bayt, double bizim, double nlohmann) {
  std::printf("  %-34s %9zu bayt  kanal %8.2f ms  nlohmann %8.2f ms  oran %.2f×\n", ad, bayt, bizim, nlohmann,
              nlohmann > 0 ? bizim / nlohmann : 0);
}

void yaz(const char* ad, const Json& zarf) {
  const bool ascii = kabuk::ascii_yazilir_mi(zarf);
  const std::size_t bayt = kabuk::yanit_metni(zarf).size();
  double b = medyan_ms([&] { yutulan = yutulan + kabuk::yanit_metni(zarf).size(); });
  double n = medyan_ms([&] { yutulan = yutulan + zarf.dump(-1, ' ', ascii, Json::error_handler_t::replace).size(); });
  satir(ad, bayt, b, n);
}

void coz(const char* ad, const std::string& metin) {
  double b = medyan_ms([&] { yutulan = yutulan + kabuk::istek_metnini_coz(metin).size(); });
  double n = medyan_ms([&] { yutulan = yutulan + Json::parse(metin, nullptr, false).size(); });
  satir(ad, metin.size(), b, n);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "kullanım: %s <belge.json>...\n", argv[0]);
    return 2;
  }
  std::vector<std::string> belgeler;
  for (int i = 1; i < argc; ++i) belgeler.push_back(oku(argv[i]));
  std::printf("Kanalın JSON yazıcısı ve okuyucusu, nlohmann'a karşı (15 tekrarın medyanı):\n");
  yaz("veri_oku yanıtı (bir belge)", Json{{"tamam", true}, {"deger", belgeler[0]}});
  Json klasor = Json::object();
  for (std::size_t i = 0; i < belgeler.size(); ++i) klasor["yil-" + std::to_string(i + 1) + ".json"] = belgeler[i];
  yaz("veri_hepsini_oku yanıtı (klasör)", Json{{"tamam", true}, {"deger", klasor}});
  auto istek = [](std::string icerik) {
    return Json{{"anahtar", std::string(64, 'a')}, {"ust", true}, {"komut", "veri_yaz"},
                {"argumanlar", {{"ad", "f_ana_zraporlari_2025.json"}, {"icerik", std::move(icerik)}}}}
        .dump();
  };
  coz("veri_yaz isteği (60 KB, içinde)", istek(belgeler[0].substr(0, 60000)));
  coz("veri_yaz isteği (belge, içinde)", istek(belgeler[0]));
  return yutulan == 0;
}
