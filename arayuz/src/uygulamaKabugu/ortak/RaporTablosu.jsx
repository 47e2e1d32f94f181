import React from 'react';
import { S } from './stiller.js';
import { Sayfalama } from './Liste.jsx';

const DAR_TH = { ...S.th, padding: '6px 8px' };
const DAR = { padding: '6px 8px' };
const SAYI = { ...DAR, ...S.sayi, textAlign: 'right', whiteSpace: 'nowrap' };

// The reports' table: one page of rows, the totals row as footer, a row picked with the keys
// (`tus` moves `secili`). `bantlar` ({bant, yeni} per row) groups the rows; without it they
// alternate.
export function RaporTablosu({ kolonlar, sayfa, toplam, hucre, baslik, secili, setSecili, tus, bantlar, tur }) {
  if (!sayfa.toplam) {
    return (
      <div className="vt-bos-durum" role="status">
        <p className="vt-bos-durum__metin">Bu filtre ve rapor türü için veri bulunamadı.</p>
      </div>
    );
  }
  const zemin = (j) => {
    if (j === secili) return { background: 'var(--vt-secili-zemin)' };
    if (!bantlar) return { background: j % 2 ? 'var(--vt-yuzey-2)' : undefined };
    const b = bantlar[j] || {};
    return { background: b.bant ? 'var(--zr-bant)' : undefined, boxShadow: b.yeni ? 'inset 0 1px 0 var(--vt-cizgi)' : undefined };
  };
  return (
    <>
      <div className="vt-tablo-kaydirma">
        <table className="vt-tablo zr-rapor-tablosu" data-tur={tur} style={{ ...S.tablo, fontSize: 13 }} tabIndex={0} aria-label="Rapor satırları; ok tuşlarıyla gezinin" onKeyDown={tus}>
          <thead>
            <tr>
              {kolonlar.map((k, i) => (
                <th key={i} scope="col" style={{ ...DAR_TH, textAlign: k.sayi ? 'right' : 'left' }}>{baslik(k)}</th>
              ))}
            </tr>
          </thead>
          <tbody>
            {sayfa.dilim.map((r, j) => (
              <tr
                key={j}
                aria-selected={j === secili}
                data-bant={bantlar && bantlar[j] ? bantlar[j].bant : undefined}
                data-yeni={bantlar && bantlar[j] && bantlar[j].yeni ? '1' : undefined}
                onClick={() => setSecili(j)}
                style={zemin(j)}
              >
                {kolonlar.map((k, i) => (
                  <td key={i} style={k.sayi || k.tarih ? SAYI : DAR}>{hucre(k, r[i])}</td>
                ))}
              </tr>
            ))}
          </tbody>
          <tfoot>
            <tr style={{ fontWeight: 700 }}>
              {kolonlar.map((k, i) => (
                <td key={i} style={k.sayi ? SAYI : DAR}>{hucre(k, toplam[i])}</td>
              ))}
            </tr>
          </tfoot>
        </table>
      </div>
      <Sayfalama {...sayfa} />
    </>
  );
}
