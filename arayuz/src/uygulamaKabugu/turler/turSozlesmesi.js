// The contract between the shell and a firm kind's module (`FirmaTuru`). A kind's module
// exports one descriptor object; `turTanimi` checks it and fills the optional members, so the
// shell never has to test for them.
//
// Members:
//   tur, ad, kisaAd, aciklama          kind id, name, short name, one-sentence description
//   dosyaTurleri                       document kinds: 'ayarlar', 'zraporu', …
//   aylikEkAlanlar                     [{ alan, tur, yillik }] extra members of a monthly backup
//   varsayilanAyarlar                  default settings (its `okcs` are the sample registers)
//   ayarlariNormallestir(a) → a        applied to every settings document read or written
//   ayarlariBirlestir(eski|null, yeni) → a     restore
//   dosyaBirlestir(tur, eski, yeni) → liste    restore of the extra kinds (optional)
//   subeKimlikEslemesi(eski, yeni) → Map       incoming branch ids the settings merge had to
//                                      change, for the incoming Z reports (optional)
//   kayitAnahtari(kayit) → text
//   kayitSirala(a, b) → number         by `tarih`, then `sicilNo`
//   sekmeler                           [{ id, ad, kisaAd?, altAd, simge, yetki? }]
//   govdeYukle() → Promise<Govde>      loads the body that draws the firm's pages (a dynamic
//                                      import, so the body is its own chunk); Govde({ b, sekme }):
//                                      `b` is the shell's bag, `sekme` the page to draw
//                                      ("ayarlar" included: render `b.AyarlarSayfasi` with
//                                      `b.ayarlarProps`). A body imports neither the registry nor
//                                      the settings page: the shell hands them over.
//   ayarBolumleri                      settings sections, each
//                                      { id, ad, farkVarMi?(yeni, eski), Bilesen, aninda?, genis? };
//                                      a working-copy section's `Bilesen` receives
//                                      { taslak, degistir(yama | islev), ayarlar, hatalar, p }
//                                      (p = the settings page's properties), an instant one
//                                      { ayarlar, p } and saves itself through p.onKaydet
//   ayarlariKaydetmedenOnce(taslak, p) → { taslak } | { hata } | null   (optional)
//   oncedenOkunacaklar(firmaId, yil) → [anahtar]   documents the body reads as it mounts; a firm
//                                      switch reads them with the firm's own, and the mounting
//                                      body finds each text in `b.oncedenOkunan(anahtar)`
//                                      (undefined when not read ahead) (optional)

const kimlik = (a) => a;

export function turTanimi(t) {
  for (const alan of ['tur', 'ad', 'kisaAd', 'aciklama', 'govdeYukle']) {
    if (!t || !t[alan]) throw new Error('Firma türü eksik: ' + alan);
  }
  return Object.freeze({
    dosyaTurleri: ['ayarlar', 'zraporu'],
    aylikEkAlanlar: [],
    varsayilanAyarlar: {},
    ayarlariNormallestir: kimlik,
    ayarlariBirlestir: (eski, yeni) => ({ ...(eski || {}), ...(yeni || {}) }),
    dosyaBirlestir: null,
    subeKimlikEslemesi: null,
    kayitAnahtari: (k) => String((k && k.anahtar) || ''),
    kayitSirala: (a, b) => {
      const x = String(a.tarih || '') + '\u0000' + String(a.sicilNo || '');
      const y = String(b.tarih || '') + '\u0000' + String(b.sicilNo || '');
      return x < y ? -1 : x > y ? 1 : 0;
    },
    sekmeler: [],
    ayarBolumleri: [],
    ayarlariKaydetmedenOnce: null,
    oncedenOkunacaklar: null,
    ...t,
  });
}

export function turBul(turler, tur) {
  return turler.find((t) => t.tur === tur) || turler[0];
}
