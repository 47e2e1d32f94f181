import React, { useState } from 'react';
import { Simge, URUN_ADI, kit } from './ortak/index.js';
import { sorunKoduUret } from './baslangic.js';
import { SorunBildirimiPenceresi } from '../sorunBildirimi/SorunBildirimiPenceresi.jsx';

const AYRINTI_SINIRI = 2000;

// Some engines' stacks hold only the frames; the message then goes first.
function ayrinti(hata) {
  if (!hata || typeof hata !== 'object') return String(hata).slice(0, AYRINTI_SINIRI);
  const mesaj = hata.message ? String(hata.message) : '';
  const yigin = hata.stack ? String(hata.stack) : '';
  const s = yigin && mesaj && !yigin.includes(mesaj) ? (hata.name || 'Error') + ': ' + mesaj + '\n' + yigin : yigin || mesaj || String(hata);
  return s.slice(0, AYRINTI_SINIRI);
}

export function HataEkrani({ hata, kod, zaman }) {
  const [sorunAcik, setSorunAcik] = useState(false);
  return (
    <div className="vt-hata-ekrani zr-hata-ekrani">
      <div className="vt-hata-ekrani__kart" role="alert">
        <span className="vt-hata-ekrani__simge">
          <Simge ad="uyari" boyut="buyuk" />
        </span>
        <h1 className="vt-hata-ekrani__baslik">Beklenmeyen bir hata oluştu</h1>
        <p className="vt-hata-ekrani__metin">
          {URUN_ADI} bu ekranı gösteremedi. Kayıtlarınız sunucuda ya da veri klasöründe duruyor; “Tekrar dene” ile uygulamayı yeniden açın. Sorun sürerse “Sorun bildir” ile bize iletin.
        </p>
        <div className="vt-hata-ekrani__islemler">
          <button type="button" className="vt-dugme vt-dugme--birincil" onClick={() => window.location.reload()}>
            <Simge ad="yenile" />
            Tekrar dene
          </button>
          <button type="button" className="vt-dugme vt-dugme--cizgi" onClick={() => setSorunAcik(true)}>
            <Simge ad="uyari" />
            Sorun bildir
          </button>
        </div>
        <details className="vt-ayrintilar" style={{ marginTop: 24 }}>
          <summary>Ayrıntılar</summary>
          <p data-hata-kodu={kod}>
            Hata kodu: {kod} · {zaman}
          </p>
          <pre style={{ whiteSpace: 'pre-wrap', overflowWrap: 'anywhere', fontFamily: 'var(--vt-yazi-sayi)', fontSize: 12, maxHeight: 240, overflow: 'auto', margin: 0 }}>
            {ayrinti(hata)}
          </pre>
        </details>
      </div>
      <SorunBildirimiPenceresi acik={sorunAcik} kapaninca={() => setSorunAcik(false)} sayfa={'Hata ekranı (' + kod + ')'} surum="" />
    </div>
  );
}

// Around the whole shell: a drawing error replaces the application with the error screen
// until the page is reloaded.
export class HataSiniri extends React.Component {
  constructor(props) {
    super(props);
    this.state = { hata: null, kod: '', zaman: '' };
  }

  static getDerivedStateFromError(hata) {
    return { hata: hata === undefined ? new Error('') : hata, kod: sorunKoduUret(kit()), zaman: new Date().toLocaleString('tr-TR') };
  }

  componentDidCatch(hata, bilgi) {
    try {
      console.error('[' + this.state.kod + ']', hata, bilgi && bilgi.componentStack);
    } catch {
      /* nothing to add */
    }
  }

  render() {
    if (this.state.hata !== null) return <HataEkrani hata={this.state.hata} kod={this.state.kod} zaman={this.state.zaman} />;
    return this.props.children;
  }
}
