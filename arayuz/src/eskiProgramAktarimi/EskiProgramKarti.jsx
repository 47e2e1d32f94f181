import React, { useState } from 'react';

function yerelZaman(iso) {
  const t = new Date(iso);
  if (Number.isNaN(t.getTime())) return String(iso || '');
  const iki = (n) => String(n).padStart(2, '0');
  return iki(t.getDate()) + '.' + iki(t.getMonth() + 1) + '.' + t.getFullYear() + ' ' + iki(t.getHours()) + ':' + iki(t.getMinutes());
}

// The settings card: shown when older folders were found or an import was made.
export function EskiProgramKarti({ eskiKokler = [], tasimaBilgisi, onEskidenAl, onEskiKaldir, mesgul }) {
  const [calisan, setCalisan] = useState(false);
  if (!onEskidenAl || (!eskiKokler.length && !tasimaBilgisi)) return null;
  const al = async () => {
    if (calisan || mesgul) return;
    setCalisan(true);
    try {
      await onEskidenAl();
    } finally {
      setCalisan(false);
    }
  };
  return (
    <section className="vt-kart zr-ayar-karti zr-eski-karti">
      <h2 className="vt-kart__baslik">Eski programlardan veri</h2>
      {tasimaBilgisi && tasimaBilgisi.bitmedi ? (
        <p className="zr-eski-yarim" role="status">
          {yerelZaman(tasimaBilgisi.tarih)} tarihinde başlayan içe alma tamamlanmadı. Eski klasörlere dokunulmadı; yeniden çalıştırmak aynı firmaları kullanır ve kalan kayıtları tamamlar.
        </p>
      ) : tasimaBilgisi ? (
        <p>
          Veriler {yerelZaman(tasimaBilgisi.tarih)} tarihinde içe alındı ({tasimaBilgisi.kaynaklar.map((k) => k.ad).join(', ')}). Yeniden çalıştırmak mevcut kayıtları çoğaltmaz; aynı Z raporu ve fiş üzerine yazılır.
        </p>
      ) : (
        <p>
          Bu bilgisayarda eski programların klasörleri bulundu. İçe alma, firmaları ve kayıtları bu programa <strong>kopyalar</strong>; eski klasörlere dokunmaz.
        </p>
      )}
      {eskiKokler.length ? (
        <ul className="zr-eski-satirlar">
          {eskiKokler.map((k) => (
            <li key={k.yol}>
              <strong>{k.ad}</strong> <code>{k.yol}</code> <span>{k.veri_dosyasi} veri dosyası</span>
              {tasimaBilgisi && !tasimaBilgisi.bitmedi && onEskiKaldir ? (
                <button type="button" className="vt-dugme vt-dugme--metin vt-dugme--kucuk" onClick={() => onEskiKaldir(k.yol)}>
                  Çöp Kutusu'na taşı
                </button>
              ) : null}
            </li>
          ))}
        </ul>
      ) : (
        <p>Eski klasör kalmadı.</p>
      )}
      {eskiKokler.length ? (
        <div className="zr-dugmeler">
          <button type="button" className="vt-dugme vt-dugme--cizgi" disabled={calisan || !!mesgul} onClick={al}>
            {tasimaBilgisi ? 'Eski programdan yeniden al' : 'Eski programdan veri al'}
          </button>
        </div>
      ) : null}
    </section>
  );
}
