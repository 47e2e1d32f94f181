import React, { useEffect, useRef, useState } from 'react';
import { S } from '../uygulamaKabugu/ortak/index.js';
import { bugun as bugunMetni } from '../uygulamaKabugu/tarihler.js';
import { tutarYaz } from '../uygulamaKabugu/ortak/sayilar.js';
import { cinsRengi } from './ayarlar.js';
import { netleriOncedenHesapla } from './netBellegi.js';
import { hatirla } from '../uygulamaKabugu/bellek.js';
import { bostaCalistir } from '../uygulamaKabugu/bosta.js';
import { OZET_DONEMLERI, ozetDonemi, akaryakitOzetGorunumu, dikkatMaddeleri, egriNoktalari, ipucuSatirlari, tamSayiYaz, EGRI, YIGIN, LIRA } from './akaryakitOzeti.js';

const TON = { kritik: 'var(--vt-hata)', uyar: 'var(--vt-uyari)', iyi: 'var(--vt-basari)' };

// The cards' frames take their look from classes (uygulama.css): one rule for every card of
// both dashboards, in the style sheet with the rest of their look.
function Kart({ baslik, ipucu, sinif, ek, children }) {
  return (
    <section className={'vt-kart zr-pano-karti ' + sinif} aria-label={baslik}>
      <div className="zr-pano-karti__ust zr-pano-karti__ust--sarar">
        <h3 className="vt-kart__baslik zr-pano-karti__baslik">{baslik}</h3>
        {ek}
      </div>
      {ipucu ? <p className="zr-pano-karti__not">{ipucu}</p> : null}
      {children}
    </section>
  );
}

function Egri({ degerler }) {
  if (degerler.length < 2) return null;
  const n = egriNoktalari(degerler);
  const cizgi = n.map((p) => p.x + ',' + p.y).join(' ');
  return (
    <svg className="zr-ak-egri" viewBox={`0 0 ${EGRI.genislik} ${EGRI.yukseklik}`} preserveAspectRatio="none" width="100%" height={EGRI.yukseklik} aria-hidden="true">
      <polygon points={`0,${EGRI.yukseklik} ${cizgi} ${EGRI.genislik},${EGRI.yukseklik}`} fill="var(--vt-metin)" opacity={0.12} />
      <polyline points={cizgi} fill="none" stroke="var(--vt-metin)" strokeWidth={1.6} vectorEffect="non-scaling-stroke" />
    </svg>
  );
}

function Degisim({ d }) {
  if (!d.yon) return <span className="zr-degisim" style={{ ...S.soluk, fontSize: 12 }}>{d.metin}</span>;
  const artis = d.yon === 'artis';
  return (
    <span className="zr-degisim" data-yon={d.yon} style={{ fontSize: 12, color: artis ? 'var(--vt-basari)' : 'var(--vt-hata)' }}>
      <span aria-hidden="true" style={{ display: 'inline-block', transform: artis ? undefined : 'rotate(90deg)', marginRight: 4 }}>↗</span>
      <span className="vt-gizli">{artis ? 'artış' : 'azalış'} </span>
      {d.metin}
    </span>
  );
}

function AnaKutu({ k }) {
  return (
    <div className="vt-kart zr-pano-karti zr-ak-kutu">
      <div className="zr-ak-kutu__baslik">{k.baslik}</div>
      <div className="zr-kutu-degeri">{k.deger}</div>
      <Degisim d={k.degisim} />
      <dl className="zr-ak-kutu__satirlar">
        {k.satirlar.map((s) => (
          <React.Fragment key={s.ad}>
            <dt>{s.ad}</dt>
            <dd>{s.deger}</dd>
          </React.Fragment>
        ))}
      </dl>
      <Egri degerler={k.egri} />
      <div className="zr-ak-kutu__dip">{k.dip}</div>
    </div>
  );
}

