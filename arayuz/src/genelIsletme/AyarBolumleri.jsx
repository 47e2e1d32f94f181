import React, { useState } from 'react';
import { S, EkleDugmesi, SilDugmesi, bildir, onayIste, eklenenAlanaOdaklan } from '../uygulamaKabugu/ortak/index.js';
import { buYil, gunMetni } from '../uygulamaKabugu/tarihler.js';
import { oranEtiketi, sayiyaCevir, yeniKimlik } from '../uygulamaKabugu/ortak/sayilar.js';
import { matrahHesaplariOlustur, okcAciklamasi, varsayilanMatrahKodu, varsayilanMatrahAdi } from './ayarlar.js';
import { kumedeCevir } from '../uygulamaKabugu/ortak/alanGezintisi.js';
import { subeBasligi, subeSilmeDenetimi, subeyiSil, okcSilmeDenetimi, oranEkle } from './ayarSilmeKurallari.js';

const kodStili = { ...S.sayi, maxWidth: 160 };

function Baslik({ children }) {
  return <h3 style={{ fontSize: 15, fontWeight: 700, margin: '18px 0 8px' }}>{children}</h3>;
}

export function KdvVeHesaplarBolumu({ taslak, degistir }) {
  const [yeniOran, setYeniOran] = useState('');
  const oranlar = taslak.kdvOranlari || [];
  const oranDegistir = (i, yama) => degistir((t) => ({ ...t, kdvOranlari: t.kdvOranlari.map((k, j) => (j === i ? { ...k, ...yama } : k)) }));
  const oranEkleTikla = () => {
    if (String(yeniOran).trim() === '') return;
    degistir((t) => oranEkle(t, yeniOran));
    setYeniOran('');
  };
  const alan = (ad, etiket, yer, kod) => (
    <label className="vt-alan">
      <span className="vt-alan__etiket">{etiket}</span>
      <input className="vt-girdi" style={kod ? kodStili : undefined} value={taslak[ad] ?? ''} placeholder={yer} onChange={(e) => degistir({ [ad]: e.target.value })} />
    </label>
  );
  return (
    <div className="zr-kdv-bolumu">
      <h2 style={S.kartBaslik}>KDV oranları ve tahsilat hesapları</h2>
      <p style={{ ...S.soluk, fontSize: 13 }}>
        KDV hesabı, kasa hesabı ve POS hesabı bütün şubeler için tek tanımdır; satış (matrah) hesapları "Şubeler ve ÖKC'ler" sekmesinde her şubenin kendi kartında tanımlanır. Hesap kodunu Orka'daki biçimiyle aynen yazın.
      </p>
      <Baslik>KDV oranları ve KDV hesapları</Baslik>
      <table className="vt-tablo" style={S.tablo}>
        <thead>
          <tr>
            <th style={S.th}>KDV oranı</th>
            <th style={S.th}>KDV hesap kodu</th>
            <th style={S.th}>KDV hesap adı</th>
            <th style={S.th}><span className="vt-gizli">İşlemler</span></th>
          </tr>
        </thead>
        <tbody>
          {oranlar.map((k, i) => (
            <tr key={k.oran + '-' + i}>
              <td style={{ ...S.td, ...S.sayi, fontWeight: 600 }}>{oranEtiketi(k.oran)}</td>
              {sayiyaCevir(k.oran) === 0 ? (
                <>
                  <td style={{ ...S.td, ...S.soluk }}>KDV yok</td>
                  <td style={S.td} />
                </>
              ) : (
                <>
                  <td style={S.td}>
                    <input className="vt-girdi" aria-label={'KDV hesap kodu ' + oranEtiketi(k.oran)} style={kodStili} value={k.kdvHesap} placeholder="391.20" onChange={(e) => oranDegistir(i, { kdvHesap: e.target.value })} />
                  </td>
                  <td style={S.td}>
                    <input className="vt-girdi" aria-label={'KDV hesap adı ' + oranEtiketi(k.oran)} value={k.kdvHesapAdi} placeholder="Hesaplanan KDV %20" onChange={(e) => oranDegistir(i, { kdvHesapAdi: e.target.value })} />
                  </td>
                </>
              )}
              <td style={S.td}>
                <SilDugmesi onClick={() => degistir((t) => ({ ...t, kdvOranlari: t.kdvOranlari.filter((_, j) => j !== i) }))} />
              </td>
            </tr>
          ))}
        </tbody>
      </table>
      <div style={{ display: 'flex', gap: 12, alignItems: 'end', marginTop: 12 }}>
        <label className="vt-alan" style={{ width: 180 }}>
          <span className="vt-alan__etiket">Yeni KDV oranı (%)</span>
          <input className="vt-girdi" type="number" step="0.01" placeholder="ör. 8" value={yeniOran} onChange={(e) => setYeniOran(e.target.value)} onKeyDown={(e) => {
            if (e.key === 'Enter') {
              e.preventDefault();
              oranEkleTikla();
            }
          }} />
        </label>
        <EkleDugmesi onClick={oranEkleTikla}>Oran ekle</EkleDugmesi>
      </div>
      <Baslik>Tahsilat hesapları</Baslik>
      <div style={{ display: 'grid', gridTemplateColumns: '180px minmax(0, 1fr)', gap: 12 }}>
        {alan('kasaHesap', 'Kasa hesap kodu (nakit)', '100.01', true)}
        {alan('kasaHesapAdi', 'Kasa hesap adı', 'Kasa')}
        {alan('posHesap', 'POS hesap kodu (kredi kartı)', '108.01', true)}
        {alan('posHesapAdi', 'POS hesap adı', 'Kredi Kartı (POS) Alacakları')}
      </div>
    </div>
  );
}

