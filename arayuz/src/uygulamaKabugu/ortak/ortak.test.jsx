// @vitest-environment jsdom
import { describe, it, expect, beforeAll, beforeEach, vi } from 'vitest';
import React, { act, useRef, useState } from 'react';
import { kitiYukle } from '../../../kit/sinama-yardimcisi.mjs';
import { sahne } from './sinamaSahnesi.js';
import { kimlikDenetle, kimlikOzeti, FIRMA_ALANLARI } from './firmaKimligi.js';
import { denetciKaydet, herhangiKirli, ayrilmaSorusu, formIzleyici } from './degisiklikler.js';
import { Pencere, Cekmece } from './Katman.jsx';
import { Serit } from './Serit.jsx';
import { FormAlani } from './FormAlani.jsx';
import { Simge } from './Simge.jsx';
import { bildir, onayIste } from './kitKoprusu.js';

let kitD;
beforeAll(() => {
  kitD = kitiYukle();
});

let sorular;
let cevap;
beforeEach(() => {
  window.Drovalis = kitD;
  sorular = [];
  cevap = true;
  kitD.onay = (s) => {
    sorular.push(s);
    return Promise.resolve(cevap);
  };
});

const bekle = (ms = 0) => act(() => new Promise((r) => setTimeout(r, ms)));

describe('firma kimliği denetimi', () => {
  const dogrula = () => window.Drovalis.dogrula;
  const temel = { firmaAdi: 'Örnek Gıda', vergiDairesi: 'Kadıköy', vergiNo: '', adres: '', telefon: '', eposta: '' };

  it('a name is required; without validators the check ends there', () => {
    expect(kimlikDenetle({ ...temel, firmaAdi: '  ', vergiNo: '12' }, null).hatalar).toEqual({ firmaAdi: 'Firma adını yazın.' });
    expect(kimlikDenetle({ ...temel, firmaAdi: '  ', vergiNo: '12' }, dogrula()).hatalar).toEqual({
      firmaAdi: 'Firma adını yazın.',
      vergiNo: 'Vergi numarası 10 rakam olmalı.',
    });
  });

  it('11 digits are a T.C. number, 10 a VKN, blanks between groups removed', () => {
    const tc = kimlikDenetle({ ...temel, vergiNo: '100 000 001 46' }, dogrula());
    expect(tc.hatalar).toEqual({});
    expect(tc.taslak.vergiNo).toBe('10000000146');
    const vkn = kimlikDenetle({ ...temel, vergiNo: '123 456 7890' }, dogrula());
    expect(vkn.hatalar).toEqual({});
    expect(vkn.taslak.vergiNo).toBe('1234567890');
    const soru = kimlikDenetle({ ...temel, vergiNo: '10000000147' }, dogrula());
    expect(soru.sorulacaklar.map((s) => [s.alan, s.sonuc.durum])).toEqual([['vergiNo', 'kontrol']]);
    expect(soru.taslak.vergiNo).toBe('10000000147');
  });

  it('stores the display form of a telephone and a lowered e-mail; shows format errors', () => {
    const s = kimlikDenetle({ ...temel, telefon: '+90 216 123 45 67', eposta: 'MUHASEBE@ORNEK.COM' }, dogrula());
    expect(s.taslak.telefon).toBe('0 (216) 123 45 67');
    expect(s.taslak.eposta).toBe('muhasebe@ornek.com');
    const h = kimlikDenetle({ ...temel, telefon: '123', eposta: 'a@b' }, dogrula());
    expect(h.hatalar).toEqual({ telefon: 'Telefon numarasını alan koduyla yazın.', eposta: 'E-posta adresi geçerli değil.' });
    expect(h.taslak.telefon).toBe('123');
  });

  it("another firm's VKN is an error, written with blanks too, and its question is dropped", () => {
    const v = kimlikDenetle({ ...temel, vergiNo: '123 456 7891' }, dogrula(), ['1234567891']);
    expect(v.hatalar.vergiNo).toBe('Bu VKN ile kayıtlı bir firma var.');
    expect(v.sorulacaklar).toEqual([]);
    const t = kimlikDenetle({ ...temel, vergiNo: '10000000146' }, dogrula(), ['100 000 001 46']);
    expect(t.hatalar.vergiNo).toBe('Bu T.C. kimlik numarasıyla kayıtlı bir firma var.');
    expect(kimlikDenetle({ ...temel, vergiNo: '1234567890' }, dogrula(), ['', '9999999999']).hatalar).toEqual({});
  });

  it('summary lines for printed headers', () => {
    expect(kimlikOzeti({ vergiDairesi: 'Kadıköy', vergiNo: '1234567890', adres: 'Moda Cad. 1', telefon: '0 (216) 123 45 67', eposta: 'a@b.co' })).toEqual([
      'Kadıköy V.D. · 1234567890',
      'Moda Cad. 1',
      '0 (216) 123 45 67 · a@b.co',
    ]);
    expect(kimlikOzeti({ vergiNo: '1234567890', eposta: ' ' })).toEqual(['1234567890']);
    expect(kimlikOzeti({})).toEqual([]);
    expect(FIRMA_ALANLARI).toEqual(['firmaAdi', 'logo', 'vergiDairesi', 'vergiNo', 'adres', 'telefon', 'eposta']);
  });
});

