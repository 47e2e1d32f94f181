import React, { useMemo, useState } from 'react';
import {
  EkleDugmesi, FormAlani, S, SilDugmesi, AramaKutusu, Sayfalama, SiralamaBasligi, TemizleDugmesi, BosListe, useListeDurumu, useSayfalama, onayIste, bildir, eklenenAlanaOdaklan,
} from '../uygulamaKabugu/ortak/index.js';
import { gunMetni } from '../uygulamaKabugu/tarihler.js';
import { sirala } from '../uygulamaKabugu/listeler.js';
import { herhangiEslesir } from '../uygulamaKabugu/arama.js';
import { YAKIT_CINSLERI, cinsAdiSec, okcEtiketi, okcCinsleri, kullanimRet, kdvOraniOku } from './ayarlar.js';
import { benzerAdlar, musteriIstatistikleri } from './musteriler.js';
import { yeniKimlik } from '../uygulamaKabugu/ortak/sayilar.js';

const KALICI = ' Ayarları kaydedince kalıcı olur.';

// The × that takes a fuel kind or a plate off its chip.
function CiptenKaldir({ baslik, etiket, onClick }) {
  return (
    <button type="button" className="vt-dugme vt-dugme--metin vt-dugme--kucuk" style={{ padding: 0, minHeight: 0, height: 18 }} title={baslik} aria-label={etiket} onClick={onClick}>
      ×
    </button>
  );
}

// "KDV oranı": the text is kept as typed; the number goes into the working copy.
export function KdvBolumu({ taslak, degistir }) {
  const [yazi, setYazi] = useState(null);
  const gorunen = yazi !== null ? yazi : String(taslak.vatRate ?? '').replace('.', ',');
  const { hata } = kdvOraniOku(gorunen);
  return (
    <div className="zr-ayar-kdv">
      <h3 style={S.kartBaslik}>KDV oranı</h3>
      <p style={S.kartAlt}>
        Oran, net tutarın içindeki KDV için kullanılır (KDV = net tutar × oran ⁄ (100 + oran)). Her Z raporu girildiği andaki oranı saklar; oranı
        değiştirmek yalnızca yeni girişleri etkiler.
      </p>
      <div style={{ maxWidth: 240 }}>
        <FormAlani etiket="KDV oranı (%)" kontrolId="zr-kdv-orani" hata={hata || undefined}>
          <input
            id="zr-kdv-orani"
            className="vt-girdi"
            inputMode="decimal"
            value={gorunen}
            aria-invalid={hata ? 'true' : undefined}
            onChange={(e) => {
              setYazi(e.target.value);
              degistir({ vatRate: kdvOraniOku(e.target.value).oran });
            }}
          />
        </FormAlani>
      </div>
    </div>
  );
}

// Refusals are warnings with a capital first letter; confirmations are the kit's.
function reddet(metin) {
  bildir(metin, 'uyari');
}

