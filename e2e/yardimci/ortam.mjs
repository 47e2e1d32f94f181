// End-to-end harness: each test gets its own Xvfb display, its own user folders (HOME,
// XDG_RUNTIME_DIR 0700, XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME, a Documents folder), its
// own WebKitWebDriver on a free port and a WebDriver session that starts the real program with
// --automation. Everything started here is ended in `kapat()`.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import fsp from 'node:fs/promises';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { after, before } from 'node:test';

const BURASI = path.dirname(new URL(import.meta.url).pathname);
export const KAYNAK_KOKU = process.env.ZR_KAYNAK_KOKU || path.resolve(BURASI, '../..');
export const PROGRAM = process.env.ZR_PROGRAM || path.join(KAYNAK_KOKU, 'build/drovalis-zraporu');
export const X_YARDIMCI = process.env.ZR_X_YARDIMCI || path.join(path.dirname(PROGRAM), 'e2e/zr_x_yardimci');
export const PENCERE_SINIFI = 'tr.drovalis.zraporu';
const OGE = 'element-6066-11e4-a52e-4f735466cecf';

export const bekle = (ms) => new Promise((r) => setTimeout(r, ms));
// For Promise.race: resolves with `deger` after `ms` without keeping the process alive.
export const zamanAsimi = (ms, deger = null) => new Promise((r) => setTimeout(r, ms, deger).unref());

// Polls `kosul` until it returns a truthy value (which is returned) or the time runs out.
export async function kosulBekle(kosul, { sure = 20000, aralik = 100, aciklama = 'koşul' } = {}) {
  const son = Date.now() + sure;
  let sonHata;
  for (;;) {
    try {
      const d = await kosul();
      if (d) return d;
    } catch (e) {
      sonHata = e;
    }
    if (Date.now() > son) throw new Error(`${aciklama} ${sure} ms içinde sağlanmadı${sonHata ? ': ' + sonHata.message : ''}`);
    await bekle(aralik);
  }
}

function bosPort() {
  return new Promise((coz, reddet) => {
    const s = net.createServer();
    s.unref();
    s.on('error', reddet);
    s.listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => coz(port));
    });
  });
}

// Xvfb picks a free display itself and writes its number to fd 3.
function xvfbBaslat() {
  return new Promise((coz, reddet) => {
    const p = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1600x1000x24', '-nolisten', 'tcp', '-noreset'], {
      stdio: ['ignore', 'ignore', 'pipe', 'pipe'],
    });
    let cikti = '';
    let hata = '';
    const zaman = setTimeout(() => reddet(new Error('Xvfb başlamadı: ' + hata)), 15000);
    p.stderr.on('data', (b) => (hata += b));
    p.stdio[3].on('data', (b) => {
      cikti += b;
      if (cikti.includes('\n')) {
        clearTimeout(zaman);
        coz({ surec: p, ekran: ':' + cikti.trim() });
      }
    });
    p.on('exit', (kod) => {
      clearTimeout(zaman);
      reddet(new Error(`Xvfb çıktı (${kod}): ${hata}`));
    });
  });
}

function surecBitir(p, sinyal = 'SIGTERM') {
  if (!p || p.exitCode !== null || p.signalCode !== null) return Promise.resolve();
  return new Promise((coz) => {
    const zaman = setTimeout(() => {
      try {
        p.kill('SIGKILL');
      } catch {}
    }, 3000).unref();
    p.once('exit', () => {
      clearTimeout(zaman);
      coz();
    });
    try {
      p.kill(sinyal);
    } catch {
      clearTimeout(zaman);
      coz();
    }
  });
}

// Every process whose environment carries this test's HOME: the program and WebKit's helpers.
function evdekiSurecler(ev) {
  const isaret = Buffer.from(`HOME=${ev}\0`);
  const pidler = [];
  for (const ad of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(ad) || Number(ad) === process.pid) continue;
    try {
      if (fs.readFileSync(`/proc/${ad}/environ`).includes(isaret)) pidler.push(Number(ad));
    } catch {}
  }
  return pidler;
}

