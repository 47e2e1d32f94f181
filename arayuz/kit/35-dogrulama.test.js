// @vitest-environment jsdom
import { describe, it, expect, beforeAll, beforeEach, afterEach } from 'vitest';
import { kitiYukle, sayfayiTemizle } from './sinama-yardimcisi.mjs';

let D;
let sorular;
let cevap;

beforeAll(() => {
  D = kitiYukle();
});

beforeEach(() => {
  sorular = [];
  cevap = true;
  // the confirmation dialog itself belongs to the layer section; here only its answer matters
  D.onay = (s) => {
    sorular.push(s);
    return Promise.resolve(cevap);
  };
});

afterEach(() => sayfayiTemizle(D));

describe('dogrula.vkn', () => {
  it.each([
    ['1234567890', 'gecerli', '1234567890'],
    ['0000000001', 'gecerli', '0000000001'],
    ['123 456 7890', 'gecerli', '1234567890'],
    ['  12345\t67890 ', 'gecerli', '1234567890'],
    ['1234567891', 'kontrol', '1234567891'],
    ['0000000000', 'kontrol', '0000000000'],
    ['123456789', 'bicim', '123456789'],
    ['12345678901', 'bicim', '12345678901'],
    ['12345-67890', 'bicim', '12345-67890'],
    ['', 'bos', ''],
    ['   ', 'bos', ''],
    [null, 'bos', ''],
  ])('%j → %s', (girdi, durum, deger) => {
    const s = D.dogrula.vkn(girdi);
    expect(s.durum).toBe(durum);
    expect(s.deger).toBe(deger);
  });

  it('messages', () => {
    expect(D.dogrula.vkn('123').ileti).toBe('Vergi numarası 10 rakam olmalı.');
    expect(D.dogrula.vkn('1234567891').ileti).toBe('Vergi numarası doğrulanamadı (kontrol basamağı tutmuyor). Yine de kaydedilsin mi?');
    expect(D.dogrula.vkn('1234567890').ileti).toBe('');
  });
});

describe('dogrula.tckn', () => {
  it.each([
    ['10000000146', 'gecerli'],
    ['100 000 001 46', 'gecerli'],
    ['10000000147', 'kontrol'],
    ['10000000156', 'kontrol'],
    ['01234567890', 'bicim'],
    ['1000000014', 'bicim'],
    ['1000000014a', 'bicim'],
    ['', 'bos'],
  ])('%j → %s', (girdi, durum) => {
    expect(D.dogrula.tckn(girdi).durum).toBe(durum);
  });

  it('a number beginning with 0 gets the format message, not the question', () => {
    expect(D.dogrula.tckn('01234567890').ileti).toBe('T.C. kimlik numarası 11 rakam olmalı ve 0 ile başlamamalı.');
    expect(D.dogrula.tckn('10000000147').ileti).toBe(
      'T.C. kimlik numarası doğrulanamadı (kontrol basamağı tutmuyor). Yine de kaydedilsin mi?'
    );
  });
});

describe('dogrula.telefon', () => {
  it.each([
    ['+90 (555) 000 00 00', '5550000000', '0 (555) 000 00 00'],
    ['0090 555 000 00 00', '5550000000', '0 (555) 000 00 00'],
    ['905550000000', '5550000000', '0 (555) 000 00 00'],
    ['0 (216) 123-45-67', '2161234567', '0 (216) 123 45 67'],
    ['0216.123.45.67', '2161234567', '0 (216) 123 45 67'],
    ['2161234567', '2161234567', '0 (216) 123 45 67'],
  ])('%j is stored as %s and shown as %s', (girdi, deger, gosterim) => {
    expect(D.dogrula.telefon(girdi)).toEqual({ durum: 'gecerli', deger, gosterim, ileti: '' });
  });

  it.each(['+49 30 1234567', '+9O 555 000 00 00', '555 000 00', '0555 000 00 000', '00 555 000 00 00', '+90 0555 000 00 00', '0555-ABC-00-00'])(
    '%j is a format error',
    (girdi) => {
      const s = D.dogrula.telefon(girdi);
      expect(s.durum).toBe('bicim');
      expect(s.ileti).toBe('Telefon numarasını alan koduyla yazın.');
      expect(s.deger).toBe(girdi.trim());
    }
  );

  it('empty is empty', () => {
    expect(D.dogrula.telefon('  ').durum).toBe('bos');
  });
});

