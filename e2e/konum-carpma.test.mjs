// The real program killed (SIGKILL) at random moments while it copies an earlier data folder
// of a few hundred files to another file system: after every kill either the old folder is
// still the data, untouched, with no half copy in the new place, or the new folder is complete;
// the start after it always ends with the data complete in the new folder.
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { agac as tumAgac } from './konum-agac.mjs';
import { bekle, kosulBekle, kullaniciOlustur } from './yardimci/ortam.mjs';

const agac = (kok) => tumAgac(kok, { isaretsiz: true });

// At least this many kills, and go on (up to the cap) until enough landed inside the copy.
const OLDURME = 30;
const EN_COK = 90;
const YARIM_KOPYADA = 12;

// A data folder of a few hundred files: documents of every firm and year, backups, reports.
function sablonYap(kok) {
  let tohum = 7;
  const rastgele = () => ((tohum = (tohum * 1103515245 + 12345) % 2147483648) / 2147483648);
  const yaz = (goreli, icerik) => {
    fs.mkdirSync(path.dirname(path.join(kok, goreli)), { recursive: true });
    fs.writeFileSync(path.join(kok, goreli), icerik);
  };
  const firmalar = Array.from({ length: 40 }, (_, i) => ({ id: `f${i}`, ad: `Firma ${i} Ltd Şti`, tur: i % 3 ? 'genel' : 'akaryakit' }));
  yaz('veri/firmalar.json', JSON.stringify({ aktif: 'f0', liste: firmalar }));
  yaz('veri/surum.txt', '2.11.4');
  for (const f of firmalar) {
    yaz(`veri/f_${f.id}_ayarlar.json`, JSON.stringify({ unvan: f.ad, vkn: String(1000000000 + Number(f.id.slice(1))) }));
    for (const yil of [2023, 2024, 2025, 2026]) {
      const kayitlar = Array.from({ length: 40 + Math.floor(rastgele() * 200) }, (_, z) => ({
        zNo: z + 1,
        tarih: `${yil}-01-${String((z % 28) + 1).padStart(2, '0')}`,
        toplam: Math.round(rastgele() * 10000000) / 100,
      }));
      yaz(`veri/f_${f.id}_zraporu-${yil}.json`, JSON.stringify({ kayitlar }));
    }
  }
  for (let i = 0; i < 60; i++) yaz(`yedekler/TamYedek_2026-01-${String(i).padStart(2, '0')}.vzr`, crypto.randomBytes(30000 + i * 600).toString('base64'));
  for (let i = 0; i < 40; i++) yaz(`raporlar/rapor-202601${String(i).padStart(2, '0')}-101010.html`, `<html><body>${'x'.repeat(4000 * i)}</body></html>`);
  yaz('gonderilecek/bozuk.json', '{"yarım":');
}