// The program copies the WebDriver process `ebeveyn` started (its direct children).
function surucununProgramlari(ebeveyn) {
  const pidler = [];
  for (const ad of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(ad)) continue;
    try {
      // the parent's pid is the field after the parenthesised command name
      const durum = fs.readFileSync(`/proc/${ad}/stat`, 'utf8');
      if (Number(durum.slice(durum.lastIndexOf(')') + 2).split(' ')[1]) !== ebeveyn) continue;
      if (fs.readlinkSync(`/proc/${ad}/exe`) === fs.realpathSync(PROGRAM)) pidler.push(Number(ad));
    } catch {}
  }
  return pidler;
}

const yasiyor = (pid) => {
  try {
    process.kill(pid, 0);
    return fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1][0] !== 'Z';
  } catch {
    return false;
  }
};

// A fresh user with its own display; no program yet.
// GTK's open dialog starts in "Recent" when no folder is set, and there a typed path is not
// taken; without recent files it starts in the working folder like a fresh desktop.
export function sonDosyalariKapat(k) {
  const gtkAyari = path.join(k.ortam.XDG_CONFIG_HOME, 'gtk-3.0');
  fs.mkdirSync(gtkAyari, { recursive: true });
  fs.writeFileSync(path.join(gtkAyari, 'settings.ini'), '[Settings]\ngtk-recent-files-enabled=false\n');
}

// One user for all the tests of a file: made before the first (recent files off, as the dialog
// suites need), then `hazirla(k)` is given it to keep, write its files and perhaps open the
// first session; after the last test the session `oturum()` answers is closed (its program has
// to close) and the user taken down.
export function dosyaKullanicisi(hazirla, oturum) {
  let k = null;
  before(async () => {
    k = await kullaniciOlustur();
    sonDosyalariKapat(k);
    await hazirla(k);
  });
  after(async () => {
    await oturum()?.kapat();
    await k?.kapat();
  });
}