describe('değişiklik izleme', () => {
  it('a checker that throws counts as clean; unregistering removes it', () => {
    const coz1 = denetciKaydet(() => {
      throw new Error('x');
    });
    expect(herhangiKirli()).toBe(false);
    let kirli = true;
    const coz2 = denetciKaydet(() => kirli);
    expect(herhangiKirli()).toBe(true);
    coz2();
    expect(herhangiKirli()).toBe(false);
    coz1();
    kirli = false;
  });

  it('the form tracker ignores changes made by code before the first touch', () => {
    const f = document.createElement('form');
    f.innerHTML = '<input name="a" value="1"><input type="checkbox"><button>Kaydet</button>';
    document.body.appendChild(f);
    const iz = formIzleyici(() => f);
    const coz = iz.bagla();
    const a = f.querySelector('input');
    a.value = 'koddan';
    expect(iz.kirliMi()).toBe(false);
    a.dispatchEvent(new KeyboardEvent('keydown', { key: 'x', bubbles: true }));
    a.value = 'koddanx';
    expect(iz.kirliMi()).toBe(true);
    a.value = 'koddan';
    expect(iz.kirliMi()).toBe(false);
    f.querySelector('[type=checkbox]').checked = true;
    expect(iz.kirliMi()).toBe(true);
    iz.temiz();
    expect(iz.kirliMi()).toBe(false);
    coz();
    f.remove();
  });

  it('the leave question: registered checkers first, then the kit-protected forms', async () => {
    expect(await ayrilmaSorusu()).toBe(true);
    expect(sorular).toEqual([]);
    const coz = denetciKaydet(() => true);
    cevap = false;
    expect(await ayrilmaSorusu()).toBe(false);
    expect(sorular[0]).toEqual({ baslik: 'Kaydetmeden çıkılsın mı?', aciklama: 'Yazdıklarınız kaybolacak.', onayMetni: 'Kaydetmeden çık', tehlikeli: true });
    window.Drovalis = undefined;
    expect(await ayrilmaSorusu()).toBe(true);
    expect(await onayIste({ baslik: 'x' })).toBe(false);
    expect(bildir('metin')).toBeNull();
    coz();
  });

  it('where the page can save, the leave question offers "Kaydet" and leaves only when the save went through', async () => {
    let kirli = true;
    const kayitlar = [];
    let basarili = false;
    const coz = denetciKaydet(
      () => kirli,
      async () => {
        kayitlar.push(1);
        if (basarili) kirli = false;
        return basarili;
      },
    );
    cevap = 'ikinci';
    expect(await ayrilmaSorusu()).toBe(false);
    expect(sorular[0].ikinciMetin).toBe('Kaydet');
    basarili = true;
    expect(await ayrilmaSorusu()).toBe(true);
    expect(kayitlar).toEqual([1, 1]);
    cevap = true;
    kirli = true;
    expect(await ayrilmaSorusu()).toBe(true);
    expect(kayitlar).toEqual([1, 1]);
    coz();
    // a form that cannot save from here keeps the two-button question
    const coz2 = denetciKaydet(() => true);
    sorular = [];
    await ayrilmaSorusu();
    expect(sorular[0].ikinciMetin).toBeUndefined();
    coz2();
  });
});

