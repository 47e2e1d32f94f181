import React, { useEffect, useMemo, useRef, useState } from 'react';
import { FormAlani, KaydetSatiri, S, useFormIzleyici, ayrilmaSorusu, onayIste, TarihKutusu } from '../uygulamaKabugu/ortak/index.js';
import {
  FormKarti, DuzenlemeSeridi, KayitFormu, SecimAlani, GosterimAlani, ZNoAlani, TutarHucresi, OneriNotu, okcSecenekleri, useKaydetKisayolu, useKayitIslemi,
  tutarlarOkunur, ayrilirkenKaydet, kayitKarariVer, KAYIT_ISTEGI, KAYIT_KARARI,
} from '../uygulamaKabugu/ortak/KayitFormu.jsx';
import { bugun, gunMetni, tarihSorusu } from '../uygulamaKabugu/tarihler.js';
import { zNoSorusu } from '../uygulamaKabugu/zNoDenetimi.js';
import { okcBul, okcCinsleri, okcSubeAdi } from './ayarlar.js';
import { fisToplami, netHesapla } from './net.js';
import { TUTAR_ALANLARI, canliTutarlar, zSatirlariOlustur, zNoOnerisi, tarihOnerisi, oneriIpucu, tutarGirildiMi, sifirSorusu, kutuDegerleri, miktarAlaniMi } from './zRaporlari.js';
import { iki } from './gorunum.js';
import { SIKI } from './ListeParcalari.jsx';

// The kind stays in view while the wide amount table scrolls sideways.
const YAPISKAN = { position: 'sticky', left: 0, zIndex: 1, background: 'var(--vt-yuzey)' };
// The net amount and its VAT stay at the right edge while the eight boxes scroll sideways.
const SONUC_SINIFI = { 'Net tutar': 'zr-sabit-sag zr-sabit-sag--2', KDV: 'zr-sabit-sag' };
const EKSIK = 'ÖKC, tarih ve Z-No zorunludur.';

const BASLIKLAR = ['Miktar (+)', 'Tutar (+)', 'TTS miktar (-)', 'TTS tutar (-)', 'UTTS miktar (-)', 'UTTS tutar (-)', 'Test miktar (-)', 'Test tutar (-)'];

function kimlikDisi(degerler) {
  const tutarlar = {};
  const ek = {};
  for (const [cinsi, d] of Object.entries(degerler || {})) {
    tutarlar[cinsi] = {};
    ek[cinsi] = {};
    for (const [k, v] of Object.entries(d)) {
      if (TUTAR_ALANLARI.includes(k)) tutarlar[cinsi][k] = v;
      else ek[cinsi][k] = v;
    }
  }
  return { tutarlar, ek };
}