function YiginGrafik({ grafik, dilim }) {
  const [uzerinde, setUzerinde] = useState(null);
  const g = YIGIN;
  const taban = g.yukseklik - g.alt;
  const alanY = g.yukseklik - g.ust - g.alt;
  const s = uzerinde === null ? null : grafik.sutunlar[uzerinde];
  const ipucu = s ? ipucuSatirlari(dilim[uzerinde], grafik.cinsler) : null;
  return (
    <div className="zr-grafik-alani" style={{ position: 'relative' }} onMouseLeave={() => setUzerinde(null)}>
      <svg className="zr-yigin-grafik" viewBox={`0 0 ${g.genislik} ${g.yukseklik}`} width="100%" role="img" aria-label="Dönem içi net satış, yakıt cinsine göre yığılmış çubuk grafik">
        {grafik.olcek.cizgiler.map((c, i) => {
          const y = taban - (c.deger / grafik.olcek.ust) * alanY;
          return (
            <g key={i} className="zr-izgara">
              <line x1={g.sol} x2={g.genislik - g.sag} y1={y} y2={y} stroke="var(--vt-cizgi)" strokeWidth={1} />
              <text x={g.sol - 6} y={y + 4} textAnchor="end" fontSize={13} fill="var(--vt-soluk)">{c.etiket}</text>
            </g>
          );
        })}
        {grafik.sutunlar.map((c, i) => (
          <g key={i} className="zr-dilim" opacity={uzerinde !== null && uzerinde !== i ? 0.55 : 1} onMouseEnter={() => setUzerinde(i)}>
            <rect x={c.x} y={g.ust} width={c.genislik} height={alanY} fill="transparent" />
            {c.parcalar.map((p) => (
              <rect key={p.cins} className="zr-yigin-parca" data-cins={p.cins} x={c.cubukX} y={p.y} width={c.cubukG} height={p.yukseklik} fill={cinsRengi(p.cins)} />
            ))}
            {c.etiket !== null ? <text className="zr-dilim-etiketi" x={c.orta} y={taban + 15} textAnchor="middle" fontSize={13} fill="var(--vt-soluk)">{c.etiket}</text> : null}
            {c.pazar ? <text className="zr-pazar" x={c.orta} y={taban + 28} textAnchor="middle" fontSize={11} fill="var(--vt-soluk)">P</text> : null}
          </g>
        ))}
        <line x1={g.sol} x2={g.genislik - g.sag} y1={taban} y2={taban} stroke="var(--vt-soluk)" strokeWidth={1} />
      </svg>
      {ipucu ? (
        <div
          className="zr-grafik-ipucu"
          role="tooltip"
          style={{
            position: 'absolute', left: Math.min(86, Math.max(0, (s.orta / g.genislik) * 100 - 8)) + '%', top: (s.ust / g.yukseklik) * 100 + '%',
            transform: 'translateY(-100%)', background: 'var(--vt-yuzey)', border: '1px solid var(--vt-cizgi)', borderRadius: 6, padding: '6px 8px',
            fontSize: 12, pointerEvents: 'none', whiteSpace: 'nowrap', boxShadow: 'var(--vt-golge-1)', zIndex: 2,
          }}
        >
          <div style={{ fontWeight: 600 }}>{ipucu.baslik}</div>
          {ipucu.satirlar.map((x) => <div key={x}>{x}</div>)}
          <div style={{ fontWeight: 700 }}>{ipucu.toplam}</div>
        </div>
      ) : null}
    </div>
  );
}

const HUCRE = { padding: '6px 8px', whiteSpace: 'nowrap' };
// The body and foot cells take their look from classes (uygulama.css): an inline style on every
// cell is memory the engine keeps after the dashboard is left.
const ikiSatir = (d, kalin) => (
  <>
    <div className={kalin ? 'zr-kalin' : undefined}>{tutarYaz(d.tutar) + LIRA}</div>
    <div className="zr-oo-alt">{tamSayiYaz(d.miktar) + ' L'}</div>
  </>
);

// A station may have hundreds of registers, and their rows lie below the fold: a screenful of them
// (a row is two lines, over 40 px) is drawn with the page and the rest once it is painted, so the
// switch to the station does not wait for them.
const ilkSatirSayisi = () => Math.max(20, Math.ceil(((typeof window !== 'undefined' && window.innerHeight) || 0) / 40));

