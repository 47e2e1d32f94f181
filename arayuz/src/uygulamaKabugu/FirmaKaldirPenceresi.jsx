import React, { useEffect, useState } from 'react';
import { Pencere } from './ortak/Katman.jsx';
import { FormAlani } from './ortak/FormAlani.jsx';
import { aramaMetni } from './arama.js';
import { adOnayliMi } from './firmaListesi.js';

// Removal from the list, confirmed by typing the firm's name. `kaldir(id)` answers true when
// the dialog may close.
export function FirmaKaldirPenceresi({ firma, kapat, kaldir }) {
  const [yazilan, setYazilan] = useState('');
  const [mesgul, setMesgul] = useState(false);
  const acik = !!firma;
  useEffect(() => {
    setYazilan('');
    setMesgul(false);
  }, [firma]);
  const ad = firma ? firma.ad : '';
  const uygun = adOnayliMi(yazilan, ad, aramaMetni);

  const gonder = async () => {
    if (!uygun || mesgul) return;
    setMesgul(true);
    const kapansin = await kaldir(firma.id);
    setMesgul(false);
    if (kapansin) kapat();
  };

  const alt = (
    <>
      <button type="button" className="vt-dugme vt-dugme--cizgi" data-vt-kapat="" disabled={mesgul}>
        Vazgeç
      </button>
      <button type="submit" className="vt-dugme vt-dugme--tehlike" disabled={!uygun || mesgul}>
        {mesgul ? 'Kaldırılıyor…' : 'Listeden kaldır'}
      </button>
    </>
  );
  return (
    <Pencere acik={acik} kapaninca={() => !mesgul && kapat()} baslik="Firma listeden kaldırılsın mı?" genislik="kucuk" alt={alt} gonder={gonder}>
      <p className="vt-pencere__metin">
        “{ad}” firma listesinden çıkar. Kayıtları ve ayarları veri klasöründe kalır; yedekten yeniden yüklenebilir. Kaldırmadan önce kendiliğinden güvenlik yedeği alınır.
      </p>
      <FormAlani etiket="Onaylamak için firmanın adını yazın" yardim={ad} kontrolId="zr-firma-kaldir-ad">
        <input className="vt-girdi" value={yazilan} autoComplete="off" spellCheck={false} data-vt-ilk-odak="" disabled={mesgul} onChange={(e) => setYazilan(e.target.value)} />
      </FormAlani>
    </Pencere>
  );
}
