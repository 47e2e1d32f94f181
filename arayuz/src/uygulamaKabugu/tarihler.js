// Calendar arithmetic on day texts "YYYY-MM-DD" and periods "YYYY-MM". Days are calendar days
// without a zone: arithmetic runs on local noon so a daylight-saving change never moves a day.

export const AYLAR = ['Ocak', 'Şubat', 'Mart', 'Nisan', 'Mayıs', 'Haziran', 'Temmuz', 'Ağustos', 'Eylül', 'Ekim', 'Kasım', 'Aralık'];
export const AYLAR_KISA = ['Oca', 'Şub', 'Mar', 'Nis', 'May', 'Haz', 'Tem', 'Ağu', 'Eyl', 'Eki', 'Kas', 'Ara'];
export const GUNLER = ['Pazar', 'Pazartesi', 'Salı', 'Çarşamba', 'Perşembe', 'Cuma', 'Cumartesi'];

export const EN_COK_GUN = 400;

const GUN_DESENI = /^(\d{4})-(\d{2})-(\d{2})$/;
const DONEM_DESENI = /^(\d{4})-(\d{2})$/;

const iki = (n) => String(n).padStart(2, '0');
const dort = (n) => String(n).padStart(4, '0');

function ayinGunSayisi(yil, ay) {
  return new Date(yil, ay, 0, 12).getDate();
}

// {yil, ay, gun} of a valid day text, else null.
export function gunCoz(gun) {
  const m = GUN_DESENI.exec(typeof gun === 'string' ? gun : '');
  if (!m) return null;
  const yil = Number(m[1]);
  const ay = Number(m[2]);
  const g = Number(m[3]);
  if (ay < 1 || ay > 12 || g < 1 || g > ayinGunSayisi(yil, ay)) return null;
  return { yil, ay, gun: g };
}

function donemCoz(p) {
  const m = DONEM_DESENI.exec(typeof p === 'string' ? p : '');
  if (!m) return null;
  const ay = Number(m[2]);
  if (ay < 1 || ay > 12) return null;
  return { yil: Number(m[1]), ay };
}

function yerelGunMetni(t) {
  return dort(t.getFullYear()) + '-' + iki(t.getMonth() + 1) + '-' + iki(t.getDate());
}

function oglen(c) {
  const t = new Date(c.yil, c.ay - 1, c.gun, 12);
  t.setFullYear(c.yil); // years below 100 are not shifted to 19xx
  return t;
}

export function buYil(simdi = new Date()) {
  return simdi.getFullYear();
}

export function bugun(simdi = new Date()) {
  return yerelGunMetni(simdi);
}

function anOku(d) {
  if (d === null || d === undefined || d === '') return null;
  let t;
  if (d instanceof Date) t = new Date(d.getTime());
  else if (typeof d === 'number') t = new Date(d);
  else {
    const c = gunCoz(String(d));
    t = c ? new Date(c.yil, c.ay - 1, c.gun) : new Date(String(d));
  }
  return isNaN(t.getTime()) ? null : t;
}

export function dosyaDamgasi(an = new Date()) {
  const t = anOku(an) || new Date();
  return (
    dort(t.getFullYear()) + iki(t.getMonth() + 1) + iki(t.getDate()) + '-' +
    iki(t.getHours()) + iki(t.getMinutes()) + iki(t.getSeconds())
  );
}

// The local day ("YYYY-MM-DD") of a stored moment such as an export time, which is kept in UTC:
// at 02:49 Turkish time the UTC day is still the day before. A day text is that day; text that
// is no moment is cut to ten.
export function anGunu(an) {
  if (an === null || an === undefined || an === '') return '';
  const t = anOku(an);
  return t ? yerelGunMetni(t) : String(an).slice(0, 10);
}

export function gunMetni(d) {
  if (d === null || d === undefined) return '';
  const c = gunCoz(d);
  if (!c) return String(d);
  return iki(c.gun) + '.' + iki(c.ay) + '.' + dort(c.yil);
}

