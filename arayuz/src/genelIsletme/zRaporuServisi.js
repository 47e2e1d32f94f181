// Writing Z reports: the form's save (into the loaded year or another year's file), delete
// with its audit entry, undo of an export, and the export marks. Works on the shell's bag; a
// year other than the loaded one is read and written through the document store directly.
import { firmaAnahtari } from '../veriKoprusu/anahtarlar.js';
import { islemKaydet } from '../islemGecmisi/index.js';
import { hataMetni } from '../disaAktarmaYardimcilari/index.js';
import { onayIste } from '../uygulamaKabugu/ortak/index.js';
import { gunMetni } from '../uygulamaKabugu/tarihler.js';
import { KILIT_MESAJI, aktarildiMi, ayrintiMetni, kayitPlani } from './zRaporu.js';
import { aktarimIsaretle } from './muhasebeFisleri/orka.js';

async function yilOku(depo, firmaId, yil) {
  const metin = await depo.oku(firmaAnahtari(firmaId, 'zraporu', yil));
  if (metin === null || metin === undefined || metin === '') return [];
  const v = JSON.parse(metin);
  return Array.isArray(v) ? v : [];
}

function yilYaz(depo, firmaId, yil, kayitlar) {
  return depo.yaz(firmaAnahtari(firmaId, 'zraporu', yil), JSON.stringify(kayitlar));
}