export function ZRaporuFormu({ ayarlar, kayitlar, fisler, kaydet, duzenlenen, duzenlemeyiBirak, bugunGunu, yil }) {
  const formRef = useRef(null);
  const okcRef = useRef(null);
  const izleyici = useFormIzleyici(formRef, () => ayrilirkenKaydet({ formAdi: 'z-raporu', kaydedilebilir: etkin, engel: !kaydediliyor && EKSIK, kaydet: kaydetTikla }));
  const okcs = (ayarlar && ayarlar.okcs) || [];
  const [sicilNo, setSicilNo] = useState(okcs[0] ? okcs[0].sicilNo : '');
  const [tarih, setTarih] = useState(bugunGunu || bugun());
  const [zNo, setZNo] = useState('');
  const [degerler, setDegerler] = useState({});
  const [ekAlanlar, setEkAlanlar] = useState({});
  const { kaydediliyor, calistir } = useKayitIslemi('z-raporu');
  const [kayitSayaci, setKayitSayaci] = useState(0);
  const gun = bugunGunu || bugun();

  const okc = okcBul(ayarlar, sicilNo);
  const cinsler = okcCinsleri(okc);
  const duzenleme = !!duzenlenen;

  // The chosen register left the settings: take the first one.
  useEffect(() => {
    if (!okcs.some((o) => o.sicilNo === sicilNo)) setSicilNo(okcs[0] ? okcs[0].sicilNo : '');
  }, [okcs, sicilNo]);

  const zOneri = duzenleme ? '' : zNoOnerisi(kayitlar, sicilNo);

  // Another register: its own next Z number, never the one proposed for the register before.
  const okcSec = (v) => {
    setSicilNo(v);
    if (!duzenleme) setZNo('');
  };
  const tOneri = duzenleme ? null : tarihOnerisi(kayitlar, sicilNo, gun).tarih;

  useEffect(() => {
    if (duzenleme) return;
    if (tOneri) setTarih(tOneri);
  }, [sicilNo, tOneri, kayitSayaci, duzenleme]);

  useEffect(() => {
    if (duzenleme) return;
    setZNo((z) => (z.trim() === '' && zOneri ? zOneri : z));
  }, [sicilNo, zOneri, kayitSayaci, duzenleme]);

  // Entering edit mode fills the form with the stored report.
  useEffect(() => {
    if (!duzenlenen) return;
    const { tutarlar, ek } = kimlikDisi(duzenlenen.degerler);
    setSicilNo(duzenlenen.sicilNo);
    setTarih(duzenlenen.tarih);
    setZNo(duzenlenen.zNo);
    setDegerler(tutarlar);
    setEkAlanlar(ek);
    izleyici.temiz();
  }, [duzenlenen, izleyici]);

  const degerYaz = (cinsi, alan, v) => setDegerler((d) => ({ ...d, [cinsi]: { ...(d[cinsi] || {}), [alan]: v } }));

  const satirHesabi = useMemo(() => {
    const oran = ayarlar ? ayarlar.vatRate : 0;
    return cinsler.map((cinsi) => {
      const fis = fisToplami(fisler, sicilNo, tarih, zNo.trim(), cinsi);
      return { cinsi, net: netHesapla({ ...canliTutarlar(degerler[cinsi]), ...(ekAlanlar[cinsi] || {}) }, oran, fis) };
    });
  }, [cinsler, fisler, sicilNo, tarih, zNo, degerler, ekAlanlar, ayarlar]);

  const etkin = !!okc && !!tarih && zNo.trim() !== '' && !kaydediliyor;

  const temizle = () => {
    setZNo('');
    setDegerler({});
    setEkAlanlar({});
    izleyici.temiz();
  };

  const kaydetTikla = async (istek = KAYIT_ISTEGI.tus) => {
    if (!etkin) return false;
    const karar = kayitKarariVer(formRef.current, { istek, tutarVar: tutarGirildiMi(degerler, cinsler), duzenleme });
    if (karar === KAYIT_KARARI.yoksay) return false;
    const kutular = kutuDegerleri(degerler, cinsler, TUTAR_ALANLARI);
    if (!tutarlarOkunur('z-raporu', kutular.tutarlar, kutular.miktarlar)) return false;
    const tarihSoru = tarihSorusu(tarih, bugunGunu || bugun(), yil);
    if (tarihSoru && !(await onayIste(tarihSoru))) return false;
    const zSoru = zNoSorusu(kayitlar, { sicilNo, tarih, zNo }, (r) => !!duzenlenen && duzenlenen.anahtarlar.includes(r.anahtar));
    if (zSoru && !(await onayIste(zSoru))) return false;
    const satirlar = zSatirlariOlustur({ okc, tarih, zNo, vatRate: ayarlar.vatRate, degerler, ekAlanlar });
    if (!satirlar.length) return false;
    if (karar === KAYIT_KARARI.sifirSor && !(await onayIste(sifirSorusu(tarih, zNo)))) return false;
    if (!(await calistir(() => kaydet(satirlar, duzenlenen ? duzenlenen.anahtarlar : [])))) return false;
    temizle();
    setKayitSayaci((n) => n + 1);
    if (okcRef.current) okcRef.current.focus();
    return true;
  };

  useKaydetKisayolu(formRef, kaydetTikla);

  const vazgec = async () => {
    if (!(await ayrilmaSorusu())) return;
    duzenlemeyiBirak();
    temizle();
    setKayitSayaci((n) => n + 1);
  };

  const ipucu = duzenleme ? '' : oneriIpucu({ kayitlar, sicilNo, tarih, zNo, bugun: gun });

  return (
    <FormKarti sinif="zr-z-formu" kimlik="zr-z-formu-baslik" baslik={duzenleme ? 'Z raporunu düzenle' : 'Yeni Z raporu'}>
      {duzenleme ? (
        <DuzenlemeSeridi
          baslik={duzenlenen.sicilNo + ' nolu ÖKC · ' + gunMetni(duzenlenen.tarih) + ' · Z-No ' + duzenlenen.zNo + ' düzenleniyor'}
          metin="Tarihi ya da Z-No'yu değiştirirseniz eski kayıt yenisiyle değiştirilir."
        />
      ) : null}
      <KayitFormu formRef={formRef} izleyici={izleyici} kaydet={kaydetTikla} sonEnterKaydeder>
        <div style={S.formSatiri}>
          <SecimAlani
            etiket="ÖKC (sicil no)"
            zorunlu
            kontrolId="zr-z-okc"
            secimRef={okcRef}
            deger={sicilNo}
            degistir={okcSec}
            kayitDisi
            secenekler={okcSecenekleri(okcs)}
            bosMetni="Önce Ayarlar'dan ÖKC ekleyin"
          />
          <GosterimAlani etiket="Şube" kontrolId="zr-z-sube" deger={sicilNo ? okcSubeAdi(ayarlar, sicilNo) : ''} />
          <FormAlani etiket="Tarih" zorunlu kontrolId="zr-z-tarih">
            <TarihKutusu id="zr-z-tarih" deger={tarih} onDeger={setTarih} formda data-kayit-degeri={!duzenleme && tarih === tOneri ? '' : undefined} />
          </FormAlani>
          <ZNoAlani kontrolId="zr-z-no" deger={zNo} degistir={setZNo} oneri={zOneri} duzenleme={duzenleme} />
        </div>
        <OneriNotu>{ipucu}</OneriNotu>
        {cinsler.length === 0 ? (
          <p style={S.kartAlt}>Bu ÖKC'ye tanımlı yakıt cinsi yok. Ayarlar › Şubeler ve ÖKC'ler sekmesinden ekleyin.</p>
        ) : (
          <div className="vt-tablo-kaydirma">
            <table className="vt-tablo zr-kayit-tablosu zr-z-cinsleri" style={SIKI.tablo}>
              <thead>
                <tr>
                  <th style={{ ...SIKI.th, ...YAPISKAN, background: 'var(--vt-yuzey-3)' }}>Cinsi</th>
                  {BASLIKLAR.map((b) => (
                    <th key={b} style={{ ...SIKI.th, textAlign: 'right' }}>
                      {b}
                    </th>
                  ))}
                  {['Faturaya dönüşen miktar', 'Faturaya dönüşen tutar', 'Net miktar', 'Net tutar', 'KDV'].map((b) => (
                    <th key={b} className={SONUC_SINIFI[b]} style={{ ...SIKI.th, textAlign: 'right' }}>
                      {b}
                    </th>
                  ))}
                </tr>
              </thead>
              <tbody>
                {satirHesabi.map(({ cinsi, net }) => (
                  <tr key={cinsi}>
                    <td style={{ ...SIKI.td, ...YAPISKAN, fontWeight: 600, whiteSpace: 'nowrap' }}>{cinsi}</td>
                    {TUTAR_ALANLARI.map((a, i) => (
                      <TutarHucresi
                        key={a}
                        etiket={BASLIKLAR[i]}
                        deger={(degerler[cinsi] || {})[a] || ''}
                        onDeger={(v) => degerYaz(cinsi, a, v)}
                        miktar={miktarAlaniMi(a)}
                        aria-label={cinsi + ' ' + BASLIKLAR[i]}
                      />
                    ))}
                    <td className="zr-kt-sayi" data-etiket="Faturaya dönüşen miktar">{iki(net.faturaMiktar)}</td>
                    <td className="zr-kt-sayi" data-etiket="Faturaya dönüşen tutar">{iki(net.faturaTutar)}</td>
                    <td className="zr-kt-sayi" data-etiket="Net miktar">{iki(net.netMiktar)}</td>
                    <td className={SONUC_SINIFI['Net tutar'] + ' zr-kt-sayi zr-kalin'} data-etiket="Net tutar">{iki(net.netTutar)}</td>
                    <td className={SONUC_SINIFI.KDV + ' zr-kt-sayi'} data-etiket="KDV">{iki(net.kdv)}</td>
                  </tr>
                ))}
              </tbody>
            </table>
          </div>
        )}
        <KaydetSatiri kaydetMetni="Z raporunu kaydet" devreDisi={!etkin} kaydediliyor={kaydediliyor} duzenleme={duzenleme} vazgec={vazgec}>
          {!etkin && !kaydediliyor ? EKSIK : null}
        </KaydetSatiri>
      </KayitFormu>
    </FormKarti>
  );
}
