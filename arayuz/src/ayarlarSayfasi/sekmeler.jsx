import React, { useEffect, useRef, useState } from 'react';
import { kit } from '../uygulamaKabugu/ortak/kitKoprusu.js';
import { FormAlani } from '../uygulamaKabugu/ortak/FormAlani.jsx';
import { FirmaKimlikAlanlari } from '../uygulamaKabugu/ortak/FirmaKimlikAlanlari.jsx';
import { ZORUNLU_NOT, URUN, DESTEK, DERLEME_SURUMU } from '../uygulamaKabugu/ortak/urun.js';
import { hataMetni } from '../disaAktarmaYardimcilari/hataMetni.js';
import { TamYedekKarti } from '../yedekleme/index.js';
import { IslemGecmisi } from '../islemGecmisi/index.js';
import { EskiProgramKarti } from '../eskiProgramAktarimi/EskiProgramKarti.jsx';
import { logoHazirla } from './logoServisi.js';
import { hakkindaNotlari, surumTarihi } from '../surumNotlari/index.js';
import { hakkindaBaglantisi, tumNotlarAdresi } from './ayarKurallari.js';
import { destekSurumu, destekBaglantilari, kitMetinleri } from '../sorunBildirimi/index.js';

const LISANSLAR =
  'Yazı tipleri: Plus Jakarta Sans, DM Serif Display, JetBrains Mono (SIL Open Font License 1.1). Yazılım bileşenleri: React (MIT), SheetJS xlsx (Apache 2.0); masaüstü: GTK ve WebKitGTK (GNU LGPL 2.1).';

function Kart({ baslik, children, sinif }) {
  return (
    <section className={'vt-kart zr-ayar-karti' + (sinif ? ' ' + sinif : '')}>
      {baslik ? <h2 className="vt-kart__baslik">{baslik}</h2> : null}
      {children}
    </section>
  );
}

function useBirKezOku(islev) {
  const [deger, setDeger] = useState(null);
  useEffect(() => {
    let iptal = false;
    Promise.resolve()
      .then(islev)
      .then(
        (d) => !iptal && setDeger(d === null || d === undefined || d === '' ? null : String(d)),
        () => {}
      );
    return () => {
      iptal = true;
    };
  }, []); // eslint-disable-line react-hooks/exhaustive-deps
  return deger;
}

async function klasorAc(p, klasor) {
  try {
    await p.depo.klasorAc(klasor);
  } catch (h) {
    p.flashMesaj('Klasör açılamadı: ' + hataMetni(h), 'hata');
  }
}

function FirmaDugmeleri({ p }) {
  return (
    <div className="zr-dugmeler">
      {p.onFirmaSecimi ? (
        <button type="button" className="vt-dugme vt-dugme--cizgi" onClick={p.onFirmaSecimi}>
          Firma seçin
        </button>
      ) : null}
      {p.onFirmaEkle ? (
        <button type="button" className="vt-dugme vt-dugme--cizgi" onClick={p.onFirmaEkle}>
          Yeni firma
        </button>
      ) : null}
    </div>
  );
}

export function GenelSekmesi({ p }) {
  const tema = p.tema || 'sistem';
  return (
    <>
      <Kart baslik="Görünüm">
        <fieldset className="vt-alan zr-tema-secimi" aria-describedby="zr-tema-yardim">
          <legend className="vt-alan__etiket">Tema</legend>
          <div className="zr-secenekler">
            {[
              ['acik', 'Açık'],
              ['koyu', 'Koyu'],
              ['sistem', 'Sistem'],
            ].map(([d, ad]) => (
              <label key={d} className="vt-secim">
                <input type="radio" name="tema" value={d} defaultChecked={tema === d} onChange={() => p.onTema && p.onTema(d)} />
                <span>{ad}</span>
              </label>
            ))}
          </div>
          <p className="vt-alan__yardim" id="zr-tema-yardim">
            Sistem: masaüstünün açık ya da koyu ayarı. Seçim bu bilgisayarda hemen kaydolur.
          </p>
        </fieldset>
      </Kart>
      <Kart baslik="Firma">
        <p>Ayarların çoğu seçili firmaya aittir. Firmayı kenar çubuğundaki firma kartından değiştirirsiniz.</p>
        <FirmaDugmeleri p={p} />
      </Kart>
    </>
  );
}

