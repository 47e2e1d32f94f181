// Slip import: header recognition and the column mapping, dates and numbers of a file, the
// checks of every line, matching with stored slips, the import plan and the error report.
import { sayiyaCevir, yuvarla2, tutarYaz, yeniKimlik } from '../uygulamaKabugu/ortak/sayilar.js';
import { gunCoz, gunMetni } from '../uygulamaKabugu/tarihler.js';
import { aramaMetni, karsilastir } from './metin.js';
import { okcBul, okcCinsleri } from './ayarlar.js';
import { plakaNormallestir } from './musteriler.js';
import { fisleriSirala } from './fisler.js';
import { fisDizini, dizindenToplam, netHesapla, eksiMi, eksiNetUyarisi } from './net.js';

export { dosyaSatirlari, csvSatirlari } from './aktarimDosyasi.js';

export const AKTARIM_ALANLARI = Object.freeze(
  [
    ['tarih', 'Tarih', true],
    ['sicilNo', 'Z-Seri (ÖKC sicil no)', true],
    ['zNo', 'Z-No', true],
    ['cinsi', 'Cinsi', true],
    ['miktar', 'Miktar', true],
    ['tutar', 'Tutar', true],
    ['fisNo', 'Fiş no', false],
    ['plaka', 'Araç plaka no', false],
    ['musteri', 'Müşteri', false],
    ['birimFiyat', 'Birim fiyat', false],
    ['aciklama', 'Açıklama', false],
  ].map(([alan, etiket, zorunlu]) => Object.freeze({ alan, etiket, zorunlu })),
);

// A sequence column is recognised as a header but never mapped.
export const SIRA_SUTUNU = 'sira';

export const BASLIK_ESANLAMLARI = Object.freeze({
  tarih: ['tarih', 'fistarihi'],
  sicilNo: ['zseri', 'okc', 'sicilno', 'okcsicilno'],
  zNo: ['zno'],
  fisNo: ['fisno'],
  plaka: ['aracplakano', 'aracplaka', 'plaka', 'plakano'],
  cinsi: ['cinsi', 'cins', 'yakitcinsi'],
  miktar: ['miktar', 'miktari', 'miktarlt', 'miktarilt'],
  birimFiyat: ['birimfiyat', 'birimfiyati'],
  tutar: ['tutar', 'tutari', 'tutartl', 'tutaritl'],
  musteri: ['musteri', 'musteriadi'],
  aciklama: ['aciklama', 'faturano'],
  [SIRA_SUTUNU]: ['sirano', 'sn', 'sira'],
});

const ANAHTARDAN_ALANA = new Map(
  Object.entries(BASLIK_ESANLAMLARI).flatMap(([alan, anahtarlar]) => anahtarlar.map((a) => [a, alan])),
);

export const ORNEK_BASLIKLAR = Object.freeze([
  'Sıra No', 'Tarih', 'Z-Seri', 'Z-No', 'Fiş No', 'Araç Plaka No', 'Cinsi', 'Miktar', 'Birim Fiyat', 'Tutar', 'Müşteri', 'Açıklama',
]);
export const ORNEK_GENISLIKLER = Object.freeze([8, 12, 10, 10, 10, 18, 12, 12, 12, 14, 28, 24]);

export const DURUM_ETIKETLERI = Object.freeze({ tamam: 'Sorun yok', uyari: 'Uyarılı', hata: 'Hatalı' });

const hucreMetni = (v) => (v === null || v === undefined ? '' : String(v).trim());

export function baslikKimligi(hucre) {
  return aramaMetni(hucreMetni(hucre)).replace(/[^a-z0-9]/g, '');
}

// The field a header cell names, SIRA_SUTUNU for a sequence column, else null.
export function baslikAlani(hucre) {
  return ANAHTARDAN_ALANA.get(baslikKimligi(hucre)) ?? null;
}

export function bosEslesme() {
  return Object.fromEntries(AKTARIM_ALANLARI.map((a) => [a.alan, null]));
}

const doluMu = (satir) => Array.isArray(satir) && satir.some((h) => hucreMetni(h) !== '');

