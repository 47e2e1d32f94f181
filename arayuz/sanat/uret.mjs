// Draws the maker's logo and the program's icons as SVG and renders the PNG and ICO files
// from them. Run by hand after changing a drawing (needs rsvg-convert and ImageMagick);
// the outputs are committed, so the build itself needs no image tools.
//   node sanat/uret.mjs
import fs from 'node:fs';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';

const kok = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const sanat = path.join(kok, 'sanat');
const kit = path.join(kok, 'public', 'drovalis-kit');
const simgeKlasoru = path.join(kit, 'simgeler', 'd-ezadez');
const gecici = path.join(sanat, '.cizim');

const R = {
  lacivert: '#0B1D3A',
  lacivert2: '#13294B',
  lacivert3: '#1C3A66',
  okyanus: '#0891B2',
  okyanusAcik: '#22D3EE',
  urun: '#C4231B',
  urunKoyu: '#9F1B14',
  cizgi: '#C5D3E2',
  metin2: '#1E3350',
};

const yazi = JSON.parse(fs.readFileSync(path.join(sanat, 'drovalis-yazi.json'), 'utf8'));

// ---- The maker's logo, 800 × 200 ----

// The navy tile's diagonal shading, shared by the logo's mark and the program's icon.
function laciverttenZemin(id) {
  return `<linearGradient id="${id}" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="${R.lacivert3}"/><stop offset="1" stop-color="${R.lacivert}"/>
    </linearGradient>`;
}

// The mark: a navy tile holding a two-tone "D" (cyan stem, white bowl).
function isaret(x, y, boy, kimlik, acikZemin) {
  const s = boy / 160;
  return `<g transform="translate(${x} ${y}) scale(${s})">
    <rect width="160" height="160" rx="38" fill="url(#${kimlik}-zemin)"/>
    ${acikZemin ? '' : `<rect x="1.5" y="1.5" width="157" height="157" rx="36.5" fill="none" stroke="#2E4665" stroke-width="3"/>`}
    <path d="M60 42h20a38 38 0 0 1 0 76h-20" fill="none" stroke="#FFFFFF" stroke-width="22" stroke-linecap="round" stroke-linejoin="round"/>
    <path d="M46 42v76" fill="none" stroke="url(#${kimlik}-vurgu)" stroke-width="22" stroke-linecap="round"/>
  </g>`;
}

