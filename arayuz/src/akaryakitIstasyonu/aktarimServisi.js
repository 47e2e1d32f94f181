// Carrying out a slip import: the plan is built again on the stored data of this moment, a
// safety backup comes before a large import, then every changed year is written in turn.
// Reading and writing are handed in by the fuel-station body.
import { aktarimYillari, aktarimPlaniParcali, adimAdimCalistir } from './fisAktarimi.js';
import { YEDEK_SINIRI, aktarilacakSayi, aktarimAyrintisi, yarimKalanAktarimMetni, ornekKitap } from './aktarimSihirbazi.js';
import { calismaKitabiYaz } from '../disaAktarmaYardimcilari/kitap.js';

const hataMetni = (e) => (e && e.message ? e.message : String(e ?? ''));

export function yedeksizAktarimSorusu(n) {
  return {
    baslik: 'Güvenlik yedeği alınamadı. Yine de aktarılsın mı?',
    aciklama: n + ' satır aktarılacak. Aktarmadan önce alınan yedek olmadan geri dönüş en son yedekten yapılır.',
    onayMetni: 'Yine de aktar',
    tehlikeli: true,
  };
}

// `yukle(yillar)` → year → {zSatirlari, fisler} (throws when a year cannot be read);
// `ekranaYaz(liste)` writes the year on screen, `yilaYaz(yil, liste)` any other (both throw);
// `yedekAl()` → the backup's path or null; `sor(soru)` → true to go on without one;
// `hatirla(ciftler)`, `kaydet(kod, alanlar)`, `bildir(metin, tur)`; `musteriler`, the memory.
// → {plan, yazilan} when the import ran to the end, null otherwise (the wizard stays put).
export async function aktarimiYap(cozulenler, { yukle, ekranYili, ekranaYaz, yilaYaz, yedekAl, sor, hatirla, kaydet, bildir, bekle, yeniId, musteriler }) {
  let plan;
  try {
    const veri = await yukle(aktarimYillari(cozulenler));
    plan = await adimAdimCalistir(aktarimPlaniParcali(cozulenler, veri, { ...(yeniId ? { yeniId } : {}), musteriler }), { bekle, sure: 40 });
  } catch (e) {
    bildir('Aktarım sırasında hata: ' + hataMetni(e), 'hata');
    return null;
  }
  const n = aktarilacakSayi(plan);
  if (!n) return null;
  if (n > YEDEK_SINIRI) {
    const yol = await Promise.resolve()
      .then(yedekAl)
      .catch(() => null);
    if (!yol && !(await sor(yedeksizAktarimSorusu(n)))) return null;
  }
  const yillar = Object.keys(plan.yeniListeler).sort();
  const yazilan = [];
  for (const yil of yillar) {
    const ekranda = yil === String(ekranYili);
    try {
      if (ekranda) await ekranaYaz(plan.yeniListeler[yil]);
      else await yilaYaz(yil, plan.yeniListeler[yil]);
    } catch (e) {
      const kalan = yillar.filter((y) => !yazilan.includes(y));
      const neden = ekranda ? 'Fatura fişi kaydedilemedi: ' + hataMetni(e) : 'Aktarım sırasında hata: ' + yil + ' yılının fişleri yazılamadı: ' + hataMetni(e);
      bildir(neden + '. ' + yarimKalanAktarimMetni(yazilan, kalan), 'hata');
      if (yazilan.length) kaydet('ice_aktarma.yapildi', { kayit: 'Fatura fişleri', ayrinti: 'yarıda kaldı; ' + yarimKalanAktarimMetni(yazilan, kalan) });
      return null;
    }
    yazilan.push(yil);
  }
  try {
    await hatirla(plan.hatirlanacak);
  } catch {
    // a lost suggestion is not worth failing a finished import
  }
  const ayrinti = aktarimAyrintisi(plan.ozet);
  kaydet('ice_aktarma.yapildi', { kayit: 'Fatura fişleri', ayrinti });
  bildir('Aktarım bitti: ' + ayrinti + '.', 'basari');
  return { plan, yazilan };
}

// The sample workbook through the save dialog; a cancelled dialog says nothing.
export async function ornekDosyayiKaydet({ depo, bildir, dosyaAdi }) {
  let yol;
  try {
    yol = await depo.dosyaKaydet(dosyaAdi, await calismaKitabiYaz(ornekKitap(), 'xlsx'));
  } catch (e) {
    bildir('Örnek dosya kaydedilemedi: ' + hataMetni(e), 'hata');
    return null;
  }
  if (yol) bildir('Örnek dosya kaydedildi: ' + yol, 'basari');
  return yol || null;
}