describe('dogrula.eposta', () => {
  it.each([
    ['MUHASEBE@ORNEK.COM.TR', 'gecerli', 'muhasebe@ornek.com.tr'],
    ['  ali.veli+z@alan.io ', 'gecerli', 'ali.veli+z@alan.io'],
    ['İNCİ@ornek.com', 'gecerli', 'İncİ@ornek.com'],
    ['a@b.c', 'bicim', 'a@b.c'],
    ['a@b', 'bicim', 'a@b'],
    ['a@@b.com', 'bicim', 'a@@b.com'],
    ['a b@c.com', 'bicim', 'a b@c.com'],
    ['<a>@c.com', 'bicim', '<a>@c.com'],
    ['a@b..com', 'bicim', 'a@b..com'],
    ['a@.com', 'bicim', 'a@.com'],
    ['', 'bos', ''],
  ])('%j → %s', (girdi, durum, deger) => {
    const s = D.dogrula.eposta(girdi);
    expect(s.durum).toBe(durum);
    expect(s.deger).toBe(deger);
    expect(s.gosterim).toBe(deger);
  });

  it('only ASCII capitals are lowered, so I never becomes ı', () => {
    expect(D.dogrula.eposta('IŞIL@ORNEK.COM').deger).toBe('iŞil@ornek.com');
    expect(D.dogrula.eposta('İNCİ@ornek.com').deger).toBe('İncİ@ornek.com');
  });

  it('an address longer than 254 characters is a format error', () => {
    const uzun = 'a'.repeat(245) + '@ornek.com';
    expect(uzun.length).toBe(255);
    expect(D.dogrula.eposta(uzun).durum).toBe('bicim');
    expect(D.dogrula.eposta(uzun.slice(1)).durum).toBe('gecerli');
  });
});

describe('dogrula.iban ve cepTelefonu', () => {
  it('checks the IBAN digits and a mobile number beginning with 5', () => {
    expect(D.dogrula.iban('tr33 0006 1005 1978 6457 8413 26')).toEqual({
      durum: 'gecerli',
      deger: 'TR330006100519786457841326',
      gosterim: 'TR33 0006 1005 1978 6457 8413 26',
      ileti: '',
    });
    expect(D.dogrula.iban('TR340006100519786457841326').durum).toBe('kontrol');
    expect(D.dogrula.iban('DE89370400440532013000').durum).toBe('bicim');
    expect(D.dogrula.cepTelefonu('0532 123 45 67').gosterim).toBe('0 (532) 123 45 67');
    expect(D.dogrula.cepTelefonu('0216 123 45 67').durum).toBe('bicim');
  });
});

describe('dogrula', () => {
  it('holds the field rules and nothing else', () => {
    expect(Object.keys(D.dogrula).sort()).toEqual(['cepTelefonu', 'eposta', 'iban', 'tckn', 'telefon', 'vkn']);
  });
});

describe('yineDeKaydet', () => {
  it('asks only for a check-digit doubt, with the sentence and not the question as text', async () => {
    expect(await D.yineDeKaydet(null)).toBe(true);
    expect(await D.yineDeKaydet(D.dogrula.vkn(''))).toBe(true);
    expect(await D.yineDeKaydet(D.dogrula.vkn('1234567890'))).toBe(true);
    cevap = true;
    expect(await D.yineDeKaydet(D.dogrula.vkn('123'))).toBe(false);
    expect(sorular).toEqual([]);
    cevap = false;
    expect(await D.yineDeKaydet(D.dogrula.vkn('1234567891'))).toBe(false);
    cevap = true;
    expect(await D.yineDeKaydet(D.dogrula.tckn('10000000147'))).toBe(true);
    expect(sorular[0]).toEqual({
      baslik: 'Yine de kaydedilsin mi?',
      aciklama: 'Vergi numarası doğrulanamadı (kontrol basamağı tutmuyor).',
      onayMetni: 'Yine de kaydet',
      tehlikeli: false,
    });
  });

  it('without a confirmation dialog the doubtful value is not saved', async () => {
    delete D.onay;
    expect(await D.yineDeKaydet(D.dogrula.vkn('1234567891'))).toBe(false);
  });
});

function form(html) {
  const f = document.createElement('form');
  f.innerHTML = html;
  document.body.appendChild(f);
  return f;
}