function Sahne({ korumali = true, baslangic = true, kapaninca, tutRef }) {
  const [acik, setAcik] = useState(baslangic);
  const [mesgul, setMesgul] = useState(false);
  tutRef.current = { setAcik, setMesgul };
  return (
    <Pencere
      acik={acik}
      baslik="Deneme"
      korumali={korumali}
      kapaninca={(neden) => {
        kapaninca(neden);
        if (!mesgul) setAcik(false);
      }}
      alt={<button type="button" data-vt-kapat="">Vazgeç</button>}
    >
      <input id="ad" defaultValue="" />
    </Pencere>
  );
}

describe('katman köprüsü', () => {
  const ekran = sahne();

  const katman = () => ekran.kap.querySelector('.vt-katman');

  async function kur(props = {}) {
    const tut = { current: null };
    const kapanislar = [];
    await act(async () => ekran.kok.render(<Sahne {...props} tutRef={tut} kapaninca={(n) => kapanislar.push(n)} />));
    await bekle(30);
    return { tut, kapanislar };
  }

  function esc() {
    document.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true, cancelable: true }));
  }

  it('opens as a labelled modal dialog in the kit', async () => {
    await kur();
    const p = ekran.kap.querySelector('.vt-pencere');
    expect(katman().hidden).toBe(false);
    expect(p.getAttribute('role')).toBe('dialog');
    expect(p.getAttribute('aria-modal')).toBe('true');
    expect(document.getElementById(p.getAttribute('aria-labelledby')).textContent).toBe('Deneme');
    expect(ekran.kap.querySelector('[aria-label="Kapat"] [data-simge]').getAttribute('data-simge')).toBe('carpi');
    expect(katman().getAttribute('lang')).toBe('tr');
  });

  it('closed by its owner after a save, a changed protected dialog asks nothing and really closes', async () => {
    const { tut, kapanislar } = await kur();
    const girdi = document.getElementById('ad');
    girdi.value = 'değişti';
    expect(window.Drovalis.katmanKorumasi(katman()).degisti()).toBe(true);
    await act(async () => tut.current.setAcik(false));
    await bekle(250);
    expect(sorular).toEqual([]);
    expect(kapanislar).toEqual([]);
    expect(katman().classList.contains('vt-katman--acik')).toBe(false);
    expect(katman().hidden).toBe(true);
    expect(window.Drovalis.katmanKorumasi(katman())).toBeNull();
    // opening it again works as usual
    await act(async () => tut.current.setAcik(true));
    await bekle(30);
    expect(katman().hidden).toBe(false);
  });

  it('closed by its owner while the leave question is open, nothing stays open', async () => {
    const { tut } = await kur();
    document.getElementById('ad').value = 'x';
    let cevapla;
    window.Drovalis.onay = () => new Promise((r) => (cevapla = r));
    await act(async () => esc());
    await act(async () => tut.current.setAcik(false));
    await bekle(250);
    expect(katman().hidden).toBe(true);
    await act(async () => cevapla(false));
    await bekle(10);
    expect(katman().hidden).toBe(true);
  });

  it('Esc on a changed protected dialog asks; "no" keeps it, "yes" closes it with zorla', async () => {
    const { kapanislar } = await kur();
    document.getElementById('ad').value = 'x';
    cevap = false;
    await act(async () => esc());
    await bekle(10);
    expect(sorular.length).toBe(1);
    expect(kapanislar).toEqual([]);
    expect(katman().hidden).toBe(false);
    cevap = true;
    await act(async () => esc());
    await bekle(250);
    expect(kapanislar).toEqual(['zorla']);
    expect(katman().hidden).toBe(true);
  });

  it('typing and deleting again closes without a question', async () => {
    const { kapanislar } = await kur();
    const g = document.getElementById('ad');
    g.value = 'x';
    g.value = '';
    await act(async () => esc());
    await bekle(250);
    expect(sorular).toEqual([]);
    expect(kapanislar).toEqual(['esc']);
  });

  it('a busy dialog whose owner keeps it open reopens right after Esc', async () => {
    const { tut, kapanislar } = await kur({ korumali: false });
    await act(async () => tut.current.setMesgul(true));
    await act(async () => esc());
    await bekle(250);
    expect(kapanislar).toEqual(['esc']);
    expect(katman().hidden).toBe(false);
    expect(window.Drovalis.ac(katman())).not.toBeNull();
  });

  it('unmounting an open dialog closes it in the kit', async () => {
    await kur();
    const k = katman();
    const acilis = vi.spyOn(window.Drovalis, 'kapat');
    await act(async () => ekran.kok.render(<div />));
    expect(acilis.mock.calls[0][1]).toBe('react');
    acilis.mockRestore();
    expect(k.classList.contains('vt-katman--acik')).toBe(false);
  });

  it('without the kit the close button and the backdrop call the owner', async () => {
    window.Drovalis = undefined;
    const { kapanislar } = await kur({ korumali: false });
    expect(katman().hidden).toBe(false);
    await act(async () => ekran.kap.querySelector('[aria-label="Kapat"]').click());
    expect(kapanislar).toEqual(['dugme']);
    expect(katman().hidden).toBe(true);
  });

  it('a drawer is always protected', async () => {
    const tut = { current: null };
    function C() {
      const [acik, setAcik] = useState(true);
      tut.current = setAcik;
      return (
        <Cekmece acik={acik} kapaninca={() => setAcik(false)} baslik="Yeni firma">
          <input id="c" />
        </Cekmece>
      );
    }
    await act(async () => ekran.kok.render(<C />));
    await bekle(30);
    expect(katman().classList.contains('vt-katman--cekmece')).toBe(true);
    expect(window.Drovalis.katmanKorumasi(katman())).not.toBeNull();
  });
});

