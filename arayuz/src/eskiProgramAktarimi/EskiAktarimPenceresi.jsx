import React from 'react';
import './eskiProgramAktarimi.css';
import { Pencere } from '../uygulamaKabugu/ortak/Katman.jsx';
import { Serit } from '../uygulamaKabugu/ortak/Serit.jsx';

const BASLIKLAR = {
  teklif: 'Eski programların verileri bulundu',
  calisiyor: 'Veriler içe alınıyor',
  bitti: 'İçe alma tamamlandı',
  hata: 'İçe alma yapılamadı',
};

const SAG = { textAlign: 'right' };

function dosyaAdi(yol) {
  return String(yol || '').split(/[\\/]/).pop();
}

function Teklif({ kokler }) {
  return (
    <>
      <p className="vt-pencere__metin">
        Bu programda veriler Belgeler klasöründe, “DrovalisApp\D Ezadez” altında tutulur. Aşağıdaki klasörlerdeki firmalar, Z raporları, fişler, müşteriler ve yedekler buraya <strong>kopyalanır</strong>; eski klasörlere dokunulmaz. İşlem bitince özet gösterilir. Daha sonra Ayarlar › Yedekleme ve veri sekmesinden de yapabilirsiniz.
      </p>
      <div className="vt-tablo-kaydirma">
        <table className="vt-tablo zr-eski-kokler">
          <thead>
            <tr>
              <th scope="col">Program</th>
              <th scope="col">Klasör</th>
              <th scope="col" style={SAG}>Veri dosyası</th>
              <th scope="col" style={SAG}>Yedek</th>
            </tr>
          </thead>
          <tbody>
            {kokler.map((k) => (
              <tr key={k.yol}>
                <td><strong>{k.ad}</strong></td>
                <td><code>{k.yol}</code></td>
                <td className="vt-sayi" style={SAG}>{k.veri_dosyasi}</td>
                <td className="vt-sayi" style={SAG}>{(Number(k.yedek) || 0) + (Number(k.gonderilecek) || 0)}</td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
    </>
  );
}

function Bitti({ kokler, sonuc, kaldir }) {
  const rakamlar = [
    ['Firma', sonuc.firma],
    ['Z raporu', sonuc.zRaporu],
    ['Fiş / müşteri', sonuc.ekKayit],
    ['Kopyalanan yedek', sonuc.yedek],
  ];
  return (
    <>
      <dl className="zr-eski-rakamlar">
        {rakamlar.map(([ad, sayi]) => (
          <div key={ad} className="zr-eski-rakam">
            <dt>{ad}</dt>
            <dd className="vt-sayi">{sayi}</dd>
          </div>
        ))}
      </dl>
      {Array.isArray(sonuc.dokunulmayanlar) && sonuc.dokunulmayanlar.length ? (
        <p className="vt-pencere__metin zr-eski-dokunulmayan" role="status">
          Bu programdaki şu belgeler bozuk olduğu için dokunulmadı; eski programdaki karşılıkları alınmadı: {sonuc.dokunulmayanlar.join(', ')}.
        </p>
      ) : null}
      {sonuc.tamYedek ? (
        <p className="vt-pencere__metin zr-eski-tam-yedek">
          İçe almadan önce tam yedek alındı: <code>{dosyaAdi(sonuc.tamYedek)}</code>
        </p>
      ) : null}
      <p className="vt-pencere__metin">
        Firmalar firma listesine eklendi. Rakamları birkaç gün eski programla karşılaştırdıktan sonra eski klasörleri kaldırabilirsiniz; klasörler <strong>Çöp Kutusu'na</strong> taşınır, kalıcı silinmez. Bu adımı şimdi de, sonra Ayarlar › Yedekleme ve veri sekmesinden de yapabilirsiniz.
      </p>
      {kokler.length ? (
        <ul className="zr-eski-satirlar">
          {kokler.map((k) => (
            <li key={k.yol}>
              <code>{k.yol}</code>
              <button type="button" className="vt-dugme vt-dugme--cizgi vt-dugme--kucuk" onClick={() => kaldir(k.yol)}>
                Çöp Kutusu'na taşı
              </button>
            </li>
          ))}
        </ul>
      ) : (
        <p className="vt-pencere__metin">Eski klasör kalmadı.</p>
      )}
    </>
  );
}

// The import dialog, drawn from the flow's state; `al`, `kapat` and `kaldir` come from the flow.
export function EskiAktarimPenceresi({ durum, al, kapat, kaldir }) {
  const asama = durum ? durum.asama : null;
  const kokler = (durum && durum.kokler) || [];
  let alt = null;
  if (asama === 'teklif') {
    alt = (
      <>
        <button type="button" className="vt-dugme vt-dugme--cizgi" data-vt-kapat="">Şimdi değil</button>
        <button type="button" className="vt-dugme vt-dugme--birincil" data-vt-ilk-odak="" onClick={al}>Verileri içe al</button>
      </>
    );
  } else if (asama === 'bitti') {
    alt = <button type="button" className="vt-dugme vt-dugme--birincil" data-vt-kapat="" data-vt-ilk-odak="">Tamam</button>;
  } else if (asama === 'hata') {
    alt = <button type="button" className="vt-dugme vt-dugme--birincil" data-vt-kapat="" data-vt-ilk-odak="">Kapat</button>;
  }
  return (
    <Pencere acik={!!durum} kapaninca={() => asama !== 'calisiyor' && kapat()} baslik={BASLIKLAR[asama] || ''} genislik="genis" sinif="zr-eski-pencere" alt={alt}>
      {asama === 'teklif' ? <Teklif kokler={kokler} /> : null}
      {asama === 'calisiyor' ? (
        <p className="vt-pencere__metin zr-eski-calisiyor" aria-live="polite">
          <span className="vt-donen" aria-hidden="true" /> Dosyalar okunuyor ve birleştiriliyor. Bu pencereyi kapatmayın.
        </p>
      ) : null}
      {asama === 'bitti' ? <Bitti kokler={kokler} sonuc={durum.sonuc} kaldir={kaldir} /> : null}
      {asama === 'hata' ? (
        <>
          <Serit tur="hata" baslik="Veriler içe alınamadı" metin={durum.hata} />
          <p className="vt-pencere__metin">
            Eski klasörlere dokunulmadı. Ayarlar › Yedekleme ve veri sekmesinden yeniden deneyebilirsiniz.
          </p>
        </>
      ) : null}
    </Pencere>
  );
}
