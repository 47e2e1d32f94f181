import React, { useEffect, useRef, useState } from 'react';
import { tutarYaz } from '../uygulamaKabugu/ortak/sayilar.js';
import { gunMetni, gunAdi, donemAdi, AYLAR_KISA } from '../uygulamaKabugu/tarihler.js';
import { egriNoktalari, degerOlcegi, gunEtiketiVarMi, gunEtiketi, gunlukCubuklar, aylikNoktalar, GUNLUK, AYLIK } from './grafikler.js';

const TL = '\u00a0₺';
const METIN = 'var(--vt-metin)';
const BIRINCIL = 'var(--vt-birincil)';

export function KucukEgri({ degerler, renk = METIN, genislik = 96, yukseklik = 28 }) {
  const n = egriNoktalari(degerler, genislik, yukseklik);
  if (!n.length) return null;
  const cizgi = n.map((p) => p.x + ',' + p.y).join(' ');
  const son = n[n.length - 1];
  return (
    <svg className="zr-kucuk-egri" width={genislik} height={yukseklik} viewBox={`0 0 ${genislik} ${yukseklik}`} aria-hidden="true">
      <polygon points={`${n[0].x},${yukseklik} ${cizgi} ${son.x},${yukseklik}`} fill={renk} fillOpacity={0.12} />
      <polyline points={cizgi} fill="none" stroke={renk} strokeWidth={2} strokeLinejoin="round" strokeLinecap="round" />
      <circle cx={son.x} cy={son.y} r={3} fill={renk} />
    </svg>
  );
}

// Wide charts scroll sideways; only then the box takes the focus for the arrow keys. The
// overflow is read once the engine has laid the box out (a resize observer), never forced
// while the page is being built, and again whenever the box's width changes.
function KaydirmaKutusu({ ad, enAz, children }) {
  const ref = useRef(null);
  const [tasar, setTasar] = useState(false);
  useEffect(() => {
    const el = ref.current;
    if (!el) return undefined;
    const bak = () => setTasar(el.scrollWidth > el.clientWidth);
    if (typeof ResizeObserver !== 'function') {
      bak();
      return undefined;
    }
    const g = new ResizeObserver(bak);
    g.observe(el);
    return () => g.disconnect();
  }, []);
  return (
    <div ref={ref} className="zr-grafik-kutusu" style={{ overflowX: 'auto', position: 'relative' }} tabIndex={tasar ? 0 : undefined} aria-label={tasar ? ad + '; yana kaydırmak için ok tuşları' : undefined} role={tasar ? 'region' : undefined}>
      <div style={{ minWidth: enAz, position: 'relative' }}>{children}</div>
    </div>
  );
}

function Ipucu({ konum, satirlar, pay }) {
  if (!konum) return null;
  const left = Math.min(konum.x + 12, Math.max(0, konum.g - pay));
  return (
    <div className="zr-grafik-ipucu" role="tooltip" style={{ position: 'absolute', left, top: Math.max(0, konum.y - 10), transform: 'translateY(-100%)', background: 'var(--vt-yuzey)', border: '1px solid var(--vt-cizgi)', borderRadius: 6, padding: '6px 8px', fontSize: 12, pointerEvents: 'none', whiteSpace: 'nowrap', boxShadow: 'var(--vt-golge-1)', zIndex: 2 }}>
      {satirlar.map((s, i) => <div key={i} style={i === 0 ? { fontWeight: 700 } : undefined}>{s}</div>)}
    </div>
  );
}

function konumAl(e) {
  const kutu = e.currentTarget.closest('.zr-grafik-alani').getBoundingClientRect();
  return { x: e.clientX - kutu.left, y: e.clientY - kutu.top, g: kutu.width };
}

