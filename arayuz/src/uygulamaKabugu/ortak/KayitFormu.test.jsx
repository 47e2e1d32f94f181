// @vitest-environment jsdom
import { describe, it, expect, beforeEach, afterEach } from 'vitest';
import React, { act, useRef, useState } from 'react';
import { sahne } from './sinamaSahnesi.js';
import { useFormIzleyici } from './kancalar.js';
import { KayitFormu, GosterimAlani, ZNoAlani, TutarHucresi, useKaydetKisayolu, ayrilirkenKaydet } from './KayitFormu.jsx';

const s = sahne();
let kaydedilen;
let istekler;
let bildirilen;

beforeEach(() => {
  kaydedilen = [];
  istekler = [];
  bildirilen = [];
  window.Drovalis = { bildir: ({ metin }) => (bildirilen.push(metin), { kapat: () => {} }) };
});
afterEach(() => {
  delete window.Drovalis;
});

// The smallest entry form: a read-only field, the Z number and one amount in its table cell.
function Form({ sonEnterKaydeder = true }) {
  const formRef = useRef(null);
  const izleyici = useFormIzleyici(formRef);
  const [zNo, setZNo] = useState('');
  const [tutar, setTutar] = useState('');
  const kaydet = (istek) => {
    kaydedilen.push({ zNo, tutar });
    istekler.push(istek);
    return true;
  };
  useKaydetKisayolu(formRef, kaydet);
  return (
    <KayitFormu formRef={formRef} izleyici={izleyici} kaydet={kaydet} sonEnterKaydeder={sonEnterKaydeder}>
      <select id="okc">
        <option>0132</option>
      </select>
      <GosterimAlani etiket="Şube" kontrolId="sube" deger="Merkez" />
      <ZNoAlani kontrolId="zno" deger={zNo} degistir={setZNo} oneri="" duzenleme={false} />
      <table>
        <tbody>
          <tr>
            <TutarHucresi etiket="Tutar" aria-label="Tutar" deger={tutar} onDeger={setTutar} />
          </tr>
        </tbody>
      </table>
      <button type="submit">
        <span>Kaydet</span>
      </button>
    </KayitFormu>
  );
}

const degerAyarla = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
async function yaz(el, metin) {
  await act(async () => el.focus());
  await act(async () => {
    degerAyarla.call(el, metin);
    el.dispatchEvent(new Event('input', { bubbles: true }));
  });
}
const bekle = () => act(() => new Promise((r) => setTimeout(r, 5)));
const tus = (hedef, secenek) => act(async () => hedef.dispatchEvent(new KeyboardEvent('keydown', { bubbles: true, cancelable: true, ...secenek })));

describe('kayıt formu', () => {
  it('Ctrl+S leaves the focused amount first: a formula typed and not yet left is saved as its result', async () => {
    await act(async () => s.kok.render(<Form />));
    await yaz(s.kap.querySelector('#zno'), '1147');
    const tutar = s.kap.querySelector('input[aria-label="Tutar"]');
    await yaz(tutar, '=1500+250*2');
    await tus(tutar, { key: 's', ctrlKey: true });
    await bekle();
    expect(kaydedilen).toEqual([{ zNo: '1147', tutar: '2000' }]);
    expect(document.activeElement).not.toBe(tutar);
  });

  it.each([
    ['a visible dialog takes the keys', '<section role="dialog" aria-modal="true"></section>', {}, 0],
    ['a closed dialog waiting hidden on the page does not', '<div hidden><section role="dialog" aria-modal="true"></section></div>', {}, 1],
    ['Ctrl+Enter saves as Ctrl+S does', '', { key: 'Enter' }, 1],
    ['Alt with it is another shortcut', '', { altKey: true }, 0],
  ])('Ctrl+S: %s', async (_, katman, ek, beklenen) => {
    const yer = document.createElement('div');
    yer.innerHTML = katman;
    document.body.appendChild(yer);
    try {
      await act(async () => s.kok.render(<Form />));
      await tus(document, { key: 's', ctrlKey: true, ...ek });
      await bekle();
      expect(kaydedilen).toHaveLength(beklenen);
    } finally {
      yer.remove();
    }
  });

  it('Enter skips the read-only field and saves from the last field only where the form says so', async () => {
    await act(async () => s.kok.render(<Form />));
    const okc = s.kap.querySelector('#okc');
    await act(async () => okc.focus());
    await tus(okc, { key: 'Enter' });
    expect(document.activeElement.id).toBe('zno');
    await tus(document.activeElement, { key: 'Enter' });
    expect(document.activeElement.getAttribute('aria-label')).toBe('Tutar');
    await tus(document.activeElement, { key: 'Enter', shiftKey: true });
    expect(document.activeElement.id).toBe('zno');
    await tus(document.activeElement, { key: 'Enter' });
    await tus(document.activeElement, { key: 'Enter' });
    expect(kaydedilen).toHaveLength(1);

    await act(async () => s.kok.render(<Form sonEnterKaydeder={false} />));
    await tus(document.activeElement, { key: 'Enter' });
    expect(kaydedilen).toHaveLength(1);
  });

  it('the save is told whether its button was pressed or a key submitted the form', async () => {
    await act(async () => s.kok.render(<Form />));
    const form = s.kap.querySelector('form');
    const dugme = s.kap.querySelector('button[type="submit"]');
    await act(async () => dugme.querySelector('span').click());
    // Enter on the last field, the kit's Ctrl+S (a submit named by the button, without a click), ours
    await act(async () => s.kap.querySelector('input[aria-label="Tutar"]').focus());
    await tus(document.activeElement, { key: 'Enter' });
    await act(async () => form.requestSubmit(dugme));
    await act(async () => document.body.focus());
    await tus(document, { key: 's', ctrlKey: true });
    await bekle();
    await act(async () => dugme.click());
    expect(istekler).toEqual(['dugme', 'tus', 'tus', 'tus', 'dugme']);
  });
});

describe('ayrılırken kaydetme', () => {
  it.each([
    ['a form that cannot save says why and keeps the page', { kaydedilebilir: false, engel: 'ÖKC, tarih ve Z-No zorunludur.' }, undefined, false, ['Kaydedilmedi: ÖKC, tarih ve Z-No zorunludur.'], 0],
    ['a form busy saving keeps the page without a word', { kaydedilebilir: false, engel: false }, undefined, false, [], 0],
    ['a save that went through leaves', { kaydedilebilir: true }, true, true, [], 1],
    ['a save refused by its own checks keeps the page', { kaydedilebilir: true }, false, false, [], 1],
  ])('%s', async (_, durum, sonuc, beklenen, mesajlar, cagri) => {
    let n = 0;
    const kaydet = async () => {
      n++;
      return sonuc;
    };
    expect(await ayrilirkenKaydet({ formAdi: 'sinama', kaydet, ...durum })).toBe(beklenen);
    expect(bildirilen).toEqual(mesajlar);
    expect(n).toBe(cagri);
  });
});
