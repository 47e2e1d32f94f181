// Bytes cross the command boundary as standard base64. The binary string is built in slices
// so that a large file never exceeds the engine's argument limit.

export const DILIM = 32768;

export function baytlariBase64(baytlar) {
  const b = baytlar instanceof Uint8Array ? baytlar : new Uint8Array(baytlar);
  const parcalar = [];
  for (let i = 0; i < b.length; i += DILIM) {
    parcalar.push(String.fromCharCode.apply(null, b.subarray(i, i + DILIM)));
  }
  return btoa(parcalar.join(''));
}

export function base64Baytlar(metin) {
  const ikili = atob(String(metin));
  const b = new Uint8Array(ikili.length);
  for (let i = 0; i < ikili.length; i++) b[i] = ikili.charCodeAt(i);
  return b;
}

// A blob, an array buffer or a typed array, as bytes.
export async function baytlaraCevir(veri) {
  if (veri instanceof Uint8Array) return veri;
  if (veri instanceof ArrayBuffer) return new Uint8Array(veri);
  if (ArrayBuffer.isView(veri)) return new Uint8Array(veri.buffer, veri.byteOffset, veri.byteLength);
  if (veri && typeof veri.arrayBuffer === 'function') return new Uint8Array(await veri.arrayBuffer());
  throw new Error('Kaydedilecek içerik okunamadı');
}
