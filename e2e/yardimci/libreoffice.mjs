// LibreOffice as a second reader of the workbooks the program saved: the headless office turns
// a workbook's sheets into CSV files, in a throwaway home of its own.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

// UTF-8, comma, double quote, from row 1, raw values, every sheet to its own file.
export const CSV_SUZGECI = 'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1';

// The lines of sheet `sayfa` of the workbook `dosya` as LibreOffice reads it.
export function libreOfficeSatirlari(dosya, sayfa) {
  const klasor = fs.mkdtempSync(path.join(os.tmpdir(), 'zr-libreoffice-'));
  try {
    fs.mkdirSync(path.join(klasor, 'ev'));
    const r = spawnSync('soffice', ['--headless', '--norestore', '--convert-to', CSV_SUZGECI, '--outdir', path.join(klasor, 'csv'), dosya], {
      encoding: 'utf8', timeout: 240000, env: { ...process.env, HOME: path.join(klasor, 'ev'), LANG: 'C.UTF-8', LC_ALL: 'C.UTF-8', TZ: 'UTC' },
    });
    assert.equal(r.status, 0, 'soffice: ' + r.stderr);
    const csv = path.join(klasor, 'csv', path.basename(dosya, path.extname(dosya)) + '-' + sayfa + '.csv');
    return fs.readFileSync(csv, 'utf8').replace(/\r\n/g, '\n').trim().split('\n');
  } finally {
    fs.rmSync(klasor, { recursive: true, force: true });
  }
}