export function anMetni(d) {
  const t = anOku(d);
  if (!t) return '';
  return iki(t.getDate()) + '.' + iki(t.getMonth() + 1) + '.' + dort(t.getFullYear()) + ' ' + iki(t.getHours()) + ':' + iki(t.getMinutes());
}

export function saatMetni(d) {
  const t = anOku(d);
  if (!t) return '';
  return iki(t.getHours()) + ':' + iki(t.getMinutes());
}

// Spreadsheet day number: days since 1899-12-30, counted on UTC midnights.
export function tabloSeriNo(gun) {
  let c = typeof gun === 'string' ? gunCoz(gun) : null;
  if (!c && gun instanceof Date && !isNaN(gun.getTime())) c = { yil: gun.getFullYear(), ay: gun.getMonth() + 1, gun: gun.getDate() };
  if (!c) return null;
  const an = new Date(Date.UTC(2000, c.ay - 1, c.gun));
  an.setUTCFullYear(c.yil);
  return Math.round((an.getTime() - Date.UTC(1899, 11, 30)) / 86400000);
}

export function donemAdi(p) {
  const c = donemCoz(p);
  return c ? AYLAR[c.ay - 1] + ' ' + c.yil : p;
}

export function sonGun(p) {
  const c = donemCoz(p);
  return c ? p + '-' + iki(ayinGunSayisi(c.yil, c.ay)) : p;
}

export function gunEkle(gun, n) {
  const c = gunCoz(gun);
  if (!c) return gun;
  const t = oglen(c);
  t.setDate(t.getDate() + Math.trunc(Number(n) || 0));
  return yerelGunMetni(t);
}

export function gunAraligi(a, b) {
  const bas = gunCoz(a);
  const son = gunCoz(b);
  if (!bas || !son) return [];
  const sonuc = [];
  const t = oglen(bas);
  const bitis = yerelGunMetni(oglen(son));
  while (sonuc.length < EN_COK_GUN) {
    const g = yerelGunMetni(t);
    if (g > bitis) break;
    sonuc.push(g);
    t.setDate(t.getDate() + 1);
  }
  return sonuc;
}

export function ayEkle(p, n) {
  const c = donemCoz(p);
  if (!c) return p;
  const toplam = c.yil * 12 + (c.ay - 1) + Math.trunc(Number(n) || 0);
  return dort(Math.floor(toplam / 12)) + '-' + iki((((toplam % 12) + 12) % 12) + 1);
}

export function gunAdi(gun) {
  const c = gunCoz(gun);
  return c ? GUNLER[oglen(c).getDay()] : '';
}

// Date fields are day.month.year whatever the system's locale. Years outside 2000–2099 are
// refused: a two-digit year means 20yy, and 0026 or 142026 are typing slips, never dates.
export const EN_KUCUK_YIL = 2000;
export const EN_BUYUK_YIL = 2099;
export const TARIH_HATALARI = {
  bicim: 'Tarihi gün.ay.yıl olarak yazın, ör. 07.12.2026.',
  yil: 'Yıl ' + EN_KUCUK_YIL + ' ile ' + EN_BUYUK_YIL + ' arasında olmalı.',
  gun: 'Takvimde böyle bir gün yok.',
};

export function yilGecerliMi(yil) {
  return Number.isInteger(yil) && yil >= EN_KUCUK_YIL && yil <= EN_BUYUK_YIL;
}

