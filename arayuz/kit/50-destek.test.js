// @vitest-environment jsdom
import { describe, it, expect, beforeAll } from 'vitest';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { kitiYukle } from './sinama-yardimcisi.mjs';

let D;
beforeAll(() => {
  D = kitiYukle();
});

const katalog = JSON.parse(readFileSync(path.resolve(__dirname, '..', 'public', 'drovalis-kit', 'urunler.json'), 'utf8'));

// The host's rules for support links, written out again here so that every address the kit
// builds is checked against them independently of the kit's own code.
const host = (() => {
  const harita = { Â: 'A', Ç: 'C', Î: 'I', İ: 'I', Ö: 'O', Û: 'U', Ü: 'U', Ğ: 'G', Ş: 'S', â: 'a', ç: 'c', î: 'i', ı: 'i', ö: 'o', û: 'u', ü: 'u', ğ: 'g', ş: 's' };
  const ascii = (s) =>
    Array.from(s)
      .map((c) => harita[c] ?? (c >= ' ' && c <= '~' ? c : ''))
      .join('')
      .split(' ')
      .filter(Boolean)
      .join(' ');
  const kodMu = (k) => /^VT-[0-9]{8}-[0-9]{4}-[0-9A-F]{4}$/.test(k);
  function sorgu(q) {
    const sonuc = [];
    for (const parca of q.split('&')) {
      const i = parca.indexOf('=');
      if (i < 0) return null;
      const deger = parca.slice(i + 1);
      if (/[^A-Za-z0-9\-_.!~*'()%]/.test(deger) || /%(?![0-9A-Fa-f]{2})/.test(deger)) return null;
      const baytlar = [];
      for (let j = 0; j < deger.length; j++) {
        if (deger[j] === '%') {
          baytlar.push(parseInt(deger.slice(j + 1, j + 3), 16));
          j += 2;
        } else baytlar.push(deger.charCodeAt(j));
      }
      let yazi;
      try {
        yazi = new TextDecoder('utf-8', { fatal: true }).decode(new Uint8Array(baytlar));
      } catch {
        return null;
      }
      sonuc.push([parca.slice(0, i), yazi]);
    }
    return sonuc;
  }
  return function kabul(adres, surum) {
    if (Buffer.byteLength(adres, 'utf8') > 2000) return false;
    if (/[\t-\r \u0085\u00A0\u1680\u2000-\u200A\u2028\u2029\u202F\u205F\u3000\u0000-\u001F\u007F-\u009F"]/.test(adres)) return false;
    if (!/^\d{1,5}\.\d{1,5}\.\d{1,5}$/.test(surum)) return false;
    const d = katalog.destek;
    const ad = katalog.urunler.find((u) => u.id === 'd-ezadez').ad;
    const e = 'mailto:' + d.eposta + '?';
    if (d.eposta && adres.startsWith(e)) {
      const p = sorgu(adres.slice(e.length));
      if (!p) return false;
      if (p.length === 1) return p[0][0] === 'subject' && p[0][1] === ascii(ad) + ' ' + surum + ' destek talebi';
      if (p.length !== 2 || p[0][0] !== 'subject' || p[1][0] !== 'body') return false;
      const konu = p[0][1];
      const bosluk = konu.lastIndexOf(' ');
      return bosluk >= 0 && kodMu(konu.slice(bosluk + 1)) && konu === ascii(ad) + ' ' + surum + ' sorun bildirimi ' + konu.slice(bosluk + 1);
    }
    if (d.whatsapp && adres.startsWith(d.whatsapp + '?')) {
      const p = sorgu(adres.slice(d.whatsapp.length + 1));
      if (!p || p.length !== 1 || p[0][0] !== 'text') return false;
      const t = p[0][1];
      if (t === 'Merhaba, ' + ad + ' ' + surum + ' için destek istiyorum.') return true;
      const bas = 'Merhaba, ' + ad + ' ' + surum + ' sorun bildirimi ';
      if (!t.startsWith(bas)) return false;
      const kalan = t.slice(bas.length);
      if (!kodMu(kalan.slice(0, 21)) || kalan[21] !== '.') return false;
      return kalan.length === 22 || kalan[22] === '\n';
    }
    if (d.telefon_uri) return adres === d.telefon_uri;
    return false;
  };
})();

const AD = 'D Ezadez';
const SURUM = '2.12.2';
const KOD = 'VT-20260930-0712-0A1F';

describe('destek metinleri', () => {
  it('builds the fixed subjects and greetings', () => {
    expect(D.destek.konu(AD, SURUM)).toBe('D Ezadez 2.12.2 destek talebi');
    expect(D.destek.whatsappMetni(AD, SURUM)).toBe('Merhaba, D Ezadez 2.12.2 için destek istiyorum.');
    expect(D.destek.sorunKonusu(AD, SURUM, KOD)).toBe('D Ezadez 2.12.2 sorun bildirimi VT-20260930-0712-0A1F');
    expect(D.destek.sorunWhatsappBasi(AD, SURUM, KOD)).toBe('Merhaba, D Ezadez 2.12.2 sorun bildirimi VT-20260930-0712-0A1F.');
  });

  it('writes Turkish letters in ASCII in mail subjects only', () => {
    expect(D.destek.asciiAd('  Çağrı  Ürün\tÂÎÛ ışğ 😀 é ')).toBe('Cagri UrunAIU isg');
    expect(D.destek.konu('Çağrı  Ürün', '1.0.0')).toBe('Cagri Urun 1.0.0 destek talebi');
    expect(D.destek.whatsappMetni('Çağrı  Ürün', '1.0.0')).toBe('Merhaba, Çağrı  Ürün 1.0.0 için destek istiyorum.');
  });

  it.each(['2.12', '2.12.2.1', '2.12.2-beta', '123456.1.1', '', 'v2.12.2', 2.12])('version %j is refused', (surum) => {
    expect(() => D.destek.konu(AD, surum)).toThrow('VT_DESTEK_SURUM_GECERSIZ');
    expect(() => D.destek.whatsappMetni(AD, surum)).toThrow('VT_DESTEK_SURUM_GECERSIZ');
    expect(() => D.destek.sorunKonusu(AD, surum, KOD)).toThrow('VT_DESTEK_SURUM_GECERSIZ');
    expect(() => D.destek.sorunWhatsappBasi(AD, surum, KOD)).toThrow('VT_DESTEK_SURUM_GECERSIZ');
  });

  it.each(['VT-20260930-0712-0a1f', 'XX-20260930-0712-0A1F', 'VT-2026093-0712-0A1F', 'VT-20260930-0712-0A1G', ' VT-20260930-0712-0A1F', undefined])(
    'code %j is refused',
    (kod) => {
      expect(() => D.destek.sorunKonusu(AD, SURUM, kod)).toThrow('VT_DESTEK_KOD_GECERSIZ');
      expect(() => D.destek.sorunWhatsappBasi(AD, SURUM, kod)).toThrow('VT_DESTEK_KOD_GECERSIZ');
    }
  );

  it('problem code: UTC date and time and four upper-case hex digits', () => {
    const an = Date.UTC(2026, 8, 30, 7, 12, 59);
    const a = D.destek.sorunKodu(an);
    const b = D.destek.sorunKodu(new Date(an));
    expect(a).toMatch(/^VT-20260930-0712-[0-9A-F]{4}$/);
    expect(b.slice(0, 17)).toBe(a.slice(0, 17));
    expect(D.destek.sorunKodu(Date.UTC(2026, 11, 31, 23, 59))).toMatch(/^VT-20261231-2359-/);
    expect(D.destek.sorunKodu()).toMatch(/^VT-\d{8}-\d{4}-[0-9A-F]{4}$/);
    const kodlar = new Set(Array.from({ length: 40 }, () => D.destek.sorunKodu(an).slice(-4)));
    expect(kodlar.size).toBeGreaterThan(30);
  });

  it('addresses are percent-encoded as URI components', () => {
    expect(D.destek.epostaAdresi('a@b.com', 'x y&z')).toBe('mailto:a@b.com?subject=x%20y%26z');
    expect(D.destek.epostaAdresi('a@b.com', 's', 'satır 1\nsatır+2')).toBe('mailto:a@b.com?subject=s&body=sat%C4%B1r%201%0Asat%C4%B1r%2B2');
    expect(D.destek.whatsappAdresi('https://w.example/1', 'Merhaba, D')).toBe('https://w.example/1?text=Merhaba%2C%20D');
  });

  it('holds the support texts and nothing else; the contacts come from the application', () => {
    expect(Object.keys(D.destek).sort()).toEqual([
      'asciiAd', 'epostaAdresi', 'konu', 'sorunKodu', 'sorunKonusu', 'sorunWhatsappBasi', 'whatsappAdresi', 'whatsappMetni',
    ]);
  });
});

describe('adresler ana makinenin denetiminden geçer', () => {
  const d = katalog.destek;
  const ad = katalog.urunler.find((u) => u.id === 'd-ezadez').ad;

  it('support request by mail and WhatsApp, and the telephone', () => {
    expect(host(D.destek.epostaAdresi(d.eposta, D.destek.konu(ad, SURUM)), SURUM)).toBe(true);
    expect(host(D.destek.whatsappAdresi(d.whatsapp, D.destek.whatsappMetni(ad, SURUM)), SURUM)).toBe(true);
    expect(host(d.telefon_uri, SURUM)).toBe(true);
  });

  it('problem reports with a masked body of any text', () => {
    const kod = D.destek.sorunKodu();
    const govde = ['Merhaba,', '', D.gizle('Şifre: 1234 ekran dondu "tırnak" & 100% ₺ ✓'), '', 'Sayfa: Özet', 'Ortam: Masaüstü uygulaması, Linux'].join('\n');
    const eposta = D.destek.epostaAdresi(d.eposta, D.destek.sorunKonusu(ad, SURUM, kod), govde);
    expect(host(eposta, SURUM)).toBe(true);
    const wa = D.destek.whatsappAdresi(d.whatsapp, [D.destek.sorunWhatsappBasi(ad, SURUM, kod), 'Açıklama', '', 'Sayfa: -'].join('\n'));
    expect(host(wa, SURUM)).toBe(true);
    expect(host(D.destek.whatsappAdresi(d.whatsapp, D.destek.sorunWhatsappBasi(ad, SURUM, kod)), SURUM)).toBe(true);
  });

  it('the checker itself refuses the shapes the host refuses', () => {
    const konu = D.destek.konu(ad, SURUM);
    expect(host('mailto:' + d.eposta + '?subject=' + konu.replace(/ /g, '+'), SURUM)).toBe(false);
    expect(host(D.destek.epostaAdresi(d.eposta, konu), '2.12')).toBe(false);
    expect(host(D.destek.whatsappAdresi(d.whatsapp, D.destek.sorunWhatsappBasi(ad, SURUM, KOD) + '\r\nx'), SURUM)).toBe(false);
  });
});

describe('gizle', () => {
  it.each([
    // secrets after labels
    ['Şifremi unuttum', 'Şifremi unuttum'],
    ['şifrem 4821', 'şifrem ••••'],
    ['PIN: ab12cd', 'PIN: ••••'],
    ['parola=Gizli.123!', 'parola=••••'],
    ['Şifre - kedi99', 'Şifre - ••••'],
    ['password is hunter2', 'password is ••••'],
    ['şifreniz olarak 123456 verildi', 'şifreniz olarak •••• verildi'],
    ['pin1234', 'pin••••'],
    ['PIN kodum 4821.', 'PIN kodum ••••.'],
    ['şifrem 4821\'dir', 'şifrem ••••\'dir'],
    ['şifrem (4821)', 'şifrem (••••)'],
    ['sms kodu 123456', 'sms kodu ••••'],
    ['doğrulama kodu: 12', 'doğrulama kodu: ••••'],
    ['İŞLEM KODU 998877', 'İŞLEM KODU ••••'],
    ['şifre şifre 9999', 'şifre şifre ••••'],
    ['şifrem 123', 'şifrem 123'],
    // too long for a PIN, but then a card number
    ['şifrem 1234567890123', 'şifrem ••••'],
    ['şifreli dosya açılmadı', 'şifreli dosya açılmadı'],
    ['parolam yanlış-mış', 'parolam yanlış-mış'],
    ['pinokyo 1234', 'pinokyo 1234'],
    ['şifrem 05.11.2026', 'şifrem 05.11.2026'],
    ['Kapısifre: x', 'Kapısifre: x'],
    // personal data
    ['C:\\Users\\Ayşe Yılmaz\\Desktop\\rapor.xlsx açılmıyor', 'C:\\Users\\•••\\Desktop\\rapor.xlsx açılmıyor'],
    ['\\\\?\\C:\\Kullanıcılar\\ali\\x', '\\\\?\\C:\\Kullanıcılar\\•••\\x'],
    ['d:/USERS/veli: hata', 'd:/USERS/•••: hata'],
    ['klasör C:\\Users\\ali.', 'klasör C:\\Users\\•••.'],
    ['"/home/zeynep" yok', '"/home/•••" yok'],
    ['/Users/can/Belgeler', '/Users/•••/Belgeler'],
    ['Yazın: ali.veli@ornek.com.tr (iş)', 'Yazın: •••• (iş)'],
    ['<muhasebe@firma.com>', '<••••>'],
    ['IBAN TR33 0006 1005 1978 6457 8413 26 hesabına', 'IBAN •••• hesabına'],
    ['tr330006100519786457841326', '••••'],
    ['XTR330006100519786457841326', 'XTR330006100519786457841326'],
    ['Tel: 0532 123 45 67', 'Tel: ••••'],
    ['+90 (212) 123-4567', '••••'],
    ['telefon05321234567', 'telefon••••'],
    ['Cep0532.123.45.67 ara', 'Cep•••• ara'],
    ['FTR05321234567', 'FTR05321234567'],
    // the words before a number in any letter case, by either case rule
    ['MOBIL05551234567', 'MOBIL••••'],
    ['mobil05551234567', 'mobil••••'],
    ['MOBİL05551234567', 'MOBİL••••'],
    ['Mobil05551234567', 'Mobil••••'],
    ['TELEFONUM05551234567', 'TELEFONUM••••'],
    ['FaKs02121234567', 'FaKs••••'],
    ['GSM05551234567 ve FAX02121234567', 'GSM•••• ve FAX••••'],
    ['mobıl05551234567', 'mobıl05551234567'],
    ['ABCDE05551234567', 'ABCDE05551234567'],
    ['kart 4111 1111 1111 1111 ile', 'kart •••• ile'],
    ['4111-1111-1111-1111', '••••'],
    ['VKN 1234567890', 'VKN ••••'],
    ['TC 10000000146', 'TC ••••'],
    ['T10000000146', 'T••••'],
    ['12345678901', '••••'],
    // readable things stay
    ['FTR40217695830', 'FTR40217695830'],
    ['Tutar 1.453,05 TL', 'Tutar 1.453,05 TL'],
    ['₺1.250,00 ödendi', '₺1.250,00 ödendi'],
    ['3500 TL fark', '3500 TL fark'],
    ['05.11.2026 tarihli 2026-11-05 kayıt', '05.11.2026 tarihli 2026-11-05 kayıt'],
    ['5/11/26', '5/11/26'],
    ['Fatura no 12345678, sipariş 987654321012', 'Fatura no 12345678, sipariş 987654321012'],
    ['Z-No 0042 2026 yılı 150 adet', 'Z-No 0042 2026 yılı 150 adet'],
    ['Hata kodu VT-20260930-0712-0A1F.', 'Hata kodu VT-20260930-0712-0A1F.'],
    ['2026-03-05 1234 5678 9012', '2026-03-05 1234 5678 9012'],
    ['', ''],
  ])('%j → %j', (girdi, beklenen) => {
    expect(D.gizle(girdi)).toBe(beklenen);
  });

  it('drops private-use characters so they cannot fake a protected part', () => {
    expect(D.gizle('a\uE001b\uF8FFc')).toBe('abc');
    expect(D.gizle('\uE001 1234567890')).toBe(' ••••');
    expect(D.gizle(null)).toBe('');
  });
});
