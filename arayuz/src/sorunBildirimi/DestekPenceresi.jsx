import React from 'react';
import { Pencere, Simge, URUN_ADI, DESTEK, DERLEME_SURUMU, bildir } from '../uygulamaKabugu/ortak/index.js';
import { depo } from '../veriKoprusu/index.js';
import { destekBaglantilari, destekSurumu, hataMesaji } from './sorunMetinleri.js';
import { kitMetinleri } from './SorunBildirimiPenceresi.jsx';

const SATIR = { display: 'grid', gridTemplateColumns: '24px 1fr', gap: 12, alignItems: 'start', padding: '10px 0', borderBottom: '1px solid var(--vt-cizgi)' };
const ETIKET = { display: 'block', fontSize: 12, fontWeight: 600, color: 'var(--vt-soluk)', marginBottom: 2 };

// The support contacts; a link is opened by the host, never by navigating.
export function DestekPenceresi({ acik, kapaninca, surum }) {
  let baglantilar = { eposta: '', whatsapp: '' };
  const s = destekSurumu(surum, DERLEME_SURUMU);
  try {
    baglantilar = destekBaglantilari({ urun: URUN_ADI, surum: s, iletisim: DESTEK }, kitMetinleri());
  } catch {
    /* without the kit the entries stay plain text */
  }
  const ac = async (e, adres) => {
    e.preventDefault();
    try {
      await depo.baglantiAc(adres);
    } catch (h) {
      bildir('Bağlantı açılamadı: ' + hataMesaji(h), 'hata');
    }
  };
  const satirlar = [
    ['eposta', 'E-posta', DESTEK.eposta, baglantilar.eposta],
    ['tel', 'Telefon', DESTEK.telefon, DESTEK.telefon_uri],
    ['wa', 'WhatsApp', DESTEK.telefon, baglantilar.whatsapp],
    ['saat', 'Çalışma saatleri', DESTEK.saatler, ''],
  ];
  return (
    <Pencere acik={acik} kapaninca={kapaninca} baslik="Drovalis destek" genislik="kucuk" sinif="zr-destek">
      <ul style={{ listStyle: 'none', margin: 0, padding: 0 }}>
        {satirlar.map(([simge, etiket, deger, adres]) => (
          <li key={etiket} style={SATIR}>
            <span style={{ color: 'var(--vt-soluk)', paddingTop: 2 }}>
              <Simge ad={simge} />
            </span>
            <span>
              <span style={ETIKET}>{etiket}</span>
              {adres ? (
                <a className="vt-baglanti" href={adres} onClick={(e) => ac(e, adres)} data-destek={simge}>
                  {deger}
                </a>
              ) : (
                <span>{deger}</span>
              )}
            </span>
          </li>
        ))}
      </ul>
      <p style={{ color: 'var(--vt-metin-2)', fontSize: 13, margin: '16px 0 0' }}>Uzak bağlantı gerekirse Dervina Yardımcısı'ndaki “Uzak destek”i kullanın.</p>
    </Pencere>
  );
}
