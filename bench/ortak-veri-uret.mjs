// A data folder for the full-backup measurement: 10 firms, 5 calendar years of Z reports each
// (3 registers, every day), stored as the program stores them (compact JSON), with each firm's
// settings and the firm list. Usage: node bench/ortak-veri-uret.mjs <veri folder>
import fs from 'node:fs';
import path from 'node:path';

const hedef = process.argv[2];
if (!hedef) throw new Error('kullanım: node bench/ortak-veri-uret.mjs <veri klasörü>');
fs.mkdirSync(hedef, { recursive: true });
const FIRMA = 10;
const YILLAR = [2021, 2022, 2023, 2024, 2025];
const KASA = 3;
let tohum = 4242;
const rastgele = () => (tohum = (tohum * 1103515245 + 12345) % 2147483648) / 2147483648;
const kurus = (tl) => Math.round(tl * 100) / 100;

const liste = [];
for (let f = 1; f <= FIRMA; f++) {
  const id = 'f' + f;
  const ad = `Örnek Şirket ${f} Gıda Ltd. Şti.`;
  liste.push({ id, ad, tur: 'genel' });
  const okcs = Array.from({ length: KASA }, (_, i) => ({ id: `k${i + 1}`, ad: `Kasa ${i + 1}`, sicilNo: `ZR${String(4400000 + f * 10 + i).padStart(8, '0')}` }));
  fs.writeFileSync(path.join(hedef, `f_${id}_ayarlar.json`), JSON.stringify({ firmaAdi: ad, vergiNo: String(1000000000 + f), vergiDairesi: 'Kadıköy', okcs }));
  for (const yil of YILLAR) {
    const kayitlar = [];
    for (let t = Date.UTC(yil, 0, 1); t < Date.UTC(yil + 1, 0, 1); t += 86400000) {
      const tarih = new Date(t).toISOString().slice(0, 10);
      for (const k of okcs) {
        const kdv = [1, 10, 20].map((oran) => {
          const matrah = kurus(rastgele() * 9000);
          return { oran, matrah, tutar: kurus((matrah * oran) / 100) };
        });
        const toplam = kurus(kdv.reduce((a, x) => a + x.matrah + x.tutar, 0));
        const kart = kurus(toplam * rastgele());
        kayitlar.push({
          id: `${k.id}-${tarih}`, sicilNo: k.sicilNo, tarih, zNo: Math.floor((t - Date.UTC(yil, 0, 1)) / 86400000) + 1,
          kdv, toplam, nakit: kurus(toplam - kart), krediKarti: kart, aciklama: `${tarih} Z raporu · ${k.ad} "merkez"`,
        });
      }
    }
    fs.writeFileSync(path.join(hedef, `f_${id}_zraporu-${yil}.json`), JSON.stringify(kayitlar));
  }
}
fs.writeFileSync(path.join(hedef, 'firmalar.json'), JSON.stringify({ aktif: 'f1', liste }));
const boyut = fs.readdirSync(hedef).reduce((a, d) => a + fs.statSync(path.join(hedef, d)).size, 0);
console.log(`${fs.readdirSync(hedef).length} dosya, ${boyut} bayt`);