// → {baslikIndeksi, basliklar, eslesme}; eslesme maps every field to a column index or null.
export function baslikSatiriBul(satirlar) {
  const liste = Array.isArray(satirlar) ? satirlar : [];
  let indeks = -1;
  for (let i = 0; i < Math.min(15, liste.length); i++) {
    const alanlar = new Set((Array.isArray(liste[i]) ? liste[i] : []).map(baslikAlani));
    if (alanlar.has('tarih') && alanlar.has('tutar')) {
      indeks = i;
      break;
    }
  }
  if (indeks < 0) indeks = liste.findIndex(doluMu);
  if (indeks < 0) indeks = 0;
  const satir = Array.isArray(liste[indeks]) ? liste[indeks] : [];
  const basliklar = satir.map((h, i) => hucreMetni(h) || 'Sütun ' + (i + 1));
  const eslesme = bosEslesme();
  satir.forEach((h, i) => {
    const alan = baslikAlani(h);
    if (alan && alan in eslesme && eslesme[alan] === null) eslesme[alan] = i;
  });
  return { baslikIndeksi: indeks, basliklar, eslesme };
}

const eslenmisMi = (eslesme, alan) => Number.isInteger(eslesme && eslesme[alan]) && eslesme[alan] >= 0;

export function eksikZorunluAlanlar(eslesme) {
  return AKTARIM_ALANLARI.filter((a) => a.zorunlu && !eslenmisMi(eslesme, a.alan)).map((a) => a.etiket);
}

const iki = (n) => String(n).padStart(2, '0');
const GUN_MS = 86400000;
const SERI_BASI = Date.UTC(1899, 11, 30);

function gunKur(yil, ay, gun) {
  const g = String(yil).padStart(4, '0') + '-' + iki(ay) + '-' + iki(gun);
  return gunCoz(g) ? g : null;
}

// "YYYY-MM-DD", or null when the value is no real calendar day.
export function aktarimTarihiCoz(deger) {
  if (deger instanceof Date) {
    if (isNaN(deger.getTime())) return null;
    const t = new Date(deger.getTime() + 12 * 3600 * 1000);
    return gunKur(t.getFullYear(), t.getMonth() + 1, t.getDate());
  }
  if (typeof deger === 'number') {
    // Below 61 the spreadsheet calendar still counts its phantom 29 February 1900.
    if (!Number.isFinite(deger) || deger < 61) return null;
    const t = new Date(SERI_BASI + Math.floor(deger) * GUN_MS);
    if (isNaN(t.getTime())) return null;
    return gunKur(t.getUTCFullYear(), t.getUTCMonth() + 1, t.getUTCDate());
  }
  if (typeof deger !== 'string') return null;
  const s = deger.trim();
  let m = /^(\d{4})-(\d{1,2})-(\d{1,2})/.exec(s);
  if (m) return gunKur(m[1], Number(m[2]), Number(m[3]));
  m = /^(\d{1,2})[./-](\d{1,2})[./-](\d{4})/.exec(s);
  if (m) return gunKur(m[3], Number(m[2]), Number(m[1]));
  return null;
}

// A first group of 0 is a decimal ("0.500" is a half), never thousands.
const BINLIK_NOKTALI = /^-?[1-9]\d{0,2}(?:\.\d{3})+$/;

export function sayiCoz(deger) {
  if (typeof deger === 'number') return Number.isFinite(deger) ? deger : null;
  if (deger !== null && deger !== undefined && typeof deger !== 'string') return null;
  // The lira sign may stand before the amount too ("₺1.453,05", "-₺12,50").
  const s = hucreMetni(deger).replace(/\s+/g, '').replace(/(?:tl|₺)$/i, '').replace(/^(-?)(?:tl|₺)/i, '$1');
  if (s === '') return 0;
  if (!/^-?[\d.,]+$/.test(s) || !/\d/.test(s)) return null;
  // Two decimal marks, or a point after the comma ("1,234.50"), would be read as a wrong amount
  // without a word: such a cell is unreadable instead.
  if (/,.*[.,]/.test(s) || (!s.includes(',') && /\..*\./.test(s) && !BINLIK_NOKTALI.test(s))) return null;
  const n = BINLIK_NOKTALI.test(s) ? Number(s.replace(/\./g, '')) : sayiyaCevir(s);
  return Number.isFinite(n) ? n : null;
}