describe('degisiklikKorumasi', () => {
  it('compares all controls with the baseline; typing and deleting again is no change', async () => {
    const f = form(
      '<input name="a" value="x"><input type="checkbox" name="b"><select multiple name="c"><option>1</option><option selected>2</option></select>' +
        '<textarea>t</textarea><input type="submit" value="Kaydet"><div data-kayit-disi><input type="search" id="ara"></div>'
    );
    const h = D.degisiklikKorumasi(f);
    expect(h.degisti()).toBe(false);
    const a = f.querySelector('[name=a]');
    a.value = 'xy';
    expect(h.degisti()).toBe(true);
    a.value = 'x';
    expect(h.degisti()).toBe(false);
    f.querySelector('#ara').value = 'arama';
    expect(h.degisti()).toBe(false);
    f.querySelector('[name=b]').checked = true;
    expect(h.degisti()).toBe(true);
    h.sifirla();
    expect(h.degisti()).toBe(false);
    f.querySelector('option').selected = true;
    expect(h.degisti()).toBe(true);
    expect(await h.sor()).toBe(true);
    expect(sorular[0]).toEqual({ baslik: 'Kaydetmeden çıkılsın mı?', aciklama: 'Yazdıklarınız kaybolacak.', onayMetni: 'Kaydetmeden çık', tehlikeli: true });
    h.sifirla();
    f.appendChild(document.createElement('input'));
    expect(h.degisti()).toBe(true);
  });

  it('a kayit-disi mark on the form itself does not count', () => {
    const f = form('<input value="1">');
    f.setAttribute('data-kayit-disi', '');
    const h = D.degisiklikKorumasi(f);
    f.querySelector('input').value = '2';
    expect(h.degisti()).toBe(true);
  });

  it('by id, one handle per form, null for no form', () => {
    const f = form('<input>');
    f.id = 'f1';
    const h = D.degisiklikKorumasi('f1', { baslik: 'B', aciklama: 'A', onayMetni: 'O' });
    expect(D.degisiklikKorumasi(f)).toBe(h);
    expect(D.degisiklikKorumasi('yok')).toBeNull();
    expect(D.degisiklikKorumasi(null)).toBeNull();
  });

  it('ties a protected form inside a layer to that layer until released', () => {
    const k = document.createElement('div');
    k.className = 'vt-katman';
    k.innerHTML = '<div class="vt-pencere"><form><input></form></div>';
    document.body.appendChild(k);
    const h = D.degisiklikKorumasi(k.querySelector('.vt-pencere'));
    expect(D.katmanKorumasi(k)).toBe(h);
    h.birak();
    expect(D.katmanKorumasi(k)).toBeNull();
  });

  it('ayrilmadanSor asks once for the first changed form and rebases all changed ones on yes', async () => {
    expect(await D.ayrilmadanSor()).toBe(true);
    const f1 = form('<input>');
    const f2 = form('<input>');
    const h1 = D.degisiklikKorumasi(f1, { baslik: 'Birinci' });
    const h2 = D.degisiklikKorumasi(f2, { baslik: 'İkinci' });
    f2.querySelector('input').value = 'a';
    f1.querySelector('input').value = 'b';
    cevap = false;
    expect(await D.ayrilmadanSor()).toBe(false);
    expect(h1.degisti() && h2.degisti()).toBe(true);
    cevap = true;
    expect(await D.ayrilmadanSor()).toBe(true);
    expect(sorular.map((s) => s.baslik)).toEqual(['Birinci', 'Birinci']);
    expect(h1.degisti() || h2.degisti()).toBe(false);
    // a form no longer on the page is not asked about
    f1.querySelector('input').value = 'c';
    f1.remove();
    expect(await D.ayrilmadanSor()).toBe(true);
    expect(sorular.length).toBe(2);
  });

  it('holds back a menu link while a page form has changed and follows it on yes', async () => {
    const kenar = document.createElement('nav');
    kenar.className = 'vt-kenar';
    kenar.innerHTML = '<a href="#raporlar">Raporlar</a>';
    document.body.appendChild(kenar);
    const a = kenar.querySelector('a');
    const izlenen = [];
    a.addEventListener('click', (e) => izlenen.push(e.defaultPrevented));
    const f = form('<input>');
    D.degisiklikKorumasi(f);
    a.click();
    expect(izlenen).toEqual([false]);
    f.querySelector('input').value = 'x';
    cevap = false;
    a.click();
    await new Promise((r) => setTimeout(r, 0));
    expect(izlenen).toEqual([false]);
    cevap = true;
    a.click();
    await new Promise((r) => setTimeout(r, 0));
    expect(izlenen).toEqual([false, false]);
    expect(sorular.length).toBe(2);
  });

  it('the browser asks on leaving while a protected form has changed', () => {
    const f = form('<input>');
    D.degisiklikKorumasi(f);
    const olay1 = new Event('beforeunload', { cancelable: true });
    window.dispatchEvent(olay1);
    expect(olay1.defaultPrevented).toBe(false);
    f.querySelector('input').value = 'x';
    const olay2 = new Event('beforeunload', { cancelable: true });
    window.dispatchEvent(olay2);
    expect(olay2.defaultPrevented).toBe(true);
  });
});