export async function kullaniciOlustur() {
  const kok = await fsp.mkdtemp(path.join(os.tmpdir(), 'zr-e2e-'));
  const ev = path.join(kok, 'ev');
  const belgeler = path.join(ev, 'Belgeler');
  const calisma = path.join(kok, 'calisma');
  const ayar = path.join(kok, 'ayar');
  const veriEvi = path.join(kok, 'veri-evi');
  const onbellek = path.join(kok, 'onbellek');
  for (const k of [ev, belgeler, ayar, veriEvi, onbellek]) await fsp.mkdir(k, { recursive: true });
  await fsp.mkdir(calisma, { mode: 0o700 });
  await fsp.chmod(calisma, 0o700);
  await fsp.writeFile(path.join(ayar, 'user-dirs.dirs'), `XDG_DOCUMENTS_DIR="${belgeler}"\n`);

  const x = await xvfbBaslat();
  const ortam = {
    PATH: process.env.PATH || '/usr/bin:/bin',
    HOME: ev,
    XDG_RUNTIME_DIR: calisma,
    XDG_CONFIG_HOME: ayar,
    XDG_DATA_HOME: veriEvi,
    XDG_CACHE_HOME: onbellek,
    DISPLAY: x.ekran,
    LANG: process.env.ZR_E2E_LANG || 'C.UTF-8',
    NO_AT_BRIDGE: '1',
    GDK_BACKEND: 'x11',
    TMPDIR: os.tmpdir(),
  };
  const veriKoku = path.join(belgeler, 'DrovalisApp', 'D Ezadez');
  const cocuklar = [];
  let kapandi = false;

  const k = {
    kok,
    ev,
    belgeler,
    calisma,
    veriEvi,
    veriKoku,
    ortam,
    ekran: x.ekran,

    // Starts the program directly (not through WebDriver) as this user; `uid` and `gid` run it
    // as another system user (the harness runs as root).
    programCalistir(argumanlar = [], { cwd = ev, uid, gid } = {}) {
      const p = spawn(PROGRAM, argumanlar, { env: ortam, cwd, uid, gid, stdio: ['ignore', 'pipe', 'pipe'] });
      cocuklar.push(p);
      let stdout = '';
      let stderr = '';
      p.stdout.on('data', (b) => (stdout += b));
      p.stderr.on('data', (b) => (stderr += b));
      // The end waits for the pipes to drain ('exit' can come before the last output), but not
      // for ever: a helper process that inherited them may outlive the program for a moment.
      const kapandi = new Promise((coz) => p.on('close', coz));
      const bitis = new Promise((coz) =>
        p.on('exit', (kod, sinyal) =>
          Promise.race([kapandi, bekle(2000)]).then(() => coz({ kod, sinyal, stdout, stderr }))
        )
      );
      return { surec: p, bitis, stderr: () => stderr };
    },

    // Runs the X helper: 'kapat' (WM_DELETE_WINDOW), 'baslik', 'say', 'kimlik', 'simge', 'odak'.
    x(islem) {
      // 'close', not 'exit': the answer may still be in the pipe when the helper has ended
      return new Promise((coz) => {
        const p = spawn(X_YARDIMCI, [islem, PENCERE_SINIFI], { env: ortam, stdio: ['ignore', 'pipe', 'pipe'] });
        let out = '';
        p.stdout.on('data', (b) => (out += b));
        p.on('close', (kod) => coz({ kod, cikti: out.replace(/\n$/, '') }));
      });
    },
    async pencereBasligi() {
      const r = await k.x('baslik');
      return r.kod === 0 ? r.cikti : null;
    },
    async pencereKimligi() {
      const r = await k.x('kimlik');
      return r.kod === 0 ? r.cikti : null;
    },
    async pencereSayisi() {
      return Number((await k.x('say')).cikti);
    },
    // Minimises the window as a window manager would (it is then no longer counted as mapped).
    async pencereyiKucult() {
      const r = await k.x('simge');
      if (r.kod !== 0) throw new Error('küçültülecek pencere yok');
    },
    // Whether the keyboard focus is in the program's mapped window.
    async odakPenceredeMi() {
      const r = await k.x('odak');
      return r.kod === 0 && r.cikti === '1';
    },
    async pencereKapat() {
      const r = await k.x('kapat');
      if (r.kod !== 0) throw new Error('kapatılacak pencere yok');
    },

    // Running copies of the program (not WebKit's helpers) of this user.
    programSurecleri: () =>
      evdekiSurecler(ev).filter((pid) => {
        try {
          return fs.readlinkSync(`/proc/${pid}/exe`) === fs.realpathSync(PROGRAM);
        } catch {
          return false;
        }
      }),

    // WebKit's web processes of this user (a restarted program gets new ones).
    webSurecleri: () =>
      evdekiSurecler(ev).filter((pid) => {
        try {
          return fs.readFileSync(`/proc/${pid}/comm`, 'utf8').startsWith('WebKitWebProces');
        } catch {
          return false;
        }
      }),

    yol: (goreli) => path.join(veriKoku, goreli),
    veriDosyasi(goreli) {
      try {
        return fs.readFileSync(path.join(veriKoku, goreli), 'utf8');
      } catch (e) {
        if (e.code === 'ENOENT') return null;
        throw e;
      }
    },
    dosyaVarMi: (goreli) => fs.existsSync(path.join(veriKoku, goreli)),
    klasorListesi(goreli = '') {
      try {
        return fs.readdirSync(path.join(veriKoku, goreli)).sort();
      } catch (e) {
        if (e.code === 'ENOENT') return null;
        throw e;
      }
    },

    // Once: a session whose program would not close has already taken its user down.
    async kapat() {
      if (kapandi) return;
      kapandi = true;
      for (const p of cocuklar) await surecBitir(p);
      for (const pid of evdekiSurecler(ev)) {
        try {
          process.kill(pid, 'SIGKILL');
        } catch {}
      }
      await surecBitir(x.surec);
      await fsp.rm(kok, { recursive: true, force: true });
    },
    _ekle: (p) => cocuklar.push(p),
  };
  return k;
}

