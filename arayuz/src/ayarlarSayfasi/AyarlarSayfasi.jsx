import React, { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { kit, formHatasiBildir, formHatalariniKapat } from '../uygulamaKabugu/ortak/kitKoprusu.js';
import { FIRMA_ALANLARI, kimlikDenetle, kalanHatalar } from '../uygulamaKabugu/ortak/firmaKimligi.js';
import { useDegisiklikDenetcisi, yapiskanCubukAltindaKalmasin } from '../uygulamaKabugu/ortak/kancalar.js';
import { Serit } from '../uygulamaKabugu/ortak/Serit.jsx';
import { sekmeListesi, kirliSekmeler, durumSatiri, taslakGuncelle, ayniBelgeMi } from './ayarKurallari.js';
import { GenelSekmesi, FirmaSekmesi, GizlilikSekmesi, YedekSekmesi, GuncellemeSekmesi, HakkindaSekmesi, IslemGecmisiSekmesi } from './sekmeler.jsx';

const rakamlar = (v) => String(v ?? '').replace(/\D+/g, '');
const FIRMA_HATASI = 'Firma bilgilerinde düzeltilecek alan var.';

function acikKatmanVar() {
  return !!document.querySelector('.vt-katman:not([hidden])');
}

// The settings page. `p` is the shell's `ayarlarProps`.
export function AyarlarSayfasi(p) {
  const sekmeler = useMemo(() => sekmeListesi(p.ayarBolumleri), [p.ayarBolumleri]);
  const bolum = sekmeler.some((s) => s.id === p.bolum) ? p.bolum : 'genel';
  const [taslak, setTaslak] = useState(p.ayarlar);
  const [hatalar, setHatalar] = useState({});
  const [uyari, setUyari] = useState('');
  const [kaydediliyor, setKaydediliyor] = useState(false);
  const kayitliRef = useRef(p.ayarlar);
  const kendiKaydiRef = useRef(false);
  const kaydediliyorRef = useRef(false);
  const taslakRef = useRef(taslak);
  taslakRef.current = taslak;
  // the other firms' tax numbers the last save compared with, for the errors' second look
  const digerRef = useRef([]);

  useEffect(() => {
    if (p.ayarlar === kayitliRef.current) return;
    const onceki = kayitliRef.current;
    kayitliRef.current = p.ayarlar;
    // Read now: React may run the updater only at the next render, after the flag is reset.
    const kendiKaydi = kendiKaydiRef.current;
    kendiKaydiRef.current = false;
    setTaslak((t) => taslakGuncelle({ taslak: t, oncekiKayitli: onceki, yeniKayitli: p.ayarlar, kendiKaydi, esitMi: ayniBelgeMi }));
  }, [p.ayarlar]);

  const kirliler = useMemo(() => kirliSekmeler(sekmeler, taslak, p.ayarlar, FIRMA_ALANLARI), [sekmeler, taslak, p.ayarlar]);
  const kirli = kirliler.length > 0;
  const kirliRef = useRef(kirli);
  kirliRef.current = kirli;
  const kaydetRef = useRef(null);
  useDegisiklikDenetcisi(() => kirliRef.current, () => kaydetRef.current());
  useEffect(() => {
    if (p.onKirli) p.onKirli(kirli);
  }, [kirli]); // eslint-disable-line react-hooks/exhaustive-deps
  useEffect(() => () => p.onKirli && p.onKirli(false), []); // eslint-disable-line react-hooks/exhaustive-deps

  const degistir = useCallback((yama) => {
    setTaslak((t) => (typeof yama === 'function' ? yama(t) : { ...t, ...yama }));
  }, []);
  const alanDegistir = useCallback((alan, deger) => {
    setTaslak((t) => ({ ...t, [alan]: deger }));
  }, []);

  // A corrected field loses its error as it becomes valid, not only at the next save; with the
  // last error gone the strip and the toast that named it go too.
  useEffect(() => {
    const d = kit();
    setHatalar((h) => kalanHatalar(h, taslak, d && d.dogrula ? d.dogrula : null, digerRef.current));
  }, [taslak]);
  useEffect(() => {
    if (Object.keys(hatalar).length || uyari !== FIRMA_HATASI) return;
    setUyari('');
    formHatalariniKapat('ayarlar');
  }, [hatalar, uyari]);

  const reddet = (metin, sekme) => {
    setUyari(metin);
    formHatasiBildir('ayarlar', 'Kaydedilmedi: ' + metin);
    if (sekme) p.setBolum(sekme);
  };

  const kaydet = useCallback(async () => {
    if (kaydediliyorRef.current) return false;
    if (!kirliRef.current) return true;
    kaydediliyorRef.current = true;
    setKaydediliyor(true);
    try {
      let t = taslakRef.current;
      let diger = [];
      if (rakamlar(t.vergiNo) !== rakamlar(p.ayarlar && p.ayarlar.vergiNo) && typeof p.digerVknler === 'function') {
        diger = await p.digerVknler();
      } else if (Array.isArray(p.digerVknler)) diger = p.digerVknler;
      digerRef.current = diger;
      const d = kit();
      const sonuc = kimlikDenetle(t, d && d.dogrula ? d.dogrula : null, diger);
      if (Object.keys(sonuc.hatalar).length) {
        setHatalar(sonuc.hatalar);
        reddet(FIRMA_HATASI, 'firma');
        return false;
      }
      for (const s of sonuc.sorulacaklar) {
        const evet = d && typeof d.yineDeKaydet === 'function' ? await d.yineDeKaydet(s.sonuc) : true;
        if (!evet) {
          setHatalar({ [s.alan]: s.sonuc.ileti });
          p.setBolum('firma');
          return false;
        }
      }
      t = sonuc.taslak;
      if (typeof p.kaydetmedenOnce === 'function') {
        const once = await p.kaydetmedenOnce(t, p);
        if (once && once.hata) {
          reddet(once.hata);
          return false;
        }
        if (once && once.taslak) t = once.taslak;
      }
      setHatalar({});
      setUyari('');
      kendiKaydiRef.current = true;
      const tamam = await p.onKaydet(t);
      // The saved document may already have come back normalised (descriptions recomputed,
      // missing keys filled): the working copy then follows it, not the text that was sent.
      if (tamam === false) {
        kendiKaydiRef.current = false;
        return false;
      }
      formHatalariniKapat('ayarlar');
      if (kendiKaydiRef.current) setTaslak(t);
      return true;
    } finally {
      kaydediliyorRef.current = false;
      setKaydediliyor(false);
    }
  }, [p]); // eslint-disable-line react-hooks/exhaustive-deps

  kaydetRef.current = kaydet;
  useEffect(() => yapiskanCubukAltindaKalmasin('.zr-kaydet-cubugu'), []);

  const geriAl = useCallback(() => {
    setTaslak(p.ayarlar);
    setHatalar({});
    setUyari('');
  }, [p.ayarlar]);

  useEffect(() => {
    const tus = (e) => {
      if (!(e.ctrlKey || e.metaKey) || e.altKey) return;
      if (e.key !== 's' && e.key !== 'S' && e.key !== 'Enter') return;
      if (!kirliRef.current || acikKatmanVar()) return;
      e.preventDefault();
      kaydet();
    };
    window.addEventListener('keydown', tus);
    return () => window.removeEventListener('keydown', tus);
  }, [kaydet]);

  // The kit's tab keys select a tab by itself; follow it.
  const listeRef = useRef(null);
  useEffect(() => {
    const l = listeRef.current;
    if (!l) return undefined;
    const secildi = (e) => {
      const id = e.detail && e.detail.sekme && e.detail.sekme.dataset.bolum;
      if (id && id !== bolum) p.setBolum(id);
    };
    l.addEventListener('vt-sekme', secildi);
    return () => l.removeEventListener('vt-sekme', secildi);
  }, [bolum, p.setBolum]); // eslint-disable-line react-hooks/exhaustive-deps
  useEffect(() => {
    const s = listeRef.current && listeRef.current.querySelector('[aria-selected="true"]');
    if (s && typeof s.scrollIntoView === 'function') s.scrollIntoView({ block: 'nearest', inline: 'nearest' });
  }, [bolum]);

  const kirliIdler = new Set(kirliler.map((s) => s.id));
  const secili = sekmeler.find((s) => s.id === bolum);

  const kaydetCubugu = (
    <div className="zr-kaydet-cubugu">
      <button type="button" className="vt-dugme vt-dugme--birincil" disabled={!kirli || kaydediliyor} title="Kısayol: Ctrl+S ya da Ctrl+Enter" onClick={kaydet}>
        {kaydediliyor ? 'Kaydediliyor…' : 'Kaydet'}
      </button>
      {kirli ? (
        <button type="button" className="vt-dugme vt-dugme--cizgi" onClick={geriAl} disabled={kaydediliyor}>
          Değişiklikleri geri al
        </button>
      ) : null}
      <p className="zr-kaydet-cubugu__durum" role="status">
        {durumSatiri(kirliler)}
      </p>
    </div>
  );
  const uyariSeridi = uyari ? (
<Serit tur="hata" baslik="Ayarlar kaydedilmedi" metin={uyari} />
  ) : null;

  let govde = null;
  if (bolum === 'genel') govde = <GenelSekmesi p={p} />;
  else if (bolum === 'gizlilik') govde = <GizlilikSekmesi p={p} />;
  else if (bolum === 'firma')
    govde = (
      <FirmaSekmesi p={p} taslak={taslak} hatalar={hatalar} alanDegistir={alanDegistir} uyari={uyariSeridi} kaydetCubugu={kaydetCubugu} />
    );
  else if (bolum === 'islem-gecmisi') govde = <IslemGecmisiSekmesi p={p} />;
  else if (bolum === 'yedek') govde = <YedekSekmesi p={p} />;
  else if (bolum === 'guncelleme') govde = <GuncellemeSekmesi p={p} />;
  else if (bolum === 'hakkinda') govde = <HakkindaSekmesi p={p} />;
  else if (secili && secili.turBolumu) {
    const B = secili.turBolumu.Bilesen;
    govde = secili.taslakli ? (
      <>
        {uyariSeridi}
        <section className="vt-kart zr-ayar-karti">{B ? <B taslak={taslak} degistir={degistir} ayarlar={p.ayarlar} hatalar={hatalar} p={p} /> : null}</section>
        {kaydetCubugu}
      </>
    ) : B ? (
      <B ayarlar={p.ayarlar} p={p} />
    ) : null;
  }

  return (
    <div className={'zr-ayarlar' + (secili && (secili.genis || (secili.turBolumu && secili.turBolumu.genis)) ? ' zr-ayarlar--genis' : '')}>
      <div className="vt-sekmeler zr-ayar-sekmeleri" role="tablist" aria-label="Ayarlar bölümleri" ref={listeRef}>
        {sekmeler.map((s) => (
          <button
            key={s.id}
            type="button"
            role="tab"
            id={'zr-ayar-sekme-' + s.id}
            data-bolum={s.id}
            aria-selected={s.id === bolum ? 'true' : 'false'}
            aria-controls={'zr-ayar-paneli-' + s.id}
            tabIndex={s.id === bolum ? 0 : -1}
            onClick={() => p.setBolum(s.id)}
          >
            {s.ad}
            {kirliIdler.has(s.id) ? <span className="vt-menu__nokta zr-sekme-noktasi" role="img" aria-label="kaydedilmemiş değişiklik" /> : null}
          </button>
        ))}
      </div>
      {/* One panel id per tab: the kit shows the selected tab's panel and hides the others'. */}
      <div id={'zr-ayar-paneli-' + bolum} key={bolum} role="tabpanel" aria-labelledby={'zr-ayar-sekme-' + bolum} className="zr-ayar-paneli">
        {govde}
      </div>
    </div>
  );
}
