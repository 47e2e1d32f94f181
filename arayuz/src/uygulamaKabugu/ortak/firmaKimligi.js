// The firm identity fields of the settings page and their check.

export const KIMLIK_ALANLARI = Object.freeze([
  { id: 'vergiDairesi', etiket: 'Vergi dairesi', ornek: 'ör. Kadıköy' },
  { id: 'vergiNo', etiket: 'Vergi numarası (VKN / TCKN)', ornek: '10 ya da 11 hane', sayisal: true },
  { id: 'adres', etiket: 'Adres', ornek: 'mahalle, cadde, no, ilçe / il', genis: true },
  { id: 'telefon', etiket: 'Telefon', ornek: '0 216 000 00 00' },
  { id: 'eposta', etiket: 'E-posta', ornek: 'muhasebe@ornekfirma.com.tr' },
]);

export const BOS_KIMLIK = Object.freeze({ vergiDairesi: '', vergiNo: '', adres: '', telefon: '', eposta: '' });

// Members that count as the "Firma" section when settings are compared.
export const FIRMA_ALANLARI = Object.freeze(['firmaAdi', 'logo', ...KIMLIK_ALANLARI.map((a) => a.id)]);

const metin = (v) => (v === null || v === undefined ? '' : String(v)).trim();
const rakamlar = (v) => metin(v).replace(/\D+/g, '');

// Lines for printed and exported headers.
export function kimlikOzeti(ayarlar) {
  const a = ayarlar || {};
  const vd = metin(a.vergiDairesi);
  const vergi = [vd ? vd + ' V.D.' : '', metin(a.vergiNo)].filter(Boolean).join(' · ');
  const iletisim = [metin(a.telefon), metin(a.eposta)].filter(Boolean).join(' · ');
  return [vergi, metin(a.adres), iletisim].filter(Boolean);
}

export function kimlikDenetle(degerler, dogrulayicilar, digerVknler = []) {
  const hatalar = {};
  const sorulacaklar = [];
  const taslak = { ...(degerler || {}) };
  if (!metin(taslak.firmaAdi)) hatalar.firmaAdi = 'Firma adını yazın.';
  if (!dogrulayicilar) return { hatalar, sorulacaklar, taslak };

  const kurallar = {
    vergiNo: (v) => (rakamlar(v).length === 11 ? dogrulayicilar.tckn(v) : dogrulayicilar.vkn(v)),
    telefon: (v) => dogrulayicilar.telefon(v),
    eposta: (v) => dogrulayicilar.eposta(v),
  };
  for (const [alan, kural] of Object.entries(kurallar)) {
    const v = metin(taslak[alan]);
    if (!v) continue;
    const sonuc = kural(v);
    if (!sonuc) continue;
    if (sonuc.durum === 'bicim') hatalar[alan] = sonuc.ileti;
    else if (sonuc.durum === 'kontrol') {
      sorulacaklar.push({ alan, sonuc });
      taslak[alan] = sonuc.deger;
    } else if (sonuc.durum === 'gecerli') taslak[alan] = alan === 'telefon' ? sonuc.gosterim : sonuc.deger;
  }

  const vkn = rakamlar(taslak.vergiNo);
  if (vkn && !hatalar.vergiNo && (digerVknler || []).some((d) => rakamlar(d) === vkn)) {
    hatalar.vergiNo = vkn.length === 11 ? 'Bu T.C. kimlik numarasıyla kayıtlı bir firma var.' : 'Bu VKN ile kayıtlı bir firma var.';
    return { hatalar, sorulacaklar: sorulacaklar.filter((s) => s.alan !== 'vergiNo'), taslak };
  }
  return { hatalar, sorulacaklar, taslak };
}

// After a refused save the errors stay under their fields while the user corrects them: a field
// whose value now passes (no error, no question) loses its error at once; one still wrong shows
// what is wrong with it now. Answers the same object when nothing changed.
export function kalanHatalar(hatalar, degerler, dogrulayicilar, digerVknler = []) {
  const alanlar = Object.keys(hatalar || {});
  if (!alanlar.length) return hatalar;
  const simdi = kimlikDenetle(degerler, dogrulayicilar, digerVknler);
  const sorulan = new Map(simdi.sorulacaklar.map((s) => [s.alan, s.sonuc.ileti]));
  const kalan = {};
  for (const a of alanlar) {
    if (simdi.hatalar[a]) kalan[a] = simdi.hatalar[a];
    else if (sorulan.has(a)) kalan[a] = sorulan.get(a) || hatalar[a];
  }
  const ayni = Object.keys(kalan).length === alanlar.length && alanlar.every((a) => kalan[a] === hatalar[a]);
  return ayni ? hatalar : kalan;
}