export function FirmaSekmesi({ p, taslak, hatalar, alanDegistir, uyari, kaydetCubugu }) {
  const dosyaRef = useRef(null);
  const logo = (taslak && taslak.logo) || '';
  const logoSecildi = async (e) => {
    const dosya = e.target.files && e.target.files[0];
    e.target.value = '';
    if (!dosya) return;
    try {
      alanDegistir('logo', await logoHazirla(dosya));
    } catch (h) {
      p.flashMesaj('Logo yüklenemedi: ' + hataMetni(h), 'hata');
    }
  };
  const sayi = (p.firmalar || []).length;
  return (
    <>
      {uyari}
      <Kart baslik="Firma bilgileri">
        <p className="vt-alan__yardim">
          Firma adı raporlarda ve fiş açıklamalarında kullanılır; firma kartına da yansır. Bu sekmedeki bilgiler yalnız seçili firmaya aittir. Firma türü kayıt modelini belirlediği için sonradan değiştirilemez.
        </p>
        <p className="vt-alan__yardim">{ZORUNLU_NOT}</p>
        <div className="zr-iki-sutun">
          <FormAlani etiket="Firma adı" zorunlu hata={hatalar.firmaAdi} kontrolId="zr-ayar-firma-adi">
            <input className="vt-girdi" name="firmaAdi" value={(taslak && taslak.firmaAdi) ?? ''} autoComplete="organization" onChange={(e) => alanDegistir('firmaAdi', e.target.value)} />
          </FormAlani>
          <FormAlani etiket="Firma türü" kontrolId="zr-ayar-firma-turu">
            <input className="vt-girdi" value={p.turAdi || ''} readOnly tabIndex={-1} title="Firma türü sonradan değiştirilemez" />
          </FormAlani>
        </div>
        <h3 className="vt-kart__alt-baslik">Vergi ve iletişim</h3>
        <p className="vt-alan__yardim">İsteğe bağlıdır. Doldurduklarınız firma kartında (VKN) ve yazdırılan raporların başlığında firma adının altında görünür.</p>
        <FirmaKimlikAlanlari degerler={taslak} hatalar={hatalar} degistir={alanDegistir} onek="zr-ayar" />
        <h3 className="vt-kart__alt-baslik">Firma logosu</h3>
        <p className="vt-alan__yardim">Yazdırılan raporların başlığında görünür. PNG ya da JPG yükleyin; kendiliğinden küçültülüp kaydedilir.</p>
        <div className="zr-logo">
          <div className="zr-logo__onizleme">{logo ? <img src={logo} alt="Firma logosu" /> : <span className="zr-soluk">Logo yok</span>}</div>
          <div className="zr-dugmeler">
            <input ref={dosyaRef} type="file" accept="image/png,image/jpeg,image/webp,image/svg+xml" hidden data-kayit-disi="" onChange={logoSecildi} />
            <button type="button" className="vt-dugme vt-dugme--cizgi" onClick={() => dosyaRef.current && dosyaRef.current.click()}>
              {logo ? 'Logoyu değiştir' : 'Logo yükle'}
            </button>
            {logo ? (
              <button type="button" className="vt-dugme vt-dugme--metin" onClick={() => alanDegistir('logo', '')}>
                Logoyu kaldır
              </button>
            ) : null}
          </div>
        </div>
      </Kart>
      {kaydetCubugu}
      <Kart baslik="Firmalar">
        <p>Kayıtlı {sayi} firma var. Firmayı firma kartından değiştirir, yenisini “Yeni firma” ile eklersiniz.</p>
        <div className="zr-dugmeler">
          <FirmaDugmeleri p={p} />
          {p.onFirmaSil && sayi > 1 ? (
            <button type="button" className="vt-dugme vt-dugme--tehlike" onClick={() => p.onFirmaSil(p.aktifFirma)}>
              Bu firmayı listeden kaldır
            </button>
          ) : null}
        </div>
      </Kart>
    </>
  );
}

function disariGidenler() {
  const d = kit();
  const m = d && d.metinler && d.metinler.disari_giden_veri;
  if (!m) return null;
  const sunucu = (d.guncelleme && d.guncelleme.sunucu) || '';
  return {
    giris: m.giris,
    maddeler: [String(m.guncelleme || '').replace('{sunucu}', sunucu), 'Sizin başlattığınız işler: e-posta, e-Belge, WhatsApp, destek.', 'Web motorunun (WebKitGTK) güncellemeleri: bunları program değil, sisteminizin paket yöneticisi indirir.'],
  };
}

