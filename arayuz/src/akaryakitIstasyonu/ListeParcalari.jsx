import React, { useEffect, useState } from 'react';
import { FormAlani, S } from '../uygulamaKabugu/ortak/index.js';
import { buYil } from '../uygulamaKabugu/tarihler.js';
import { tarihSiniri, sinirSakla } from '../uygulamaKabugu/listeler.js';
import { varsayilanDonem } from './net.js';

// The period bounds of a list: a stored bound counts only in the selected year, otherwise the
// month of the latest record (or the whole year).
export function donemSinirlari(durum, yil, kayitlar) {
  const d = varsayilanDonem(yil, kayitlar);
  return { bas: tarihSiniri(durum.bas, yil, d.bas), bit: tarihSiniri(durum.bit, yil, d.bit) };
}

// A year typed digit by digit takes effect once it is a whole year; an empty field is this year.
function YilAlani({ id, yil, sec }) {
  const [yazi, setYazi] = useState(String(yil));
  useEffect(() => setYazi(String(yil)), [yil]);
  const uygula = (v) => {
    const t = v.trim();
    const n = t === '' ? buYil() : Number(t);
    if (Number.isInteger(n) && n >= 1900 && n <= 2999 && n !== Number(yil)) sec(n);
  };
  return (
    <input
      id={id}
      className="vt-girdi"
      type="number"
      inputMode="numeric"
      value={yazi}
      onChange={(e) => {
        setYazi(e.target.value);
        if (/^\d{4}$/.test(e.target.value.trim())) uygula(e.target.value);
      }}
      onBlur={() => {
        uygula(yazi);
        setYazi(String(yil));
      }}
    />
  );
}

// Year and date filters shared by the Z report and slip lists.
export function DonemSuzgeci({ onek, yil, setYil, bas, bit, ayarla }) {
  return (
    <>
      <FormAlani etiket="Yıl" kontrolId={onek + '-yil'}>
        <YilAlani id={onek + '-yil'} yil={yil} sec={(v) => {
          ayarla({ bas: '', bit: '' });
          if (setYil) setYil(v);
        }} />
      </FormAlani>
      <FormAlani etiket="Başlangıç tarihi" kontrolId={onek + '-bas'}>
        <input id={onek + '-bas'} className="vt-girdi" type="date" value={bas} onChange={(e) => ayarla({ bas: sinirSakla(e.target.value) })} />
      </FormAlani>
      <FormAlani etiket="Bitiş tarihi" kontrolId={onek + '-bit'}>
        <input id={onek + '-bit'} className="vt-girdi" type="date" value={bit} onChange={(e) => ayarla({ bit: sinirSakla(e.target.value) })} />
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

export const suzgecIzgarasi = { display: 'grid', gridTemplateColumns: 'repeat(auto-fill, minmax(160px, 1fr))', gap: 12, marginBottom: 12 };

export function Eylemler({ duzenle, sil }) {
  return (
    <td style={{ ...S.td, padding: '6px 8px', whiteSpace: 'nowrap', textAlign: 'right' }}>
      <button type="button" className="vt-dugme vt-dugme--metin vt-dugme--kucuk" onClick={duzenle}>
        Düzenle
      </button>
      <button type="button" className="vt-dugme vt-dugme--metin vt-dugme--kucuk" style={{ color: 'var(--vt-hata)' }} onClick={sil}>
        Sil
      </button>
    </td>
  );
}

// The save row of the fuel forms: the reason it cannot save yet, "Vazgeç" while editing, save.
export function FormDugmeleri({ etkin, kaydediliyor, duzenleme, vazgec, eksikIpucu, kaydetMetni }) {
  return (
    <div style={{ display: 'flex', gap: 12, alignItems: 'center', justifyContent: 'flex-end', marginTop: 16, flexWrap: 'wrap' }}>
      {!etkin && !kaydediliyor ? <span style={{ ...S.kartAlt, margin: 0 }}>{eksikIpucu}</span> : null}
      {duzenleme ? (
        <button type="button" className="vt-dugme vt-dugme--cizgi" onClick={vazgec}>
          Vazgeç
        </button>
      ) : null}
      <button type="submit" className="vt-dugme vt-dugme--birincil" disabled={!etkin} title="Kısayol: Ctrl+S ya da Ctrl+Enter">
        {kaydediliyor ? 'Kaydediliyor…' : duzenleme ? 'Değişiklikleri kaydet' : kaydetMetni}
      </button>
    </div>
  );
}
