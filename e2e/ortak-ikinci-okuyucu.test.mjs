// A second reader opens every workbook kind the program writes: LibreOffice headless converts
// the BIFF8 and .xlsx workbooks of the export helpers and the audit-log export to CSV in one
// call, and the CSV must hold the same cells. The workbooks come from the front end's own
// rule modules, run here in Node.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { KAYNAK_KOKU } from './yardimci/ortam.mjs';
import { CSV_SUZGECI } from './yardimci/libreoffice.mjs';

const modul = (p) => import(path.join(KAYNAK_KOKU, 'arayuz/src', p));
const { tabloSayfasi, sayfaEkle, yeniKitap } = await modul('disaAktarmaYardimcilari/sayfa.js');
const { calismaKitabiYaz } = await modul('disaAktarmaYardimcilari/kitap.js');
const { aktarmaBaytlari } = await modul('islemGecmisi/aktarmaKitabi.js');


function rapor() {
  const k = yeniKitap();
  sayfaEkle(
    k,
    tabloSayfasi({
      baslik: 'Muhasebe fişi',
      firma: 'Öz Çağrı Gıda',
      donem: 'Mart 2026',
      bilgiler: ['Şube: İzmir'],
      kolonlar: [{ ad: 'Tarih', tarih: true }, 'Açıklama', { ad: 'Tutar', sayi: true }, { ad: 'Adet', sayi: true, adet: true }],
      satirlar: [
        ['2026-03-01', '=1+1', 1234.5, 3],
        ['2026-03-31', 'Fiş, "tırnaklı" ı İ ş ğ', -0.25, 12],
      ],
      toplam: ['Toplam', '', 1234.25, 15],
      olusturma: new Date('2026-03-31T21:30:00Z'),
    }),
    'Rapor',
  );
  sayfaEkle(k, tabloSayfasi({ baslik: 'İkinci', kolonlar: ['Ad'], satirlar: [['Şahin']], olusturma: new Date('2026-03-31T21:30:00Z') }), 'Rapor');
  return k;
}

const RAPOR = [
  'Muhasebe fişi,,,',
  'Öz Çağrı Gıda,,,',
  'Mart 2026,,,',
  'Şube: İzmir,,,',
  'Oluşturma 01.04.2026 00:30,,,',
  'Tarih,Açıklama,Tutar,Adet',
  '03/01/2026,=1+1,1234.5,3',
  '03/31/2026,"Fiş, ""tırnaklı"" ı İ ş ğ",-0.25,12',
  ',,,',
  'Toplam,,1234.25,15',
];
const IKINCI = ['İkinci', '', '', 'Oluşturma 01.04.2026 00:30', 'Ad', 'Şahin'];

test('LibreOffice opens the .xls, the .xlsx and the audit-log export with the same cells', async () => {
  const soffice = spawnSync('sh', ['-c', 'command -v soffice'], { encoding: 'utf8' }).stdout.trim();
  assert.ok(soffice, 'soffice yok: ikinci okuyucu (libreoffice-calc-nogui) kurulu olmalı; `make` kurar');
  const klasor = fs.mkdtempSync(path.join(os.tmpdir(), 'zr-ikinci-okuyucu-'));
  try {
    const ev = path.join(klasor, 'ev');
    const cikti = path.join(klasor, 'csv');
    fs.mkdirSync(ev);
    fs.writeFileSync(path.join(klasor, 'biff8.xls'), await calismaKitabiYaz(rapor(), 'xls'));
    fs.writeFileSync(path.join(klasor, 'ooxml.xlsx'), await calismaKitabiYaz(rapor(), 'xlsx'));
    fs.writeFileSync(
      path.join(klasor, 'gecmis.xlsx'),
      await aktarmaBaytlari([
        { zaman: '2026-03-05T09:07:00.000Z', kod: 'kayit.silindi', firmaId: 'ana', firmaAdi: 'Örnek', kayit: 'Z raporu', ayrinti: '=HYPERLINK("x")' },
        { zaman: '2026-03-04T09:07:00.000Z', kod: 'ayar.degisti', firmaId: '', kayit: 'Firma ayarları', ayrinti: 'değişen: Firma' },
      ]),
    );
    const r = spawnSync(
      soffice,
      ['--headless', '--norestore', '--convert-to', CSV_SUZGECI, '--outdir', cikti, 'biff8.xls', 'ooxml.xlsx', 'gecmis.xlsx'],
      { cwd: klasor, encoding: 'utf8', timeout: 240000, env: { ...process.env, HOME: ev, LANG: 'C.UTF-8', LC_ALL: 'C.UTF-8', TZ: 'UTC' } },
    );
    assert.equal(r.status, 0, 'soffice: ' + r.stderr);
    const oku = (ad) => fs.readFileSync(path.join(cikti, ad), 'utf8').replace(/\r\n/g, '\n').replace(/\n$/, '').split('\n');
    assert.deepEqual(
      fs.readdirSync(cikti).sort(),
      ['biff8-Rapor (2).csv', 'biff8-Rapor.csv', 'gecmis-İşlem geçmişi.csv', 'ooxml-Rapor (2).csv', 'ooxml-Rapor.csv'],
    );
    for (const tur of ['biff8', 'ooxml']) {
      assert.deepEqual(oku(tur + '-Rapor.csv'), RAPOR, tur);
      assert.deepEqual(oku(tur + '-Rapor (2).csv'), IKINCI, tur);
    }
    const zaman = (iso) => {
      const t = new Date(iso);
      const iki = (n) => String(n).padStart(2, '0');
      return `${iki(t.getDate())}.${iki(t.getMonth() + 1)}.${t.getFullYear()} ${iki(t.getHours())}:${iki(t.getMinutes())}`;
    };
    assert.deepEqual(oku('gecmis-İşlem geçmişi.csv'), [
      'Zaman,İşlem,Firma,Kayıt,Ayrıntı',
      `${zaman('2026-03-05T09:07:00.000Z')},Kayıt silindi,Örnek,Z raporu,"=HYPERLINK(""x"")"`,
      `${zaman('2026-03-04T09:07:00.000Z')},Ayar değiştirildi,,Firma ayarları,değişen: Firma`,
    ]);
  } finally {
    fs.rmSync(klasor, { recursive: true, force: true });
  }
});