const ADAY_ANAHTARLARI = Object.freeze(['tarih', 'sicilNo', 'zNo', 'cinsi', 'miktar', 'tutar', 'subeId', 'fisNo', 'plaka', 'musteri', 'aciklama']);
const SECIMLI_ALANLAR = ['fisNo', 'plaka', 'musteri', 'aciklama'];
const tirnakli = (s) => '“' + s + '”';

// A spreadsheet turns the serial "0132" into the number 132: a serial of digits alone finds the
// one register it equals once leading zeros are ignored (two such registers: none).
function sayisalSicil(ayarlar, sicilNo) {
  if (!/^\d+$/.test(sicilNo)) return null;
  const sade = sicilNo.replace(/^0+(?=\d)/, '');
  const adaylar = ((ayarlar && ayarlar.okcs) || []).filter((o) => {
    const s = hucreMetni(o && o.sicilNo);
    return /^\d+$/.test(s) && s.replace(/^0+(?=\d)/, '') === sade;
  });
  return adaylar.length === 1 ? adaylar[0] : null;
}

// Fuel costs some tens of liras a litre; a price far outside this says the quantity was misread
// (45.678 taken for forty-five thousand litres) or typed in another unit.
export const LITRE_FIYATI_ALT = 1;
export const LITRE_FIYATI_UST = 1000;

// A file repeats its dates, registers, kinds and amounts line after line; each distinct text is
// read once per file (the web engine's regular expressions are slow).
function bellekOlustur(ayarlar) {
  const ezber = (islev) => {
    const m = new Map();
    return (h) => {
      if (typeof h !== 'string') return islev(h);
      let v = m.get(h);
      if (v === undefined) {
        v = islev(h);
        m.set(h, v);
      }
      return v;
    };
  };
  const cinsler = new Map();
  return {
    tarih: ezber(aktarimTarihiCoz),
    sayi: ezber(sayiCoz),
    kimlik: ezber(baslikKimligi),
    plaka: ezber(plakaNormallestir),
    okc: ezber((sicilNo) => okcBul(ayarlar, sicilNo) || sayisalSicil(ayarlar, sicilNo)),
    // the register's kinds by header key; the first of equal keys wins
    cinsler(okc) {
      let m = cinsler.get(okc);
      if (!m) {
        m = new Map();
        for (const c of okcCinsleri(okc)) {
          const k = baslikKimligi(c);
          if (!m.has(k)) m.set(k, c);
        }
        cinsler.set(okc, m);
      }
      return m;
    },
  };
}

