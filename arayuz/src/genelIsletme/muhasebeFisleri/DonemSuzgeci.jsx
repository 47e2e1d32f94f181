import React from 'react';
import { S, TarihKutusu, YilKutusu } from '../../uygulamaKabugu/ortak/index.js';
import { AYLAR } from '../../uygulamaKabugu/tarihler.js';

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