// {gun: "YYYY-MM-DD" or "", hata}: "07.12.2026", "7.12.26", "07122026" and "071226" all give
// 2026-12-07; "/", "-" and blanks count as dots. Empty text is no date and no error.
export function tarihOku(yazilan) {
  const t = (yazilan === null || yazilan === undefined ? '' : String(yazilan)).trim();
  if (t === '') return { gun: '', hata: null };
  let parca;
  if (/^\d+$/.test(t)) {
    if (t.length !== 6 && t.length !== 8) return { gun: '', hata: TARIH_HATALARI.bicim };
    parca = [t.slice(0, 2), t.slice(2, 4), t.slice(4)];
  } else {
    parca = t.split(/[.\/\-\s]+/);
    if (parca.length !== 3 || !parca.every((p) => /^\d+$/.test(p)) || parca[0].length > 2 || parca[1].length > 2) {
      return { gun: '', hata: TARIH_HATALARI.bicim };
    }
  }
  const [g, a, y] = parca;
  if (y.length !== 2 && y.length !== 4) return { gun: '', hata: y.length > 4 ? TARIH_HATALARI.yil : TARIH_HATALARI.bicim };
  const yil = y.length === 2 ? 2000 + Number(y) : Number(y);
  if (!yilGecerliMi(yil)) return { gun: '', hata: TARIH_HATALARI.yil };
  const gun = dort(yil) + '-' + iki(Number(a)) + '-' + iki(Number(g));
  return gunCoz(gun) ? { gun, hata: null } : { gun: '', hata: TARIH_HATALARI.gun };
}

// Whether a date being typed is complete: its year has four digits, or it is eight digits in a
// row. Until then more keys may come, and "01.11.20" is on its way to 2026, not the year 2020.
export function tarihTamamMi(yazilan) {
  const t = (yazilan === null || yazilan === undefined ? '' : String(yazilan)).trim();
  if (/^\d+$/.test(t)) return t.length >= 8;
  const parca = t.split(/[.\/\-\s]+/);
  return parca.length >= 3 && /^\d{4,}$/.test(parca[2]);
}

// What a date field reads from its text: nothing yet ({tamam: false}) while it is typed and
// not complete; once complete, or once the field is left (`bitti`), the day of tarihOku or its
// error. Empty text read when left is "no date".
export function tarihGirdisi(yazilan, bitti) {
  if (!bitti && !tarihTamamMi(yazilan)) return { tamam: false, gun: '', hata: null };
  return { tamam: true, ...tarihOku(yazilan) };
}

// Key-by-key typing into a date field: after two digits of the day or the month the dot comes
// by itself, a dot typed right after it is not doubled, and other separators become dots.
export function tarihYazimi(onceki, yazilan) {
  const eski = onceki === null || onceki === undefined ? '' : String(onceki);
  let s = String(yazilan ?? '').replace(/[\/\-,\s]/g, '.');
  if (s.length <= eski.length) return s;
  s = s.replace(/\.{2,}/g, '.');
  if (/^\d{2}$/.test(s) || /^\d{1,2}\.\d{2}$/.test(s)) s += '.';
  return s;
}

// The question asked once before a record is saved under a date that is probably a slip: a day
// after today, or one outside the year on screen. Null when the date needs no question.
export function tarihSorusu(tarih, bugunGun, ekranYili) {
  const c = gunCoz(tarih);
  if (!c) return null;
  const sonra = ' Tarih doğruysa kaydedin; değilse “Vazgeç” ile düzeltin.';
  const yilDisi = ekranYili !== undefined && ekranYili !== null && String(ekranYili) !== '' && Number(ekranYili) !== c.yil;
  const yilMetni = yilDisi ? ' Kayıt ekrandaki ' + ekranYili + ' yılına değil, ' + c.yil + ' yılının dosyasına yazılır.' : '';
  if (typeof bugunGun === 'string' && tarih > bugunGun) {
    return {
      baslik: 'İleri tarihli kayıt yapılsın mı?',
      aciklama: gunMetni(tarih) + ' bugünden (' + gunMetni(bugunGun) + ') sonraki bir gün.' + yilMetni + sonra,
      onayMetni: 'Bu tarihle kaydet',
    };
  }
  if (yilDisi) {
    return {
      baslik: 'Başka yılın tarihiyle kayıt yapılsın mı?',
      aciklama: gunMetni(tarih) + ' tarihi ekrandaki ' + ekranYili + ' yılının dışında.' + yilMetni + sonra,
      onayMetni: 'Bu tarihle kaydet',
    };
  }
  return null;
}