function satirCoz(satir, indeks, eslesme, ayarlar, eslenen, b = bellekOlustur(ayarlar)) {
  const hucre = (alan) => (eslenmisMi(eslesme, alan) ? satir[eslesme[alan]] : '');
  const hatalar = [];
  const uyarilar = [];

  const tarihHucresi = hucre('tarih');
  const tarih = b.tarih(tarihHucresi);
  if (!tarih) hatalar.push(hucreMetni(tarihHucresi) ? 'Tarih okunamadı: ' + tirnakli(hucreMetni(tarihHucresi)) : 'Tarih boş');

  const sicilNo = hucreMetni(hucre('sicilNo'));
  const okc = sicilNo ? b.okc(sicilNo) : null;
  if (!sicilNo) hatalar.push('Z-Seri boş');
  else if (!okc) hatalar.push('Z-Seri ' + tirnakli(sicilNo) + " Ayarlar'daki ÖKC'lerle eşleşmiyor");

  const zNo = hucreMetni(hucre('zNo'));
  if (!zNo) hatalar.push('Z-No boş');

  const cinsMetni = hucreMetni(hucre('cinsi'));
  let cinsi = null;
  if (okc) {
    const tanimli = okcCinsleri(okc);
    cinsi = cinsMetni ? b.cinsler(okc).get(b.kimlik(cinsMetni)) ?? null : null;
    if (!cinsMetni) hatalar.push('Cinsi boş');
    else if (cinsi === null) {
      hatalar.push('Cinsi ' + tirnakli(cinsMetni) + " bu ÖKC'ye tanımlı değil (tanımlı: " + (tanimli.length ? tanimli.join(', ') : 'yok') + ')');
    }
  }

  const miktarHam = b.sayi(hucre('miktar'));
  if (miktarHam === null) hatalar.push('Miktar okunamadı: ' + tirnakli(hucreMetni(hucre('miktar'))));
  const tutarHam = b.sayi(hucre('tutar'));
  if (tutarHam === null) hatalar.push('Tutar okunamadı: ' + tirnakli(hucreMetni(hucre('tutar'))));

  let miktar = 0;
  let tutar = 0;
  if (miktarHam !== null && tutarHam !== null) {
    miktar = yuvarla2(miktarHam);
    tutar = yuvarla2(tutarHam);
    if (miktar === 0 && tutar === 0) hatalar.push('Miktar ve tutar boş');
    else if (miktar < 0 || tutar < 0) hatalar.push('Miktar ya da tutar eksi');
    else if (miktar === 0) uyarilar.push('Miktar boş; yalnız tutar düşülür');
    else if (tutar === 0) uyarilar.push('Tutar boş; yalnız miktar düşülür');

    const fiyatMetni = hucreMetni(hucre('birimFiyat'));
    let fiyatUyarisi = false;
    if (fiyatMetni !== '') {
      const fiyat = b.sayi(hucre('birimFiyat'));
      if (fiyat === null) uyarilar.push('Birim fiyat okunamadı: ' + tirnakli(fiyatMetni) + '; kontrol edilmedi');
      else if (fiyat > 0 && miktar > 0 && Math.abs(miktar * fiyat - tutar) > 1) {
        uyarilar.push('Miktar × birim fiyat = ' + tutarYaz(miktar * fiyat) + ', tutar ' + tutarYaz(tutar) + '; tutar esas alınır');
        fiyatUyarisi = true;
      }
    }
    if (!fiyatUyarisi && miktar > 0 && tutar > 0) {
      const litreFiyati = tutar / miktar;
      if (litreFiyati < LITRE_FIYATI_ALT || litreFiyati > LITRE_FIYATI_UST) {
        uyarilar.push(
          'Litre fiyatı ' + tutarYaz(litreFiyati) + '\u00a0₺ çıkıyor (tutar ÷ miktar); miktarın (' + tutarYaz(miktar) + ' L) doğru okunduğunu kontrol edin',
        );
      }
    }
  }

  const aday = hatalar.length
    ? null
    : {
        tarih,
        sicilNo: okc.sicilNo,
        zNo,
        cinsi,
        miktar,
        tutar,
        subeId: (okc && okc.subeId) || '',
        fisNo: hucreMetni(hucre('fisNo')),
        plaka: b.plaka(hucre('plaka')),
        musteri: hucreMetni(hucre('musteri')),
        aciklama: hucreMetni(hucre('aciklama')),
      };
  // `eslenen`: the slip keys this file carries; an update overlays only these.
  return { excelSatir: indeks + 1, ham: satir, aday, hatalar, uyarilar, eslenen };
}

function eslenenAnahtarlar(eslesme) {
  return Object.freeze(ADAY_ANAHTARLARI.filter((k) => !SECIMLI_ALANLAR.includes(k) || eslenmisMi(eslesme, k)));
}

// The data lines below the header, parsed in slices; yields the lines done after each slice.
export function* satirlariCozParcali(satirlar, baslikIndeksi, eslesme, ayarlar, { dilim = 500 } = {}) {
  const liste = Array.isArray(satirlar) ? satirlar : [];
  const eslenen = eslenenAnahtarlar(eslesme);
  const bellek = bellekOlustur(ayarlar);
  const sonuc = [];
  for (let i = Math.max(0, baslikIndeksi + 1); i < liste.length; i++) {
    const satir = Array.isArray(liste[i]) ? liste[i] : [];
    if (doluMu(satir)) sonuc.push(satirCoz(satir, i, eslesme, ayarlar, eslenen, bellek));
    if ((i + 1) % dilim === 0) yield { yapilan: i + 1, toplam: liste.length };
  }
  return sonuc;
}

