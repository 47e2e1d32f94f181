import React, { useEffect, useRef, useState } from 'react';
import { Cekmece } from './ortak/Katman.jsx';
import { FormAlani } from './ortak/FormAlani.jsx';
import { ZORUNLU_NOT } from './ortak/urun.js';
import { FIRMA_TURLERI } from './firmaTurleri.jsx';

// The "Yeni firma" drawer; `ekle(ad, tur)` answers true when the firm was saved.
export function YeniFirmaCekmecesi({ acik, kapat, ekle }) {
  const [ad, setAd] = useState('');
  const [tur, setTur] = useState(FIRMA_TURLERI[0].tur);
  const [hata, setHata] = useState('');
  const [mesgul, setMesgul] = useState(false);
  const [sifir, setSifir] = useState(0);
  const adRef = useRef(null);

  useEffect(() => {
    if (!acik) return;
    setAd('');
    setTur(FIRMA_TURLERI[0].tur);
    setHata('');
    setMesgul(false);
    setSifir((n) => n + 1);
  }, [acik]);

  const gonder = async () => {
    if (mesgul) return;
    if (!ad.trim()) {
      setHata('Firma adını yazın.');
      adRef.current?.focus();
      return;
    }
    setMesgul(true);
    const tamam = await ekle(ad.trim(), tur);
    setMesgul(false);
    if (tamam) kapat('kaydedildi');
  };

  const alt = (
    <>
      <button type="button" className="vt-dugme vt-dugme--cizgi" data-vt-kapat="" disabled={mesgul}>
        Vazgeç
      </button>
      <button type="submit" className="vt-dugme vt-dugme--birincil" disabled={mesgul}>
        {mesgul ? 'Kaydediliyor…' : 'Firmayı ekle'}
      </button>
    </>
  );

  return (
    <Cekmece acik={acik} kapaninca={() => !mesgul && kapat('vazgec')} baslik="Yeni firma" alt={alt} gonder={gonder} korumaAnahtari={sifir}>
      <p className="vt-pencere__metin">Her firmanın ayarları, ÖKC tanımları ve kayıtları ayrı tutulur. Tür, hangi ekranların ve hesapların kullanılacağını belirler.</p>
      <p className="vt-alan__yardim">{ZORUNLU_NOT}</p>
      <FormAlani etiket="Firma adı" zorunlu hata={hata} kontrolId="zr-yeni-firma-ad">
        <input
          ref={adRef}
          className="vt-girdi"
          name="firmaAdi"
          value={ad}
          placeholder="ör. Örnek Market, Kurgu Petrol"
          autoComplete="off"
          data-vt-ilk-odak=""
          disabled={mesgul}
          onChange={(e) => {
            setAd(e.target.value);
            if (hata) setHata('');
          }}
        />
      </FormAlani>
      <fieldset className="vt-alan zr-tur-secimi" aria-describedby="zr-yeni-firma-tur-yardim" disabled={mesgul}>
        <legend className="vt-alan__etiket">
          Firma türü<span className="vt-alan__zorunlu" aria-hidden="true"> *</span>
        </legend>
        {FIRMA_TURLERI.map((t) => (
          <label key={t.tur} className="vt-secim zr-tur-secenegi">
            <input type="radio" name="firmaTuru" value={t.tur} checked={tur === t.tur} onChange={() => setTur(t.tur)} />
            <span>
              <strong>{t.ad}</strong>
              <span className="zr-tur-secenegi__aciklama">{t.aciklama}</span>
            </span>
          </label>
        ))}
        <p className="vt-alan__yardim" id="zr-yeni-firma-tur-yardim">
          Tür sonradan değiştirilemez.
        </p>
      </fieldset>
    </Cekmece>
  );
}
