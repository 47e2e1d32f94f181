// Start-up rules: the old theme preference, the global error handler, problem codes and the
// version check against `surum.txt`. Everything the rules touch is handed in.
import { aradakiNotlar, YERLESIK_NOTLAR, MASAUSTU } from '../surumNotlari/surumNotlari.js';

export const ESKI_TEMA_ANAHTARI = 'vzr-tema';
export const KIT_TEMA_ANAHTARI = 'vt-tema';
export const SURUM_ANAHTARI = 'zr_surum';

function metin(v) {
  return v === null || v === undefined ? '' : String(v);
}

// What to do with a theme stored by an earlier front end: hand it to the kit only when it
// changes something, and drop the old key in every case.
export function temaGecisi({ eski, kitTemasiVar, kitVar, sistemKoyu }) {
  if (eski === null || eski === undefined) return { ayarla: null, sil: false };
  const fark = (eski === 'koyu' && !sistemKoyu) || (eski === 'acik' && sistemKoyu);
  return { ayarla: !kitTemasiVar && kitVar && fark ? eski : null, sil: true };
}

const YOKSAYILANLAR = ['Failed to fetch', 'NetworkError', 'Load failed', 'Oturum kapandı'];

export function hataMesaji(deger) {
  if (deger === null || deger === undefined) return '';
  if (typeof deger === 'object' && 'message' in deger) return metin(deger.message);
  try {
    return String(deger);
  } catch {
    return '';
  }
}

export function hataYoksayilsinMi(mesaj, sonMesaj) {
  if (!mesaj) return true;
  if (mesaj === sonMesaj) return true;
  return YOKSAYILANLAR.some((p) => mesaj.includes(p));
}

function iki(n) {
  return String(n).padStart(2, '0');
}

// Used when the kit cannot make a code: "VT-" and the UTC minute as twelve digits.
export function yedekSorunKodu(an = new Date()) {
  return (
    'VT-' + an.getUTCFullYear() + iki(an.getUTCMonth() + 1) + iki(an.getUTCDate()) + iki(an.getUTCHours()) + iki(an.getUTCMinutes())
  );
}

export function sorunKoduUret(kit, an = new Date()) {
  try {
    const kod = kit.destek.sorunKodu(an);
    if (typeof kod === 'string' && kod) return kod;
  } catch {
    /* the fallback below */
  }
  return yedekSorunKodu(an);
}

export function beklenmeyenHataMetni(kod) {
  return (
    'Beklenmeyen bir hata oluştu; işlem tamamlanmamış olabilir. Hata kodu: ' + kod + '. Sorun sürerse “Sorun bildir” ile iletin.'
  );
}

// The handler for errors no code caught: one toast per distinct message.
export function hataIsleyicisi({ bildir, konsol, kodUret }) {
  let son = '';
  return function isle(deger) {
    const mesaj = hataMesaji(deger);
    if (hataYoksayilsinMi(mesaj, son)) return null;
    son = mesaj;
    const kod = kodUret();
    try {
      konsol('[' + kod + ']', deger);
    } catch {
      /* a console that fails changes nothing */
    }
    bildir(beklenmeyenHataMetni(kod), 'hata');
    return kod;
  };
}

export function guncellendiMetni(onceki, yuklu) {
  return onceki + ' sürümünden ' + yuklu + ' sürümüne güncellendi. Verileriniz korundu; güvenlik yedeği alındı.';
}

// The version check, once per start. `yedekAl` answers {yol} or {hata}; `yenilikler` opens
// the what's-new window and is not waited for. Answers the version information kept by the
// shell; any failure ends the check quietly, leaving `surum.txt` as it was.
export async function surumDenetimi({ depo, yedekAl, islemKaydet, yenilikler, bildir, urunAdi, notlar = YERLESIK_NOTLAR }) {
  const bilgi = { yuklu: '', onceki: '' };
  try {
    bilgi.yuklu = metin(await depo.surum()).trim();
  } catch {
    return bilgi;
  }
  try {
    bilgi.onceki = metin(await depo.oku(SURUM_ANAHTARI)).trim();
  } catch {
    return bilgi;
  }
  const { yuklu, onceki } = bilgi;
  if (!yuklu || yuklu === onceki) return bilgi;
  try {
    if (onceki) {
      const yedek = await yedekAl();
      await islemKaydet('guncelleme.kuruldu', { kayit: urunAdi, ayrinti: onceki + ' → ' + yuklu });
      try {
        yenilikler({ surum: yuklu, platform: MASAUSTU, notlar: aradakiNotlar(notlar, onceki, yuklu, MASAUSTU) });
      } catch {
        /* the window is a courtesy */
      }
      if (yedek && yedek.yol) bildir(guncellendiMetni(onceki, yuklu), 'basari');
      else bildir('Yedek alınamadı: ' + metin(yedek && yedek.hata), 'hata');
    }
    await depo.yaz(SURUM_ANAHTARI, yuklu);
  } catch {
    /* the check runs again at the next start */
  }
  return bilgi;
}