function OkcTablosu({ t }) {
  const [ilk] = useState(ilkSatirSayisi);
  const [hepsi, setHepsi] = useState(t.satirlar.length <= ilk);
  useEffect(() => (hepsi ? undefined : bostaCalistir(() => setHepsi(true))), [hepsi]);
  const satirlar = hepsi ? t.satirlar : t.satirlar.slice(0, ilk);
  return (
    <div className="vt-tablo-kaydirma">
      <table className="vt-tablo zr-okc-tablosu" style={{ ...S.tablo, fontSize: 13 }}>
        <thead>
          <tr>
            {['ÖKC', 'Şube', 'Z raporu', 'Eksik gün'].map((b, i) => <th key={b} scope="col" style={{ ...S.th, ...HUCRE, textAlign: i > 1 ? 'right' : 'left' }}>{b}</th>)}
            {t.sutunlar.map((s) => <th key={s.anahtar} scope="col" style={{ ...S.th, ...HUCRE, textAlign: 'right' }}>{s.ad}</th>)}
          </tr>
        </thead>
        <tbody>
          {satirlar.map((r) => (
            <tr key={r.sicilNo}>
              <td className="zr-kalin">{r.sicilNo}</td>
              <td>{r.sube}</td>
              <td className="zr-oo-sayi">{r.z}</td>
              <td className={'zr-oo-sayi ' + (r.eksik ? 'zr-oo-eksik' : 'zr-oo-soluk')}>{r.eksik || '—'}</td>
              {r.degerler.map((d, i) => <td key={i} className="zr-oo-sayi">{ikiSatir(d, i === 0)}</td>)}
            </tr>
          ))}
        </tbody>
        <tfoot>
          <tr style={{ fontWeight: 700 }}>
            <td colSpan={2}>Toplam</td>
            <td className="zr-oo-sayi">{t.toplam.z}</td>
            <td className="zr-oo-sayi">{t.toplam.eksik || '—'}</td>
            {t.toplam.degerler.map((d, i) => <td key={i} className="zr-oo-sayi">{ikiSatir(d, i === 0)}</td>)}
          </tr>
        </tfoot>
      </table>
    </div>
  );
}

