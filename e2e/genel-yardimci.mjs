// What the general business's window suites share: xdotool in the session's display and a
// file typed into the real "Excel dosyasını kaydet" dialog.
import { spawn } from 'node:child_process';

import { kosulBekle } from './yardimci/ortam.mjs';

export function xdotool(o, ...argumanlar) {
  return new Promise((coz, reddet) => {
    const p = spawn('xdotool', argumanlar, { env: o.ortam, stdio: ['ignore', 'pipe', 'pipe'] });
    let cikti = '';
    let hata = '';
    p.stdout.on('data', (b) => (cikti += b));
    p.stderr.on('data', (b) => (hata += b));
    p.on('exit', (kod) => (kod === 0 ? coz(cikti.trim()) : reddet(new Error(`xdotool ${argumanlar.join(' ')}: ${kod} ${hata}`))));
  });
}

// GTK ignores sent events: focus the dialog, then type to whatever has the focus.
export async function excelKaydetmePenceresindeYaz(o, hedef) {
  const kimlik = await kosulBekle(async () => (await xdotool(o, 'search', '--onlyvisible', '--name', '^Excel dosyasını kaydet$')).split('\n')[0], {
    aciklama: 'kaydetme penceresi',
  });
  await xdotool(o, 'windowfocus', '--sync', kimlik);
  await xdotool(o, 'key', '--clearmodifiers', 'ctrl+a');
  await xdotool(o, 'type', '--delay', '20', hedef);
  await xdotool(o, 'key', 'Return');
}
