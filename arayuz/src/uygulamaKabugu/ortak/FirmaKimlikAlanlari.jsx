import React from 'react';
import { FormAlani } from './FormAlani.jsx';
import { KIMLIK_ALANLARI } from './firmaKimligi.js';

const TURLER = { telefon: 'tel', eposta: 'email' };
const OTOMATIK = { adres: 'street-address', telefon: 'tel', eposta: 'email' };

export function FirmaKimlikAlanlari({ degerler, hatalar = {}, degistir, onek = 'firma' }) {
  return (
    <div className="zr-kimlik-alanlari" style={{ display: 'grid', gridTemplateColumns: 'repeat(auto-fit, minmax(220px, 1fr))', gap: 16 }}>
      {KIMLIK_ALANLARI.map((a) => {
        const id = onek + '-' + a.id;
        return (
          <FormAlani key={a.id} etiket={a.etiket} hata={hatalar[a.id]} kontrolId={id} stil={a.genis ? { gridColumn: '1 / -1' } : undefined}>
            <input
              className="vt-girdi"
              type={TURLER[a.id] || 'text'}
              name={a.id}
              value={(degerler && degerler[a.id]) ?? ''}
              placeholder={a.ornek}
              inputMode={a.sayisal ? 'numeric' : undefined}
              autoComplete={OTOMATIK[a.id] || 'off'}
              spellCheck={false}
              style={a.sayisal ? { fontFamily: 'var(--vt-yazi-sayi)', fontVariantNumeric: 'tabular-nums' } : undefined}
              onChange={(e) => degistir?.(a.id, e.target.value)}
            />
          </FormAlani>
        );
      })}
    </div>
  );
}
