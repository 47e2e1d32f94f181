// Makes a window screenshot small enough to ship with the manual: the picture's colours are
// reduced to a palette of at most 256 (the most frequent ones kept exactly, so flat surfaces and
// text keep their true colour; the rest by median cut) and it is written again as an indexed PNG.
// Reads the 8-bit, non-interlaced RGB or RGBA PNGs that WebDriver gives.
import zlib from 'node:zlib';

const IMZA = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

const CRC_TABLOSU = (() => {
  const t = new Uint32Array(256);
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    t[n] = c >>> 0;
  }
  return t;
})();

function crc(b) {
  let c = 0xffffffff;
  for (let i = 0; i < b.length; i++) c = CRC_TABLOSU[(c ^ b[i]) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function parca(tur, veri) {
  const uzunluk = Buffer.alloc(4);
  uzunluk.writeUInt32BE(veri.length);
  const govde = Buffer.concat([Buffer.from(tur, 'latin1'), veri]);
  const c = Buffer.alloc(4);
  c.writeUInt32BE(crc(govde));
  return Buffer.concat([uzunluk, govde, c]);
}

// { en, boy, rgb: Uint8Array of en × boy × 3 }
export function pngCoz(b) {
  if (!b.subarray(0, 8).equals(IMZA)) throw new Error('PNG değil');
  let i = 8;
  let ihdr = null;
  const idat = [];
  while (i < b.length) {
    const n = b.readUInt32BE(i);
    const tur = b.subarray(i + 4, i + 8).toString('latin1');
    const veri = b.subarray(i + 8, i + 8 + n);
    if (tur === 'IHDR') ihdr = veri;
    else if (tur === 'IDAT') idat.push(veri);
    else if (tur === 'IEND') break;
    i += 12 + n;
  }
  const en = ihdr.readUInt32BE(0);
  const boy = ihdr.readUInt32BE(4);
  const [derinlik, renkTuru, , , gecmeli] = ihdr.subarray(8, 13);
  if (derinlik !== 8 || (renkTuru !== 2 && renkTuru !== 6) || gecmeli !== 0) throw new Error('desteklenmeyen PNG biçimi');
  const bpp = renkTuru === 6 ? 4 : 3;
  const ham = zlib.inflateSync(Buffer.concat(idat));
  const satir = en * bpp;
  const onceki = new Uint8Array(satir);
  const simdiki = new Uint8Array(satir);
  const rgb = new Uint8Array(en * boy * 3);
  for (let y = 0; y < boy; y++) {
    const bas = y * (satir + 1);
    const suzgec = ham[bas];
    for (let x = 0; x < satir; x++) {
      const v = ham[bas + 1 + x];
      const a = x >= bpp ? simdiki[x - bpp] : 0;
      const u = onceki[x];
      const c = x >= bpp ? onceki[x - bpp] : 0;
      let s;
      if (suzgec === 0) s = v;
      else if (suzgec === 1) s = v + a;
      else if (suzgec === 2) s = v + u;
      else if (suzgec === 3) s = v + ((a + u) >> 1);
      else {
        const p = a + u - c;
        const pa = Math.abs(p - a);
        const pb = Math.abs(p - u);
        const pc = Math.abs(p - c);
        s = v + (pa <= pb && pa <= pc ? a : pb <= pc ? u : c);
      }
      simdiki[x] = s & 0xff;
    }
    for (let x = 0; x < en; x++) {
      rgb[(y * en + x) * 3] = simdiki[x * bpp];
      rgb[(y * en + x) * 3 + 1] = simdiki[x * bpp + 1];
      rgb[(y * en + x) * 3 + 2] = simdiki[x * bpp + 2];
    }
    onceki.set(simdiki);
  }
  return { en, boy, rgb };
}

function medyanKesim(renkler, kutuSayisi) {
  // renkler: [[r, g, b, adet], …]
  const kutular = [renkler];
  const aralik = (k) => {
    let enIyi = -1;
    let eksen = 0;
    for (let e = 0; e < 3; e++) {
      let az = 255;
      let cok = 0;
      for (const r of k) {
        if (r[e] < az) az = r[e];
        if (r[e] > cok) cok = r[e];
      }
      if (cok - az > enIyi) {
        enIyi = cok - az;
        eksen = e;
      }
    }
    return { genislik: enIyi, eksen };
  };
  while (kutular.length < kutuSayisi) {
    let sec = -1;
    let puan = 0;
    for (let i = 0; i < kutular.length; i++) {
      if (kutular[i].length < 2) continue;
      const { genislik } = aralik(kutular[i]);
      const agirlik = kutular[i].reduce((t, r) => t + r[3], 0);
      const p = genislik * Math.sqrt(agirlik);
      if (p > puan) {
        puan = p;
        sec = i;
      }
    }
    if (sec < 0) break;
    const k = kutular[sec];
    const { eksen } = aralik(k);
    k.sort((a, b) => a[eksen] - b[eksen]);
    const toplam = k.reduce((t, r) => t + r[3], 0);
    let birikim = 0;
    let kes = 1;
    for (let i = 0; i < k.length - 1; i++) {
      birikim += k[i][3];
      if (birikim >= toplam / 2) {
        kes = i + 1;
        break;
      }
      kes = i + 1;
    }
    kutular.splice(sec, 1, k.slice(0, kes), k.slice(kes));
  }
  return kutular.map((k) => {
    let t = 0;
    const s = [0, 0, 0];
    for (const r of k) {
      t += r[3];
      for (let e = 0; e < 3; e++) s[e] += r[e] * r[3];
    }
    return s.map((v) => Math.round(v / t));
  });
}

// The PNG bytes again, as an indexed PNG of at most 256 colours.
export function paletliPng(b, { tamKalan = 96 } = {}) {
  const { en, boy, rgb } = pngCoz(b);
  const sayim = new Map();
  for (let i = 0; i < rgb.length; i += 3) {
    const k = (rgb[i] << 16) | (rgb[i + 1] << 8) | rgb[i + 2];
    sayim.set(k, (sayim.get(k) || 0) + 1);
  }
  const hepsi = [...sayim.entries()].sort((a, b) => b[1] - a[1]);
  let palet;
  if (hepsi.length <= 256) palet = hepsi.map(([k]) => [k >> 16, (k >> 8) & 0xff, k & 0xff]);
  else {
    const tam = hepsi.slice(0, tamKalan).map(([k]) => [k >> 16, (k >> 8) & 0xff, k & 0xff]);
    const kalan = hepsi.slice(tamKalan).map(([k, n]) => [k >> 16, (k >> 8) & 0xff, k & 0xff, n]);
    palet = tam.concat(medyanKesim(kalan, 256 - tamKalan));
  }
  const sira = new Map();
  for (const [k] of hepsi) {
    const r = k >> 16;
    const g = (k >> 8) & 0xff;
    const m = k & 0xff;
    let enIyi = 0;
    let uzaklik = Infinity;
    for (let p = 0; p < palet.length; p++) {
      const dr = r - palet[p][0];
      const dg = g - palet[p][1];
      const db = m - palet[p][2];
      const d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
      if (d < uzaklik) {
        uzaklik = d;
        enIyi = p;
        if (d === 0) break;
      }
    }
    sira.set(k, enIyi);
  }
  const ham = Buffer.alloc(boy * (en + 1));
  for (let y = 0; y < boy; y++) {
    ham[y * (en + 1)] = 0;
    for (let x = 0; x < en; x++) {
      const i = (y * en + x) * 3;
      ham[y * (en + 1) + 1 + x] = sira.get((rgb[i] << 16) | (rgb[i + 1] << 8) | rgb[i + 2]);
    }
  }
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(en, 0);
  ihdr.writeUInt32BE(boy, 4);
  ihdr.set([8, 3, 0, 0, 0], 8);
  return Buffer.concat([
    IMZA,
    parca('IHDR', ihdr),
    parca('PLTE', Buffer.from(palet.flat())),
    parca('IDAT', zlib.deflateSync(ham, { level: 9 })),
    parca('IEND', Buffer.alloc(0)),
  ]);
}