function logo(tur) {
  const koyu = tur === 'koyu';
  const k = 'dl-' + tur;
  const isaretBoy = 152;
  const bosluk = 34;
  const solKenar = 24;
  // The word fills the rest of the width; its cap height (74.5 of 100) is centred on the mark.
  const olcek = (800 - solKenar * 2 - isaretBoy - bosluk) / yazi.genislik;
  const taban = 100 + (74.5 * olcek) / 2;
  const x0 = solKenar + isaretBoy + bosluk;
  const harfRengi = koyu ? R.lacivert : '#FFFFFF';
  const noktaRengi = koyu ? R.okyanus : R.okyanusAcik;
  let kelime = '';
  for (const h of yazi.harfler) {
    if (h.harf === 'i') {
      // The dot of the i carries the accent colour.
      const [govde, nokta] = h.d.split(/(?=M)/);
      kelime += `<path d="${govde}" fill="${harfRengi}"/><path d="${nokta}" fill="${noktaRengi}"/>`;
    } else {
      kelime += `<path d="${h.d}" fill="${harfRengi}"/>`;
    }
  }
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 800 200" width="800" height="200">
  <title>Drovalis</title>
  <defs>
    ${laciverttenZemin(`${k}-zemin`)}
    <linearGradient id="${k}-vurgu" gradientUnits="userSpaceOnUse" x1="0" y1="30" x2="0" y2="130">
      <stop offset="0" stop-color="${R.okyanusAcik}"/><stop offset="1" stop-color="${R.okyanus}"/>
    </linearGradient>
  </defs>
  ${isaret(solKenar, 24, isaretBoy, k, koyu)}
  <g transform="translate(${x0.toFixed(1)} ${taban.toFixed(1)}) scale(${olcek.toFixed(4)})">${kelime}</g>
</svg>
`;
}

// ---- The program's icon: a Z report slip ----

// A slip with a torn (zig-zag) foot, in a 512 box: x, y its top-left, w, h its size.
function fisYolu(x, y, w, h, dis, r) {
  const adim = w / dis;
  const derin = adim * 0.55;
  let d = `M${x + r} ${y}H${x + w - r}A${r} ${r} 0 0 1 ${x + w} ${y + r}V${y + h}`;
  for (let i = 1; i <= dis; i++) {
    const xs = x + w - adim * i;
    d += `L${(xs + adim / 2).toFixed(1)} ${(y + h - derin).toFixed(1)}L${xs.toFixed(1)} ${y + h}`;
  }
  d += `V${y + r}A${r} ${r} 0 0 1 ${x + r} ${y}Z`;
  return d;
}

// ayrinti: "tam" with the slip's lines, "kucuk" for 16–32 px (the Z alone, bolder).
// kenarli: a hairline round the slip, for the drawing without a tile on light pages.
function fisCizimi(ayrinti, kimlik, kenarli) {
  if (ayrinti === 'kucuk') {
    return `<path d="${fisYolu(124, 72, 264, 368, 5, 26)}" fill="#FFFFFF"/>
    <path d="M190 150h132L190 306h132" fill="none" stroke="${R.urun}" stroke-width="56" stroke-linecap="round" stroke-linejoin="round"/>`;
  }
  const kenar = kenarli ? ` stroke="${R.cizgi}" stroke-width="3"` : '';
  return fisKatmanlari(kimlik, '#FFFFFF', R.urun, kenar);
}

// The full slip: the paper with its shadow, the coloured head band, the Z and two lines.
function fisKatmanlari(kimlik, kagit, serit, kenar = '') {
  return `<g filter="url(#${kimlik}-golge)"><path d="${fisYolu(140, 84, 232, 340, 8, 20)}" fill="${kagit}"${kenar}/></g>
    <path d="M140 104a20 20 0 0 1 20-20h192a20 20 0 0 1 20 20v18H140z" fill="${serit}"/>
    <path d="M200 164h112L200 268h112" fill="none" stroke="${R.lacivert}" stroke-width="34" stroke-linecap="round" stroke-linejoin="round"/>
    <path d="M196 318h120M196 354h72" fill="none" stroke="${R.cizgi}" stroke-width="18" stroke-linecap="round"/>
    <circle cx="306" cy="354" r="11" fill="${R.urun}"/>`;
}

// A drop shadow of the drawing's outline, blurred and offset, under the drawing itself.
function golgeFiltresi(id, [x, y, genislik, yukseklik], sapma, dx, dy, renk, opaklik) {
  return `<filter id="${id}" x="${x}" y="${y}" width="${genislik}" height="${yukseklik}">
      <feGaussianBlur in="SourceAlpha" stdDeviation="${sapma}"/><feOffset dx="${dx}" dy="${dy}" result="k"/><feFlood flood-color="${renk}" flood-opacity="${opaklik}"/><feComposite in2="k" operator="in"/><feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>
    </filter>`;
}

function tanimlar(kimlik) {
  return `<defs>
    ${laciverttenZemin(`${kimlik}-zemin`)}
    ${golgeFiltresi(`${kimlik}-golge`, ['-20%', '-20%', '140%', '140%'], 12, 0, 10, '#000814', 0.35)}
  </defs>`;
}

// bicim: "dolu" (navy tile), "bos" (slip alone on transparency), "tam-kare" (full-bleed,
// for platforms that round the corners themselves), "maskeli" (full-bleed, drawing inside the
// safe circle).
function programSimgesi(bicim, ayrinti = 'tam') {
  const k = 'ds';
  let zemin = '';
  let ic = fisCizimi(ayrinti, k, bicim === 'bos');
  if (bicim === 'dolu') zemin = `<rect width="512" height="512" rx="112" fill="url(#${k}-zemin)"/>`;
  if (bicim === 'tam-kare' || bicim === 'maskeli') zemin = `<rect width="512" height="512" fill="url(#${k}-zemin)"/>`;
  if (bicim === 'tam-kare') ic = `<g transform="translate(256 262) scale(0.86) translate(-256 -256)">${ic}</g>`;
  if (bicim === 'maskeli') ic = `<g transform="translate(256 262) scale(0.72) translate(-256 -256)">${ic}</g>`;
  if (bicim === 'bos') ic = `<g transform="translate(256 256) scale(1.3) translate(-256 -256)">${ic}</g>`;
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 512 512" width="512" height="512">
  <title>D Ezadez</title>
  ${tanimlar(k)}
  ${zemin}
  ${ic}
</svg>
`;
}