export function satirlariCoz(satirlar, baslikIndeksi, eslesme, ayarlar) {
  return sonunaKadar(satirlariCozParcali(satirlar, baslikIndeksi, eslesme, ayarlar, { dilim: Infinity }));
}

export function aktarimYillari(cozulenler) {
  const yillar = new Set();
  for (const s of cozulenler || []) if (s && s.aday && s.aday.tarih) yillar.add(s.aday.tarih.slice(0, 4));
  return [...yillar].sort();
}

// Joined by hand: Array.join is slow in the web engine over tens of thousands of lines.
const yoksaBos = (v) => (v === null || v === undefined ? '' : v);
const fisNoluAnahtar = (f) => yoksaBos(f.sicilNo) + '__' + yoksaBos(f.tarih) + '__' + yoksaBos(f.zNo) + '__' + hucreMetni(f.fisNo) + '__' + yoksaBos(f.cinsi);
const fisNosuzAnahtar = (f) =>
  [f.sicilNo, f.tarih, f.zNo, f.cinsi, sayiyaCevir(f.miktar), sayiyaCevir(f.tutar), aramaMetni(f.plaka), aramaMetni(f.musteri)].join('__');

// Finds the stored slip a candidate stands for. Answers the slip's index in the list it was
// built over; equal lines without a slip number take equal stored slips one by one.
export function fisEslestirici(fisler) {
  const numarali = new Map();
  const kuyruklar = new Map();
  (fisler || []).forEach((f, i) => {
    if (!f || typeof f !== 'object') return;
    if (hucreMetni(f.fisNo)) numarali.set(fisNoluAnahtar(f), i);
    else {
      const a = fisNosuzAnahtar(f);
      if (!kuyruklar.has(a)) kuyruklar.set(a, { bas: 0, liste: [] });
      kuyruklar.get(a).liste.push(i);
    }
  });
  return {
    bul(aday) {
      if (hucreMetni(aday.fisNo)) {
        const i = numarali.get(fisNoluAnahtar(aday));
        return i === undefined ? null : i;
      }
      const k = kuyruklar.get(fisNosuzAnahtar(aday));
      return k && k.bas < k.liste.length ? k.liste[k.bas++] : null;
    },
    ekle(fis, indeks) {
      if (hucreMetni(fis.fisNo)) numarali.set(fisNoluAnahtar(fis), indeks);
    },
  };
}

const zAnahtari = (sicilNo, tarih, zNo) => yoksaBos(sicilNo) + '__' + yoksaBos(tarih) + '__' + hucreMetni(zNo);

// Z reports by key (Z number trimmed) → the Z number as the row stores it: the slip takes that
// spelling, since the net counts a slip against a row only on an exact match.
function yilHazirla(veri) {
  const zler = new Map();
  const gunluk = new Map();
  const satirlar = new Map();
  for (const r of (veri && veri.zSatirlari) || []) {
    if (!r) continue;
    const a = zAnahtari(r.sicilNo, r.tarih, r.zNo);
    if (!zler.has(a)) zler.set(a, r.zNo);
    const s = satirKimligi(r);
    if (!satirlar.has(s)) satirlar.set(s, r);
    const g = r.sicilNo + '__' + r.tarih;
    if (!gunluk.has(g)) gunluk.set(g, new Set());
    gunluk.get(g).add(hucreMetni(r.zNo));
  }
  const kopya = ((veri && veri.fisler) || []).filter((f) => f && typeof f === 'object');
  return { zler, gunluk, satirlar, kopya, eslestirici: fisEslestirici(kopya), degisti: false, eklenen: new Set() };
}

// A Z row exactly as a slip is bound to it (the net counts slips on this key).
const satirKimligi = (x) => [x.sicilNo, x.tarih, x.zNo, x.cinsi].join('\u0000');