export function SubelerBolumu({ taslak, degistir, p = {} }) {
  const { kayitlar, fisler, yil } = p;
  const subeler = taslak.subeler || [];
  const okcs = taslak.okcs || [];
  const [secimler, setSecimler] = useState({});
  const yaz = (yama) => degistir(yama);
  const okcYaz = (i, yama) => yaz({ okcs: okcs.map((o, j) => (j === i ? { ...o, ...yama } : o)) });
  const baglam = { yil, kayitlar, fisler, ayarlar: taslak };

  const subeSil = async (sube) => {
    const ret = kullanimRet('sube', { ...baglam, subeId: sube.id });
    if (ret) return reddet(ret);
    const sayi = okcs.filter((o) => o.subeId === sube.id).length;
    const ad = sube.ad || sube.kod || 'Adsız şube';
    const evet = await onayIste({
      baslik: 'Şube silinsin mi?',
      aciklama: '“' + ad + '” şubesi silinecek.' + (sayi ? ' ' + sayi + ' ÖKC şubesiz kalır.' : '') + KALICI,
      onayMetni: 'Sil',
      tehlikeli: true,
    });
    if (!evet) return;
    yaz({ subeler: subeler.filter((s) => s.id !== sube.id), okcs: okcs.map((o) => (o.subeId === sube.id ? { ...o, subeId: '' } : o)) });
  };

  const okcSil = async (i) => {
    const o = okcs[i];
    const kaldir = () => yaz({ okcs: okcs.filter((_, j) => j !== i) });
    if (!String(o.sicilNo ?? '').trim() && okcCinsleri(o).length === 0) return kaldir();
    const ret = kullanimRet('okc', { ...baglam, okc: o });
    if (ret) return reddet(ret);
    const evet = await onayIste({
      baslik: 'ÖKC silinsin mi?',
      aciklama: (o.sicilNo || 'Sicil numarası yazılmamış') + " ÖKC'si ve " + okcCinsleri(o).length + ' yakıt cinsi silinecek.' + KALICI,
      onayMetni: 'Sil',
      tehlikeli: true,
    });
    if (evet) kaldir();
  };

  const cinsKaldir = async (i, cins) => {
    const o = okcs[i];
    if (String(o.sicilNo ?? '').trim()) {
      const ret = kullanimRet('cins', { ...baglam, okc: o, cins });
      if (ret) return reddet(ret);
    }
    const evet = await onayIste({
      baslik: 'Yakıt cinsi kaldırılsın mı?',
      aciklama: cins + ', ' + (o.sicilNo || 'bu') + " ÖKC'sinin cinslerinden kaldırılacak; Z raporu girişinde bu satır açılmaz." + KALICI,
      onayMetni: 'Kaldır',
      tehlikeli: true,
    });
    if (evet) okcYaz(i, { cinsler: okcCinsleri(o).filter((c) => c !== cins) });
  };

  const cinsEkle = (i) => {
    const secim = secimler[i];
    if (!secim) return;
    const o = okcs[i];
    const yeni = cinsAdiSec(okcCinsleri(o), secim);
    okcYaz(i, { cinsler: [...okcCinsleri(o), yeni] });
    setSecimler((s) => ({ ...s, [i]: '' }));
    // "Ekle" is disabled again once the choice is cleared: the focus goes to the new kind,
    // not to the page body
    eklenenAlanaOdaklan(() => [...document.querySelectorAll('#zr-okc-cinsler-' + i + ' [data-cins]')].find((e) => e.dataset.cins === yeni));
  };

  const okcSatiri = (o, i) => (
    <div key={i} className="zr-okc-satiri" style={{ ...S.ozetKutu, display: 'grid', gridTemplateColumns: '160px 140px minmax(0, 1fr) auto', gap: 12, alignItems: 'end' }}>
      <FormAlani etiket="Sicil no" kontrolId={'zr-okc-sicil-' + i}>
        <input id={'zr-okc-sicil-' + i} className="vt-girdi" value={o.sicilNo || ''} placeholder="ör. 0132" onChange={(e) => okcYaz(i, { sicilNo: e.target.value })} />
      </FormAlani>
      <FormAlani etiket="Açıklama" kontrolId={'zr-okc-ad-' + i}>
        <input id={'zr-okc-ad-' + i} className="vt-girdi" readOnly tabIndex={-1} value={okcEtiketi(o, subeler) || '—'} />
      </FormAlani>
      <div>
        <span className="vt-alan__etiket" style={{ display: 'block', marginBottom: 6 }}>
          Yakıt cinsleri
        </span>
        <div id={'zr-okc-cinsler-' + i} style={{ display: 'flex', flexWrap: 'wrap', gap: 6, alignItems: 'center' }}>
          {okcCinsleri(o).map((c) => (
            <span key={c} style={S.hap()} data-cins={c} tabIndex={-1}>
              {c}
              <CiptenKaldir baslik="Cinsi kaldır" etiket={c + ' cinsini kaldır'} onClick={() => cinsKaldir(i, c)} />
            </span>
          ))}
          <select
            className="vt-girdi vt-secim"
            style={{ width: 150 }}
            aria-label={(o.sicilNo || 'ÖKC') + ' için yakıt cinsi'}
            value={secimler[i] || ''}
            onChange={(e) => setSecimler((s) => ({ ...s, [i]: e.target.value }))}
          >
            <option value="">Cins seçin</option>
            {YAKIT_CINSLERI.map((c) => (
              <option key={c} value={c}>
                {c}
              </option>
            ))}
          </select>
          <EkleDugmesi kucuk disabled={!secimler[i]} onClick={() => cinsEkle(i)}>
            Ekle
          </EkleDugmesi>
        </div>
      </div>
      <SilDugmesi onClick={() => okcSil(i)} />
    </div>
  );

  const yetimler = okcs.map((o, i) => [o, i]).filter(([o]) => !subeler.some((s) => s.id === o.subeId));

  return (
    <div className="zr-ayar-subeler">
      <h3 style={S.kartBaslik}>Şubeler ve ÖKC'ler</h3>
      <p style={S.kartAlt}>
        ÖKC açıklaması şube kodu ile sicil numarasından kendiliğinden oluşur. Bir ÖKC'nin yakıt cinsleri Z raporu formunun satırları olur; aynı cins
        ikinci kez eklenirse sonuna " 2" eklenir ve cins raporunda asıl cinsle birlikte toplanır. Cari hesap kodu muhasebe aktarımı raporuna yazılır.
      </p>
      <div style={{ display: 'flex', flexDirection: 'column', gap: 16 }}>
        {subeler.map((sube, si) => {
          const bagli = okcs.map((o, i) => [o, i]).filter(([o]) => o.subeId === sube.id);
          const subeYaz = (yama) => yaz({ subeler: subeler.map((s, j) => (j === si ? { ...s, ...yama } : s)) });
          return (
            <div key={sube.id} className="vt-kart zr-sube-karti" style={{ ...S.kart, padding: 16 }}>
              <div style={{ display: 'grid', gridTemplateColumns: '140px minmax(0, 1fr) 200px auto auto', gap: 12, alignItems: 'end', marginBottom: 12 }}>
                <FormAlani etiket="Şube kodu" kontrolId={'zr-sube-kod-' + si}>
                  <input id={'zr-sube-kod-' + si} className="vt-girdi" value={sube.kod || ''} placeholder="ör. MRK" onChange={(e) => subeYaz({ kod: e.target.value })} />
                </FormAlani>
                <FormAlani etiket="Şube adı" kontrolId={'zr-sube-ad-' + si}>
                  <input id={'zr-sube-ad-' + si} className="vt-girdi" value={sube.ad || ''} onChange={(e) => subeYaz({ ad: e.target.value })} />
                </FormAlani>
                <FormAlani etiket="Cari hesap kodu" kontrolId={'zr-sube-cari-' + si}>
                  <input
                    id={'zr-sube-cari-' + si}
                    className="vt-girdi"
                    style={S.sayi}
                    value={sube.cariKod || ''}
                    placeholder="ör. 120.01.001"
                    onChange={(e) => subeYaz({ cariKod: e.target.value })}
                  />
                </FormAlani>
                <span style={{ ...S.hap(), marginBottom: 8 }}>{bagli.length + ' ÖKC'}</span>
                <SilDugmesi onClick={() => subeSil(sube)}>Şubeyi sil</SilDugmesi>
              </div>
              <div style={{ display: 'flex', flexDirection: 'column', gap: 10 }}>
                {bagli.length === 0 ? <p style={{ ...S.kartAlt, margin: 0 }}>Bu şubede henüz ÖKC yok.</p> : bagli.map(([o, i]) => okcSatiri(o, i))}
              </div>
              <EkleDugmesi
                kucuk
                style={{ marginTop: 12 }}
                onClick={() => {
                  yaz({ okcs: [...okcs, { sicilNo: '', ad: '', subeId: sube.id, cinsler: [] }] });
                  eklenenAlanaOdaklan(() => document.getElementById('zr-okc-sicil-' + okcs.length));
                }}
              >
                Bu şubeye ÖKC ekle
              </EkleDugmesi>
            </div>
          );
        })}
        {yetimler.length ? (
          <div className="vt-kart" style={{ ...S.kart, padding: 16, borderColor: 'var(--vt-uyari)' }}>
            <h4 style={{ ...S.kartBaslik, fontSize: 15 }}>Şubesi tanımsız cihazlar</h4>
            <p style={S.kartAlt}>Bu cihazların bağlı olduğu şube silinmiş. Bir şube seçin; seçmezseniz raporlarda "Tanımsız" görünür.</p>
            {yetimler.map(([o, i]) => (
              <div key={i} style={{ display: 'flex', gap: 12, alignItems: 'center', marginBottom: 8 }}>
                <span style={{ ...S.sayi, minWidth: 110 }}>{o.sicilNo || '(sicil yok)'}</span>
                <select
                  className="vt-girdi vt-secim"
                  style={{ width: 220 }}
                  aria-label={(o.sicilNo || 'ÖKC') + ' için şube'}
                  value=""
                  onChange={(e) => e.target.value && okcYaz(i, { subeId: e.target.value })}
                >
                  <option value="">Şube seç…</option>
                  {subeler.map((s) => (
                    <option key={s.id} value={s.id}>
                      {s.ad || s.kod || s.id}
                    </option>
                  ))}
                </select>
                <SilDugmesi onClick={() => okcSil(i)} />
              </div>
            ))}
          </div>
        ) : null}
      </div>
      <EkleDugmesi
        style={{ marginTop: 16 }}
        onClick={() => {
          yaz({ subeler: [...subeler, { id: yeniKimlik(), kod: '', ad: '', cariKod: '' }] });
          eklenenAlanaOdaklan(() => document.getElementById('zr-sube-kod-' + subeler.length));
        }}
      >
        Yeni şube ekle
      </EkleDugmesi>
    </div>
  );
}