// The 3D set: the tile gets depth (a lit top edge, a darker base) and the slip a lifted,
// slightly turned stance.
function ucBoyutluSimge() {
  const k = 'd3';
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 512 512" width="512" height="512">
  <title>D Ezadez</title>
  <defs>
    <linearGradient id="${k}-zemin" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#24487A"/><stop offset="0.55" stop-color="${R.lacivert2}"/><stop offset="1" stop-color="${R.lacivert}"/>
    </linearGradient>
    <linearGradient id="${k}-kenar" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#FFFFFF" stop-opacity="0.35"/><stop offset="0.2" stop-color="#FFFFFF" stop-opacity="0"/>
    </linearGradient>
    <linearGradient id="${k}-kagit" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#FFFFFF"/><stop offset="1" stop-color="#E4ECF5"/>
    </linearGradient>
    <linearGradient id="${k}-serit" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#D9332A"/><stop offset="1" stop-color="${R.urunKoyu}"/>
    </linearGradient>
    ${golgeFiltresi(`${k}-golge`, ['-30%', '-30%', '160%', '160%'], 14, 6, 18, '#000510', 0.5)}
    ${golgeFiltresi(`${k}-taban`, ['-10%', '-10%', '120%', '130%'], 10, 0, 12, '#000510', 0.35)}
  </defs>
  <g filter="url(#${k}-taban)">
    <rect x="24" y="40" width="464" height="448" rx="104" fill="#071326"/>
    <rect x="24" y="24" width="464" height="448" rx="104" fill="url(#${k}-zemin)"/>
    <rect x="25.5" y="25.5" width="461" height="445" rx="102.5" fill="none" stroke="url(#${k}-kenar)" stroke-width="3"/>
  </g>
  <g transform="rotate(-6 256 256) translate(256 250) scale(0.86) translate(-256 -256)">
    ${fisKatmanlari(k, `url(#${k}-kagit)`, `url(#${k}-serit)`)}
  </g>
</svg>
`;
}

// ---- Writing and rendering ----

function yaz(yol, metin) {
  fs.mkdirSync(path.dirname(yol), { recursive: true });
  fs.writeFileSync(yol, metin);
}

function png(svgYolu, hedef, boy) {
  fs.mkdirSync(path.dirname(hedef), { recursive: true });
  execFileSync('rsvg-convert', ['-w', String(boy), '-h', String(boy), '-o', hedef, svgYolu]);
  // Drop time stamps and other text chunks, so that a re-run gives the same bytes.
  execFileSync('convert', [hedef, '-strip', '-define', 'png:exclude-chunks=date,time', hedef]);
}

function ico(hedef, pngler) {
  execFileSync('convert', [...pngler, hedef]);
}

function uret() {
  fs.rmSync(gecici, { recursive: true, force: true });
  fs.mkdirSync(gecici, { recursive: true });

  yaz(path.join(kit, 'logolar', 'drovalis-koyu.svg'), logo('koyu'));
  yaz(path.join(kit, 'logolar', 'drovalis-acik.svg'), logo('acik'));

  const dolu = programSimgesi('dolu');
  const kucuk = programSimgesi('dolu', 'kucuk');
  yaz(path.join(simgeKlasoru, 'simge.svg'), programSimgesi('bos'));
  yaz(path.join(simgeKlasoru, 'simge-dolu.svg'), dolu);
  yaz(path.join(simgeKlasoru, 'favicon.svg'), kucuk);
  yaz(path.join(simgeKlasoru, '3d', 'simge.svg'), ucBoyutluSimge());

  const g = (ad, metin) => { const y = path.join(gecici, ad); yaz(y, metin); return y; };
  const doluYol = g('dolu.svg', dolu);
  const kucukYol = g('kucuk.svg', kucuk);
  const kareYol = g('kare.svg', programSimgesi('tam-kare'));
  const maskeYol = g('maske.svg', programSimgesi('maskeli'));
  const ucYol = path.join(simgeKlasoru, '3d', 'simge.svg');

  // Small sizes use the simplified drawing, so the Z stays readable.
  const kaynak = (boy) => (boy <= 32 ? kucukYol : doluYol);
  const boyutlar = [16, 24, 32, 48, 64, 128, 256, 512];
  for (const b of boyutlar) png(kaynak(b), path.join(simgeKlasoru, 'boyutlar', `simge-${b}.png`), b);
  png(kaynak(32), path.join(simgeKlasoru, 'simge-32.png'), 32);
  png(kaynak(64), path.join(simgeKlasoru, 'simge-64.png'), 64);
  png(doluYol, path.join(simgeKlasoru, 'pwa-192.png'), 192);
  png(doluYol, path.join(simgeKlasoru, 'pwa-512.png'), 512);
  png(maskeYol, path.join(simgeKlasoru, 'pwa-maskable-512.png'), 512);
  png(kareYol, path.join(simgeKlasoru, 'apple-touch-icon.png'), 180);
  for (const b of [64, 128, 256, 512]) png(ucYol, path.join(simgeKlasoru, '3d', `simge-${b}.png`), b);

  const boyutPng = (b) => path.join(simgeKlasoru, 'boyutlar', `simge-${b}.png`);
  ico(path.join(simgeKlasoru, 'favicon.ico'), [16, 32, 48].map(boyutPng));
  ico(path.join(simgeKlasoru, 'uygulama.ico'), [16, 24, 32, 48, 64, 128, 256].map(boyutPng));
  fs.copyFileSync(path.join(simgeKlasoru, 'favicon.ico'), path.join(kok, 'public', 'favicon.ico'));

  fs.rmSync(gecici, { recursive: true, force: true });
}

uret();