function Izgara({ olcek, olcu }) {
  const alanY = olcu.yukseklik - olcu.ust - olcu.alt;
  return olcek.cizgiler.map((c, i) => {
    const y = olcu.yukseklik - olcu.alt - (c.deger / olcek.ust) * alanY;
    return (
      <g key={i} className="zr-izgara">
        <line x1={olcu.sol} x2={olcu.genislik - olcu.sag} y1={y} y2={y} stroke="var(--vt-cizgi)" strokeWidth={1} />
        <text x={olcu.sol - 8} y={y + 4} textAnchor="end" fontSize={11} fill="var(--vt-soluk)">{c.etiket}</text>
      </g>
    );
  });
}

// `gunler`: [{tarih, nakit, pos, tutar, kdv, adet}] for every day of the period.
export function GunlukSatisGrafigi({ gunler }) {
  const [uzerinde, setUzerinde] = useState(null);
  const olcek = degerOlcegi(Math.max(0, ...gunler.map((d) => Math.max(0, d.nakit) + Math.max(0, d.pos))));
  const cubuklar = gunlukCubuklar(gunler, olcek.ust);
  const g = GUNLUK;
  const d = uzerinde && gunler[uzerinde.i];
  const ipucu = d
    ? [gunMetni(d.tarih) + ' ' + gunAdi(d.tarih), ...(d.adet ? ['Toplam ' + tutarYaz(d.tutar) + TL + ' · ' + d.adet + ' Z raporu', 'Nakit ' + tutarYaz(d.nakit) + TL + ' · POS ' + tutarYaz(d.pos) + TL, 'KDV ' + tutarYaz(d.kdv) + TL] : ['Z raporu girilmemiş'])]
    : [];
  return (
    <KaydirmaKutusu ad="Günlük satış grafiği" enAz={520}>
      <div className="zr-grafik-alani" style={{ position: 'relative' }} onMouseLeave={() => setUzerinde(null)}>
        <svg className="zr-gunluk-grafik" viewBox={`0 0 ${g.genislik} ${g.yukseklik}`} width="100%" role="img" aria-label="Günlük satış, nakit ve POS">
          <Izgara olcek={olcek} olcu={g} />
          {cubuklar.map((c, i) => (
            <g key={gunler[i].tarih} className="zr-gun" onMouseMove={(e) => setUzerinde({ i, ...konumAl(e) })}>
              <rect x={c.slotX} y={g.ust} width={c.slotG} height={g.yukseklik - g.ust - g.alt} fill="transparent" />
              {c.pos.yukseklik > 0 ? <rect className="zr-cubuk-pos" x={c.x} y={c.pos.y} width={c.genislik} height={c.pos.yukseklik} rx={3} fill={BIRINCIL} /> : null}
              {c.nakit.yukseklik > 0 ? <rect className="zr-cubuk-nakit" x={c.x} y={c.nakit.y} width={c.genislik} height={c.nakit.yukseklik} rx={3} fill={METIN} /> : null}
              {gunEtiketiVarMi(i, gunler.length) ? (
                <text className="zr-gun-etiketi" x={c.orta} y={g.yukseklik - g.alt + 18} textAnchor="middle" fontSize={11} fill="var(--vt-soluk)">{gunEtiketi(gunler[i].tarih)}</text>
              ) : null}
            </g>
          ))}
        </svg>
        <Ipucu konum={uzerinde} satirlar={ipucu} pay={210} />
      </div>
    </KaydirmaKutusu>
  );
}