async function wd(taban, yontem, yol, govde) {
  const yanit = await fetch(taban + yol, {
    method: yontem,
    headers: govde === undefined ? {} : { 'content-type': 'application/json' },
    body: govde === undefined ? undefined : JSON.stringify(govde),
  });
  const metin = await yanit.text();
  let j;
  try {
    j = JSON.parse(metin);
  } catch {
    throw new Error(`WebDriver ${yontem} ${yol}: ${yanit.status} ${metin}`);
  }
  if (!yanit.ok) {
    const v = j.value || {};
    throw new Error(`WebDriver ${yontem} ${yol}: ${v.error || yanit.status}: ${v.message || metin}`);
  }
  return j.value;
}

// A user plus the program started through WebKitWebDriver. Options:
//   argumanlar: extra program arguments (after --automation)
//   hazir: wait for window.kabuk and the application's first render (default true)
//   kullanici: reuse an existing user from kullaniciOlustur() (for restarts with the same data)
export async function oturumAc({ argumanlar = [], hazir = true, kullanici } = {}) {
  const k = kullanici || (await kullaniciOlustur());
  const port = await bosPort();
  const surucu = spawn('WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'], {
    env: k.ortam,
    cwd: k.ev,
    stdio: ['ignore', 'ignore', 'pipe'],
  });
  k._ekle(surucu);
  let surucuHatasi = '';
  surucu.stderr.on('data', (b) => (surucuHatasi += b));
  const taban = `http://127.0.0.1:${port}`;
  const o = Object.create(k);
  o.kullanici = k;
  try {
    await kosulBekle(async () => (await wd(taban, 'GET', '/status')).ready, { aciklama: 'WebKitWebDriver', sure: 15000 });
    const oturum = await wd(taban, 'POST', '/session', {
      capabilities: {
        alwaysMatch: {
          'webkitgtk:browserOptions': { binary: PROGRAM, args: ['--automation', ...argumanlar] },
        },
      },
    });
    o.oturumKimligi = oturum.sessionId;
  } catch (e) {
    await surecBitir(surucu);
    if (!kullanici) await k.kapat();
    throw new Error(`oturum açılamadı: ${e.message}\n${surucuHatasi}`);
  }
  const s = `/session/${o.oturumKimligi}`;

  o.wd = (yontem, yol, govde) => wd(taban, yontem, s + yol, govde);
  o.betik = (kaynak, ...args) => o.wd('POST', '/execute/sync', { script: kaynak, args });
  o.asenkronBetik = (kaynak, ...args) => o.wd('POST', '/execute/async', { script: kaynak, args });
  o.bul = async (css) => (await o.wd('POST', '/element', { using: 'css selector', value: css }))[OGE];
  o.bulHepsi = async (css) => (await o.wd('POST', '/elements', { using: 'css selector', value: css })).map((e) => e[OGE]);
  o.tikla = (oge) => o.wd('POST', `/element/${oge}/click`, {});
  o.metin = (oge) => o.wd('GET', `/element/${oge}/text`);
  o.yaz = (oge, metin) => o.wd('POST', `/element/${oge}/value`, { text: metin });
  o.belgeBasligi = () => o.wd('GET', '/title');
  o.ekranGoruntusu = async () => Buffer.from(await o.wd('GET', '/screenshot'), 'base64');
  // Calls a host command as the page does; never throws for the command's own rejection.
  o.cagir = (komut, argumanlar = {}) =>
    o.asenkronBetik(
      `const [komut, argumanlar, bitti] = arguments;
       window.kabuk.cagir(komut, argumanlar).then(
         (v) => bitti({ ok: true, value: v === undefined ? null : v }),
         (e) => bitti({ ok: false, error: e === undefined ? null : e }));`,
      komut,
      argumanlar,
    );
  o.hazirBekle = () =>
    kosulBekle(
      () =>
        o.betik(
          `return !!window.kabuk && document.readyState === 'complete' && document.documentElement.dataset.zrHazir === '1';`,
        ),
      // a start on a busy two-core machine can take this long; the wait ends as soon as it draws
      { aciklama: 'uygulamanın ilk çizimi', sure: 60000 },
    );

  const kullaniciKapat = k.kapat;
  // What the page showed when the session ended: for the message when its program stays open.
  const sayfaDurumu = () =>
    Promise.race([
      o
        .betik(
          `return { baslik: document.title, kirli: !!document.querySelector('.vt-menu__nokta'),
             katmanlar: [].map.call(document.querySelectorAll('.vt-katman:not([hidden])'), function (e) { return e.className; }) };`,
        )
        .catch((e) => 'okunamadı: ' + e.message),
      zamanAsimi(3000, 'yanıt yok'),
    ]);
  // Ends the session and waits until its program has closed: a copy still closing holds the
  // single-instance lock, and the next start of this user would hand over to it. The driver
  // ends its program only after it answered the session's end, so it is stopped only once the
  // program is gone; stopped earlier, it would leave the program open with nobody to end it.
  o.oturumuKapat = async () => {
    const programlar = surucununProgramlari(surucu.pid);
    const durum = programlar.some(yasiyor) ? await sayfaDurumu() : null;
    try {
      await Promise.race([wd(taban, 'DELETE', s), zamanAsimi(30000)]);
    } catch {}
    const kapandi = await kosulBekle(() => !programlar.some(yasiyor), { sure: 30000, aralik: 50, aciklama: 'oturumun programının kapanması' }).then(
      () => true,
      () => false,
    );
    await surecBitir(surucu);
    if (kapandi) return;
    // A program still open would take over the next start of this user (one instance per user):
    // it is killed so the teardown stays sure, and the test fails so the fault cannot hide.
    for (const pid of programlar.filter(yasiyor)) {
      try {
        process.kill(pid, 'SIGKILL');
      } catch {}
    }
    await kosulBekle(() => !programlar.some(yasiyor), { sure: 10000, aralik: 50, aciklama: 'öldürülen programın bitmesi' }).catch(() => {});
    const ileti = `oturumun programı 30 s içinde kapanmadı ve öldürüldü; sayfa: ${JSON.stringify(durum)}`;
    process.stderr.write(`[e2e] ${ileti}\n`);
    // the test fails here, so its own teardown may not come: the user goes now
    await kullaniciKapat();
    throw new Error(ileti);
  };
  o.kapat = async () => {
    try {
      await o.oturumuKapat();
    } finally {
      if (!kullanici) await kullaniciKapat();
    }
  };

  if (hazir) {
    try {
      await o.hazirBekle();
    } catch (e) {
      await o.kapat().catch(() => {});
      throw e;
    }
  }
  return o;
}

