import React from 'react';
import { BosListe, FormAlani, ListeTablosu, S, SilDugmesi, TarihKutusu, YilKutusu } from '../uygulamaKabugu/ortak/index.js';
import { tarihSiniri, sinirSakla, yilDisiSinirHatasi } from '../uygulamaKabugu/listeler.js';
import { varsayilanDonem } from './net.js';

// The period bounds of a list: a stored bound counts only in the selected year, otherwise the
// month of the latest record (or the whole year).
export function donemSinirlari(durum, yil, kayitlar) {
  const d = varsayilanDonem(yil, kayitlar);
  return { bas: tarihSiniri(durum.bas, yil, d.bas), bit: tarihSiniri(durum.bit, yil, d.bit) };
}

// Year and date filters shared by the Z report and slip lists.
export function DonemSuzgeci({ onek, yil, setYil, bas, bit, ayarla }) {
  const yilDisi = (g) => yilDisiSinirHatasi(g, yil);
  return (
    <>
      <FormAlani etiket="Yıl" kontrolId={onek + '-yil'}>
        <YilKutusu id={onek + '-yil'} yil={yil} sec={(v) => {
          ayarla({ bas: '', bit: '' });
          if (setYil) setYil(v);
        }} />
      </FormAlani>
      <FormAlani etiket="Başlangıç tarihi" kontrolId={onek + '-bas'}>
        <TarihKutusu id={onek + '-bas'} deger={bas} onDeger={(v) => ayarla({ bas: sinirSakla(v) })} denetle={yilDisi} />
      </FormAlani>
      <FormAlani etiket="Bitiş tarihi" kontrolId={onek + '-bit'}>
        <TarihKutusu id={onek + '-bit'} deger={bit} onDeger={(v) => ayarla({ bit: sinirSakla(v) })} denetle={yilDisi} />
      </FormAlani>
    </>
  );
}

export function SubeSuzgeci({ onek, ayarlar, deger, ayarla }) {
  return (
    <FormAlani etiket="Şube" kontrolId={onek + '-sube'}>
      <select id={onek + '-sube'} className="vt-girdi vt-secim" value={deger} onChange={(e) => ayarla({ sube: e.target.value })}>
        <option value="hepsi">Tüm şubeler</option>
        {((ayarlar && ayarlar.subeler) || []).map((s) => (
          <option key={s.id} value={s.id}>
            {s.ad || s.kod || s.id}
          </option>
        ))}
      </select>
    </FormAlani>
  );
}

export function OzetKarti({ etiket, deger, alt }) {
  return (
    <div style={S.istatistik}>
      <span style={S.istatistikEtiket}>{etiket}</span>
      <span style={S.istatistikDeger}>{deger}</span>
      {alt ? <span style={{ ...S.istatistikEtiket, fontWeight: 500 }}>{alt}</span> : null}
    </div>
  );
}

// Tighter cells for the wide record lists, so a year's columns fit a 980 px window.
export const SIKI = Object.freeze({
  tablo: { ...S.tablo, fontSize: 13 },
  th: { ...S.th, padding: '6px 8px', fontSize: 12 },
  td: { ...S.td, padding: '6px 8px' },
  tdSayi: { ...S.tdSayi, padding: '6px 8px', whiteSpace: 'nowrap' },
});

// 200 px: a branch's name such as "Çevre Yolu İstasyonu" stays whole in its drop-down
export const suzgecIzgarasi = { display: 'grid', gridTemplateColumns: 'repeat(auto-fill, minmax(200px, 1fr))', gap: 12, marginBottom: 12 };

export function Eylemler({ duzenle, sil }) {
  return (
    <td className="zr-islemler zr-tek-satir zr-sag">
      <button type="button" className="vt-dugme vt-dugme--metin vt-dugme--kucuk" onClick={duzenle}>
        Düzenle
      </button>
      <SilDugmesi onClick={sil} />
    </td>
  );
}

// The columns a fuel record list starts with (a row is known by its date, branch, register and
// Z-No) and the one it ends with.
export const KIMLIK_SUTUNLARI = Object.freeze([
  { sutun: 'tarih', ad: 'Tarih', ilkAzalan: true },
  { sutun: 'sube', ad: 'Şube' },
  { sutun: 'okc', ad: 'ÖKC' },
  { sutun: 'zNo', ad: 'Z-No', ilkAzalan: true },
]);
export const ISLEMLER_SUTUNU = Object.freeze({ ad: null, etiket: 'İşlemler', sinif: 'zr-islemler' });

// A record list's table: sortable headers, the tight cells, keyboard row selection, paging
// and bands. `tablo` is the list's fixed part: { sutunlar, etiket, yukleniyorMetni,
// toplamGenisligi, anahtar }; `liste` its page as `useKayitSayfasi` gives it.
// `hucreler(kayit)` draws a row's data cells, the actions cell comes last. The cells take their
// look from the table's class (`zr-kt-sayi`, `zr-tek-satir`, `zr-kalin`): a few hundred cells at
// each opening share a handful of rules.
// While `yukleniyor` it says so; with no rows `bos` ({ kayitVar, kayit, bosMetni, suzgecleriTemizle }) explains why.
// The footer row starts with the row count over `toplamGenisligi` columns, then `toplamlar`.
export function KayitTablosu({ tablo, liste, yukleniyor, bos, toplamlar, hucreler }) {
  const { sutunlar, etiket, yukleniyorMetni, toplamGenisligi, anahtar, sinif } = tablo;
  const { durum, ayarla, sayfa, bantlar, secim, duzenle, sil } = liste;
  if (yukleniyor) {
    return (
      <p role="status" style={S.kartAlt}>
        {yukleniyorMetni}
      </p>
    );
  }
  if (sayfa.toplam === 0) return <BosListe {...bos} aramaVar={!!durum.ara} aramayiTemizle={() => ayarla({ ara: '' })} />;
  return (
    <ListeTablosu
      sutunlar={sutunlar}
      sira={durum.sira}
      setSira={(s) => ayarla({ sira: s })}
      tabloSinifi={'vt-tablo zr-kayit-tablosu' + (sinif ? ' ' + sinif : '')}
      tabloStil={SIKI.tablo}
      etiket={etiket}
      onKeyDown={secim.tus}
      sayfa={sayfa}
      ayak={
        <tr>
          <td className="zr-kalin" colSpan={toplamGenisligi}>
            {'Toplam (' + sayfa.toplam + ' satır)'}
          </td>
          {toplamlar}
        </tr>
      }
    >
      {sayfa.dilim.map((x, i) => (
        <tr
          key={anahtar(x)}
          data-bant={bantlar[i].bant}
          aria-selected={secim.secili === i ? 'true' : undefined}
          onClick={() => secim.setSecili(i)}
        >
          {hucreler(x)}
          <Eylemler duzenle={() => duzenle(x)} sil={() => sil(x)} />
        </tr>
      ))}
    </ListeTablosu>
  );
}

// A text field with the suggestions of its own list.
export function OneriliGirdi({ kontrolId, listeId, deger, yerTutucu, degistir, oneriler }) {
  return (
    <>
      <input id={kontrolId} className="vt-girdi" list={listeId} value={deger} placeholder={yerTutucu} autoComplete="off" onChange={(e) => degistir(e.target.value)} />
      <datalist id={listeId}>
        {oneriler.map((m) => (
          <option key={m} value={m} />
        ))}
      </datalist>
    </>
  );
}