// Lines whose Z row ends below zero once the file is in (its slips and those already stored):
// they are imported, with a warning, since such a slip is most often larger than its Z row.
function eksiNetleriIsaretle(satirlar, baglar, hazir, ozet) {
  const netler = new Map();
  for (const { i, yil, kimlik } of baglar) {
    const y = hazir.get(yil);
    const r = y.satirlar.get(kimlik);
    if (!r) continue;
    if (!netler.has(kimlik)) {
      if (!y.dizin) y.dizin = fisDizini(y.kopya);
      netler.set(kimlik, netHesapla(r, 0, dizindenToplam(y.dizin, r.sicilNo, r.tarih, r.zNo, r.cinsi), true));
    }
    const n = netler.get(kimlik);
    const s = satirlar[i];
    if (!eksiMi(n) || s.durum === 'hata') continue;
    s.nedenler = [...s.nedenler, eksiNetUyarisi(n)];
    if (s.durum === 'tamam') {
      s.durum = 'uyari';
      ozet.tamam--;
      ozet.uyari++;
    }
  }
}

function durumu(hatalar, uyarilar) {
  return hatalar.length ? 'hata' : uyarilar.length ? 'uyari' : 'tamam';
}

// The plan in slices: yields progress, returns the plan. `yillar`: year → {zSatirlari, fisler}.
// `musteriler`: the customer memory; a customer it knows Turkish-insensitively takes its
// spelling, and a name new to it takes the spelling of its first line in the file.
export function* aktarimPlaniParcali(cozulenler, yillar, { yeniId = yeniKimlik, dilim = 500, musteriler = [] } = {}) {
  const liste = Array.isArray(cozulenler) ? cozulenler : [];
  const yazimlar = new Map();
  const hafizada = new Set();
  for (const m of Array.isArray(musteriler) ? musteriler : []) {
    if (!m || !m.ad) continue;
    hafizada.add(m.ad);
    if (!yazimlar.has(aramaMetni(m.ad))) yazimlar.set(aramaMetni(m.ad), m.ad);
  }
  const hazir = new Map();
  const ciftler = new Map();
  const satirlar = [];
  const ozet = { toplam: 0, tamam: 0, uyari: 0, hata: 0, eklenecek: 0, guncellenecek: 0 };
  const baglar = [];
  for (let n = 0; n < liste.length; n++) {
    const s = liste[n];
    const hatalar = (s.hatalar || []).slice();
    const uyarilar = (s.uyarilar || []).slice();
    let islem = null;
    let aday = s.aday;
    if (aday && aday.musteri && !hafizada.has(aday.musteri)) {
      const k = aramaMetni(aday.musteri);
      if (!yazimlar.has(k)) yazimlar.set(k, aday.musteri);
      if (yazimlar.get(k) !== aday.musteri) aday = { ...aday, musteri: yazimlar.get(k) };
    }
    if (aday && !hatalar.length) {
      const yil = aday.tarih.slice(0, 4);
      if (!hazir.has(yil)) hazir.set(yil, yilHazirla(yillar && yillar[yil]));
      const y = hazir.get(yil);
      if (!y.zler.has(zAnahtari(aday.sicilNo, aday.tarih, aday.zNo))) {
        const o = y.gunluk.get(aday.sicilNo + '__' + aday.tarih);
        hatalar.push(
          gunMetni(aday.tarih) + ' tarihinde ÖKC ' + aday.sicilNo + ' için Z-No ' + aday.zNo + ' raporu girilmemiş' +
            (o && o.size ? ' (o gün girili Z-No: ' + [...o].sort(karsilastir).join(', ') + ')' : ''),
        );
      } else {
        const zNo = y.zler.get(zAnahtari(aday.sicilNo, aday.tarih, aday.zNo));
        if (zNo !== aday.zNo) aday = { ...aday, zNo };
        const bulunan = y.eslestirici.bul(aday);
        if (bulunan !== null) {
          const eski = y.kopya[bulunan];
          const yeni = { ...eski };
          for (const k of s.eslenen || ADAY_ANAHTARLARI) yeni[k] = aday[k];
          y.kopya[bulunan] = yeni;
          islem = 'guncelle';
          if (y.eklenen.has(eski.id)) uyarilar.push('Aynı fiş dosyada daha önce de var; bu satır öncekinin yerine geçer');
        } else {
          const fis = { id: yeniId() };
          for (const k of ADAY_ANAHTARLARI) fis[k] = aday[k];
          y.kopya.push(fis);
          y.eslestirici.ekle(fis, y.kopya.length - 1);
          y.eklenen.add(fis.id);
          islem = 'ekle';
        }
        y.degisti = true;
        baglar.push({ i: satirlar.length, yil, kimlik: satirKimligi(aday) });
        if (aday.musteri || aday.plaka) ciftler.set(aday.musteri + '\u0000' + aday.plaka, { musteri: aday.musteri, plaka: aday.plaka });
      }
    }
    const durum = durumu(hatalar, uyarilar);
    if (durum === 'hata') islem = null;
    satirlar.push({ excelSatir: s.excelSatir, ham: s.ham, durum, nedenler: hatalar.length ? hatalar : uyarilar, islem });
    ozet.toplam++;
    ozet[durum]++;
    if (islem === 'ekle') ozet.eklenecek++;
    if (islem === 'guncelle') ozet.guncellenecek++;
    if ((n + 1) % dilim === 0) yield { yapilan: n + 1, toplam: liste.length };
  }
  eksiNetleriIsaretle(satirlar, baglar, hazir, ozet);
  const yeniListeler = {};
  for (const [yil, y] of [...hazir].sort((a, b) => (a[0] < b[0] ? -1 : 1))) if (y.degisti) yeniListeler[yil] = fisleriSirala(y.kopya);
  return { satirlar, ozet, yeniListeler, hatirlanacak: [...ciftler.values()] };
}

