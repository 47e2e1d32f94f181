import React, { useState } from 'react';
import { S } from '../uygulamaKabugu/ortak/index.js';
import { tutarYaz } from '../uygulamaKabugu/ortak/sayilar.js';
import { DONEMLER, ozetGorunumu, bugununTarihi } from './ozet.js';
import { KucukEgri, GunlukSatisGrafigi, AylikGidisatGrafigi, YatayCubuklar } from './Grafikler.jsx';
import { hatirla } from '../uygulamaKabugu/bellek.js';
import { okunamayanBelgeMaddesi } from '../uygulamaKabugu/belgeKurallari.js';
import './ozet.css';

const TL = '\u00a0₺';
const RENK = { metin: 'var(--vt-metin)', birincil: 'var(--vt-birincil)', 'seq-1': 'var(--zr-seq-1)', 'seq-2': 'var(--zr-seq-2)', 'seq-3': 'var(--zr-seq-3)', 'seq-4': 'var(--zr-seq-4)' };
const SERIT = { crit: 'var(--vt-hata)', warn: 'var(--vt-uyari)', ok: 'var(--vt-basari)' };
const ROZET = { yukari: 'basari', asagi: 'hata', duz: null };

// The accounts' table fits its third of the row at 980 px: narrower cells than the kit's.
const HESAP_BASLIGI = { ...S.th, padding: '6px 8px' };

// The cards' frames take their look from classes (uygulama.css): one rule for every card of
// both dashboards, in the style sheet with the rest of their look.
function Kart({ baslik, not, children, sinif, ek, esnek }) {
  return (
    <section className={'vt-kart zr-pano-karti ' + sinif} style={esnek ? { flex: esnek } : undefined}>
      <div className="zr-pano-karti__ust">
        <h3 className="vt-kart__baslik zr-pano-karti__baslik">{baslik}</h3>
        {ek}
      </div>
      {not ? <p className="zr-pano-karti__not">{not}</p> : null}
      {children}
    </section>
  );
}

const Lejant = ({ ogeler }) => (
  <div style={{ display: 'flex', gap: 12, fontSize: 12 }} aria-hidden="true">
    {ogeler.map(([ad, renk]) => <span key={ad}><span style={{ display: 'inline-block', width: 10, height: 10, borderRadius: 2, background: renk, marginRight: 4 }} />{ad}</span>)}
  </div>
);

// Kept across visits, so coming back to the dashboard reuses the last view instead of summing
// the two years again.
const SON_GORUNUM = new Map();
const gorunumAl = (kayitlar, ayarlar, donem, bugun) =>
  hatirla(SON_GORUNUM, 'gorunum', [kayitlar, ayarlar, donem, bugun], () => ozetGorunumu({ kayitlar, ayarlar, donem, bugun }));