// The fuel station's opening page; `simdi` lets a test fix the clock.
// `okunamayanlar`: file names of the year's documents (Z reports, slips) that did not read.
export function AkaryakitOzetEkrani({ ayarlar, yil, setYil, kayitlar, fisler, okunamayanlar = [], yukleniyor, yedekDurumu, git, simdi }) {
  const [donemId, setDonemId] = useState('ay');
  const bugun = bugunMetni(simdi ? simdi() : new Date());
  // Every period seen is kept while the data stays the same, so switching back draws at once.
  const gorunumler = useRef(new Map()).current;
  const gorunum = (id) =>
    hatirla(gorunumler, id, [kayitlar, fisler, ayarlar, bugun, yedekDurumu], () =>
      akaryakitOzetGorunumu({ kayitlar, fisler, ayarlar, donemId: id, bugun, yedekDurumu }),
    );
  const g = gorunum(donemId);
  const dikkat = okunamayanlar.length ? dikkatMaddeleri(g.ozet, yedekDurumu, okunamayanlar) : g.dikkat;
  // While the page is idle the year's nets are filled in, then the other periods of this year
  // are built, one at a time: the reports and the first switch find them ready. The effect runs
  // again whenever a source of the views changes, so its `gorunum` is never stale.
  useEffect(() => {
    if (yukleniyor) return undefined;
    let durdu = false;
    const iptaller = [];
    const digerleri = () => {
      for (const d of OZET_DONEMLERI) {
        if (d.id === donemId || Number(ozetDonemi(d.id, bugun).bas.slice(0, 4)) !== Number(yil)) continue;
        iptaller.push(bostaCalistir(() => durdu || gorunum(d.id)));
      }
    };
    iptaller.push(netleriOncedenHesapla(kayitlar, fisler, ayarlar, { sonra: digerleri }));
    return () => {
      durdu = true;
      for (const iptal of iptaller) iptal();
    };
  }, [yukleniyor, kayitlar, fisler, ayarlar, bugun, yedekDurumu, yil, donemId]);
  const donemYili = Number(g.donem.bas.slice(0, 4));
  useEffect(() => {
    if (setYil && donemYili !== Number(yil)) setYil(donemYili);
  }, [donemYili, yil, setYil]);
  const ayDilimi = g.donem.dilim === 'ay';
  const satirVar = Object.keys(g.ozet.gun).length > 0;
  return (
    <div className="zr-ak-ozet" style={{ display: 'grid', gap: 16 }}>
      <div style={{ display: 'flex', flexWrap: 'wrap', justifyContent: 'space-between', gap: 12, alignItems: 'center' }}>
        <h2 className="zr-ozet-baslik" style={{ margin: 0 }}>
          {g.donem.etiket + ' özeti'}
          {yukleniyor ? <span className="zr-yukleniyor" style={{ ...S.soluk, fontSize: 13, fontWeight: 400, marginLeft: 10 }}>Yükleniyor…</span> : null}
        </h2>
        <div className="vt-dugme-grubu" role="group" aria-label="Dönem" style={{ display: 'flex', gap: 6 }}>
          {OZET_DONEMLERI.map((d) => (
            <button key={d.id} type="button" className={'vt-dugme vt-dugme--kucuk ' + (d.id === donemId ? 'vt-dugme--birincil' : 'vt-dugme--cizgi')} aria-pressed={d.id === donemId} onClick={() => setDonemId(d.id)}>{d.ad}</button>
          ))}
        </div>
      </div>
      {/* three in a row down to the narrow window's single column: at 980 px the third box
          used to sit alone at half width under the other two */}
      <div className="zr-ak-kutular" style={{ display: 'grid', gridTemplateColumns: 'repeat(3, minmax(0, 1fr))', gap: 12 }}>
        {g.kutular.map((k) => <AnaKutu key={k.anahtar} k={k} />)}
      </div>
      {/* side by side where both fit, else each on its own full-width line */}
      <div className="zr-ak-orta" style={{ display: 'flex', flexWrap: 'wrap', gap: 16 }}>
        <div style={{ flex: '2 1 560px', minWidth: 0, display: 'grid' }} className="zr-ak-grafik-hucresi">
          <Kart
            sinif="zr-ak-grafik-karti"
            baslik={ayDilimi ? 'Aylık net satış' : 'Günlük net satış'}
            ipucu="Z raporlarından, faturaya dönüşen fişler düşülmüş. Çubuğun üstüne gelince ayrıntı açılır."
            ek={
              <div className="zr-lejant" style={{ display: 'flex', gap: 12, fontSize: 12, flexWrap: 'wrap' }}>
                {g.grafik.cinsler.map((c) => <span key={c}><span aria-hidden="true" style={{ display: 'inline-block', width: 10, height: 10, borderRadius: 2, background: cinsRengi(c), marginRight: 4 }} />{c}</span>)}
              </div>
            }
          >
            {g.grafik.bos ? <p className="zr-grafik-bos" style={S.soluk}>Bu dönemde Z raporu yok.</p> : <YiginGrafik grafik={g.grafik} dilim={g.dilim} />}
          </Kart>
        </div>
        <div style={{ flex: '1 1 280px', minWidth: 0, display: 'grid' }}>
          <Kart sinif="zr-ak-dikkat" baslik="Dikkat gerektirenler" ipucu="Bugün itibarıyla açık işler. Düğme ilgili ekrana götürür.">
            <ul className="zr-dikkat-listesi" style={{ listStyle: 'none', margin: 0, padding: 0, display: 'grid', gap: 8 }}>
              {dikkat.map((m, i) => (
                <li key={i} data-ton={m.ton} style={{ borderLeft: '4px solid ' + TON[m.ton], padding: '6px 8px', display: 'flex', gap: 8, justifyContent: 'space-between', alignItems: 'start', background: 'var(--vt-yuzey-2)', borderRadius: 4 }}>
                  <div style={{ minWidth: 0 }}>
                    <div style={{ fontWeight: 600, fontSize: 13 }}>{m.baslik}</div>
                    <div style={{ fontSize: 12, ...S.soluk }}>{m.metin}</div>
                  </div>
                  {m.dugme ? (
                    <button type="button" className="vt-dugme vt-dugme--cizgi vt-dugme--kucuk" style={{ flexShrink: 0 }} onClick={() => git(m.sekme)}>{m.dugme}</button>
                  ) : m.ton === 'iyi' ? (
                    <span className="zr-rozet" style={S.hap('basari')}>Tamam</span>
                  ) : null}
                </li>
              ))}
            </ul>
          </Kart>
        </div>
      </div>
      <Kart sinif="zr-ak-okc" baslik="ÖKC bazında" ipucu="Girilen Z raporu sayısı, eksik gün ve toplam satışın bileşenleri; her hücrede üstte tutar, altta litre.">
        <OkcTablosu t={g.okc} />
      </Kart>
      <div style={{ display: 'grid', gridTemplateColumns: 'repeat(auto-fit, minmax(min(100%, 360px), 1fr))', gap: 16 }}>
        <Kart sinif="zr-ak-cinsler" baslik="Yakıt dağılımı" ipucu="Toplam satışa göre pay. Çubukta koyu bölüm Z raporu ile satış, açık bölümler faturalı ve diğer düşümler.">
          {!satirVar ? <p style={S.soluk}>Veri yok.</p> : (
            <div style={{ display: 'grid', gap: 12 }}>
              {g.cinsler.map((c) => (
                <div key={c.cins} className="zr-ak-cins">
                  <div style={{ display: 'flex', justifyContent: 'space-between', gap: 8, alignItems: 'baseline' }}>
                    <span style={{ fontWeight: 600, fontSize: 13 }}>{c.cins}</span>
                    <span style={{ textAlign: 'right', fontSize: 13, ...S.sayi }}>
                      <span style={{ fontWeight: 700 }}>{c.tutar}</span>
                      <span style={{ display: 'block', ...S.soluk, fontSize: 11 }}>{c.pay}</span>
                    </span>
                  </div>
                  <div title={c.ipucu} style={{ display: 'flex', height: 10, background: 'var(--vt-yuzey-2)', borderRadius: 4, overflow: 'hidden', margin: '4px 0' }}>
                    {c.bolumler.map((b, i) => <div key={i} style={{ width: b.genislik + '%', background: cinsRengi(c.cins), opacity: b.saydamlik }} />)}
                  </div>
                  <div style={{ ...S.soluk, fontSize: 11 }}>{c.ayrinti}</div>
                </div>
              ))}
            </div>
          )}
        </Kart>
        <Kart sinif="zr-ak-musteriler" baslik="En çok fatura kesilen müşteriler" ipucu={g.musteri.ipucu}>
          {!g.musteri.satirlar.length ? <p style={S.soluk}>Bu dönemde fiş yok.</p> : (
            <ol style={{ listStyle: 'none', margin: 0, padding: 0, display: 'grid', gap: 10 }}>
              {g.musteri.satirlar.map((m) => (
                <li key={m.sira} style={{ display: 'grid', gridTemplateColumns: '24px minmax(0, 1fr) auto', gap: 8, alignItems: 'baseline' }}>
                  <span style={{ ...S.soluk, fontWeight: 700 }}>{m.sira}</span>
                  <span style={{ minWidth: 0 }}>
                    <span style={{ display: 'block', fontWeight: 600, fontSize: 13, overflow: 'hidden', textOverflow: 'ellipsis', whiteSpace: 'nowrap' }} title={m.ad}>{m.ad}</span>
                    <span style={{ display: 'block', ...S.soluk, fontSize: 11 }}>{m.alt}</span>
                  </span>
                  <span style={{ textAlign: 'right', fontSize: 13, ...S.sayi }}>
                    <span style={{ fontWeight: 700 }}>{m.tutar}</span>
                    <span style={{ display: 'block', ...S.soluk, fontSize: 11 }}>{m.pay}</span>
                  </span>
                </li>
              ))}
            </ol>
          )}
        </Kart>
      </div>
    </div>
  );
}