export function GizlilikSekmesi({ p }) {
  const kok = useBirKezOku(() => p.depo.veriKoku());
  const giden = disariGidenler();
  const G = kit() && kit().metinler && kit().metinler.ortak_ekranlar && kit().metinler.ortak_ekranlar.guncelleme;
  return (
    <>
      <Kart baslik="Verileriniz">
        <p>
          Firmalarınız, Z raporlarınız ve yedekleriniz yalnız bu bilgisayarda durur; D Ezadez bunları hiçbir yere göndermez. Belgeler klasörünüz bir bulut hizmetiyle eşitleniyorsa verileriniz oraya da gider.
        </p>
        <dl className="vt-tanimlar">
          <dt>Veri klasörü</dt>
          <dd className="zr-yol">{kok || '—'}</dd>
        </dl>
        <div className="zr-dugmeler">
          <button type="button" className="vt-dugme vt-dugme--cizgi" onClick={() => klasorAc(p, 'veri')}>
            Veri klasörünü aç
          </button>
        </div>
      </Kart>
      {giden ? (
        <Kart baslik="Dışarı giden veri">
          <p>{giden.giris}</p>
          <ol>
            {giden.maddeler.map((m) => (
              <li key={m}>{m}</li>
            ))}
          </ol>
          <p>
            Güncelleme denetimini Ayarlar › Güncelleme'deki “{(G && G.otomatik) || 'Güncellemeleri kendiliğinden denetle'}” kutusuyla kapatırsınız; kapalıyken yalnız “{(G && G.denetle) || 'Güncellemeleri denetle'}”ye bastığınızda denetlenir.
          </p>
        </Kart>
      ) : null}
    </>
  );
}

export function IslemGecmisiSekmesi({ p }) {
  return <IslemGecmisi depo={p.depo} bildir={p.flashMesaj} />;
}

export function YedekSekmesi({ p }) {
  const [calisan, setCalisan] = useState('');
  const yukle = async () => {
    if (calisan || !p.onYedektenYukle) return;
    setCalisan('yukle');
    try {
      const guvenlikYedegi = await p.onTamYedek(true);
      if (!guvenlikYedegi) {
        p.flashMesaj('Güvenlik yedeği alınamadı; yedekten yükleme yapılmadı.', 'hata');
        return;
      }
      await p.onYedektenYukle(undefined, { guvenlikYedegi });
    } finally {
      setCalisan('');
    }
  };
  return (
    <>
      <Kart baslik="Yedekten kayıt al">
        <p>
          Bir tam yedeği (.vzr ya da size gönderilen şifreli .zryedek), önceki sürümlerden kalan aylık yedeği ya da eski programların .kvl / .tvl dosyasını seçin. Şifreli dosyada gönderenin verdiği yedek şifresi sorulur. Kayıtlar mevcut veriyle
          <strong> birleştirilir</strong>: aynı Z raporu/fiş varsa güncellenir, diğer aylara ve mevcut kayıtlara dokunulmaz. Yüklemeden önce güvenlik için otomatik olarak tam yedek alınır.
        </p>
        <div className="zr-dugmeler">
          <button type="button" className="vt-dugme vt-dugme--cizgi" disabled={!!calisan || !p.onYedektenYukle} onClick={yukle}>
            {calisan === 'yukle' ? 'Alınıyor…' : 'Yedek dosyası seç ve kayıtları al'}
          </button>
        </div>
        {p.onYedektenYukle ? null : <p className="vt-alan__yardim">Yedekten yükleme programın bu sürümünde henüz yok.</p>}
      </Kart>
      <TamYedekKarti depo={p.depo} tamYedekAl={p.onTamYedek} mesgul={calisan} setMesgul={setCalisan} bildir={p.flashMesaj} />
      <EskiProgramKarti eskiKokler={p.eskiKokler} tasimaBilgisi={p.tasimaBilgisi} onEskidenAl={p.onEskidenAl} onEskiKaldir={p.onEskiKaldir} mesgul={calisan} />
    </>
  );
}

// Explicit empties, since the kit's panel merges each new state into the one it holds.
const bosDurum = { yeni: null, ilerleme: null };

