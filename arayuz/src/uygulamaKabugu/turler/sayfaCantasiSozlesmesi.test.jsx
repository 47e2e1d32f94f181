// @vitest-environment jsdom
// The bag the frame really hands each kind's body fulfils the contract, and the check finds
// what a bag lacks, what it has of another kind, and what the contract does not name.
import { describe, it, expect, vi } from 'vitest';
import React, { act } from 'react';
import { cerceveSinamasi } from '../ortak/cerceveSinamasi.jsx';
import { sahteKabuk } from '../../veriKoprusu/sahteKabuk.js';
import { SAYFA_CANTASI, AYARLAR_SAYFASI_OZELLIKLERI, sozlesmeFarklari } from './sayfaCantasiSozlesmesi.js';

// Every body the frame draws, with the bag it was given.
const cizilenler = vi.hoisted(() => []);
vi.mock('../firmaTurleri.jsx', async (asil) => {
  const m = await asil();
  const sarilar = new Map();
  const turGovdesi = (t) => {
    if (!sarilar.has(t)) {
      const Govde = m.turGovdesi(t);
      const Sari = (p) => {
        cizilenler.push({ tur: t.tur, sekme: p.sekme, b: p.b });
        return <Govde {...p} />;
      };
      Sari.hazirla = Govde.hazirla;
      sarilar.set(t, Sari);
    }
    return sarilar.get(t);
  };
  return { ...m, turGovdesi };
});

const { kadar, bul, tikla, ciz } = cerceveSinamasi();

describe('the pages\' bag', () => {
  it('the frame hands both kinds, on a page and on the settings page, a bag that fulfils its contract', async () => {
    const liste = { aktif: 'a', liste: [{ id: 'a', ad: 'Firma A', tur: 'genel' }, { id: 'c', ad: 'İstasyon C', tur: 'akaryakit' }] };
    await ciz(sahteKabuk({ dosyalar: { 'firmalar.json': JSON.stringify(liste) } }));
    await kadar(() => document.querySelector('.zr-ozet-baslik'));
    await tikla(bul('Ayarlar'));
    await kadar(() => document.querySelector('.zr-ayar-paneli'));
    await act(async () => document.querySelector('.vt-firma-karti').click());
    await kadar(() => document.querySelector('.vt-katman--acik .vt-firma-secici__satir'));
    await tikla([...document.querySelectorAll('.vt-katman--acik .vt-firma-secici__satir')].find((o) => o.textContent.includes('İstasyon C')));
    await kadar(() => cizilenler.some((c) => c.tur === 'akaryakit'));
    await tikla(bul('Özet'));
    await kadar(() => cizilenler.some((c) => c.tur === 'akaryakit' && c.sekme === 'ozet'));

    const gorulen = new Set(cizilenler.map((c) => c.tur + '/' + c.sekme));
    expect([...gorulen].sort()).toEqual(['akaryakit/ayarlar', 'akaryakit/ozet', 'genel/ayarlar', 'genel/ozet']);
    const farklar = cizilenler.flatMap((c) => [
      ...sozlesmeFarklari(c.b, SAYFA_CANTASI),
      ...sozlesmeFarklari(c.b.ayarlarProps, AYARLAR_SAYFASI_OZELLIKLERI).map((f) => 'ayarlarProps.' + f),
    ].map((f) => c.tur + '/' + c.sekme + ': ' + f));
    expect(farklar).toEqual([]);
    expect(cizilenler.every((c) => c.b.sekme === c.sekme && c.b.aktifFirma === (c.tur === 'genel' ? 'a' : 'c'))).toBe(true);
  });

  it.each([
    ['all there', { a: () => {}, b: null, c: [] }, []],
    ['one missing', { a: () => {}, c: [] }, ['b: yok']],
    ['one of another kind', { a: 'x', b: {}, c: [] }, ['a: metin, beklenen islev']],
    ['null where none may be', { a: () => {}, b: null, c: null }, ['c: yok, beklenen dizi']],
    ['one the contract does not name', { a: () => {}, b: null, c: [], d: 1 }, ['d: sözleşmede yok']],
  ])('the check: %s', (_, nesne, beklenen) => {
    expect(sozlesmeFarklari(nesne, { a: 'islev', b: 'nesne?', c: 'dizi' })).toEqual(beklenen);
  });
});
