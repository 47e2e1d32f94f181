import React, { useEffect, useLayoutEffect, useMemo, useRef, useState } from 'react';
import { S, FormAlani, Serit, Simge, bildir, onayIste, ayrilmaSorusu, useFormIzleyici, TarihKutusu, TutarKutusu, formHatasiBildir, KaydetSatiri } from '../uygulamaKabugu/ortak/index.js';
import {
  FormKarti,
  DuzenlemeSeridi,
  KayitFormu,
  SecimAlani,
  GosterimAlani,
  MetinAlani,
  ZNoAlani,
  TutarHucresi,
  OneriNotu,
  okcSecenekleri,
  useKaydetKisayolu,
  useKayitIslemi,
  ayrilirkenKaydet,
  kayitKarariVer,
  KAYIT_ISTEGI,
  KAYIT_KARARI,
  FORMUL_HATASI,
} from '../uygulamaKabugu/ortak/KayitFormu.jsx';
import { bugun, gunMetni, tarihSorusu } from '../uygulamaKabugu/tarihler.js';
import { tutarYaz, oranEtiketi, TUTAR_HATA_BILDIRIMI } from '../uygulamaKabugu/ortak/sayilar.js';
import { subeAdi, okcSubesi } from './ayarlar.js';
import {
  bosKalemler,
  formHesabi,
  kaydiOlustur,
  kayitAnahtari,
  aktarildiMi,
  KILIT_MESAJI,
  oneriler,
  oneriIpucu,
  duzenlemeKalemleri,
} from './zRaporu.js';
import { zNoSorusu } from '../uygulamaKabugu/zNoDenetimi.js';

const TL = '\u00a0₺';
const OTOMATIK = 'Otomatik hesaba dön';

function satirlariYenile(ayarlar, sicilNo, eski) {
  return bosKalemler(ayarlar, sicilNo).map((b) => {
    const k = eski.find((e) => e.matrahId && e.matrahId === b.matrahId);
    return k ? { ...b, tutar: k.tutar, kdv: k.kdv, kdvElle: k.kdvElle } : b;
  });
}