export function aktarimPlani(cozulenler, yillar, secenekler = {}) {
  return sonunaKadar(aktarimPlaniParcali(cozulenler, yillar, { ...secenekler, dilim: Infinity }));
}

function sonunaKadar(uretec) {
  for (;;) {
    const a = uretec.next();
    if (a.done) return a.value;
  }
}

// Drives a sliced job, waiting between slices so the window keeps answering. `bekle` is handed
// in by the caller; `iptalMi` answering true stops before the next slice (→ null). With `sure`
// (ms) slices run on until that much time has passed before the job waits.
export async function adimAdimCalistir(uretec, { bekle, iptalMi = () => false, ilerleme = () => {}, sure = 0, saat = () => Date.now() } = {}) {
  let bas = saat();
  for (;;) {
    if (iptalMi()) return null;
    const a = uretec.next();
    if (a.done) return a.value;
    if (sure && saat() - bas < sure) continue;
    ilerleme(a.value);
    if (bekle) await bekle();
    bas = saat();
  }
}

// The error report: one row per line that is not "tamam", its raw cells after the reasons.
export function hataRaporuTablosu(plan, basliklar, eslesme) {
  const adlar = Array.isArray(basliklar) ? basliklar : [];
  const tarihSutunu = eslenmisMi(eslesme, 'tarih') ? eslesme.tarih : -1;
  const kolonlar = [
    { ad: 'Satır', genislik: 8, sayi: true, adet: true },
    { ad: 'Durum', genislik: 11 },
    { ad: 'Neden', genislik: 60 },
    ...adlar.map((ad, i) => (i === tarihSutunu ? { ad, genislik: 14, tarih: true } : { ad, genislik: 14 })),
  ];
  const satirlar = ((plan && plan.satirlar) || [])
    .filter((s) => s.durum !== 'tamam')
    .map((s) => [
      s.excelSatir,
      DURUM_ETIKETLERI[s.durum],
      (s.nedenler || []).join('; '),
      ...(s.ham || []).map((h, i) => (i === tarihSutunu && typeof h === 'number' && aktarimTarihiCoz(h) ? aktarimTarihiCoz(h) : h)),
    ]);
  return { kolonlar, satirlar };
}