// `bagGetir` answers the shell's current bag, so that late steps see the state after a save.
export function zRaporuIslemleri(bagGetir, depo) {
  const mesaj = (m, tur) => {
    const b = bagGetir();
    if (b.flashMesaj) b.flashMesaj(m, tur);
  };

  async function zRaporuKaydet(kayit, eskiAnahtar) {
    const bag = bagGetir();
    const firmaId = bag.aktifFirma;
    let baskaYilKayitlari = null;
    if (String(kayit.yil) !== String(bag.yil)) {
      try {
        baskaYilKayitlari = await yilOku(depo, firmaId, kayit.yil);
      } catch (h) {
        mesaj('Kayıt yapılamadı: ' + hataMetni(h), 'hata');
        return false;
      }
    }
    const plan = kayitPlani({ kayit, eskiAnahtar, kayitlar: bag.kayitlar, yil: bag.yil, baskaYilKayitlari });
    if (plan.tur === 'kilitli') {
      mesaj(KILIT_MESAJI, 'uyari');
      return false;
    }
    if (plan.tur === 'ayniYil') {
      const tamam = await bag.kayitlariKaydet(plan.kayitlar);
      if (!tamam) return false;
      if (bag.duzenlemeyiBirak) bag.duzenlemeyiBirak();
      mesaj(eskiAnahtar ? 'Z raporu güncellendi.' : 'Z raporu kaydedildi.', 'basari');
      return true;
    }
    try {
      await yilYaz(depo, firmaId, plan.yil, plan.digerKayitlar);
    } catch (h) {
      mesaj('Kayıt yapılamadı: ' + hataMetni(h), 'hata');
      return false;
    }
    if (plan.yukluKayitlar) {
      const tamam = await bag.kayitlariKaydet(plan.yukluKayitlar);
      if (!tamam) {
        // Never leave the record in both years: take the other year's file back.
        try {
          await yilYaz(depo, firmaId, plan.yil, plan.eskiDigerKayitlar);
          mesaj('Z raporu ' + plan.yil + ' yılına taşınamadı; iki yıl da eski haliyle duruyor.', 'hata');
        } catch (h) {
          mesaj(
            'Z raporu ' + plan.yil + ' yılı dosyasına yazıldı ama ' + bag.yil + ' yılındaki eski kaydı silinemedi ve geri alınamadı (' +
              hataMetni(h) + '). Kayıt şu an iki yılda da var; ' + bag.yil + ' yılındaki eski kaydı silin.',
            'hata',
          );
        }
        return false;
      }
    }
    if (bag.duzenlemeyiBirak) bag.duzenlemeyiBirak();
    mesaj('Z raporu ' + plan.yil + ' yılı dosyasına kaydedildi. Görmek için yılı ' + plan.yil + ' yapın.', 'basari');
    return true;
  }

  async function zRaporuSil(anahtar) {
    const bag = bagGetir();
    const kayit = (bag.kayitlar || []).find((k) => k.anahtar === anahtar);
    if (kayit && aktarildiMi(kayit)) {
      mesaj(KILIT_MESAJI, 'uyari');
      return false;
    }
    const evet = await onayIste({
      baslik: 'Z raporu silinsin mi?',
      aciklama: kayit
        ? kayit.sicilNo + " nolu ÖKC'nin " + gunMetni(kayit.tarih) + ' tarihli ' + kayit.zNo + ' nolu Z raporu silinecek. Bu işlem geri alınamaz.'
        : 'Bu işlem geri alınamaz.',
      onayMetni: 'Sil',
      tehlikeli: true,
    });
    if (!evet) return false;
    const b = bagGetir();
    const tamam = await b.kayitlariKaydet((b.kayitlar || []).filter((k) => k.anahtar !== anahtar));
    if (!tamam) return false;
    mesaj('Z raporu silindi.', 'basari');
    if (kayit) islemKaydet('kayit.silindi', { firmaId: b.aktifFirma, kayit: 'Z raporu', ayrinti: ayrintiMetni(kayit) });
    return true;
  }

  async function aktarimiGeriAl(kayit) {
    const evet = await onayIste({
      baslik: 'Aktarım geri alınsın mı?',
      aciklama:
        kayit.sicilNo + " nolu ÖKC'nin " + gunMetni(kayit.tarih) + ' tarihli ' + kayit.zNo +
        ' nolu Z raporu aktarılmamış sayılır: yeniden değiştirilebilir ve silinebilir, bir sonraki muhasebe fişine girer. Muhasebe programına aktarılmış fiş kendiliğinden silinmez. İşlem geçmişine yazılır.',
      onayMetni: 'Aktarımı geri al',
    });
    if (!evet) return false;
    const b = bagGetir();
    const tamam = await b.kayitlariKaydet((b.kayitlar || []).map((k) => (k.anahtar === kayit.anahtar ? { ...k, aktarim: null } : k)));
    if (!tamam) return false;
    mesaj('Aktarım geri alındı.', 'basari');
    const dosya = kayit.aktarim && typeof kayit.aktarim === 'object' && kayit.aktarim.dosya ? ' (' + kayit.aktarim.dosya + ')' : '';
    islemKaydet('aktarim.geri_alindi', { firmaId: b.aktifFirma, kayit: 'Z raporu', ayrinti: ayrintiMetni(kayit) + dosya });
    return true;
  }

  // `hedef` is the firm and year whose vouchers went into the file, taken when the export began.
  async function aktarildiIsaretle(ciftler, dosya, hedef) {
    const bag = bagGetir();
    const h = hedef || { firmaId: bag.aktifFirma, yil: bag.yil };
    const yaz = (adet) =>
      mesaj('Excel kaydedildi: ' + dosya + ' — ' + adet + ' Z raporu "aktarıldı" olarak işaretlendi.', 'basari');
    // The workbook is on disk whatever happens to the marks: say both.
    const isaretlenemedi = (neden) =>
      mesaj(
        'Excel kaydedildi: ' + dosya + '. Ancak Z raporlarının "aktarıldı" işareti kaydedilemedi' + (neden ? ' (' + neden + ')' : '') +
          '; fişleri bu dosyada olan raporlar hâlâ işaretsiz ve bir sonraki dışa aktarmada yeniden yer alır.',
        'hata'
      );
    if (h.firmaId === bag.aktifFirma && String(h.yil) === String(bag.yil) && !bag.kayitYukleniyor) {
      const onceki = bag.kayitlar || [];
      const { kayitlar, adet } = aktarimIsaretle(onceki, ciftler, dosya);
      const tamam = await bag.kayitlariKaydet(kayitlar);
      if (!tamam) {
        // The shell keeps what it was given; put the unmarked list back so nothing reads as exported.
        const b = bagGetir();
        if (b.kayitlarYayinla) b.kayitlarYayinla(onceki);
        else await b.kayitlariKaydet(onceki);
        isaretlenemedi('');
        return false;
      }
      yaz(adet);
      return true;
    }
    try {
      const eski = await yilOku(depo, h.firmaId, h.yil);
      const { kayitlar, adet } = aktarimIsaretle(eski, ciftler, dosya);
      await yilYaz(depo, h.firmaId, h.yil, kayitlar);
      yaz(adet);
      return true;
    } catch (e) {
      isaretlenemedi(hataMetni(e));
      return false;
    }
  }

  return { zRaporuKaydet, zRaporuSil, aktarimiGeriAl, aktarildiIsaretle };
}