const MUSTERI_VARSAYILAN = Object.freeze({ ara: '', sira: '', sayfa: 1 });

// "Müşteri hafızası": works on the stored memory at once, never on the working copy.
export function MusteriBolumu({ p = {} }) {
  const yil = p.yil;
  const { firmaId, musteriler = [], fisler = [], islemler = {} } = p.akaryakit || {};
  const { durum, ayarla, temizle, dolu, sayfaDis } = useListeDurumu(firmaId, 'musteri', MUSTERI_VARSAYILAN);
  const [duzenlenen, setDuzenlenen] = useState(null);
  const [yeniAd, setYeniAd] = useState('');
  const istatistik = useMemo(() => musteriIstatistikleri(fisler), [fisler]);
  const ciftler = useMemo(() => benzerAdlar(musteriler), [musteriler]);
  const tekrarlar = new Set(ciftler.flat());
  const adlilar = musteriler.filter((m) => m.ad);
  const bos = musteriler.find((m) => !m.ad);
  const secilen = adlilar.filter((m) => herhangiEslesir([m.ad, ...m.plakalar], durum.ara));
  const sutunlar = {
    ad: {},
    fis: { tur: 'sayi', deger: (m) => (istatistik.get(m.ad) || { adet: 0 }).adet },
    son: { tur: 'tarih', deger: (m) => (istatistik.get(m.ad) || { son: '' }).son },
  };
  const sirali = sirala(secilen, durum.sira, sutunlar);
  const sayfa = useSayfalama(sirali, [], sayfaDis);
  const sonSayfa = sayfa.sayfa >= sayfa.sayfaSayisi - 1;
  const fisSayisi = (ad) => (istatistik.get(ad) || { adet: 0 }).adet;

  const adlandir = async (eski, yeni) => {
    if (islemler.yenidenAdlandir) await islemler.yenidenAdlandir(eski, yeni);
    setDuzenlenen(null);
  };

  const plakaCipi = (ad, p) => (
    <span key={p} style={{ ...S.hap(), ...S.sayi }}>
      {p}
      <CiptenKaldir baslik="Plakayı kaldır" etiket={p + ' plakasını kaldır'} onClick={() => islemler.plakaSil && islemler.plakaSil(ad, p)} />
    </span>
  );

  return (
    <section className="vt-kart zr-ayar-karti zr-ayar-musteri" style={S.kart}>
      <h3 style={S.kartBaslik}>Müşteri hafızası</h3>
      <p style={S.kartAlt}>
        Fiş girişinde kendiliğinden tamamlanan müşteri adları ve plakaları. Yanlış yazılmış adı düzeltin ya da aynı müşterinin iki kaydını birleştirin;
        düzeltme geçmiş fişlere de yansır, raporlar tek satırda toplanır. Silmek yalnızca öneri listesinden kaldırır, fişlere dokunmaz. Bu işlemler anında
        uygulanır.
      </p>
      <div className="vt-tablo-arac" style={{ display: 'flex', gap: 12, alignItems: 'center', marginBottom: 12, flexWrap: 'wrap' }}>
        <AramaKutusu deger={durum.ara} uygula={(v) => ayarla({ ara: v })} etiket="Müşteri ya da plaka ara" yerTutucu="Müşteri ya da plaka ara" />
        <span style={{ ...S.kartAlt, margin: 0 }}>{adlilar.length + ' müşteri · fiş sayıları ' + yil + ' yılına ait'}</span>
        <TemizleDugmesi gorunur={dolu} temizle={temizle} />
      </div>
      {ciftler.length ? (
        <div className="vt-serit vt-serit--uyari" role="status" style={{ marginBottom: 12 }}>
          <div className="vt-serit__govde">
            <p className="vt-serit__metin">
              {'Birbirine çok benzeyen ' + ciftler.length + ' ad çifti bulundu. Doğru olanı seçip birleştirin; diğerinin plakaları ve fişleri ona aktarılır.'}
            </p>
            <ul className="vt-serit__maddeler" style={{ listStyle: 'none', padding: 0, margin: '8px 0 0' }}>
              {ciftler.map(([a, b]) => (
                <li key={a + '|' + b} style={{ display: 'flex', gap: 8, alignItems: 'center', flexWrap: 'wrap', marginBottom: 6 }}>
                  <span>{a + ' (' + fisSayisi(a) + ' fiş) · ' + b + ' (' + fisSayisi(b) + ' fiş)'}</span>
                  <button type="button" className="vt-dugme vt-dugme--cizgi vt-dugme--kucuk" onClick={() => adlandir(b, a)}>
                    {'"' + a + '" olarak birleştir'}
                  </button>
                  <button type="button" className="vt-dugme vt-dugme--cizgi vt-dugme--kucuk" onClick={() => adlandir(a, b)}>
                    {'"' + b + '" olarak birleştir'}
                  </button>
                </li>
              ))}
            </ul>
          </div>
        </div>
      ) : null}
      {sirali.length === 0 && !(bos && bos.plakalar.length && !durum.ara) ? (
        <BosListe
          kayitVar={adlilar.length > 0}
          aramaVar={!!durum.ara}
          kayit="müşteri"
          bosMetni="Henüz müşteri yok. Fiş girişinde müşteri ve plaka yazdıkça burada birikir."
          aramayiTemizle={() => ayarla({ ara: '' })}
        />
      ) : (
        <>
          <div className="vt-tablo-kaydirma">
            <table className="vt-tablo" style={S.tablo}>
              <thead>
                <tr>
                  <SiralamaBasligi sutun="ad" sira={durum.sira} setSira={(s) => ayarla({ sira: s })} stil={S.th}>
                    Müşteri
                  </SiralamaBasligi>
                  <th style={S.th}>Plakalar</th>
                  <SiralamaBasligi sutun="fis" sira={durum.sira} setSira={(s) => ayarla({ sira: s })} ilkAzalan stil={{ ...S.th, textAlign: 'right' }}>
                    Fiş
                  </SiralamaBasligi>
                  <SiralamaBasligi sutun="son" sira={durum.sira} setSira={(s) => ayarla({ sira: s })} ilkAzalan stil={S.th}>
                    Son fiş
                  </SiralamaBasligi>
                  <th style={S.th} aria-label="İşlemler" />
                </tr>
              </thead>
              <tbody>
                {sayfa.dilim.map((m) => {
                  const ist = istatistik.get(m.ad);
                  const duzenleniyor = duzenlenen === m.ad;
                  return (
                    <tr key={m.ad}>
                      <td style={S.td}>
                        {duzenleniyor ? (
                          <input
                            className="vt-girdi"
                            aria-label={m.ad + ' için yeni ad'}
                            autoFocus
                            value={yeniAd}
                            onChange={(e) => setYeniAd(e.target.value)}
                            onKeyDown={(e) => {
                              if (e.key === 'Enter') {
                                e.preventDefault();
                                adlandir(m.ad, yeniAd);
                              } else if (e.key === 'Escape') {
                                e.preventDefault();
                                e.stopPropagation();
                                setDuzenlenen(null);
                              }
                            }}
                          />
                        ) : (
                          <>
                            {m.ad}
                            {tekrarlar.has(m.ad) ? <span style={{ ...S.hap('uyari'), marginLeft: 8 }}>tekrar?</span> : null}
                          </>
                        )}
                      </td>
                      <td style={S.td} data-etiket="Plakalar">
                        <div style={{ display: 'flex', flexWrap: 'wrap', gap: 6 }}>{m.plakalar.length ? m.plakalar.map((p) => plakaCipi(m.ad, p)) : '—'}</div>
                      </td>
                      <td style={S.tdSayi} data-etiket="Fiş">{ist ? ist.adet : '—'}</td>
                      <td style={S.td} data-etiket="Son fiş">{ist ? gunMetni(ist.son) : '—'}</td>
                      <td style={{ ...S.td, whiteSpace: 'nowrap', textAlign: 'right' }}>
                        {duzenleniyor ? (
                          <>
                            <button type="button" className="vt-dugme vt-dugme--birincil vt-dugme--kucuk" onClick={() => adlandir(m.ad, yeniAd)}>
                              Kaydet
                            </button>
                            <button type="button" className="vt-dugme vt-dugme--metin vt-dugme--kucuk" onClick={() => setDuzenlenen(null)}>
                              Vazgeç
                            </button>
                          </>
                        ) : (
                          <>
                            <button
                              type="button"
                              className="vt-dugme vt-dugme--metin vt-dugme--kucuk"
                              onClick={() => {
                                setDuzenlenen(m.ad);
                                setYeniAd(m.ad);
                              }}
                            >
                              Düzenle
                            </button>
                            <SilDugmesi onClick={() => islemler.sil && islemler.sil(m.ad)} />
                          </>
                        )}
                      </td>
                    </tr>
                  );
                })}
                {sonSayfa && !durum.ara && bos && bos.plakalar.length ? (
                  <tr>
                    <td style={{ ...S.td, color: 'var(--vt-soluk)' }}>(müşterisiz plakalar)</td>
                    <td style={S.td} data-etiket="Plakalar">
                      <div style={{ display: 'flex', flexWrap: 'wrap', gap: 6 }}>{bos.plakalar.map((p) => plakaCipi('', p))}</div>
                    </td>
                    <td style={S.tdSayi}>—</td>
                    <td style={S.td}>—</td>
                    <td style={S.td} />
                  </tr>
                ) : null}
              </tbody>
            </table>
          </div>
          <Sayfalama {...sayfa} />
        </>
      )}
    </section>
  );
}
