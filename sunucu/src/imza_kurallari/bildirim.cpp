/*
 * Decides whether a signed release manifest is acceptable and, if so, which state to adopt. The
 * checks run in a fixed order, and the first failure returns its own code, so moving a step
 * changes which error a document with several faults gets. The verifying key is either a root or
 * the key of a release certificate, which is checked together with a revocation list. The
 * signature is verified before product, expiry, revocations and sequence number are judged. The
 * caller's state is not changed; an updated copy comes back in the result.
 */
#include "imza_kurallari/bildirim.hpp"

#include <algorithm>

namespace zr {

namespace {

// Milliseconds, like the other times here: a day is 86'400'000, and 400 of them no longer fit in
// 32 bits.
constexpr std::int64_t BES_DAKIKA = 300'000;
constexpr std::int64_t BES_GUN = 432'000'000;
constexpr std::int64_t DORT_YUZ_GUN = 34'560'000'000;

// Null for a missing member, but a pointer for one whose value is JSON null, so callers can tell
// "missing" from "wrong type". The pointer leads into the document and lives no longer than it
// does.
const Json* uye(const Json& nesne, const char* ad) {
  if (!nesne.is_object()) return nullptr;
  auto it = nesne.find(ad);
  return it == nesne.end() ? nullptr : &*it;
}

const std::string* metin(const Json* d) { return d && d->is_string() ? &d->get_ref<const std::string&>() : nullptr; }

// The highest number accepted from a key that is not revoked, 0 if there is none. With k1 at 7 and
// k2 at 12, revoking k2 gives 7, so a revoked key's high number cannot block later releases.
std::uint64_t son_kabul_edilen_sira(const ImzaDurumu& durum, const std::vector<std::string>& iptaller) {
  std::uint64_t en_buyuk = 0;
  for (const auto& [kimlik, sira] : durum.siralar)
    if (!iptal_edilmis_mi(iptaller, kimlik)) en_buyuk = std::max(en_buyuk, sira);
  return en_buyuk;
}

}  // namespace

ImzaSonucu<DogrulamaSonucu> bildirimi_dogrula(const Json& b, const ImzaDurumu& durum_girdisi, std::int64_t simdi,
                                              const std::vector<DogrulamaAnahtari>& koklar) {
  const ImzaDurumu durum = durum_kopyala(durum_girdisi);

  // 1, 2: the document and its signature object.
  if (!b.is_object()) return imza_hatasi("BICIM_GECERSIZ");
  const Json* imza = uye(b, "imza");
  // A missing member or a plain value counts as no signature; an array counts as a malformed one.
  if (!imza || !(imza->is_object() || imza->is_array())) return imza_hatasi("IMZA_YOK");
  if (imza->is_array()) return imza_hatasi("IMZA_BICIMI");
  const Json* alg = uye(*imza, "alg");
  const std::string* deger = metin(uye(*imza, "deger"));
  if (!metin(alg) || *metin(alg) != "ed25519" || !deger) return imza_hatasi("IMZA_BICIMI");

  // 3: the signer id.
  const Json* imza_anahtari = uye(*imza, "anahtar");
  const Json* anahtar_kimligi = uye(b, "anahtar_kimligi");
  std::string imzalayan;
  // When present, this member names the signer, and the signature's own id may be absent but not
  // different.
  if (anahtar_kimligi) {
    if (!anahtar_kimligi->is_string()) return imza_hatasi("ANAHTAR_UYUSMUYOR");
    if (imza_anahtari && (!imza_anahtari->is_string() || *imza_anahtari != *anahtar_kimligi))
      return imza_hatasi("ANAHTAR_UYUSMUYOR");
    imzalayan = anahtar_kimligi->get<std::string>();
  } else {
    // Without `anahtar_kimligi`, the signature's id or else the main root is used. Such a document
    // can get through the signature check but is refused at step 10.
    imzalayan = metin(imza_anahtari) ? *metin(imza_anahtari) : std::string(ANA_KOK_KIMLIGI);
  }

  // 4: the verifying key, directly a root or a release key from the certificate.
  DogrulamaAnahtari anahtar;
  std::optional<DogrulanmisSertifika> sertifika;
  std::optional<DogrulanmisIptalListesi> iptal_listesi;
  if (const Json* s = uye(b, "yayin_sertifikasi")) {
    // Stands in for a missing list, so the list check receives a JSON null and its error is
    // returned from there.
    static const Json YOK;
    const Json* liste = uye(b, "iptal_listesi");
    // The list comes before the certificate because its revocations, joined with the stored ones,
    // decide whether the certificate is accepted.
    auto l = iptal_listesini_dogrula(liste ? *liste : YOK, koklar, durum.iptal, simdi, son_iptal_listesi_sirasi(durum));
    if (auto* h = std::get_if<ImzaHatasi>(&l)) return *h;
    iptal_listesi = std::get<DogrulanmisIptalListesi>(std::move(l));
    const auto r = kimlikleri_birlestir(durum.iptal, iptal_listesi->iptal);
    auto c = yayin_sertifikasini_dogrula(*s, koklar, r, simdi);
    if (auto* h = std::get_if<ImzaHatasi>(&c)) return *h;
    sertifika = std::get<DogrulanmisSertifika>(std::move(c));
    auto yayin = utc_zamani_coz(uye(b, "yayin_tarihi"));
    if (!yayin) return hata_kaydi("YAYIN_TARIHI_GECERSIZ", "yayin_tarihi yok ya da bozuk");
    // The start belongs to the period, the end does not.
    if (*yayin < sertifika->baslangic || *yayin >= sertifika->bitis)
      return hata_kaydi("YAYIN_TARIHI_DISINDA", "yayin_tarihi sertifika süresi dışında");
    // A release date up to and including five minutes ahead of `simdi` is accepted.
    if (*yayin - simdi > BES_DAKIKA) return hata_kaydi("YAYIN_TARIHI_GECERSIZ", "yayin_tarihi gelecekte");
    const std::string* imza_sahibi = metin(imza_anahtari);
    // Stricter than step 3: with a certificate the signature must carry an id, and both ids must
    // name the certificate's key.
    if (!imza_sahibi || *imza_sahibi != sertifika->anahtar.kimlik || imzalayan != sertifika->anahtar.kimlik)
      return imza_hatasi("ANAHTAR_UYUSMUYOR");
    anahtar = sertifika->anahtar;
  } else {
    const DogrulamaAnahtari* kok = kok_anahtari_bul(koklar, imzalayan);
    if (!kok) return hata_kaydi("ANAHTAR_BILINMIYOR", "imzalayan anahtar bu uygulamada tanımlı değil");
    anahtar = *kok;
  }

  // 5, 6: the signature itself, then the stored revocations.
  if (!ed25519_dogrula(anahtar.acik_anahtar, bildirim_imzalanan_metin(b), *deger))
    return hata_kaydi("IMZA_GECERSIZ", "imza geçersiz");
  // Asked after the signature, so a forged document that names a revoked key gets IMZA_GECERSIZ.
  if (iptal_edilmis_mi(durum.iptal, anahtar.kimlik))
    return hata_kaydi("ANAHTAR_IPTAL", anahtar.kimlik + " anahtarı iptal edilmiş");

  DogrulamaSonucu sonuc;
  // 7: a warning only; kept only when the whole check passes.
  if (sertifika && sertifika->bitis - simdi < BES_GUN)
    sonuc.uyarilar.push_back("yayın sertifikasının bitimine 5 günden az kaldı");

  // 8: the product.
  const Json* urun = uye(b, "urun");
  if (!urun) return hata_kaydi("URUN_EKSIK", "urun alanı yok");
  if (!metin(urun) || *metin(urun) != URUN_KIMLIGI)
    return hata_kaydi("URUN_UYUSMUYOR", "bildirim " + urun->dump(-1, ' ', false, Json::error_handler_t::replace) +
                                            " ürününün, beklenen \"" + std::string(URUN_KIMLIGI) + "\"");

  // 9: the manifest's own expiry.
  const Json* son_gecerlilik = uye(b, "son_gecerlilik");
  if (!son_gecerlilik) return hata_kaydi("SURE_EKSIK", "son_gecerlilik alanı yok");
  auto son = utc_zamani_coz(son_gecerlilik);
  if (!son) return hata_kaydi("SURE_GECERSIZ", "son_gecerlilik ISO UTC tarih değil");
  // The moment of expiry itself already counts as expired. `metin` cannot be null here, because
  // only a text gives a time.
  if (simdi >= *son) return hata_kaydi("SURE_DOLMUS", "bildirimin süresi " + *metin(son_gecerlilik) + " tarihinde doldu");
  // Exactly 400 days ahead still passes.
  if (*son - simdi > DORT_YUZ_GUN) return hata_kaydi("SURE_GECERSIZ", "son_gecerlilik 400 günden uzak");

  // 10.
  if (!anahtar_kimligi) return hata_kaydi("ANAHTAR_KIMLIGI_EKSIK", "anahtar_kimligi alanı yok");

  // 11: revocations carried by the manifest itself.
  std::vector<std::string> kendi_iptalleri;
  if (const Json* iptaller = uye(b, "iptal_edilen_anahtarlar")) {
    auto liste = anahtar_kimliklerini_topla(*iptaller);
    if (!liste) return hata_kaydi("IPTAL_GECERSIZ", "iptal_edilen_anahtarlar bozuk");
    // Only a key of the Yedek kind may revoke; even an empty list from another key is refused.
    if (anahtar.tur != AnahtarTuru::Yedek)
      return hata_kaydi("IPTAL_YETKISIZ", "anahtar iptali yalnız yedek anahtarla imzalanır");
    if (iptal_edilmis_mi(*liste, anahtar.kimlik))
      return hata_kaydi("IPTAL_GECERSIZ", "bildirim kendini imzalayan anahtarı iptal edemez");
    kendi_iptalleri = std::move(*liste);
  }

  // 12: the sequence number against every key still trusted.
  const Json* sira_uyesi = uye(b, "sira");
  if (!sira_uyesi) return hata_kaydi("SIRA_EKSIK", "sira alanı yok");
  auto sira = guvenli_tam_sayi(*sira_uyesi);
  // Positive and at most 2^53 - 1, so the casts to unsigned below keep the value.
  if (!sira || *sira <= 0) return hata_kaydi("SIRA_GECERSIZ", "sira pozitif tam sayı değil");
  // Joins the stored revocations, the manifest's own and the list's. The same set decides which
  // numbers count below and becomes the new stored set.
  auto v = kimlikleri_birlestir(durum.iptal, kendi_iptalleri);
  if (iptal_listesi) v = kimlikleri_birlestir(v, iptal_listesi->iptal);
  const std::uint64_t son_kabul = son_kabul_edilen_sira(durum, v);
  // An equal number is refused too: after 12, the next must be at least 13.
  if (static_cast<std::uint64_t>(*sira) <= son_kabul)
    return hata_kaydi("SIRA_ESKI", "sira " + std::to_string(*sira) + " ≤ son kabul edilen " + std::to_string(son_kabul));

  // 13: the state to adopt once this release is installed.
  sonuc.aday_durum = durum;
  sonuc.aday_durum.iptal = std::move(v);
  // A key seen for the first time starts at 0; max keeps a stored number from falling.
  auto& s = sonuc.aday_durum.siralar[anahtar.kimlik];
  s = std::max(s, static_cast<std::uint64_t>(*sira));
  if (iptal_listesi) {
    // `at` and `get` throw on a missing or wrongly typed member; this line is reached only with a
    // list accepted in step 4. List numbers are kept per signer of the list, apart from the
    // release numbers.
    auto& l = sonuc.aday_durum.iptal_listesi_siralar[b.at("iptal_listesi").at("imza").at("anahtar").get<std::string>()];
    l = std::max(l, static_cast<std::uint64_t>(iptal_listesi->sira));
  }
  return sonuc;
}

}  // namespace zr