test(`kopya sırasında en az ${OLDURME} kez öldürülen program eski veriyi korur ya da yeni klasörü tamamlar`, { timeout: 170000 }, async (t) => {
  // The new folder on another file system, so the rename fails and the copy runs.
  const baskaAygit = fs.mkdtempSync('/dev/shm/zr-carpma-');
  const k = await kullaniciOlustur();
  try {
    if (fs.statSync(baskaAygit).dev === fs.statSync(k.belgeler).dev) {
      t.skip('ayrı bir dosya sistemi yok');
      return;
    }
    const sablon = path.join(k.kok, 'sablon');
    sablonYap(sablon);
    const beklenen = agac(sablon);
    assert.ok(Object.keys(beklenen).length >= 300, `${Object.keys(beklenen).length} dosya`);

    const eski = path.join(k.belgeler, 'Drovalis D Ezadez');
    const uygulama = path.join(k.belgeler, 'DrovalisApp');
    fs.symlinkSync(baskaAygit, uygulama);
    const yeni = k.veriKoku;
    const gecici = yeni + '.tasiniyor';
    const kilit = path.join(uygulama, '.d-ezadez-tasima.kilit');
    const kenarlar = () => fs.readdirSync(k.belgeler).filter((a) => a.startsWith('Drovalis D Ezadez.tasindi-'));
    const sifirla = () => {
      for (const a of fs.readdirSync(baskaAygit)) fs.rmSync(path.join(baskaAygit, a), { recursive: true, force: true });
      for (const a of kenarlar()) fs.rmSync(path.join(k.belgeler, a), { recursive: true, force: true });
      fs.rmSync(eski, { recursive: true, force: true });
      fs.cpSync(sablon, eski, { recursive: true });
    };

    // Runs the program until its decision is written; answers the decision's lines.
    const sonunaKadar = async () => {
      const p = k.programCalistir();
      await kosulBekle(() => /\[veri konumu\] sonuç: /.test(p.stderr()), { sure: 30000, aralik: 5, aciklama: 'karar' });
      p.surec.kill('SIGKILL');
      await p.bitis;
      return p.stderr();
    };

    // Polls the folders until `kosul` holds while the program runs: the time it took, or null.
    const gorunceBekle = async (p, kosul) => {
      const bas = performance.now();
      while (performance.now() - bas < 30000 && p.surec.exitCode === null) {
        if (kosul()) return performance.now() - bas;
        await bekle(1);
      }
      return null;
    };
    const yerinde = () => fs.existsSync(yeni);
    // The copy has started, or the program is past it.
    const kopyaBasladi = () => fs.existsSync(gecici) || yerinde();

    // How long the copy takes here, from its start to the copy in place.
    sifirla();
    const olcum = k.programCalistir();
    const kopyaBasi = await gorunceBekle(olcum, kopyaBasladi);
    const pencere = await gorunceBekle(olcum, yerinde);
    await kosulBekle(() => /\[veri konumu\] sonuç: /.test(olcum.stderr()), { sure: 30000, aciklama: 'karar' });
    olcum.surec.kill('SIGKILL');
    await olcum.bitis;
    assert.match(olcum.stderr(), /FarkliBirim/);
    assert.match(olcum.stderr(), /sonuç: kopyalandi → /);
    assert.ok(kopyaBasi !== null && pencere !== null, 'kopya görülmedi');

    const sayac = { yarimKopya: 0, eskiDokunulmamis: 0, yeniTamam: 0, kilitKaldi: 0 };
    for (let i = 0; i < EN_COK && (i < OLDURME || sayac.yarimKopya < YARIM_KOPYADA); i++) {
      sifirla();
      const p = k.programCalistir();
      // Most kills inside the copy and its verification; every fifth anywhere before it, and
      // every fifth within a few milliseconds of the copy put in place (while the old folder is
      // renamed aside and the marker rewritten): how long the copy takes varies with the load,
      // and a kill timed from one measured copy seldom landed after it.
      if (i % 5 === 4) await bekle(Math.random() * kopyaBasi);
      else if (i % 5 === 2) {
        if ((await gorunceBekle(p, yerinde)) !== null) await bekle(Math.random() * 5);
      } else if ((await gorunceBekle(p, kopyaBasladi)) !== null) await bekle(Math.random() * pencere);
      p.surec.kill('SIGKILL');
      await p.bitis;

      const durum = `öldürme ${i + 1}`;
      if (fs.existsSync(yeni)) {
        // Put in place: complete, with its marker; the old folder kept, in place or aside.
        sayac.yeniTamam++;
        // A kill while the marker was rewritten may leave its temporary; the next start clears it.
        const yeniAgac = agac(yeni);
        delete yeniAgac['konum-tasima.json.tmp'];
        assert.deepEqual(yeniAgac, beklenen, durum);
        assert.equal(JSON.parse(fs.readFileSync(path.join(yeni, 'konum-tasima.json'), 'utf8')).yontem, 'kopya', durum);
        const kenar = kenarlar();
        assert.deepEqual(agac(kenar.length ? path.join(k.belgeler, kenar[0]) : eski), beklenen, durum);
      } else {
        sayac.eskiDokunulmamis++;
        if (fs.existsSync(gecici)) sayac.yarimKopya++;
        assert.deepEqual(agac(eski), beklenen, durum);
        assert.deepEqual(kenarlar(), [], durum);
      }
      // A lock left by the kill keeps other starts away for 600 s; let that time pass.
      if (fs.existsSync(kilit)) {
        sayac.kilitKaldi++;
        assert.match(fs.readFileSync(kilit, 'utf8'), new RegExp(`^(pid=${p.surec.pid} \\S+\\n)?$`), durum);
        const once = new Date(Date.now() - 601000);
        fs.utimesSync(kilit, once, once);
      }

      // The next start finishes the job: the data complete in the new folder.
      const satirlar = await sonunaKadar();
      assert.match(satirlar, /\[veri konumu\] sonuç: (kopyalandi|yok) → /, durum);
      assert.deepEqual(agac(yeni), beklenen, durum);
      const kenar = kenarlar();
      assert.equal(kenar.length, 1, `${durum}: eski klasör kenara alınmadı\n${satirlar}`);
      assert.deepEqual(agac(path.join(k.belgeler, kenar[0])), beklenen, durum);
      assert.equal(fs.existsSync(gecici), false, durum);
      assert.equal(fs.existsSync(eski), false, durum);
    }
    t.diagnostic(`kopya ${Math.round(kopyaBasi)} ms sonra başlar, ${Math.round(pencere)} ms sürer; ${JSON.stringify(sayac)}`);
    // Enough kills landed inside the copy, and some after it was in place, to mean something.
    assert.ok(sayac.yarimKopya >= YARIM_KOPYADA && sayac.yeniTamam >= 1, JSON.stringify(sayac));
  } finally {
    await k.kapat();
    fs.rmSync(baskaAygit, { recursive: true, force: true });
  }
});
