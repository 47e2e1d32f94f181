import React, { useEffect, useRef, useState } from 'react';
import { Pencere, FormAlani, Simge, ZORUNLU_NOT, URUN_ADI, DESTEK, DERLEME_SURUMU, kit, bildir } from '../uygulamaKabugu/ortak/index.js';
import { depo as kabukDeposu } from '../veriKoprusu/index.js';
import { sorunKoduUret } from '../uygulamaKabugu/baslangic.js';
import { sorunGonder, ortamMetni, destekSurumu, hazirlandiMetni, acilamadiMetni, hataMesaji, dosyaAdi } from './sorunMetinleri.js';

export function kitMetinleri() {
  const d = kit();
  return { gizle: d.gizle, ...d.destek };
}

const YOLLAR = [
  ['eposta', 'E-posta'],
  ['whatsapp', 'WhatsApp'],
];

const KOD_STILI = { fontFamily: 'var(--vt-yazi-sayi)', fontWeight: 700, letterSpacing: '0.02em' };
const NOT_STILI = { color: 'var(--vt-soluk)', fontSize: 13, margin: '4px 0 0' };

// The problem-report dialog: what happened, an optional screenshot, the route, and a ready
// message opened in the user's own mail program or WhatsApp.
export function SorunBildirimiPenceresi({ acik, kapaninca, sayfa, surum, depo = kabukDeposu }) {
  const [aciklama, setAciklama] = useState('');
  const [ekDosya, setEkDosya] = useState('');
  const [hata, setHata] = useState('');
  const [yol, setYol] = useState('eposta');
  const [kod, setKod] = useState('');
  const [goruntuAliniyor, setGoruntuAliniyor] = useState(false);
  const [gonderiliyor, setGonderiliyor] = useState(false);
  const alanRef = useRef(null);

  useEffect(() => {
    if (!acik) return undefined;
    setAciklama('');
    setEkDosya('');
    setHata('');
    setYol('eposta');
    setKod(sorunKoduUret(kit()));
    const z = setTimeout(() => alanRef.current?.focus(), 0);
    return () => clearTimeout(z);
  }, [acik]);

  const yazili = aciklama.trim();
  let maskeli = yazili;
  try {
    maskeli = kit().gizle(yazili);
  } catch {
    maskeli = yazili;
  }

  const goruntuAl = async () => {
    setGoruntuAliniyor(true);
    try {
      setEkDosya(String(await depo.ekranGoruntusu()));
    } catch (e) {
      bildir('Ekran görüntüsü alınamadı: ' + hataMesaji(e), 'hata');
    } finally {
      setGoruntuAliniyor(false);
    }
  };

  const gonder = async () => {
    if (gonderiliyor) return;
    if (!yazili) {
      setHata('Ne olduğunu kısaca yazın.');
      alanRef.current?.focus();
      return;
    }
    setGonderiliyor(true);
    try {
      await sorunGonder(
        {
          yol,
          urun: URUN_ADI,
          surum: destekSurumu(surum, DERLEME_SURUMU),
          kod,
          iletisim: DESTEK,
          sayfa,
          ortam: ortamMetni(typeof navigator !== 'undefined' ? navigator.userAgent : ''),
          aciklama,
          ekDosya,
        },
        { depo, metinler: kitMetinleri() },
      );
      bildir(hazirlandiMetni(kod, yol, !!ekDosya), 'basari');
      setAciklama('');
      setEkDosya('');
      setHata('');
      kapaninca?.('kaydedildi');
    } catch (e) {
      bildir(acilamadiMetni(hataMesaji(e), DESTEK.eposta, kod), 'hata');
    } finally {
      setGonderiliyor(false);
    }
  };

  const alt = (
    <>
      <button type="button" className="vt-dugme vt-dugme--cizgi" data-vt-kapat="">
        Vazgeç
      </button>
      <button type="submit" className="vt-dugme vt-dugme--birincil" disabled={gonderiliyor} data-sorun-gonder="">
        <Simge ad="ok-sag-ust" />
        Gönder
      </button>
    </>
  );

  return (
    <Pencere acik={acik} kapaninca={kapaninca} baslik="Sorun bildir" genislik="orta" alt={alt} gonder={gonder} korumali sinif="zr-sorun-bildirimi">
      <p style={NOT_STILI}>{ZORUNLU_NOT}</p>
      <FormAlani
        etiket="Ne oldu?"
        zorunlu
        kontrolId="zr-sorun-aciklama"
        hata={hata}
        yardim="Ürün adı, sürüm, bildirim kodu, sayfa ve ortam bilgisi kendiliğinden eklenir. Şifre, PIN ya da T.C. kimlik numarası yazmayın; yazılan kimlik numarası, IBAN, telefon ve e-posta adresi iletide “••••” olur."
      >
        <textarea
          ref={alanRef}
          className="vt-girdi"
          rows={4}
          value={aciklama}
          onChange={(e) => {
            setAciklama(e.target.value);
            if (hata) setHata('');
          }}
        />
      </FormAlani>
      <div className="vt-alan">
        <span className="vt-alan__etiket" id="zr-sorun-goruntu-etiket">
          Ekran görüntüsü
        </span>
        <div style={{ display: 'flex', flexWrap: 'wrap', alignItems: 'center', gap: 8 }}>
          <button type="button" className="vt-dugme vt-dugme--cizgi" onClick={goruntuAl} disabled={goruntuAliniyor} aria-describedby="zr-sorun-goruntu-yardim" data-sorun-goruntu="">
            <Simge ad="monitor" />
            {ekDosya ? 'Yeniden al' : 'Ekran görüntüsü ekle'}
          </button>
          {ekDosya ? (
            <span style={{ display: 'inline-flex', alignItems: 'center', gap: 6 }} data-sorun-ek="">
              <Simge ad="dosya" boyut="kucuk" />
              <span style={{ overflowWrap: 'anywhere' }}>{dosyaAdi(ekDosya)}</span>
              <button type="button" className="vt-dugme vt-dugme--metin vt-dugme--kucuk" onClick={() => setEkDosya('')}>
                Kaldır
              </button>
            </span>
          ) : null}
        </div>
        <p className="vt-alan__yardim" id="zr-sorun-goruntu-yardim">
          Yalnız bu pencerenin görüntüsü alınır; dosya açılan klasörde durur, iletiye siz eklersiniz.
        </p>
      </div>
      <fieldset className="vt-alan" style={{ border: 0, padding: 0, margin: '0 0 16px' }}>
        <legend className="vt-alan__etiket" style={{ padding: 0 }}>Gönderim yolu</legend>
        <div style={{ display: 'flex', flexWrap: 'wrap', gap: 20 }}>
          {YOLLAR.map(([deger, ad]) => (
            <label key={deger} className="vt-secim">
              <input type="radio" name="zr-sorun-yol" value={deger} checked={yol === deger} onChange={() => setYol(deger)} />
              {ad}
            </label>
          ))}
        </div>
      </fieldset>
      <dl className="vt-tanimlar" style={{ marginBottom: 4 }}>
        <dt>Bildirim kodu</dt>
        <dd style={KOD_STILI} data-sorun-kod="">
          {kod}
        </dd>
      </dl>
      <p style={{ ...NOT_STILI, marginTop: 0 }}>Kod iletide de yazar; destekle konuşurken bu kodu söyleyin.</p>
      {maskeli !== yazili ? (
        <p role="status" className="zr-sorun-gidecek" style={{ ...NOT_STILI, marginTop: 8, marginBottom: 16, whiteSpace: 'pre-wrap', overflowWrap: 'anywhere', maxHeight: 120, overflowY: 'auto' }}>
          Gidecek metin: {maskeli}
        </p>
      ) : null}
      <p style={{ ...NOT_STILI, marginTop: 16 }}>Gönderdiğiniz bilgiler yalnız sorununuzu çözmek için kullanılır.</p>
    </Pencere>
  );
}