describe('şerit, form alanı ve simge', () => {
  const ekran = sahne();

  it('a banner of its kind with at most three items', async () => {
    await act(async () => ekran.kok.render(<Serit tur="hata" baslik="B" metin="M" maddeler={['1', '2', '3', '4']} />));
    const s = ekran.kap.querySelector('.vt-serit');
    expect(s.className).toBe('vt-serit vt-serit--hata');
    expect(s.getAttribute('role')).toBe('alert');
    expect(s.querySelectorAll('li').length).toBe(3);
    expect(s.querySelector('[data-simge]').getAttribute('data-simge')).toBe('uyari');
    await act(async () => ekran.kok.render(<Serit tur="basari" />));
    expect(ekran.kap.querySelector('.vt-serit').getAttribute('role')).toBe('status');
    expect(ekran.kap.querySelector('[data-simge]').getAttribute('data-simge')).toBe('onay-daire');
  });

  it('a field ties its label, help and error to the control', async () => {
    await act(async () =>
      ekran.kok.render(
        <FormAlani etiket="Firma adı" zorunlu yardim="Yardım" hata="Firma adını yazın." kontrolId="fa">
          <input className="vt-girdi" />
        </FormAlani>
      )
    );
    const g = ekran.kap.querySelector('input');
    expect(g.id).toBe('fa');
    expect(ekran.kap.querySelector('label').htmlFor).toBe('fa');
    expect(g.getAttribute('aria-describedby')).toBe('fa-yardim fa-hata');
    expect(g.getAttribute('aria-invalid')).toBe('true');
    expect(ekran.kap.querySelector('.vt-alan').className).toBe('vt-alan vt-alan--hatali');
    expect(ekran.kap.querySelector('.vt-alan__hata').getAttribute('role')).toBe('alert');
    expect(ekran.kap.querySelector('.vt-alan__zorunlu').getAttribute('aria-hidden')).toBe('true');
  });

  it('an icon is decorative; an unknown name draws an empty icon', async () => {
    await act(async () => ekran.kok.render(<><Simge ad="ara" boyut="kucuk" /><Simge ad="yok-boyle" /></>));
    const [a, b] = ekran.kap.querySelectorAll('svg');
    expect(a.getAttribute('class')).toBe('vt-simge vt-simge--kucuk');
    expect(a.getAttribute('aria-hidden')).toBe('true');
    expect(a.getAttribute('focusable')).toBe('false');
    expect(a.querySelectorAll('path').length).toBeGreaterThan(0);
    expect(b.querySelectorAll('path').length).toBe(0);
  });
});