// Closes `onceki` (a session or null), waits until user `k` has no program left (a copy still
// closing holds the single-instance lock and the next start would hand over to it), starts the
// program again with the same data at 1280×820 and waits until the page script `hazir` answers
// true. Answers the new session.
export async function yenidenBaslat(onceki, k, { hazir, aciklama = 'sayfa' }) {
  await onceki?.kapat();
  try {
    await kosulBekle(() => k.programSurecleri().length === 0, { sure: 45000, aciklama: 'önceki pencere kapandı' });
  } catch {
    // this user's own copy, stuck in its closing backup on a loaded machine: end it by pid
    for (const pid of k.programSurecleri()) {
      try {
        process.kill(pid, 'SIGKILL');
      } catch {}
    }
    await kosulBekle(() => k.programSurecleri().length === 0, { aciklama: 'önceki pencere bitti' });
  }
  const o = await oturumAc({ kullanici: k });
  await o.wd('POST', '/window/rect', { width: 1280, height: 820 });
  await kosulBekle(() => o.betik(hazir), { aciklama });
  return o;
}

// Runs `fn(o)` with a fresh session and always closes it.
export async function oturumla(fn, secenekler) {
  const o = await oturumAc(secenekler);
  try {
    return await fn(o);
  } finally {
    await o.kapat();
  }
}