export function ZRaporuFormu({ ayarlar, kayitlar, yukleniyor, onKaydet, duzenleme, duzenlemeyiBirak, hedef, firmaId, yil }) {
  const okcs = ayarlar.okcs || [];
  const formRef = useRef(null);
  const okcRef = useRef(null);
  // A red field is not what keeps the form from saving: its own save names it.
  const izleyici = useFormIzleyici(formRef, () =>
    ayrilirkenKaydet({ formAdi: 'z-raporu', kaydedilebilir: !h.engel || h.gecersizFormul || h.gecersizTutar, engel: h.engel, kaydet }),
  );
  const [sicilNo, setSicilNo] = useState(() => (okcs[0] ? okcs[0].sicilNo : ''));
  const [tarih, setTarih] = useState(() => bugun());
  const [zNo, setZNo] = useState('');
  const [aciklama, setAciklama] = useState('');
  const [kalemler, setKalemler] = useState(() => bosKalemler(ayarlar, okcs[0] ? okcs[0].sicilNo : ''));
  const [pos, setPos] = useState('');
  const [nakitElle, setNakitElle] = useState(null);
  const { kaydediliyor, calistir } = useKayitIslemi('z-raporu');
  const [kayitSayaci, setKayitSayaci] = useState(0);
  const hedefRef = useRef(null);

  const bugunGun = bugun();
  const oneri = useMemo(() => oneriler(kayitlar, sicilNo, bugunGun), [kayitlar, sicilNo, bugunGun]);

  // The first register, or the one still defined, whenever the settings change.
  useEffect(() => {
    if (!okcs.some((o) => o.sicilNo === sicilNo)) setSicilNo(okcs[0] ? okcs[0].sicilNo : '');
  }, [ayarlar]); // eslint-disable-line react-hooks/exhaustive-deps

  // Lines follow the register's branch unless a record is being edited.
  useEffect(() => {
    if (duzenleme) return;
    setKalemler((eski) => satirlariYenile(ayarlar, sicilNo, eski));
  }, [ayarlar, sicilNo, duzenleme]);

  // Before the page is painted: the note saying which record is edited never shows over the
  // fields of the one typed before it.
  useLayoutEffect(() => {
    if (!duzenleme) return;
    setSicilNo(duzenleme.sicilNo);
    setTarih(duzenleme.tarih);
    setZNo(duzenleme.zNo);
    setAciklama(duzenleme.aciklama || '');
    setKalemler(duzenlemeKalemleri(ayarlar, duzenleme));
    setPos(String(duzenleme.pos ?? ''));
    setNakitElle(String(duzenleme.nakit ?? ''));
    // The record just opened is what the form starts from, not what was typed before it.
    izleyici.temiz();
  }, [duzenleme]); // eslint-disable-line react-hooks/exhaustive-deps

  useEffect(() => {
    if (!hedef || !okcs.some((o) => o.sicilNo === hedef.sicilNo)) return;
    hedefRef.current = hedef;
    setSicilNo(hedef.sicilNo);
    if (hedef.tarih) setTarih(hedef.tarih);
    setZNo('');
  }, [hedef]); // eslint-disable-line react-hooks/exhaustive-deps

  useEffect(() => {
    if (duzenleme || yukleniyor) return;
    const h = hedefRef.current;
    if (h && h.sicilNo !== sicilNo) hedefRef.current = null;
    if (!hedefRef.current || !hedefRef.current.tarih) setTarih(oneri.tarih);
    setZNo((z) => (z === '' ? oneri.zNo : z));
  }, [sicilNo, oneri.zNo, oneri.tarih, yukleniyor, duzenleme, kayitSayaci]);

  const h = formHesabi({ kalemler, pos, nakitElle, sicilNo, tarih, zNo });
  const anahtar = kayitAnahtari(sicilNo, tarih, zNo);
  const ayniAnahtarli = zNo.trim() !== '' ? (kayitlar || []).find((k) => k.anahtar === anahtar && (!duzenleme || k.anahtar !== duzenleme.anahtar)) : null;
  // An exported record is locked: the form says so at once and never offers to write over it.
  const kilitli = !!ayniAnahtarli && aktarildiMi(ayniAnahtarli);
  const mukerrer = !duzenleme && !!ayniAnahtarli && !kilitli;
  // The date a dashboard's target brought is proposed as much as the suggestion is.
  const tarihOnerilen = !duzenleme && (tarih === oneri.tarih || (!!hedefRef.current && tarih === hedefRef.current.tarih));
  const ipucu = !duzenleme && !yukleniyor ? oneriIpucu(oneri, tarih, zNo) : '';

  const okcDegisti = (v) => {
    setSicilNo(v);
    setZNo('');
  };

  const kalemDegistir = (i, yama) => setKalemler((ks) => ks.map((k, j) => (j === i ? { ...k, ...yama } : k)));

  const bosalt = () => {
    setKalemler(bosKalemler(ayarlar, sicilNo));
    setPos('');
    setNakitElle(null);
    setAciklama('');
    setZNo('');
    izleyici.temiz();
  };

  const vazgec = async () => {
    if (!(await ayrilmaSorusu())) return;
    bosalt();
    if (duzenlemeyiBirak) duzenlemeyiBirak();
  };

  const kaydet = async (istek = KAYIT_ISTEGI.tus) => {
    if (kaydediliyor) return false;
    const karar = kayitKarariVer(formRef.current, { istek, tutarVar: !h.sifir, duzenleme: !!duzenleme });
    if (karar === KAYIT_KARARI.yoksay) return false;
    if (kilitli) {
      bildir(KILIT_MESAJI, 'uyari');
      return false;
    }
    // A red field comes first: the totals count it as nothing, so the rule it breaks may be its own.
    if (h.gecersizFormul) {
      formHatasiBildir('z-raporu', FORMUL_HATASI);
      return false;
    }
    if (h.gecersizTutar) {
      formHatasiBildir('z-raporu', TUTAR_HATA_BILDIRIMI);
      return false;
    }
    if (h.engel) return false;
    const tarihSoru = tarihSorusu(tarih, bugunGun, yil);
    if (tarihSoru && !(await onayIste(tarihSoru))) return false;
    const zSoru = zNoSorusu(kayitlar, { sicilNo, tarih, zNo }, (k) => !!duzenleme && k.anahtar === duzenleme.anahtar);
    if (zSoru && !(await onayIste(zSoru))) return false;
    const gun = gunMetni(tarih);
    const z = zNo.trim();
    if (karar === KAYIT_KARARI.sifirSor) {
      const evet = await onayIste({
        baslik: 'Z raporu sıfır tutarla kaydedilsin mi?',
        aciklama: gun + ' tarihli ' + z + ' nolu Z raporu girilmiş sayılır ama muhasebe fişlerine eklenmez.',
        onayMetni: 'Sıfır tutarla kaydet',
      });
      if (!evet) return false;
    }
    if (mukerrer) {
      const evet = await onayIste({
        baslik: 'Kayıtlı Z raporunun üzerine yazılsın mı?',
        aciklama: gun + ' tarihli ' + z + ' nolu Z raporu zaten kayıtlı. Eski tutarlar bu formdakilerle değişir.',
        onayMetni: 'Üzerine yaz',
        tehlikeli: true,
      });
      if (!evet) return false;
    }
    const kayit = kaydiOlustur({ ayarlar, sicilNo, tarih, zNo, kalemler, nakit: h.nakit, pos: h.pos, aciklama });
    if (!(await calistir(() => onKaydet(kayit, duzenleme ? duzenleme.anahtar : null)))) return false;
    bosalt();
    setKayitSayaci((n) => n + 1);
    if (okcRef.current) okcRef.current.focus();
    return true;
  };

  useKaydetKisayolu(formRef, kaydet);

  const subeId = okcSubesi(ayarlar, sicilNo);
  const baslik = duzenleme ? 'Z raporunu düzenle' : 'Yeni Z raporu';
  const id = (ad) => 'zr-form-' + ad;
  const farkRengi = h.fark === 0 ? 'var(--vt-basari)' : 'var(--vt-hata)';

  return (
    <FormKarti sinif="zr-z-formu" kimlik={id('baslik')} baslik={baslik}>
      {duzenleme ? (
        <DuzenlemeSeridi
          baslik={duzenleme.sicilNo + ' nolu ÖKC · ' + gunMetni(duzenleme.tarih) + ' · Z-No ' + duzenleme.zNo + ' düzenleniyor'}
          metin="Tarihi ya da Z-No'yu değiştirirseniz eski kayıt yenisiyle değiştirilir."
        />
      ) : null}
      <KayitFormu formRef={formRef} izleyici={izleyici} kaydet={kaydet} sonEnterKaydeder>
        <div style={{ ...S.formSatiri, gridTemplateColumns: 'repeat(auto-fit, minmax(170px, 1fr))' }}>
          <SecimAlani
            etiket="ÖKC (sicil no)"
            zorunlu
            kontrolId={id('okc')}
            secimRef={okcRef}
            deger={sicilNo}
            degistir={okcDegisti}
            disabled={!!duzenleme}
            kayitDisi
            secenekler={okcSecenekleri(okcs)}
            bosMetni="Önce Ayarlar'dan ÖKC ekleyin"
          />
          <GosterimAlani etiket="Şube" kontrolId={id('sube')} deger={sicilNo ? subeAdi(ayarlar, subeId) : ''} />
          <FormAlani etiket="Tarih" zorunlu kontrolId={id('tarih')}>
            <TarihKutusu id={id('tarih')} deger={tarih} onDeger={setTarih} formda data-kayit-degeri={tarihOnerilen ? '' : undefined} />
          </FormAlani>
          <ZNoAlani kontrolId={id('zno')} deger={zNo} degistir={setZNo} oneri={oneri.zNo} duzenleme={!!duzenleme} />
          <MetinAlani etiket="Açıklama" kontrolId={id('aciklama')} deger={aciklama} degistir={setAciklama} yerTutucu="not" />
        </div>
        <OneriNotu>{ipucu}</OneriNotu>
        {kilitli ? (
          <Serit
            tur="uyari"
            sinif="zr-kilit-seridi"
            baslik={'Bu ÖKC için ' + gunMetni(tarih) + ' tarihli Z-No ' + zNo.trim() + ' muhasebeye aktarılmış; kayıt kilitli'}
            metin="Bu form onun üzerine kaydedemez. Değiştirmek için önce aşağıdaki “Girilen Z raporları” listesinde o satırdaki “Aktarımı geri al”ı kullanın."
          />
        ) : mukerrer ? (
          <Serit tur="uyari" baslik={'Bu ÖKC için ' + gunMetni(tarih) + ' tarihli Z-No ' + zNo.trim() + ' zaten kayıtlı'} metin="Kaydederseniz eski kaydın üzerine yazılır." />
        ) : null}

        <h3 style={{ fontSize: 15, fontWeight: 700, margin: '8px 0 8px' }}>Matrah hesabı bazında satışlar</h3>
        {kalemler.length === 0 ? (
          <p style={{ ...S.soluk, fontSize: 14 }}>Bu ÖKC'nin şubesinde matrah hesabı yok. Ayarlar sekmesinde şube kartından hesap ekleyin.</p>
        ) : (
          <div className="vt-tablo-kaydirma">
            <table className="vt-tablo zr-kalemler" style={S.tablo}>
              <thead>
                <tr>
                  <th style={S.th}>Matrah hesabı</th>
                  <th style={S.th}>KDV oranı</th>
                  <th style={{ ...S.th, textAlign: 'right' }}>KDV dahil tutar</th>
                  <th style={{ ...S.th, textAlign: 'right' }}>KDV</th>
                  <th style={{ ...S.th, textAlign: 'right' }}>Matrah (KDV hariç)</th>
                </tr>
              </thead>
              <tbody>
                {kalemler.map((k, i) => {
                  const s = h.satirlar[i];
                  return (
                    <tr key={(k.matrahId || 'x') + i}>
                      <td style={S.td}>
                        <div style={{ fontWeight: 600 }}>{k.tanimsiz ? "(ÖKC'de tanımsız hesap)" : k.ad || k.kod}</div>
                        {k.kod ? <div style={{ ...S.soluk, ...S.sayi, fontSize: 12 }}>{k.kod}</div> : null}
                      </td>
                      <td style={{ ...S.td, ...S.sayi }}>{oranEtiketi(k.oran)}</td>
                      <TutarHucresi
                        stil={{ width: 190 }}
                        etiket="KDV dahil tutar"
                        aria-label={'KDV dahil tutar ' + (k.ad || k.kod) + ' ' + oranEtiketi(k.oran)}
                        deger={k.tutar}
                        onDeger={(v) => kalemDegistir(i, { tutar: v })}
                      />
                      <td style={{ ...S.td, width: 170 }}>
                        {k.oran === 0 ? (
                          <span style={{ ...S.soluk, display: 'block', textAlign: 'right' }}>—</span>
                        ) : (
                          <div style={{ display: 'flex', gap: 4, alignItems: 'center' }}>
                            {/* A computed VAT is overwritten on purpose only: Tab stops in it, Enter passes it by. */}
                            <TutarKutusu
                              aria-label={'KDV ' + oranEtiketi(k.oran)}
                              data-gezinti-disi={k.kdvElle ? undefined : ''}
                              deger={k.kdvElle ? k.kdv : k.tutar === '' ? '' : s.kdv.toFixed(2)}
                              yerTutucu="otomatik"
                              baslik={k.kdvElle ? 'Elle girildi (= ile hesap yapılabilir)' : 'Otomatik hesaplandı; düzeltmek için üzerine yazın'}
                              stil={k.kdvElle ? undefined : { background: 'var(--vt-uyari-zemin)' }}
                              onDeger={(v) => kalemDegistir(i, { kdv: v, kdvElle: true })}
                            />
                            {k.kdvElle ? (
                              <button type="button" className="vt-dugme vt-dugme--simge vt-dugme--kucuk" title={OTOMATIK} aria-label="KDV'yi otomatik hesaba döndür" onClick={() => kalemDegistir(i, { kdv: '', kdvElle: false })}>
                                <Simge ad="yenile" boyut="kucuk" />
                              </button>
                            ) : null}
                          </div>
                        )}
                      </td>
                      <td style={{ ...S.tdSayi, width: 160 }}>{tutarYaz(s.matrah)}</td>
                    </tr>
                  );
                })}
              </tbody>
              <tfoot>
                <tr>
                  <th style={S.th} colSpan={2}>Toplam</th>
                  <th style={{ ...S.th, textAlign: 'right', ...S.sayi }}>{tutarYaz(h.toplam.tutar)}</th>
                  <th style={{ ...S.th, textAlign: 'right', ...S.sayi }}>{tutarYaz(h.toplam.kdv)}</th>
                  <th style={{ ...S.th, textAlign: 'right', ...S.sayi }}>{tutarYaz(h.toplam.matrah)}</th>
                </tr>
              </tfoot>
            </table>
          </div>
        )}

        <h3 style={{ fontSize: 15, fontWeight: 700, margin: '18px 0 8px' }}>Tahsilat</h3>
        <div style={{ display: 'flex', flexWrap: 'wrap', gap: 16, alignItems: 'flex-end' }}>
          <FormAlani etiket="POS (kredi kartı)" kontrolId={id('pos')} stil={{ flex: '1 1 200px', maxWidth: 260 }}>
            <TutarKutusu deger={pos} onDeger={setPos} />
          </FormAlani>
          <FormAlani etiket={nakitElle === null ? 'Nakit (otomatik: Toplam − POS)' : 'Nakit (elle)'} kontrolId={id('nakit')} stil={{ flex: '1 1 220px', maxWidth: 300 }}>
            <div id={id('nakit-kutu')} style={{ display: 'flex', gap: 4, alignItems: 'center' }}>
              <TutarKutusu
                id={id('nakit')}
                deger={nakitElle === null ? (h.otomatikNakit === 0 && h.toplam.tutar === 0 && pos === '' ? '' : h.otomatikNakit.toFixed(2)) : nakitElle}
                stil={nakitElle === null ? { background: 'var(--vt-uyari-zemin)' } : undefined}
                onDeger={(v) => setNakitElle(v)}
              />
              {nakitElle !== null ? (
                <button type="button" className="vt-dugme vt-dugme--simge vt-dugme--kucuk" title={OTOMATIK} aria-label="Nakdi otomatik hesaba döndür" onClick={() => setNakitElle(null)}>
                  <Simge ad="yenile" boyut="kucuk" />
                </button>
              ) : null}
            </div>
          </FormAlani>
          <dl className="zr-ozet" style={{ ...S.ozetKutu, display: 'grid', gridTemplateColumns: 'auto auto', gap: '4px 16px', margin: '0 0 0 auto', minWidth: 240 }}>
            <dt>Z raporu toplamı</dt>
            <dd style={{ margin: 0, textAlign: 'right', ...S.sayi }}>{tutarYaz(h.toplam.tutar) + TL}</dd>
            <dt>Nakit + POS</dt>
            <dd style={{ margin: 0, textAlign: 'right', ...S.sayi }}>{tutarYaz(h.nakit + h.pos) + TL}</dd>
            <dt>Fark</dt>
            <dd className="zr-fark" style={{ margin: 0, textAlign: 'right', fontWeight: 700, color: farkRengi, ...S.sayi }}>{tutarYaz(h.fark) + TL}</dd>
          </dl>
        </div>
        {h.uyari ? <Serit tur="uyari" metin={h.uyari} sinif="zr-tahsilat-uyari" /> : null}

        <KaydetSatiri
          kaydetMetni="Z raporunu kaydet"
          devreDisi={(!!h.engel && !h.gecersizFormul && !h.gecersizTutar) || kaydediliyor || yukleniyor}
          kaydediliyor={kaydediliyor}
          duzenleme={!!duzenleme}
          vazgec={vazgec}
        >
          {h.engel ? (
            <span className="zr-kayit-engeli" style={S.uyari}>{h.engel}</span>
          ) : h.sifir ? (
            'Tutar girilmedi: satışı olmayan gün için sıfır tutarlı Z raporu kaydedilir; muhasebe fişlerine eklenmez.'
          ) : null}
        </KaydetSatiri>
      </KayitFormu>
    </FormKarti>
  );
}