// `okunamayanlar`: file names of the summary's Z-report documents that did not read. Then the
// summary never says that there is no report or no problem: it says which did not read.
export function OzetEkrani({ ayarlar, kayitlar, okunamayanlar = [], firmaAdi, girisineGit, fislereGit, simdi }) {
  const [donem, setDonem] = useState('ay');
  const bugun = bugununTarihi(simdi ? simdi() : new Date());
  const g = gorunumAl(kayitlar, ayarlar, donem, bugun);
  const eksikOkundu = okunamayanlar.length > 0;
  const okunamayan = eksikOkundu ? okunamayanBelgeMaddesi(okunamayanlar) : null;
  const maddeler = okunamayan ? [{ tur: 'crit', baslik: okunamayan.baslik, aciklama: okunamayan.metin }, ...g.dikkat.maddeler] : g.dikkat.maddeler;
  const bos = !g.ozet.adet;
  const eylem = (m) => {
    if (!m.eylem) return;
    if (m.eylem.tur === 'fisler') fislereGit(m.eylem.ay);
    else girisineGit(m.eylem.sicilNo, m.eylem.tarih);
  };
  return (
    <div className="zr-ozet" style={{ display: 'grid', gap: 16 }}>
      <div style={{ display: 'flex', flexWrap: 'wrap', justifyContent: 'space-between', gap: 12, alignItems: 'end' }}>
        <div>
          <h2 className="zr-ozet-baslik" style={{ margin: 0 }}>{g.aralik.baslik}</h2>
          <p className="zr-ozet-alt" style={{ ...S.soluk, margin: '4px 0 0', fontSize: 13 }}>
            {(firmaAdi || ayarlar.firmaAdi || 'Firma') + ' · ' + (ayarlar.subeler || []).length + ' şube · ' + (ayarlar.okcs || []).length + ' ÖKC' + (eksikOkundu ? ' · Z raporları tam okunamadı' : g.sonRapor)}
          </p>
        </div>
        <div className="vt-dugme-grubu" role="group" aria-label="Dönem" style={{ display: 'flex', gap: 6 }}>
          {DONEMLER.map((d) => (
            <button key={d.id} type="button" className={'vt-dugme vt-dugme--kucuk ' + (d.id === donem ? 'vt-dugme--birincil' : 'vt-dugme--cizgi')} aria-pressed={d.id === donem} onClick={() => setDonem(d.id)}>{d.ad}</button>
          ))}
        </div>
      </div>
      <div className="zr-ozet-kutulari">
        {g.kutular.map((k) => (
          <div key={k.ad} className="vt-kart zr-pano-karti zr-ozet-kutusu">
            <div style={{ ...S.soluk, fontSize: 12 }}>{k.ad}</div>
            <div style={{ display: 'flex', flexWrap: 'wrap', alignItems: 'baseline', gap: '2px 8px', margin: '4px 0' }}>
              <span className="zr-kutu-degeri">{k.deger}</span>
              <span className="zr-rozet" style={S.hap(ROZET[k.rozet.yon])} data-yon={k.rozet.yon}>{k.rozet.metin}</span>
            </div>
            <div style={{ display: 'flex', justifyContent: 'space-between', gap: 8, alignItems: 'end' }}>
              <span style={{ ...S.soluk, fontSize: 12 }}>{k.kucuk}</span>
              <KucukEgri degerler={k.egri} renk={RENK[k.renk]} />
            </div>
          </div>
        ))}
      </div>
      {/* The attention list goes under the chart once both no longer fit side by side, so the
          chart keeps its full width instead of scrolling. */}
      <div style={{ display: 'flex', flexWrap: 'wrap', gap: 16, alignItems: 'stretch' }} className="zr-ozet-orta">
        <Kart sinif="zr-gunluk-karti" esnek="2 1 580px" baslik="Günlük satış" not="KDV dahil, tahsilat türüne göre. Çubuğun üstüne gelince gün detayı görünür." ek={<Lejant ogeler={[['Nakit', RENK.metin], ['POS', RENK.birincil]]} />}>
          {bos ? <p style={S.soluk}>Bu dönemde Z raporu yok.</p> : <GunlukSatisGrafigi gunler={g.gunler} />}
        </Kart>
        <Kart sinif="zr-dikkat-karti" esnek="1 1 280px" baslik="Dikkat" not="Eksik Z raporları, Z-No atlamaları ve Excel'e aktarılmamış aylar burada birikir." ek={<span className="zr-rozet zr-dikkat-rozeti" style={S.hap(eksikOkundu ? 'hata' : g.dikkat.konuSayisi ? 'uyari' : 'basari')}>{eksikOkundu ? 'Belge okunamadı' : g.dikkat.konuSayisi ? g.dikkat.konuSayisi + ' konu' : 'Sorun yok'}</span>}>
          {!maddeler.length ? (
            <p style={S.soluk}>Henüz kontrol edilecek kayıt yok.</p>
          ) : (
            <ul className="zr-dikkat-listesi" style={{ listStyle: 'none', margin: 0, padding: 0, display: 'grid', gap: 8 }}>
              {maddeler.map((m, i) => (
                <li key={i} data-tur={m.tur} style={{ borderLeft: '4px solid ' + SERIT[m.tur], padding: '6px 8px', display: 'flex', gap: 8, justifyContent: 'space-between', alignItems: 'start', background: 'var(--vt-yuzey-2)', borderRadius: 4 }}>
                  <div>
                    <div style={{ fontWeight: 600, fontSize: 13 }}>{m.baslik}</div>
                    <div style={{ fontSize: 12, ...S.soluk }}>{m.aciklama}</div>
                  </div>
                  {m.dugme ? (
                    <button type="button" className="vt-dugme vt-dugme--cizgi vt-dugme--kucuk" onClick={() => eylem(m)}>{m.dugme}</button>
                  ) : (
                    <span className="zr-rozet" style={S.hap(m.tur === 'ok' ? 'basari' : null)}>{m.tur === 'ok' ? 'Tamam' : 'Bilgi'}</span>
                  )}
                </li>
              ))}
            </ul>
          )}
        </Kart>
      </div>
      <div style={{ display: 'grid', gridTemplateColumns: 'repeat(auto-fit, minmax(280px, 1fr))', gap: 16 }}>
        <Kart sinif="zr-sube-karti" baslik="Şube karşılaştırması" not="Dönemin KDV dahil satışı ve ÖKC başına günlük ortalama.">
          {bos ? <p style={S.soluk}>Veri yok.</p> : <YatayCubuklar satirlar={g.subeCubuklari.map((s) => ({ ...s, renk: RENK[s.renk] }))} />}
        </Kart>
        <Kart sinif="zr-oran-karti" baslik="KDV oranı dağılımı" not="Dönemin matrahı KDV oranına göre. Beyanname öncesi hızlı kontrol.">
          {bos ? <p style={S.soluk}>Veri yok.</p> : <YatayCubuklar satirlar={g.oranCubuklari.map((s) => ({ ...s, renk: RENK[s.renk] }))} />}
        </Kart>
        <Kart sinif="zr-hesap-karti" baslik="En çok satan hesaplar" not="Matrah hesabı bazında, KDV hariç.">
          {bos || !g.hesaplar.length ? <p style={S.soluk}>Veri yok.</p> : (
            <table className="vt-tablo zr-hesap-tablosu" style={{ ...S.tablo, fontSize: 13 }}>
              <thead><tr><th style={HESAP_BASLIGI}>Hesap</th><th style={{ ...HESAP_BASLIGI, textAlign: 'right' }}>Matrah</th><th style={{ ...HESAP_BASLIGI, textAlign: 'right' }}>Pay</th></tr></thead>
              <tbody>
                {g.hesaplar.map((h, i) => (
                  <tr key={i}>
                    <td>
                      {h.ad}
                      {h.kod ? <span style={{ ...S.soluk, marginLeft: 6 }}>{h.kod}</span> : null}
                      {h.sube ? <span className="zr-hesap-subesi" style={{ ...S.soluk, display: 'block', fontSize: 12 }}>{h.sube}</span> : null}
                    </td>
                    <td className="zr-oo-sayi">{tutarYaz(h.matrah) + TL}</td>
                    <td className="zr-oo-sayi">{h.pay}</td>
                  </tr>
                ))}
              </tbody>
            </table>
          )}
        </Kart>
      </div>
      <Kart sinif="zr-aylik-karti" baslik="Aylık gidişat" not="Tamamlanan son 6 ayın KDV dahil satışı ve hesaplanan KDV'si." ek={<Lejant ogeler={[['Satış', RENK.metin], ['Hesaplanan KDV', RENK.birincil]]} />}>
        <AylikGidisatGrafigi aylar={g.aylar} />
      </Kart>
    </div>
  );
}