function yilSayilari(kayitlar, sicilNo) {
  const y = String(buYil());
  const bu = (kayitlar || []).filter((k) => k.sicilNo === sicilNo && String(k.tarih).startsWith(y + '-'));
  let son = null;
  for (const k of bu) if (!son || k.tarih > son.tarih || (k.tarih === son.tarih && sayiyaCevir(k.zNo) > sayiyaCevir(son.zNo))) son = k;
  return { adet: bu.length, son: son ? gunMetni(son.tarih) + ' · Z-' + son.zNo : '—' };
}

export function SubelerVeOkclerBolumu({ taslak, degistir, p }) {
  const kayitlar = (p && p.kayitlar) || [];
  const yil = p ? p.yil : undefined;
  const uyar = (m) => (p && p.flashMesaj ? p.flashMesaj(m, 'uyari') : bildir(m, 'uyari'));
  const [kapali, setKapali] = useState(() => new Set());
  const subeler = taslak.subeler || [];
  const okcs = taslak.okcs || [];
  const oranlar = (taslak.kdvOranlari || []).map((k) => sayiyaCevir(k.oran));
  const subeIdleri = new Set(subeler.map((s) => s.id));

  const okclariYenile = (t) => ({ ...t, okcs: t.okcs.map((o) => ({ ...o, ad: okcAciklamasi(t.subeler, o) })) });
  const subeDegistir = (id, yama) => degistir((t) => okclariYenile({ ...t, subeler: t.subeler.map((s) => (s.id === id ? { ...s, ...yama } : s)) }));
  const hesapDegistir = (id, i, yama) => degistir((t) => ({ ...t, subeler: t.subeler.map((s) => (s.id === id ? { ...s, matrahHesaplari: s.matrahHesaplari.map((h, j) => (j === i ? { ...h, ...yama } : h)) } : s)) }));
  const okcDegistir = (i, yama) => degistir((t) => okclariYenile({ ...t, okcs: t.okcs.map((o, j) => (j === i ? { ...o, ...yama } : o)) }));
  const okcKaldir = (i) => degistir((t) => ({ ...t, okcs: t.okcs.filter((_, j) => j !== i) }));

  const subeSil = async (id) => {
    const d = subeSilmeDenetimi(taslak, id, kayitlar, yil);
    if (d.tur === 'engel') return uyar(d.mesaj);
    if (d.tur !== 'sor') return;
    if (await onayIste({ baslik: d.baslik, aciklama: d.metin, onayMetni: 'Sil', tehlikeli: true })) degistir((t) => subeyiSil(t, id));
  };
  const okcSil = async (i) => {
    const d = okcSilmeDenetimi(okcs[i], kayitlar, yil);
    if (d.tur === 'hemen') return okcKaldir(i);
    if (d.tur === 'engel') return uyar(d.mesaj);
    if (await onayIste({ baslik: d.baslik, aciklama: d.metin, onayMetni: 'Sil', tehlikeli: true })) okcKaldir(i);
  };
  const kartAc = (id) => setKapali((k) => kumedeCevir(k, id));

  const yilBasligi = buYil() + ' Z raporu';
  const sahipsiz = okcs.map((o, i) => ({ o, i })).filter(({ o }) => !subeIdleri.has(o.subeId));

  return (
    <div className="zr-sube-bolumu">
      <h2 style={S.kartBaslik}>Şubeler ve ÖKC'ler</h2>
      <p style={{ ...S.soluk, fontSize: 13 }}>
        Her şube kartında o şubenin matrah (satış) hesapları ve ÖKC cihazları tanımlanır. Her matrah hesabı bir KDV oranına bağlıdır, aynı oranda birden fazla hesap olabilir (ör. "Gıda %1" ve "Ekmek %1"). Z raporu girişinde seçilen ÖKC'nin şubesindeki hesaplar satır olarak açılır. Kartlar başlığa tıklanınca katlanır.
      </p>
      {subeler.map((s) => {
        const subeOkclari = okcs.map((o, i) => ({ o, i })).filter(({ o }) => o.subeId === s.id);
        const hesaplar = s.matrahHesaplari || [];
        const acik = !kapali.has(s.id);
        return (
          <section key={s.id} className="zr-sube-karti" style={{ ...S.ozetKutu, marginBottom: 14 }}>
            <button type="button" className="vt-dugme vt-dugme--metin" aria-expanded={acik} onClick={() => kartAc(s.id)} style={{ fontWeight: 700, fontSize: 15, padding: 0 }}>
              {subeBasligi(s)}
              <span style={{ ...S.soluk, fontWeight: 500, fontSize: 13, marginLeft: 10 }}>
                {hesaplar.length + ' hesap · ' + subeOkclari.length + ' ÖKC' + (hesaplar.length ? '' : ' · hesap tanımsız')}
              </span>
            </button>
            {acik ? (
              <div style={{ marginTop: 10 }}>
                <div style={{ display: 'flex', gap: 12, alignItems: 'end', flexWrap: 'wrap' }}>
                  <label className="vt-alan" style={{ width: 140 }}>
                    <span className="vt-alan__etiket">Şube kodu</span>
                    <input className="vt-girdi" aria-label="Şube kodu" value={s.kod} placeholder="ör. MRK" onChange={(e) => subeDegistir(s.id, { kod: e.target.value })} />
                  </label>
                  <label className="vt-alan" style={{ width: 260 }}>
                    <span className="vt-alan__etiket">Şube adı</span>
                    <input className="vt-girdi" value={s.ad} placeholder="ör. Merkez" onChange={(e) => subeDegistir(s.id, { ad: e.target.value })} />
                  </label>
                  <SilDugmesi onClick={() => subeSil(s.id)}>Şubeyi sil</SilDugmesi>
                </div>
                {hesaplar.length === 0 ? (
                  <p style={{ ...S.soluk, fontSize: 13 }}>Bu şubede matrah hesabı yok.</p>
                ) : (
                  <table className="vt-tablo" style={{ ...S.tablo, marginTop: 10 }}>
                    <thead>
                      <tr>
                        <th style={S.th}>KDV oranı</th>
                        <th style={S.th}>Matrah (satış) hesap kodu</th>
                        <th style={S.th}>Matrah hesap adı</th>
                        <th style={S.th}><span className="vt-gizli">İşlemler</span></th>
                      </tr>
                    </thead>
                    <tbody>
                      {hesaplar.map((h, i) => (
                        <tr key={h.id}>
                          <td style={S.td}>
                            <select className="vt-girdi vt-secim" style={{ width: 130 }} aria-label="KDV oranı" value={String(h.oran)} onChange={(e) => hesapDegistir(s.id, i, { oran: sayiyaCevir(e.target.value) })}>
                              {oranlar.includes(sayiyaCevir(h.oran)) ? null : <option value={String(h.oran)}>{oranEtiketi(h.oran) + ' (tanımsız)'}</option>}
                              {oranlar.map((o) => (
                                <option key={o} value={String(o)}>{oranEtiketi(o)}</option>
                              ))}
                            </select>
                          </td>
                          <td style={S.td}>
                            <input className="vt-girdi" style={kodStili} aria-label="Matrah hesap kodu" value={h.kod} placeholder={varsayilanMatrahKodu(h.oran)} onChange={(e) => hesapDegistir(s.id, i, { kod: e.target.value })} />
                          </td>
                          <td style={S.td}>
                            <input className="vt-girdi" aria-label="Matrah hesap adı" value={h.ad} placeholder={varsayilanMatrahAdi(h.oran)} onChange={(e) => hesapDegistir(s.id, i, { ad: e.target.value })} />
                          </td>
                          <td style={S.td}>
                            <SilDugmesi onClick={() => degistir((t) => ({ ...t, subeler: t.subeler.map((x) => (x.id === s.id ? { ...x, matrahHesaplari: x.matrahHesaplari.filter((_, j) => j !== i) } : x)) }))} />
                          </td>
                        </tr>
                      ))}
                    </tbody>
                  </table>
                )}
                <EkleDugmesi
                  kucuk
                  style={{ marginTop: 8 }}
                  onClick={() => {
                    const enYuksek = oranlar.length ? Math.max(...oranlar) : 20;
                    degistir((t) => ({ ...t, subeler: t.subeler.map((x) => (x.id === s.id ? { ...x, matrahHesaplari: [...x.matrahHesaplari, { id: yeniKimlik(), oran: enYuksek, kod: '', ad: '' }] } : x)) }));
                  }}
                >
                  Matrah hesabı ekle
                </EkleDugmesi>
                <h4 style={{ fontSize: 14, fontWeight: 700, margin: '16px 0 6px' }}>ÖKC cihazları (yazar kasa)</h4>
                {subeOkclari.length === 0 ? (
                  <p style={{ ...S.soluk, fontSize: 13 }}>Bu şubede ÖKC yok. Z raporu girebilmek için en az bir ÖKC ekleyin.</p>
                ) : (
                  <table className="vt-tablo" style={S.tablo}>
                    <thead>
                      <tr>
                        <th style={S.th}>Sicil no</th>
                        <th style={S.th}>Açıklama (kendiliğinden)</th>
                        <th style={{ ...S.th, textAlign: 'right' }}>{yilBasligi}</th>
                        <th style={S.th}>Son Z raporu</th>
                        <th style={S.th}><span className="vt-gizli">İşlemler</span></th>
                      </tr>
                    </thead>
                    <tbody>
                      {subeOkclari.map(({ o, i }) => {
                        const y = yilSayilari(kayitlar, o.sicilNo);
                        return (
                          <tr key={i}>
                            <td style={S.td}>
                              <input className="vt-girdi" style={kodStili} aria-label="Sicil no" value={o.sicilNo} placeholder="sicil no" onChange={(e) => okcDegistir(i, { sicilNo: e.target.value })} />
                            </td>
                            <td style={{ ...S.td, ...S.soluk }}>{o.ad}</td>
                            <td style={S.tdSayi}>{y.adet}</td>
                            <td style={{ ...S.td, ...S.sayi }}>{y.son}</td>
                            <td style={S.td}>
                              <SilDugmesi onClick={() => okcSil(i)} />
                            </td>
                          </tr>
                        );
                      })}
                    </tbody>
                  </table>
                )}
                <EkleDugmesi kucuk style={{ marginTop: 8 }} onClick={(e) => {
                  const kap = e.currentTarget.parentElement;
                  degistir((t) => ({ ...t, okcs: [...t.okcs, { sicilNo: '', ad: '', subeId: s.id }] }));
                  eklenenAlanaOdaklan(() => [...kap.querySelectorAll('input[aria-label="Sicil no"]')].pop());
                }}>
                  ÖKC ekle
                </EkleDugmesi>
              </div>
            ) : null}
          </section>
        );
      })}
      {sahipsiz.length ? (
        <section className="zr-sube-karti" style={{ ...S.ozetKutu, marginBottom: 14 }}>
          <h3 style={{ fontSize: 15, fontWeight: 700, margin: 0 }}>Şubesi olmayan ÖKC'ler</h3>
          <p style={{ ...S.soluk, fontSize: 13 }}>Şubesi silinmiş cihazlar. Bir şube seçin ya da cihazı silin; şubesiz ÖKC ile Z raporu girilemez.</p>
          {sahipsiz.map(({ o, i }) => (
            <div key={i} style={{ display: 'flex', gap: 12, alignItems: 'end', marginBottom: 8 }}>
              <label className="vt-alan" style={{ width: 160 }}>
                <span className="vt-alan__etiket">Sicil no</span>
                <input className="vt-girdi" style={kodStili} value={o.sicilNo} onChange={(e) => okcDegistir(i, { sicilNo: e.target.value })} />
              </label>
              <label className="vt-alan" style={{ width: 200 }}>
                <span className="vt-alan__etiket">Şube</span>
                <select className="vt-girdi vt-secim" value="" onChange={(e) => e.target.value && okcDegistir(i, { subeId: e.target.value })}>
                  <option value="">Şube seçin</option>
                  {subeler.map((s) => (
                    <option key={s.id} value={s.id}>{subeBasligi(s)}</option>
                  ))}
                </select>
              </label>
              <SilDugmesi onClick={() => okcSil(i)} />
            </div>
          ))}
        </section>
      ) : null}
      <EkleDugmesi
        onClick={(e) => {
          const kap = e.currentTarget.parentElement;
          degistir((t) => ({ ...t, subeler: [...t.subeler, { id: yeniKimlik(), kod: '', ad: '', matrahHesaplari: matrahHesaplariOlustur(t.kdvOranlari) }] }));
          eklenenAlanaOdaklan(() => [...kap.querySelectorAll('input[aria-label="Şube kodu"]')].pop());
        }}
      >
        Yeni şube ekle
      </EkleDugmesi>
    </div>
  );
}
