import React, { useEffect, useState } from 'react';
import { S } from '../uygulamaKabugu/ortak/index.js';
import { AYAR_BOLUMLERI } from './bolumler.js';
import { ayarlarKaydedilebilirMi } from './ayarlar.js';

// The fuel sections on a working copy of their own, saved with the page's save operation.
export function AkaryakitAyarlari({ ayarlarProps = {}, ekProps = {} }) {
  const kayitli = ayarlarProps.ayarlar || {};
  const [taslak, setTaslak] = useState(kayitli);
  const [bolum, setBolum] = useState(ayarlarProps.bolum && AYAR_BOLUMLERI.some((b) => b.id === ayarlarProps.bolum) ? ayarlarProps.bolum : 'kdv');
  useEffect(() => setTaslak(kayitli), [kayitli]);
  const kirli = AYAR_BOLUMLERI.some((b) => b.farkVarMi && b.farkVarMi(taslak, kayitli));
  useEffect(() => {
    if (ayarlarProps.onKirli) ayarlarProps.onKirli(kirli);
  }, [kirli]); // eslint-disable-line react-hooks/exhaustive-deps
  const b = AYAR_BOLUMLERI.find((x) => x.id === bolum) || AYAR_BOLUMLERI[0];
  const Bilesen = b.Bilesen;
  const kaydet = async () => {
    const ret = ayarlarKaydedilebilirMi(taslak);
    if (ret) {
      if (ayarlarProps.flashMesaj) ayarlarProps.flashMesaj('Kaydedilmedi: ' + ret, 'hata');
      return;
    }
    if (ayarlarProps.onKaydet) await ayarlarProps.onKaydet(taslak);
  };
  return (
    <section className="vt-kart" style={S.kart} aria-label="Ayarlar">
      <div className="vt-sekmeler" role="tablist" style={{ display: 'flex', gap: 8, marginBottom: 16 }}>
        {AYAR_BOLUMLERI.map((x) => (
          <button
            key={x.id}
            type="button"
            role="tab"
            aria-selected={x.id === b.id}
            className={'vt-dugme ' + (x.id === b.id ? 'vt-dugme--birincil' : 'vt-dugme--cizgi')}
            onClick={() => setBolum(x.id)}
          >
            {x.ad}
          </button>
        ))}
      </div>
      <Bilesen taslak={taslak} setTaslak={setTaslak} kayitli={kayitli} kayitlar={ayarlarProps.kayitlar || []} fisler={ekProps.fisler || []} yil={ayarlarProps.yil} ek={ekProps} />
      {b.aninda ? null : (
        <div style={{ display: 'flex', gap: 12, justifyContent: 'flex-end', marginTop: 16 }}>
          <button type="button" className="vt-dugme vt-dugme--cizgi" disabled={!kirli} onClick={() => setTaslak(kayitli)}>
            Değişiklikleri geri al
          </button>
          <button type="button" className="vt-dugme vt-dugme--birincil" disabled={!kirli} onClick={kaydet}>
            Kaydet
          </button>
        </div>
      )}
    </section>
  );
}
