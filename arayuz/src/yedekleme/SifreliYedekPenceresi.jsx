import React, { useCallback, useEffect, useState } from 'react';
import { Pencere } from '../uygulamaKabugu/ortak/Katman.jsx';
import { FormAlani } from '../uygulamaKabugu/ortak/FormAlani.jsx';
import { hataMetni } from '../disaAktarmaYardimcilari/hataMetni.js';
import { yedekMetniniCoz } from './kurallar.js';
import { yedektenYukle } from './geriYuklemeServisi.js';

// The password dialog of an encrypted backup. `secim` is the dialog's choice {ad, sifreli};
// `ac(veri, sifre)` answers the backup's text; `yukle(belge)` restores it.
export function SifreliYedekPenceresi({ secim, kapat, ac, yukle }) {
  const [sifre, setSifre] = useState('');
  const [hata, setHata] = useState('');
  const [mesgul, setMesgul] = useState(false);
  useEffect(() => {
    setSifre('');
    setHata('');
    setMesgul(false);
  }, [secim]);

  const gonder = async () => {
    if (!secim || !sifre || mesgul) return;
    setMesgul(true);
    let belge;
    try {
      belge = yedekMetniniCoz(await ac(secim.sifreli, sifre));
    } catch (h) {
      setHata(hataMetni(h) || 'Yedek açılamadı.');
      setMesgul(false);
      return;
    }
    setSifre('');
    setMesgul(false);
    kapat();
    await yukle(belge, secim);
  };

  const alt = (
    <>
      <button type="button" className="vt-dugme vt-dugme--cizgi" data-vt-kapat="" disabled={mesgul}>
        Vazgeç
      </button>
      <button type="submit" className="vt-dugme vt-dugme--birincil" disabled={!sifre || mesgul}>
        {mesgul ? 'Açılıyor…' : 'Kayıtları al'}
      </button>
    </>
  );
  return (
    <Pencere acik={!!secim} kapaninca={() => !mesgul && kapat()} baslik="Şifreli yedek" genislik="kucuk" sinif="zr-sifreli-yedek" alt={alt} gonder={gonder}>
      <p className="vt-pencere__metin">{(secim ? secim.ad : '') + ' yedek şifresiyle şifrelenmiş. Gönderenin verdiği yedek şifresini yazın.'}</p>
      <FormAlani etiket="Yedek şifresi" zorunlu hata={hata} kontrolId="zr-yedek-sifresi">
        <input
          className="vt-girdi"
          type="password"
          value={sifre}
          required
          autoComplete="off"
          spellCheck={false}
          data-vt-ilk-odak=""
          disabled={mesgul}
          onChange={(e) => {
            setSifre(e.target.value);
            setHata('');
          }}
        />
      </FormAlani>
    </Pencere>
  );
}

// The shell's restore: `yedektenYukle(belge?, {guvenlikYedegi})` for the settings page, and the
// password dialog to draw. kabuk: the shell's store (firmaListesi, flashMesaj, yenidenYukle,
// firmaListesiniUygula); turler: the shell's firm kinds.
export function useYedektenYukle({ depo, kabuk, turler }) {
  const [secim, setSecim] = useState(null);
  const ortam = useCallback(
    () => ({
      depo,
      turler,
      firmaListesi: kabuk.firmaListesi,
      bildir: (m, t) => kabuk.flashMesaj(m, t),
      listeyiUygula: kabuk.firmaListesiniUygula,
      yenidenYukle: () => kabuk.yenidenYukle(),
      sifreliAc: (s) => setSecim(s),
    }),
    [depo, turler, kabuk]
  );
  const yukle = useCallback((belge, secenekler) => yedektenYukle(ortam(), belge, secenekler), [ortam]);
  const pencere = (
    <SifreliYedekPenceresi
      secim={secim}
      kapat={() => setSecim(null)}
      ac={(veri, sifre) => depo.sifreliYedegiAc(veri, sifre)}
      yukle={(belge, s) => yukle(belge, { guvenlikYedegi: s && s.guvenlikYedegi })}
    />
  );
  return { yedektenYukle: yukle, pencere };
}