// `aylar`: [{ay, tutar, kdv, adet}] oldest first.
export function AylikGidisatGrafigi({ aylar }) {
  const [uzerinde, setUzerinde] = useState(null);
  if (!aylar.some((a) => a.adet)) return <p className="zr-grafik-bos" style={{ color: 'var(--vt-soluk)' }}>Tamamlanan aylara ait Z raporu yok.</p>;
  const g = AYLIK;
  const olcek = degerOlcegi(Math.max(0, ...aylar.map((a) => Math.max(a.tutar, a.kdv))));
  const satis = aylikNoktalar(aylar, olcek.ust, 'tutar');
  const kdv = aylikNoktalar(aylar, olcek.ust, 'kdv');
  const taban = g.yukseklik - g.alt;
  const cizgi = (n) => n.map((p) => p.x + ',' + p.y).join(' ');
  const a = uzerinde && aylar[uzerinde.i];
  const ipucu = a ? [donemAdi(a.ay), ...(a.adet ? ['Satış ' + tutarYaz(a.tutar) + TL + ' · ' + a.adet + ' Z raporu', 'Hesaplanan KDV ' + tutarYaz(a.kdv) + TL] : ['Z raporu yok'])] : [];
  const yari = aylar.length > 1 ? (satis[1].x - satis[0].x) / 2 : (g.genislik - g.sol - g.sag) / 2;
  return (
    <KaydirmaKutusu ad="Aylık gidişat grafiği" enAz={560}>
      <div className="zr-grafik-alani" style={{ position: 'relative' }} onMouseLeave={() => setUzerinde(null)}>
        <svg className="zr-aylik-grafik" viewBox={`0 0 ${g.genislik} ${g.yukseklik}`} width="100%" role="img" aria-label="Aylık satış ve KDV">
          <Izgara olcek={olcek} olcu={g} />
          <polygon points={`${satis[0].x},${taban} ${cizgi(satis)} ${satis.at(-1).x},${taban}`} fill={METIN} fillOpacity={0.08} />
          <polyline className="zr-satis-cizgisi" points={cizgi(satis)} fill="none" stroke={METIN} strokeWidth={2} />
          <polyline className="zr-kdv-cizgisi" points={cizgi(kdv)} fill="none" stroke={BIRINCIL} strokeWidth={2} />
          {aylar.map((ay, i) => {
            const [y, m] = ay.ay.split('-');
            // the last point stands nearer the edge than half a month's name: the name ends there
            const son = aylar.length > 1 && i === aylar.length - 1;
            return (
              <g key={ay.ay} className="zr-ay" onMouseMove={(e) => setUzerinde({ i, ...konumAl(e) })}>
                <rect x={satis[i].x - yari} y={g.ust} width={yari * 2} height={taban - g.ust} fill="transparent" />
                <circle cx={satis[i].x} cy={satis[i].y} r={4} fill={METIN} stroke="var(--vt-yuzey)" strokeWidth={2} />
                <circle cx={kdv[i].x} cy={kdv[i].y} r={4} fill={BIRINCIL} stroke="var(--vt-yuzey)" strokeWidth={2} />
                <text className="zr-ay-etiketi" x={son ? g.genislik : satis[i].x} y={taban + 18} textAnchor={son ? 'end' : 'middle'} fontSize={11} fill="var(--vt-soluk)">{AYLAR_KISA[Number(m) - 1] + ' ' + y.slice(2)}</text>
              </g>
            );
          })}
        </svg>
        <Ipucu konum={uzerinde} satirlar={ipucu} pay={220} />
      </div>
    </KaydirmaKutusu>
  );
}

// rows: [{ad, deger, kucuk, renk}]
export function YatayCubuklar({ satirlar }) {
  const enBuyuk = Math.max(0, ...satirlar.map((s) => s.deger));
  return (
    <div className="zr-yatay-cubuklar" style={{ display: 'grid', gap: 10 }}>
      {satirlar.map((s, i) => (
        <div key={i} className="zr-yatay-cubuk">
          <div style={{ display: 'flex', justifyContent: 'space-between', gap: 8, fontSize: 13 }}>
            <span style={{ fontWeight: 600 }}>{s.ad}</span>
            <span style={{ fontVariantNumeric: 'tabular-nums' }}>{tutarYaz(s.deger) + TL}</span>
          </div>
          <div style={{ height: 8, background: 'var(--vt-yuzey-2)', borderRadius: 4, overflow: 'hidden', margin: '4px 0' }}>
            <div className="zr-cubuk-dolgu" style={{ width: (enBuyuk > 0 ? Math.max(1, (s.deger / enBuyuk) * 100) : 1) + '%', height: '100%', background: s.renk, borderRadius: 4 }} />
          </div>
          <div style={{ fontSize: 12, color: 'var(--vt-soluk)' }}>{s.kucuk}</div>
        </div>
      ))}
    </div>
  );
}
