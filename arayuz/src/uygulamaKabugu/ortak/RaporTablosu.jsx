import React from 'react';
import { S } from './stiller.js';
import { Sayfalama } from './Liste.jsx';

// The reports' table: one page of rows, the totals row as footer, a row picked with the keys
// (`tus` moves `secili`). `bantlar` ({bant, yeni} per row) groups the rows; without it they
// alternate. Headings, cells and rows take their look from classes and attributes (uygulama.css),
// not from inline styles: a page holds up to 50 × 18 cells, and cells without a style attribute
// of their own share their computed style, which halves the table's style and layout time.
export function RaporTablosu({ kolonlar, sayfa, toplam, hucre, baslik, secili, setSecili, tus, bantlar, tur }) {
  if (!sayfa.toplam) {
    return (
      <div className="vt-bos-durum" role="status">
        <p className="vt-bos-durum__metin">Bu filtre ve rapor türü için veri bulunamadı.</p>
      </div>
    );
  }
  const sayiSinifi = kolonlar.map((k) => (k.sayi || k.tarih ? 'zr-rt-sayi' : undefined));
  const toplamSinifi = kolonlar.map((k) => (k.sayi ? 'zr-rt-sayi' : undefined));
  return (
    <>
      <div className="vt-tablo-kaydirma">
        <table className="vt-tablo zr-rapor-tablosu" data-tur={tur} style={{ ...S.tablo, fontSize: 13 }} tabIndex={0} aria-label="Rapor satırları; ok tuşlarıyla gezinin" onKeyDown={tus}>
          <thead>
            <tr>
              {kolonlar.map((k, i) => (
                <th key={i} scope="col" className={k.sayi ? 'zr-rt-sayi' : undefined}>{baslik(k)}</th>
              ))}
            </tr>
          </thead>
          <tbody>
            {sayfa.dilim.map((r, j) => (
              <tr
                key={j}
                aria-selected={j === secili}
                className={!bantlar && j % 2 ? 'zr-rt-cift' : undefined}
                data-bant={bantlar && bantlar[j] ? bantlar[j].bant : undefined}
                data-yeni={bantlar && bantlar[j] && bantlar[j].yeni ? '1' : undefined}
                onClick={() => setSecili(j)}
              >
                {kolonlar.map((k, i) => (
                  <td key={i} className={sayiSinifi[i]}>{hucre(k, r[i])}</td>
                ))}
              </tr>
            ))}
          </tbody>
          <tfoot>
            <tr style={{ fontWeight: 700 }}>
              {kolonlar.map((k, i) => (
                <td key={i} className={toplamSinifi[i]}>{hucre(k, toplam[i])}</td>
              ))}
            </tr>
          </tfoot>
        </table>
      </div>
      <Sayfalama {...sayfa} />
    </>
  );
}
