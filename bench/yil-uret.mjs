// A year of Z reports of five registers as JSON, about 2 MB (bench data); argument n varies the figures.
const n = Number(process.argv[2] || 1);
let tohum = 12345 * n;
const rastgele = () => ((tohum = (tohum * 1103515245 + 12345) % 2147483648) / 2147483648);
const kurus = (tl) => Math.round(tl * 100) / 100;
const kasalar = [1, 2, 3, 4, 5].map((i) => ({ id: `kasa-${i}`, ad: `Kasa ${i} — Şube ${n}`, sicilNo: `ZR${String(4400000 + i * 17 + n).padStart(8, '0')}`, marka: 'Örnek ÖKC' }));
const raporlar = [];
const gun0 = Date.UTC(2025, 0, 1);
for (let g = 0; g < 365; g++) {
  const tarih = new Date(gun0 + g * 86400000).toISOString().slice(0, 10);
  for (const k of kasalar) {
    const kdv = [1, 10, 20].map((oran) => { const matrah = kurus(rastgele() * 9000); return { oran, matrah, tutar: kurus((matrah * oran) / 100) }; });
    const toplam = kurus(kdv.reduce((a, x) => a + x.matrah + x.tutar, 0));
    const kart = kurus(toplam * rastgele());
    raporlar.push({
      kasa: k.id, tarih, zNo: 1000 + g, fisSayisi: Math.floor(rastgele() * 400), kdv, toplam,
      odemeler: { nakit: kurus(toplam - kart), krediKarti: kart, yemekKarti: 0, diger: 0 },
      iptaller: { adet: Math.floor(rastgele() * 5), tutar: kurus(rastgele() * 150) },
      kasiyer: ['Ayşe Yılmaz', 'Gökhan Öztürk', 'Şule Çelik'][g % 3], kapanis: `${tarih}T23:4${g % 10}:00+03:00`,
      onay: { kullanici: 'muhasebe@ornek.com.tr', zaman: `${tarih}T23:59:00+03:00` },
      not: g % 2 === 0 ? 'Hafta başı sayımı yapıldı; kasada fark yok. Çalışan: Ayşe Yılmaz, Gökhan Öztürk' : '',
      fis: { durum: 'hazır', hesaplar: ['100.01', '391.01', '600.01', '108.01'], aciklama: `${tarih} tarihli Z raporu (${k.ad})` },
    });
  }
}
process.stdout.write(JSON.stringify({ surum: 1, yil: 2025, kasalar, raporlar }, null, 2));