function kaynakSatiri(adres) {
  return (kap) => {
    const p = document.createElement('p');
    p.className = 'zr-guncelleme-kaynagi';
    const kod = document.createElement('code');
    kod.textContent = adres;
    p.append('Güncelleme kaynağı: ', kod);
    kap.appendChild(p);
  };
}

export function GuncellemeSekmesi({ p }) {
  const yer = useRef(null);
  const g = p.guncellemeBolumu;
  const yuklu = (p.surumBilgisi && p.surumBilgisi.yuklu) || DERLEME_SURUMU;
  const d = kit();
  const adres = (d && d.guncelleme && d.guncelleme.adres) || '';
  useEffect(() => {
    if (!g || !g.panelAcik) return undefined;
    g.panelAcik(true);
    return () => g.panelAcik(false);
  }, [g]);
  // Mounted again when the operations, the preference or the extra area change; each new
  // state then goes to the mounted panel.
  useEffect(() => {
    const k = kit();
    if (!yer.current || !k || !k.guncelleme || typeof k.guncelleme.panel !== 'function') return undefined;
    const panel = k.guncelleme.panel(yer.current, {
      urun: URUN.ad,
      platform: 'masaustu',
      durum: g ? { ...bosDurum, ...g.durum() } : { ad: 'kapali', kurulu: { surum: yuklu, tarih: surumTarihi(yuklu) } },
      islemler: (g && g.islemler) || {},
      tercihler: (g && g.tercihler) || undefined,
      ek: adres ? kaynakSatiri(adres) : undefined,
      ayrintilar: (g && g.ayrintilar) || undefined,
    });
    if (!g || !panel) return undefined;
    return g.dinle((durum) => panel.guncelle({ ...bosDurum, ...durum }));
  }, [g, adres]); // eslint-disable-line react-hooks/exhaustive-deps
  return (
    <section className="zr-guncelleme-sekmesi">
      <div ref={yer} />
    </section>
  );
}

export function HakkindaSekmesi({ p }) {
  const yer = useRef(null);
  const yuklu = (p.surumBilgisi && p.surumBilgisi.yuklu) || DERLEME_SURUMU;
  useEffect(() => {
    const d = kit();
    if (!yer.current || !d || !d.hakkinda || typeof d.hakkinda.panel !== 'function') return undefined;
    const surum = destekSurumu(yuklu, DERLEME_SURUMU);
    let baglantilar = { eposta: 'mailto:' + DESTEK.eposta, whatsapp: DESTEK.whatsapp };
    try {
      baglantilar = destekBaglantilari({ urun: URUN.ad, surum, iletisim: DESTEK }, kitMetinleri());
    } catch {
      /* without the kit's support texts the plain addresses stay */
    }
    const yollar = { ...baglantilar, telefon: DESTEK.telefon_uri, whatsappTaban: DESTEK.whatsapp };
    const giden = disariGidenler();
    d.hakkinda.panel(yer.current, {
      urun: URUN,
      surum: yuklu,
      tarih: surumTarihi(yuklu),
      platform: 'masaustu',
      yenilikler: hakkindaNotlari(yuklu),
      tumNotlarUrl: tumNotlarAdresi(URUN, DESTEK),
      destek: { eposta: DESTEK.eposta, telefon: DESTEK.telefon, whatsapp: DESTEK.telefon, whatsappUrl: yollar.whatsapp, saat: DESTEK.saatler },
      disariGiden: giden ? giden.maddeler : [],
      aydinlatma: () => p.setBolum('gizlilik'),
      lisanslar: LISANSLAR,
      kilavuz: p.onKilavuz || undefined,
      sorunBildir: p.onSorunBildir || undefined,
    });
    const kap = yer.current;
    const tiklandi = async (e) => {
      const a = e.target.closest && e.target.closest('a[href]');
      if (!a || !kap.contains(a)) return;
      e.preventDefault();
      e.stopPropagation();
      try {
        await p.depo.baglantiAc(hakkindaBaglantisi(a.getAttribute('href'), yollar));
      } catch (h) {
        p.flashMesaj('Bağlantı açılamadı: ' + hataMetni(h), 'hata');
      }
    };
    kap.addEventListener('click', tiklandi, true);
    return () => kap.removeEventListener('click', tiklandi, true);
  }, [yuklu]); // eslint-disable-line react-hooks/exhaustive-deps
  return <div ref={yer} />;
}
