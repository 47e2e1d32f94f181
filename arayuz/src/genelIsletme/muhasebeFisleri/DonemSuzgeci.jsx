import React, { useRef } from 'react';
import { S, TarihKutusu, YilKutusu } from '../../uygulamaKabugu/ortak/index.js';
import { AYLAR } from '../../uygulamaKabugu/tarihler.js';
import { donemSinirlari, sonVeriAyi } from './donem.js';

function secimOku(donem) {
  if (donem === 'tum') return '';
  return donem === undefined || donem === null ? '' : String(donem);
}

// The period of a voucher or report screen, kept in the screen's list state ("tum", a month
// index, or "elle" with its dates). Until the user touches it, it follows the month of the year's
// latest Z report, so the screen opens on the latest month with data.
export function useDonemSecimi(durum, ayarla, kayitlar, yil) {
  const dokunuldu = useRef(durum.donem !== '' && durum.donem !== undefined && durum.donem !== null);
  const secim = dokunuldu.current ? secimOku(durum.donem) : sonVeriAyi(kayitlar, yil);
  const { bas, bit } = donemSinirlari(secim, yil, durum.bas, durum.bit);
  const secimDegistir = (v) => {
    dokunuldu.current = true;
    ayarla({ donem: v === '' ? 'tum' : v, bas: '', bit: '' });
  };
  const elleSinir = (alan, v) => {
    dokunuldu.current = true;
    ayarla({ donem: 'elle', bas: alan === 'bas' ? v : bas, bit: alan === 'bit' ? v : bit });
  };
  return { secim, bas, bit, secimDegistir, elleSinir };
}

export function DonemSuzgeci({ yil, setYil, secim, bas, bit, onSecim, onBas, onBit, ayarlar, sube, setSube, children }) {
  return (
    <div className="zr-donem-suzgeci" style={{ display: 'flex', flexWrap: 'wrap', gap: 12, alignItems: 'end' }}>
      <label className="vt-alan" style={{ width: 90 }}>
        <span className="vt-alan__etiket">Yıl</span>
        <YilKutusu style={S.girdi} yil={yil} sec={setYil} />
      </label>
      <label className="vt-alan" style={{ width: 170 }}>
        <span className="vt-alan__etiket">Ay (kısayol)</span>
        <select className="vt-girdi vt-secim" style={S.girdi} value={secim} onChange={(e) => onSecim(e.target.value)}>
          <option value="">Tüm yıl</option>
          {AYLAR.map((a, i) => (
            <option key={a} value={String(i)}>{a}</option>
          ))}
          {secim === 'elle' ? <option value="elle">Elle girilen aralık</option> : null}
        </select>
      </label>
      <label className="vt-alan" style={{ width: 150 }}>
        <span className="vt-alan__etiket">Başlangıç tarihi</span>
        <TarihKutusu style={S.girdi} deger={bas} onDeger={onBas} />
      </label>
      <label className="vt-alan" style={{ width: 150 }}>
        <span className="vt-alan__etiket">Bitiş tarihi</span>
        <TarihKutusu style={S.girdi} deger={bit} onDeger={onBit} />
      </label>
      <label className="vt-alan" style={{ minWidth: 160 }}>
        <span className="vt-alan__etiket">Şube</span>
        <select className="vt-girdi vt-secim zr-icerige-gore" style={S.girdi} value={sube} onChange={(e) => setSube(e.target.value)}>
          <option value="hepsi">Tüm şubeler</option>
          {(ayarlar.subeler || []).map((s) => (
            <option key={s.id} value={s.id}>{s.ad || s.kod || 'Tanımsız'}</option>
          ))}
        </select>
      </label>
      {children}
    </div>
  );
}
