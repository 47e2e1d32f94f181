/*
 * Checks the signature chain from the root key table down to the update manifest. Root keys sign
 * certificates, revocation lists and some manifests; a certificate lets a release key sign
 * manifests, which then need a valid revocation list as well. The tests share one set of keys and
 * mostly start from taze_durum(), the stored state with the last accepted numbers and revoked ids.
 * Results are flattened to a code and message, so a table row pins both the verdict and which
 * check spoke first. A row usually changes one field and signs again, because otherwise the
 * signature check would answer instead.
 */
#include <gtest/gtest.h>

#include <functional>

#include "imza_yardimci.hpp"

namespace {

using zr::Json;
using zr_test::GUN;
using zr_test::ImzaDuzenegi;
using zr_test::SIMDI;
using zr_test::taze_durum;
using zr_test::zaman_metni;

// Built once and shared, so documents signed in one place verify against koklar() anywhere in
// these tests. It is const; tests change copies of the bodies it returns.
const ImzaDuzenegi& duzenek() {
  static const ImzaDuzenegi d;
  return d;
}

// Success drops the details, so tests that need the candidate state or the warnings read the
// variant themselves.
std::string kod_ve_mesaj(const zr::ImzaSonucu<zr::DogrulamaSonucu>& s) {
  if (auto* h = std::get_if<zr::ImzaHatasi>(&s)) return h->kod + " " + h->mesaj;
  return "GECERLI";
}

TEST(KokAnahtarlari, TablodanYalnizGecerliEgriNoktalari) {
  const auto& d = duzenek();
  std::string bozuk = d.ana.pem();
  bozuk[40] = bozuk[40] == 'A' ? 'B' : 'A';  // a changed key byte: almost never a point, or stray bits
  zr::AcikAnahtar notr{};
  notr[0] = 1;
  unsigned char der[44] = {0x30, 0x2A, 0x30, 0x05, 0x06, 0x03, 0x2B, 0x65, 0x70, 0x03, 0x21, 0x01};
  // This text is proper base64, unlike row b, so row c has to be dropped for what the decoded
  // bytes hold.
  const std::string yanlis_onek = "-----BEGIN PUBLIC KEY-----\n" + zr_test::base64(der, 44) + "\n-----END PUBLIC KEY-----\n";
  std::string crlf = d.yedek.pem();
  // Inserting at i moves the newline to i + 1, so the search resumes at i + 2; starting any
  // earlier would find the same newline again and loop without end.
  for (std::size_t i = crlf.find('\n'); i != std::string::npos; i = crlf.find('\n', i + 2)) crlf.insert(i, "\r");
  auto anahtarlar = zr::kok_anahtarlarini_coz({
      {"a", zr::AnahtarTuru::Ana, d.ana.pem()},
      {"b", zr::AnahtarTuru::Ana, "-----BEGIN PUBLIC KEY-----\nnot base64!\n-----END PUBLIC KEY-----\n"},
      {"c", zr::AnahtarTuru::Ana, yanlis_onek},
      {"d", zr::AnahtarTuru::Yedek, "  \n" + crlf},
      {"e", zr::AnahtarTuru::Ana, d.ana.pem().substr(0, 60)},
  });
  std::vector<std::string> kimlikler;
  for (auto& a : anahtarlar) kimlikler.push_back(a.kimlik);
  // Bad rows are left out one by one without spoiling the table. Row d survives leading blanks and
  // CRLF line ends, while the cut-off row e does not survive.
  EXPECT_EQ(kimlikler, (std::vector<std::string>{"a", "d"}));
  EXPECT_EQ(anahtarlar[0].acik_anahtar, d.ana.acik);
  EXPECT_EQ(zr::kok_anahtari_bul(anahtarlar, "d")->tur, zr::AnahtarTuru::Yedek);
  // An unknown id gives a null pointer, so a caller must test the result before using it.
  EXPECT_EQ(zr::kok_anahtari_bul(anahtarlar, "x"), nullptr);
}

// The defaults are the state in which the fixture's own certificate is valid; a test overrides
// only the revoked ids or the clock.
std::string sertifika_sonucu(const Json& s, const std::vector<std::string>& iptal = {"vt-yedek-2026-10"},
                             std::int64_t simdi = SIMDI) {
  auto r = zr::yayin_sertifikasini_dogrula(s, duzenek().koklar(), iptal, simdi);
  if (auto* h = std::get_if<zr::ImzaHatasi>(&r)) return h->kod + " " + h->mesaj;
  return "GECERLI";
}

TEST(YayinSertifikasi, DenetimSirasiVeSinirlar) {
  const auto& d = duzenek();
  auto imzali = [&](Json g, const std::string& kimlik = "vt-2026-10") {
    // The key follows the id, but the id need not be in the root table. vt-2026-11 is signed by
    // the main key and still fails as unknown, because the lookup by id comes before the signature
    // is checked.
    const auto& a = kimlik == "vt-yedek-2026-11" || kimlik == "vt-yedek-2026-10" ? d.yedek : d.ana;
    return a.imzali(zr::SERTIFIKA_ONEKI, std::move(g), kimlik);
  };
  // Changes made here and then passed to imzali are covered by the signature. Rows that sign
  // inside the lambda and edit afterwards do the opposite: the new bitis no longer matches what
  // was signed, so the result is SERTIFIKA_IMZA_GECERSIZ.
  auto govde = [&](std::function<void(Json&)> degistir) {
    Json g = d.sertifika_govdesi();
    degistir(g);
    return g;
  };
  // These repeat the fixture certificate's window of 21 days. The end is exclusive: bit - 1 passes
  // and bit itself is expired. The start has a tolerance of 300000 ms, five minutes: a clock at
  // bas - 300000 passes and one millisecond earlier is too early. The longest window allowed is 31
  // days exactly.
  const std::int64_t bas = SIMDI - GUN, bit = SIMDI + 20 * GUN;
  struct {
    const char* ad;
    Json sertifika;
    std::string beklenen;
    // Rows without a fourth value run at SIMDI; the boundary rows move the clock and leave the
    // certificate alone.
    std::int64_t simdi = SIMDI;
  } tablo[] = {
      {"geçerli", d.sertifika(), "GECERLI"},
      {"dizi", Json::array(), "SERTIFIKA_BICIMI sertifika biçimi bozuk"},
      {"tür yanlış", imzali(govde([](Json& g) { g["tur"] = "drovalis-yayin-sertifikas"; })), "SERTIFIKA_BICIMI sertifika biçimi bozuk"},
      {"sürüm metin", imzali(govde([](Json& g) { g["surum"] = "1"; })), "SERTIFIKA_BICIMI sertifika biçimi bozuk"},
      {"sürüm 1.0", imzali(govde([](Json& g) { g["surum"] = 1.0; })), "GECERLI"},
      {"imza yok", d.sertifika_govdesi(), "SERTIFIKA_IMZA_YOK kök imzası yok ya da bozuk"},
      {"alg başka", govde([&](Json& g) { g = imzali(g); g["imza"]["alg"] = "Ed25519"; }), "SERTIFIKA_IMZA_YOK kök imzası yok ya da bozuk"},
      {"kök bilinmiyor", imzali(d.sertifika_govdesi(), "vt-2026-11"), "SERTIFIKA_KOK_BILINMIYOR imzalayan kök anahtar bu uygulamada tanımlı değil"},
      {"yayın anahtarı imzalamış", d.yayin.imzali(zr::SERTIFIKA_ONEKI, d.sertifika_govdesi(), "yk-2026-09"),
       "SERTIFIKA_KOK_BILINMIYOR imzalayan kök anahtar bu uygulamada tanımlı değil"},
      {"iptal edilmiş yedek kök", imzali(d.sertifika_govdesi(), "vt-yedek-2026-10"),
       "SERTIFIKA_KOK_BILINMIYOR imzalayan kök anahtar bu uygulamada tanımlı değil"},
      {"imza başka belgenin", govde([&](Json& g) { g = imzali(g); g["bitis"] = zaman_metni(SIMDI + 21 * GUN); }),
       "SERTIFIKA_IMZA_GECERSIZ kök imzası geçersiz"},
      {"kimlik yk- ile başlamıyor", imzali(govde([](Json& g) { g["anahtar_kimligi"] = "vt-2026-10"; })),
       "SERTIFIKA_BICIMI yayın anahtarı kimliği bozuk"},
      {"anahtar dolgusuz", imzali(govde([&](Json& g) { g["acik_anahtar"] = d.yayin.acik_base64().substr(0, 43); })),
       "SERTIFIKA_BICIMI sertifika alanları bozuk"},
      {"anahtar satır sonlu", imzali(govde([&](Json& g) { g["acik_anahtar"] = d.yayin.acik_base64().insert(20, "\n"); })),
       "SERTIFIKA_BICIMI sertifika alanları bozuk"},
      {"anahtar 33 bayt", imzali(govde([&](Json& g) { unsigned char b[33] = {1}; g["acik_anahtar"] = zr_test::base64(b, 33); })),
       "SERTIFIKA_BICIMI sertifika alanları bozuk"},
      {"bitiş başlangıçtan önce", imzali(govde([&](Json& g) { g["bitis"] = g["baslangic"]; })), "SERTIFIKA_BICIMI sertifika alanları bozuk"},
      {"tam 31 gün", imzali(govde([&](Json& g) { g["bitis"] = zaman_metni(bas + 31 * GUN); })), "GECERLI"},
      {"31 gün + 1 ms", imzali(govde([&](Json& g) { g["bitis"] = zaman_metni(bas + 31 * GUN + 1); })),
       "SERTIFIKA_BICIMI sertifika 31 günden uzun"},
      {"bitişten 1 ms önce", d.sertifika(), "GECERLI", bit - 1},
      {"bitişte", d.sertifika(), "SERTIFIKA_DOLMUS sertifikanın süresi " + zaman_metni(bit) + " tarihinde doldu", bit},
      {"başlangıç tam 5 dakika sonra", d.sertifika(), "GECERLI", bas - 300000},
      {"başlangıç 5 dakika 1 ms sonra", d.sertifika(),
       "SERTIFIKA_ERKEN sertifika " + zaman_metni(bas) + " tarihinde başlıyor", bas - 300001},
  };
  for (const auto& t : tablo) EXPECT_EQ(sertifika_sonucu(t.sertifika, {"vt-yedek-2026-10"}, t.simdi), t.beklenen) << t.ad;
  // Revoking the certificate's own key and revoking the root that signed it give different codes.
  // In the table a revoked backup root is reported as unknown instead, because that id is not
  // among the root keys at all and the lookup comes first.
  EXPECT_EQ(sertifika_sonucu(d.sertifika(), {"yk-2026-09"}), "ANAHTAR_IPTAL yk-2026-09 yayın anahtarı iptal edilmiş");
  EXPECT_EQ(sertifika_sonucu(d.sertifika(), {"vt-2026-10"}), "SERTIFIKA_KOK_IPTAL vt-2026-10 kök anahtarı iptal edilmiş");
}

// Success also shows the list's number. referans is the time the expiry is measured against, and
// son is the highest list number seen so far.
std::string liste_sonucu(const Json& l, std::uint64_t son = 0, std::int64_t referans = SIMDI) {
  auto r = zr::iptal_listesini_dogrula(l, duzenek().koklar(), {"vt-yedek-2026-10"}, referans, son);
  if (auto* h = std::get_if<zr::ImzaHatasi>(&r)) return h->kod + " " + h->mesaj;
  return "GECERLI " + std::to_string(std::get<zr::DogrulanmisIptalListesi>(r).sira);
}

TEST(IptalListesi, DenetimSirasiVeSinirlar) {
  const auto& d = duzenek();
  // Signs after the change, so these rows reach the field checks. The rows that edit imza on a
  // finished list test the signature block itself, which is judged before the fields.
  auto imzali = [&](std::function<void(Json&)> degistir) {
    Json g = d.liste_govdesi();
    degistir(g);
    return d.ana.imzali(zr::IPTAL_LISTESI_ONEKI, std::move(g), "vt-2026-10");
  };
  // The same date the fixture's list carries, so adding 40 days lands exactly on the longest span
  // allowed, and one millisecond more is refused.
  const std::int64_t tarih = SIMDI - GUN;
  struct {
    const char* ad;
    Json liste;
    std::string beklenen;
    // Only a smaller number is old: 3 passes against 3 and fails against 4. A manifest is stricter
    // and fails on an equal number.
    std::uint64_t son = 0;
  } tablo[] = {
      {"geçerli", d.liste(), "GECERLI 3"},
      {"yok", nullptr, "IPTAL_LISTESI_BICIMI iptal listesi yok ya da bozuk"},
      {"tür yanlış", imzali([](Json& g) { g["tur"] = "x"; }), "IPTAL_LISTESI_BICIMI iptal listesi yok ya da bozuk"},
      {"imza dizi", [&] { Json l = d.liste(); l["imza"] = Json::array(); return l; }(), "IPTAL_LISTESI_IMZA_YOK kök imzası yok ya da bozuk"},
      {"anahtar eksik", [&] { Json l = d.liste(); l["imza"].erase("anahtar"); return l; }(), "IPTAL_LISTESI_IMZA_YOK kök imzası yok ya da bozuk"},
      {"kök bilinmiyor", [&] { Json l = d.liste(); l["imza"]["anahtar"] = "yk-2026-09"; return l; }(),
       "IPTAL_LISTESI_KOK_BILINMIYOR imzalayan kök anahtar bu uygulamada tanımlı değil"},
      {"yedek kökün imzası ana kökün anahtarıyla", [&] { Json l = d.liste(); l["imza"]["anahtar"] = "vt-yedek-2026-11"; return l; }(),
       "IPTAL_LISTESI_IMZA_GECERSIZ kök imzası geçersiz"},
      {"iptal eksik", imzali([](Json& g) { g.erase("iptal"); }), "IPTAL_LISTESI_BICIMI iptal listesi alanları bozuk"},
      {"iptalde kök kimliği", imzali([](Json& g) { g["iptal"] = {"yk-a", "vt-2026-10"}; }), "IPTAL_LISTESI_BICIMI iptal listesi alanları bozuk"},
      {"sıra 0", imzali([](Json& g) { g["sira"] = 0; }), "IPTAL_LISTESI_BICIMI iptal listesi alanları bozuk"},
      {"sıra 2.5", imzali([](Json& g) { g["sira"] = 2.5; }), "IPTAL_LISTESI_BICIMI iptal listesi alanları bozuk"},
      {"bitiş tarihte", imzali([](Json& g) { g["son_gecerlilik"] = g["tarih"]; }), "IPTAL_LISTESI_BICIMI iptal listesi alanları bozuk"},
      {"tam 40 gün", imzali([&](Json& g) { g["son_gecerlilik"] = zaman_metni(tarih + 40 * GUN); }), "GECERLI 3"},
      {"40 gün + 1 ms", imzali([&](Json& g) { g["son_gecerlilik"] = zaman_metni(tarih + 40 * GUN + 1); }),
       "IPTAL_LISTESI_BICIMI iptal listesi 40 günden uzun"},
      {"süresi dolmuş", imzali([&](Json& g) { g["son_gecerlilik"] = zaman_metni(SIMDI); }),
       "IPTAL_LISTESI_DOLMUS iptal listesinin süresi " + zaman_metni(SIMDI) + " tarihinde doldu"},
      {"sıra son görülene eşit", d.liste(), "GECERLI 3", 3},
      {"sıra son görülenden küçük", d.liste(), "IPTAL_LISTESI_ESKI iptal listesi sırası 3 < son görülen 4", 4},
  };
  for (const auto& t : tablo) EXPECT_EQ(liste_sonucu(t.liste, t.son), t.beklenen) << t.ad;
  // The signature is good, but this backup id is not in the root table.
  EXPECT_EQ(liste_sonucu(d.yedek.imzali(zr::IPTAL_LISTESI_ONEKI, d.liste_govdesi(), "vt-yedek-2026-10")),
            "IPTAL_LISTESI_KOK_BILINMIYOR imzalayan kök anahtar bu uygulamada tanımlı değil");
}

TEST(IptalListesi, YalnizYenisiDurumaUygulanir) {
  const auto& d = duzenek();
  auto durum = taze_durum();
  // The ids are given out of order on purpose; the merged result below is sorted and keeps the id
  // that was already revoked.
  const Json liste = d.yedek.imzali(zr::IPTAL_LISTESI_ONEKI, d.liste_govdesi(5, {"yk-eski", "yk-2026-01"}), "vt-yedek-2026-11");
  auto yeni = zr::iptal_listesini_uygula(&liste, durum, d.koklar());
  ASSERT_TRUE(yeni);
  EXPECT_EQ(yeni->iptal, (std::vector<std::string>{"vt-yedek-2026-10", "yk-2026-01", "yk-eski"}));
  // Numbers are stored per signing root, while the last number seen is taken across roots.
  EXPECT_EQ(yeni->iptal_listesi_siralar, (std::map<std::string, std::uint64_t>{{"vt-yedek-2026-11", 5}}));
  EXPECT_EQ(zr::son_iptal_listesi_sirasi(*yeni), 5u);
  EXPECT_EQ(durum, taze_durum());  // the state passed in is not changed

  EXPECT_FALSE(zr::iptal_listesini_uygula(&liste, *yeni, d.koklar()));  // equal: passes, not applied
  // List 4 comes from the main root, which has no entry yet. It is still refused, because 4 is
  // below the 5 seen from the backup root.
  const Json eski = d.liste(4);
  EXPECT_FALSE(zr::iptal_listesini_uygula(&eski, *yeni, d.koklar()));
  // A manifest without a list is a normal case: the pointer is null and no new state comes back.
  EXPECT_FALSE(zr::iptal_listesini_uygula(nullptr, durum, d.koklar()));
  Json tarihsiz = liste;
  tarihsiz.erase("tarih");
  EXPECT_FALSE(zr::iptal_listesini_uygula(&tarihsiz, durum, d.koklar()));

  // Expired by the clock, but checked against its own date: still applied.
  Json g = d.liste_govdesi(6);
  // The window runs from 50 to 20 days ago. That is 30 days, inside the 40-day limit, so nothing
  // but the clock speaks against the list. Applying it anyway keeps its revocations from being
  // lost.
  g["tarih"] = zaman_metni(SIMDI - 50 * GUN);
  g["son_gecerlilik"] = zaman_metni(SIMDI - 20 * GUN);
  const Json dolmus = d.ana.imzali(zr::IPTAL_LISTESI_ONEKI, g, "vt-2026-10");
  auto uygulanan = zr::iptal_listesini_uygula(&dolmus, *yeni, d.koklar());
  ASSERT_TRUE(uygulanan);
  EXPECT_EQ(uygulanan->iptal_listesi_siralar.at("vt-2026-10"), 6u);

  // A revoked root's numbers no longer hold back a list of the other root.
  auto iptalli = *yeni;
  // Counting this 90 would block lists from the backup root until they passed it. With the main
  // root revoked, the highest number falls back to 5.
  iptalli.iptal_listesi_siralar["vt-2026-10"] = 90;
  iptalli.iptal.push_back("vt-2026-10");
  EXPECT_EQ(zr::son_iptal_listesi_sirasi(iptalli), 5u);
}

// Every error code of the manifest check, each case passing all the checks before its own.
TEST(Bildirim, HataKodlariSirasiyla) {
  const auto& d = duzenek();
  // Changes the body first and signs after, so the signature is valid and the check under test is
  // the one that answers; yedek picks the backup root.
  auto kok = [&](std::function<void(Json&)> degistir, bool yedek = false) {
    Json g = d.bildirim_govdesi();
    degistir(g);
    return d.kok_bildirimi(std::move(g), yedek);
  };
  // The same for a manifest signed by the release key, which brings the certificate and list
  // checks into play.
  auto yayin = [&](std::function<void(Json&)> degistir) {
    Json g = d.bildirim_govdesi();
    degistir(g);
    return d.yayin_bildirimi(std::move(g));
  };
  // Changes a finished manifest. The signature then no longer fits, unless the row signs again
  // itself, as the rows do that remove a field from a release-key manifest.
  auto sonra = [](Json b, std::function<void(Json&)> degistir) {
    degistir(b);
    return b;
  };
  const Json iyi = d.kok_bildirimi(d.bildirim_govdesi());
  // The floor in the fresh state is 13 and the comparison includes equality, so 14 is the lowest
  // number accepted.
  const std::string sira_eski = "SIRA_ESKI sira 13 ≤ son kabul edilen 13";
  // The order of the rows matters as much as the texts. The manifest with neither a list nor a
  // usable certificate reports the list, so the list is judged first. Changing sira to 15 after
  // signing gives IMZA_GECERSIZ, so product, expiry and sequence are looked at only once the
  // signature holds.
  struct {
    const char* ad;
    Json bildirim;
    // Limits to keep: yayin_tarihi may lie 300000 ms ahead but not 300001, and son_gecerlilik may
    // lie 400 days ahead but not a millisecond more. An empty revocation array from the main root
    // is still refused, since the field's presence counts. A sequence of 14.0 is a whole number
    // and passes, while the text "14" does not. The backup root passes with 2 because revoking the
    // main root removes its floor of 13.
    std::string beklenen;
  } tablo[] = {
      {"kök imzalı, sıra 14", iyi, "GECERLI"},
      {"yayın anahtarıyla, sertifikalı", yayin([](Json&) {}), "GECERLI"},
      {"dizi", Json::array({iyi}), "BICIM_GECERSIZ bildirim bir JSON nesnesi değil"},
      {"imza yok", sonra(iyi, [](Json& b) { b.erase("imza"); }), "IMZA_YOK imza yok"},
      {"imza metin", sonra(iyi, [](Json& b) { b["imza"] = "x"; }), "IMZA_YOK imza yok"},
      {"imza dizi", sonra(iyi, [](Json& b) { b["imza"] = Json::array(); }), "IMZA_BICIMI imza alanı bozuk"},
      {"alg yanlış", sonra(iyi, [](Json& b) { b["imza"]["alg"] = "ed448"; }), "IMZA_BICIMI imza alanı bozuk"},
      {"değer sayı", sonra(iyi, [](Json& b) { b["imza"]["deger"] = 5; }), "IMZA_BICIMI imza alanı bozuk"},
      {"anahtar_kimligi sayı", sonra(iyi, [](Json& b) { b["anahtar_kimligi"] = 1; }),
       "ANAHTAR_UYUSMUYOR anahtar_kimligi ile imza.anahtar farklı"},
      {"kimlikler farklı", sonra(iyi, [](Json& b) { b["imza"]["anahtar"] = "vt-yedek-2026-11"; }),
       "ANAHTAR_UYUSMUYOR anahtar_kimligi ile imza.anahtar farklı"},
      {"kimlik bilinmiyor", sonra(iyi, [](Json& b) { b["anahtar_kimligi"] = "vt-2027-01"; b["imza"].erase("anahtar"); }),
       "ANAHTAR_BILINMIYOR imzalayan anahtar bu uygulamada tanımlı değil"},
      {"sertifikalı, iptal listesi yok",
       sonra(yayin([](Json& g) { g["yayin_sertifikasi"] = 5; }), [&](Json& b) { b.erase("iptal_listesi"); b = d.yayin.imzali(zr::BILDIRIM_ONEKI, b, "yk-2026-09"); }),
       "IPTAL_LISTESI_BICIMI iptal listesi yok ya da bozuk"},
      {"sertifika bozuk", yayin([](Json& g) { g["yayin_sertifikasi"] = "x"; }), "SERTIFIKA_BICIMI sertifika biçimi bozuk"},
      {"sertifikanın anahtarı listede iptal", yayin([&](Json& g) { g["iptal_listesi"] = d.liste(3, {"yk-2026-09"}); }),
       "ANAHTAR_IPTAL yk-2026-09 yayın anahtarı iptal edilmiş"},
      {"yayın tarihi yok", sonra(yayin([](Json&) {}), [&](Json& b) { b.erase("yayin_tarihi"); b = d.yayin.imzali(zr::BILDIRIM_ONEKI, b, "yk-2026-09"); }),
       "YAYIN_TARIHI_GECERSIZ yayin_tarihi yok ya da bozuk"},
      {"yayın tarihi sertifikadan önce", yayin([](Json& g) { g["yayin_tarihi"] = zaman_metni(SIMDI - GUN - 1); }),
       "YAYIN_TARIHI_DISINDA yayin_tarihi sertifika süresi dışında"},
      {"yayın tarihi başlangıçta", yayin([](Json& g) { g["yayin_tarihi"] = zaman_metni(SIMDI - GUN); }), "GECERLI"},
      {"yayın tarihi tam 5 dakika sonra", yayin([](Json& g) { g["yayin_tarihi"] = zaman_metni(SIMDI + 300000); }), "GECERLI"},
      {"yayın tarihi gelecekte", yayin([](Json& g) { g["yayin_tarihi"] = zaman_metni(SIMDI + 300001); }),
       "YAYIN_TARIHI_GECERSIZ yayin_tarihi gelecekte"},
      {"yayın imzası kökün kimliğiyle", sonra(yayin([](Json&) {}), [&](Json& b) { b["anahtar_kimligi"] = "vt-2026-10"; b = d.yayin.imzali(zr::BILDIRIM_ONEKI, b, "vt-2026-10"); }),
       "ANAHTAR_UYUSMUYOR anahtar_kimligi ile imza.anahtar farklı"},
      {"imza geçersiz", sonra(iyi, [](Json& b) { b["sira"] = 15; }), "IMZA_GECERSIZ imza geçersiz"},
      {"ürün yok", kok([](Json& g) { g.erase("urun"); }), "URUN_EKSIK urun alanı yok"},
      {"ürün null", kok([](Json& g) { g["urun"] = nullptr; }), "URUN_UYUSMUYOR bildirim null ürününün, beklenen \"d-ezadez\""},
      {"ürün başka", kok([](Json& g) { g["urun"] = "d-ezade"; }), "URUN_UYUSMUYOR bildirim \"d-ezade\" ürününün, beklenen \"d-ezadez\""},
      {"son geçerlilik yok", kok([](Json& g) { g.erase("son_gecerlilik"); }), "SURE_EKSIK son_gecerlilik alanı yok"},
      {"son geçerlilik yerel saat", kok([](Json& g) { g["son_gecerlilik"] = "2026-10-01T00:00:00+03:00"; }),
       "SURE_GECERSIZ son_gecerlilik ISO UTC tarih değil"},
      {"son geçerlilik şimdi", kok([](Json& g) { g["son_gecerlilik"] = zaman_metni(SIMDI); }),
       "SURE_DOLMUS bildirimin süresi " + zaman_metni(SIMDI) + " tarihinde doldu"},
      {"tam 400 gün", kok([](Json& g) { g["son_gecerlilik"] = zaman_metni(SIMDI + 400 * GUN); }), "GECERLI"},
      {"400 gün + 1 ms", kok([](Json& g) { g["son_gecerlilik"] = zaman_metni(SIMDI + 400 * GUN + 1); }),
       "SURE_GECERSIZ son_gecerlilik 400 günden uzak"},
      {"anahtar_kimligi yok", sonra(d.bildirim_govdesi(), [&](Json& b) { b = d.ana.imzali(zr::BILDIRIM_ONEKI, b, "vt-2026-10"); }),
       "ANAHTAR_KIMLIGI_EKSIK anahtar_kimligi alanı yok"},
      {"iptal listesi bozuk", kok([](Json& g) { g["iptal_edilen_anahtarlar"] = {"Vt"}; }, true),
       "IPTAL_GECERSIZ iptal_edilen_anahtarlar bozuk"},
      {"ana kök iptal ediyor", kok([](Json& g) { g["iptal_edilen_anahtarlar"] = Json::array(); }),
       "IPTAL_YETKISIZ anahtar iptali yalnız yedek anahtarla imzalanır"},
      {"yayın anahtarı iptal ediyor", yayin([](Json& g) { g["iptal_edilen_anahtarlar"] = {"yk-x"}; }),
       "IPTAL_YETKISIZ anahtar iptali yalnız yedek anahtarla imzalanır"},
      {"kendini iptal", kok([](Json& g) { g["iptal_edilen_anahtarlar"] = {"vt-yedek-2026-11"}; }, true),
       "IPTAL_GECERSIZ bildirim kendini imzalayan anahtarı iptal edemez"},
      {"sıra yok", kok([](Json& g) { g.erase("sira"); }), "SIRA_EKSIK sira alanı yok"},
      {"sıra metin", kok([](Json& g) { g["sira"] = "14"; }), "SIRA_GECERSIZ sira pozitif tam sayı değil"},
      {"sıra 0", kok([](Json& g) { g["sira"] = 0; }), "SIRA_GECERSIZ sira pozitif tam sayı değil"},
      {"sıra 14.0", kok([](Json& g) { g["sira"] = 14.0; }), "GECERLI"},
      {"sıra 13", kok([](Json& g) { g["sira"] = 13; }), sira_eski},
      {"yedek kök ana kökü iptal ederek tabanı aşar", kok([](Json& g) { g["sira"] = 2; g["iptal_edilen_anahtarlar"] = {"vt-2026-10"}; }, true),
       "GECERLI"},
  };
  // Each row gets a fresh state, so an accepted row cannot raise the floor for the next one.
  for (const auto& t : tablo)
    EXPECT_EQ(kod_ve_mesaj(zr::bildirimi_dogrula(t.bildirim, taze_durum(), SIMDI, d.koklar())), t.beklenen) << t.ad;

  // The stored state: a revoked signing key, and a key revoked only after verification.
  auto durum = taze_durum();
  // Here the revocation comes from the stored state, so a manifest that passed in the table now
  // fails although its signature has not changed.
  durum.iptal.push_back("vt-2026-10");
  EXPECT_EQ(kod_ve_mesaj(zr::bildirimi_dogrula(iyi, durum, SIMDI, d.koklar())), "ANAHTAR_IPTAL vt-2026-10 anahtarı iptal edilmiş");
  // An expired list fails the manifest when a certificate rides on it.
  Json g = d.liste_govdesi();
  // Here the list is measured against the clock, and an end equal to SIMDI has already passed.
  // Applying a list to the state uses the list's own date instead, so a list can be stored and
  // still fail the manifest.
  g["son_gecerlilik"] = zaman_metni(SIMDI);
  Json b = d.bildirim_govdesi();
  b["iptal_listesi"] = d.ana.imzali(zr::IPTAL_LISTESI_ONEKI, g, "vt-2026-10");
  EXPECT_EQ(kod_ve_mesaj(zr::bildirimi_dogrula(d.yayin_bildirimi(b), taze_durum(), SIMDI, d.koklar())),
            "IPTAL_LISTESI_DOLMUS iptal listesinin süresi " + zaman_metni(SIMDI) + " tarihinde doldu");
}

TEST(Bildirim, KokImzaliBildirimdeListeVeYayinTarihiBakilmaz) {
  const auto& d = duzenek();
  Json g = d.bildirim_govdesi();
  // Both values would fail a manifest signed by a release key. A root signature needs no
  // certificate, so the fields that support one are not read.
  g["iptal_listesi"] = "bozuk";
  g["yayin_tarihi"] = 7;
  EXPECT_EQ(kod_ve_mesaj(zr::bildirimi_dogrula(d.kok_bildirimi(g), taze_durum(), SIMDI, d.koklar())), "GECERLI");
}

TEST(Bildirim, AdayDurumVeUyari) {
  const auto& d = duzenek();
  auto sonuc = zr::bildirimi_dogrula(d.kok_bildirimi(d.bildirim_govdesi()), taze_durum(), SIMDI, d.koklar());
  // The reference points into sonuc, so the result must stay in a named variable while s is used.
  auto& s = std::get<zr::DogrulamaSonucu>(sonuc);
  EXPECT_EQ(s.aday_durum.siralar, (std::map<std::string, std::uint64_t>{{"vt-2026-10", 14}}));
  EXPECT_TRUE(s.uyarilar.empty());

  // With a certificate: its own entry, the list's root entry, the list's ids in V.
  Json b = d.bildirim_govdesi(20);
  b["iptal_listesi"] = d.liste(7, {"yk-eski"});
  auto y = zr::bildirimi_dogrula(d.yayin_bildirimi(b), taze_durum(), SIMDI, d.koklar());
  auto& ys = std::get<zr::DogrulamaSonucu>(y);
  // The release key gets its own entry of 20 and the root keeps 13, because a number is recorded
  // under the id that signed.
  EXPECT_EQ(ys.aday_durum.siralar, (std::map<std::string, std::uint64_t>{{"vt-2026-10", 13}, {"yk-2026-09", 20}}));
  EXPECT_EQ(ys.aday_durum.iptal, (std::vector<std::string>{"vt-yedek-2026-10", "yk-eski"}));
  // The list's number 7 goes into a separate map; stored in siralar it would mix with the manifest
  // numbers.
  EXPECT_EQ(ys.aday_durum.iptal_listesi_siralar, (std::map<std::string, std::uint64_t>{{"vt-2026-10", 7}}));

  // The warning five days before the certificate's end, and exactly at five days none.
  const std::int64_t bitis = SIMDI + 20 * GUN;
  auto uyarilar = [&](std::int64_t simdi) {
    Json c = d.bildirim_govdesi();
    // Keeps the manifest valid until just before the certificate ends, so its own expiry cannot
    // decide the result at the late clock values, about 15 days after SIMDI.
    c["son_gecerlilik"] = zaman_metni(bitis - 1);
    auto r = zr::bildirimi_dogrula(d.yayin_bildirimi(c), taze_durum(), simdi, d.koklar());
    // std::get throws if verification failed, so an unexpected error cannot pass as an empty
    // warning list.
    return std::get<zr::DogrulamaSonucu>(r).uyarilar;
  };
  // The comparison is strict: exactly five days left gives no warning, one millisecond less does.
  EXPECT_TRUE(uyarilar(bitis - 5 * GUN).empty());
  EXPECT_EQ(uyarilar(bitis - 5 * GUN + 1), (std::vector<std::string>{"yayın sertifikasının bitimine 5 günden az kaldı"}));
}

TEST(Bildirim, SiraGeriAlinamaz) {
  const auto& d = duzenek();
  auto durum = taze_durum();
  // Carries the state forward like a caller that saves each success. A refusal leaves durum alone.
  auto kabul = [&](std::int64_t sira) {
    auto r = zr::bildirimi_dogrula(d.kok_bildirimi(d.bildirim_govdesi(sira)), durum, SIMDI, d.koklar());
    if (auto* s = std::get_if<zr::DogrulamaSonucu>(&r)) durum = s->aday_durum;
    return kod_ve_mesaj(r);
  };
  EXPECT_EQ(kabul(20), "GECERLI");
  EXPECT_EQ(kabul(20), "SIRA_ESKI sira 20 ≤ son kabul edilen 20");
  EXPECT_EQ(kabul(15), "SIRA_ESKI sira 15 ≤ son kabul edilen 20");
  // Numbers are global: a release key must exceed the root's number too.
  auto r = zr::bildirimi_dogrula(d.yayin_bildirimi(d.bildirim_govdesi(19)), durum, SIMDI, d.koklar());
  // The release key has no entry of its own yet, and 19 is still refused because the main root
  // already reached 20.
  EXPECT_EQ(kod_ve_mesaj(r), "SIRA_ESKI sira 19 ≤ son kabul edilen 20");
  // The refusals in between did not move the floor, so 21 is accepted straight away.
  EXPECT_EQ(kabul(21), "GECERLI");
}

TEST(Bildirim, YedekKokIptali) {
  const auto& d = duzenek();
  // The backup root revokes the main root: the main root signs nothing afterwards, and its floor goes.
  Json g = d.bildirim_govdesi(2);
  // The backup root signs this one, since revoking is reserved to it and a manifest may not revoke
  // the key that signed it.
  g["iptal_edilen_anahtarlar"] = {"vt-2026-10"};
  auto r = zr::bildirimi_dogrula(d.kok_bildirimi(g, true), taze_durum(), SIMDI, d.koklar());
  auto& s = std::get<zr::DogrulamaSonucu>(r);
  EXPECT_EQ(s.aday_durum.iptal, (std::vector<std::string>{"vt-2026-10", "vt-yedek-2026-10"}));
  // The number 2 is recorded although the state began with a floor of 13, which belonged to the
  // root being revoked.
  EXPECT_EQ(s.aday_durum.siralar.at("vt-yedek-2026-11"), 2u);
  // 50 is well above any floor left, so only the revocation can stop this manifest.
  auto sonra = zr::bildirimi_dogrula(d.kok_bildirimi(d.bildirim_govdesi(50)), s.aday_durum, SIMDI, d.koklar());
  EXPECT_EQ(kod_ve_mesaj(sonra), "ANAHTAR_IPTAL vt-2026-10 anahtarı iptal edilmiş");
  // Certificates signed by a revoked root fail too.
  Json c = d.bildirim_govdesi(60);
  auto sert = zr::bildirimi_dogrula(d.yayin_bildirimi(c), s.aday_durum, SIMDI, d.koklar());
  // The code names the list, not the certificate: the attached list is signed by the revoked main
  // root too, and it is checked first.
  EXPECT_EQ(kod_ve_mesaj(sert), "IPTAL_LISTESI_KOK_IPTAL vt-2026-10 kök anahtarı iptal edilmiş");
}

}  // namespace
