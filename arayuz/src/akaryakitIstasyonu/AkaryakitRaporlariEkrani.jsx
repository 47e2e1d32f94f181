import React, { useEffect, useMemo, useRef, useState } from 'react';
import { S, CiktiDugmeleri, Serit, RaporTablosu, useSayfalama, TarihKutusu, YilKutusu } from '../uygulamaKabugu/ortak/index.js';
import { AYLAR, sonGun } from '../uygulamaKabugu/tarihler.js';
import { satirBantlari } from '../uygulamaKabugu/listeler.js';
import { hatirla } from '../uygulamaKabugu/bellek.js';
import { bostaCalistir } from '../uygulamaKabugu/bosta.js';
import { eslesir } from '../uygulamaKabugu/arama.js';
import { cumleDuzeni } from '../genelIsletme/raporlar.js';
import { satirTusu } from '../uygulamaKabugu/ortak/alanGezintisi.js';
import { varsayilanDonem } from './net.js';
import { cinsSecenekleri } from './zRaporlari.js';
import {
  AKARYAKIT_RAPOR_TURLERI, akaryakitRaporu, akaryakitHucreMetni, akaryakitToplamSatiri, raporZSatirlari, raporFisleri,
  raporEtiketParcalari, etiketSatiri, tutanakMusteriAdi, cariKodsuzAciklamalari, musteriOnerileri, fisRaporuMu,
  raporBantAnahtari, tutanakYilSirasi, eksiNetSeridi,
} from './akaryakitRaporlari.js';
import { akaryakitRaporunuAktar, akaryakitRaporunuYazdir } from './akaryakitRaporServisi.js';

const NOT =
  'Rapor türünü ve dönemi seçin; rapor ekranda oluşur. "Yazdır" logolu, başlıklı, yazdırmaya hazır bir sayfa açar (oradan PDF olarak da kaydedebilirsiniz); "Excel\'e aktar" ekrandaki raporu indirir (muhasebe aktarımı tek sayfadır; Z raporu detayına her ÖKC için ayrı sayfa eklenir).';

const alan = (genislik) => ({ width: genislik });
const BOS = Object.freeze([]);

export function AkaryakitRaporlariEkrani({ yil, setYil, ayarlar, kayitlar, fisler, bildir, git, depo }) {
  const [tur, setTur] = useState('muhasebe');
  const vd = useMemo(() => varsayilanDonem(yil, kayitlar, fisler), [yil, kayitlar, fisler]);
  const [donem, setDonem] = useState(() => ({ bas: vd.bas, bit: vd.bit, ay: vd.ay === null ? '' : String(vd.ay) }));
  useEffect(() => {
    setDonem({ bas: vd.bas, bit: vd.bit, ay: vd.ay === null ? '' : String(vd.ay) });
  }, [vd.bas, vd.bit, vd.ay]);
  const [sube, setSube] = useState('hepsi');
  const [okc, setOkc] = useState('hepsi');
  const [cins, setCins] = useState('hepsi');
  const [musteri, setMusteri] = useState('');
  const [hazirlaniyor, setHazirlaniyor] = useState(false);
  const [secili, setSecili] = useState(-1);
  const { bas, bit } = donem;
  const fisRaporu = fisRaporuMu(tur);
  const suzgec = { tur, bas, bit, sube, okc, cins, musteri: fisRaporu ? musteri : '' };

  const bellek = useRef(new Map()).current;
  // the year's slips in the record's order, ready before the record is first chosen
  useEffect(() => bostaCalistir(() => tutanakYilSirasi(fisler)), [fisler]);
  const zSecilen = useMemo(() => raporZSatirlari(kayitlar, ayarlar, { bas, bit, sube, okc, cins }), [kayitlar, ayarlar, bas, bit, sube, okc, cins]);
  const fisSecilen = fisRaporu
    ? hatirla(bellek, 'fisler', [fisler, bas, bit, sube, okc, cins, musteri], () => raporFisleri(fisler, { bas, bit, sube, okc, cins, musteri }, eslesir))
    : BOS;
  // the Z-row kinds take the year's slips, not the selected ones
  const rapor = hatirla(bellek, 'rapor:' + tur, [zSecilen, fisSecilen, fisler, ayarlar], () => akaryakitRaporu(tur, zSecilen, fisSecilen, fisler, ayarlar));
  const toplam = hatirla(bellek, 'toplam:' + tur, [rapor], () => akaryakitToplamSatiri(rapor.kolonlar, rapor.satirlar));
  const cinsler = useMemo(() => cinsSecenekleri(ayarlar, [...(kayitlar || []), ...(fisler || [])]), [ayarlar, kayitlar, fisler]);
  const oneriler = useMemo(() => musteriOnerileri(fisler), [fisler]);
  const parcalar = raporEtiketParcalari(ayarlar, suzgec);
  const sayfa = useSayfalama(rapor.satirlar, [tur, bas, bit, sube, okc, cins, musteri, yil]);
  const anahtar = raporBantAnahtari(tur, rapor);
  const bantlar = satirBantlari(sayfa.dilim, anahtar);
  const kodsuz = tur === 'muhasebe' ? cariKodsuzAciklamalari(ayarlar, rapor.cariKodsuz) : [];
  const eksiNet = eksiNetSeridi(rapor.eksiNetler);
  const satirVar = rapor.satirlar.length > 0;

  const istek = () => ({
    tur, rapor, ayarlar, bas, bit, etiketler: parcalar, zSatirlari: zSecilen, tumFisler: fisler, cins: cins === 'hepsi' ? '' : cins,
    musteriAdi: tutanakMusteriAdi(fisRaporu ? musteri : '', fisSecilen),
  });
  const aktar = async () => {
    if (hazirlaniyor || !satirVar) return;
    setHazirlaniyor(true);
    try {
      await akaryakitRaporunuAktar(istek(), bildir, depo);
    } finally {
      setHazirlaniyor(false);
    }
  };
  const yazdir = () => akaryakitRaporunuYazdir(istek(), bildir, depo);

  const ayKisayolu = (v) => {
    if (v === '') setDonem((d) => ({ ...d, ay: '' }));
    else {
      const ay = yil + '-' + String(Number(v) + 1).padStart(2, '0');
      setDonem({ bas: ay + '-01', bit: sonGun(ay), ay: v });
    }
  };
  const tus = (e) => {
    const i = satirTusu(e.key, secili, sayfa.dilim.length);
    if (i === null) return;
    e.preventDefault();
    setSecili(i);
  };
  const secim = (etiket, deger, degistir, secenekler, genislik, ilk) => (
    <label className="vt-alan" style={{ minWidth: genislik }}>
      <span className="vt-alan__etiket">{etiket}</span>
      <select className="vt-girdi vt-secim zr-icerige-gore" style={S.girdi} value={deger} onChange={(e) => degistir(e.target.value)}>
        <option value="hepsi">{ilk}</option>
        {secenekler.map(([v, ad]) => <option key={v} value={v}>{ad}</option>)}
      </select>
    </label>
  );

  return (
    <section className="vt-kart zr-akaryakit-raporlari" style={S.kart} aria-labelledby="zr-ak-rapor-baslik">
      <h2 id="zr-ak-rapor-baslik" className="vt-kart__baslik" style={S.kartBaslik}>Raporlar</h2>
      <p style={{ ...S.soluk, fontSize: 13, margin: '0 0 14px' }}>{NOT}</p>
      <div className="zr-rapor-suzgecleri" style={{ display: 'flex', flexWrap: 'wrap', gap: 12, alignItems: 'end' }}>
        <label className="vt-alan" style={alan(330)}>
          <span className="vt-alan__etiket">Rapor türü</span>
          <select className="vt-girdi vt-secim zr-rapor-turu" style={S.girdi} value={tur} onChange={(e) => { setTur(e.target.value); setSecili(-1); }}>
            {AKARYAKIT_RAPOR_TURLERI.map((r) => <option key={r.id} value={r.id}>{cumleDuzeni(r.ad)}</option>)}
          </select>
        </label>
        <label className="vt-alan" style={alan(90)}>
          <span className="vt-alan__etiket">Yıl</span>
          <YilKutusu style={S.girdi} yil={yil} sec={setYil} />
        </label>
        <label className="vt-alan" style={alan(150)}>
          <span className="vt-alan__etiket">Ay (kısayol)</span>
          <select className="vt-girdi vt-secim zr-ay-kisayolu" style={S.girdi} value={donem.ay} onChange={(e) => ayKisayolu(e.target.value)}>
            <option value="">Tarih aralığı</option>
            {AYLAR.map((a, i) => <option key={a} value={String(i)}>{a}</option>)}
          </select>
        </label>
        <label className="vt-alan" style={alan(150)}>
          <span className="vt-alan__etiket">Başlangıç tarihi</span>
          <TarihKutusu className="vt-girdi zr-rapor-bas" style={S.girdi} deger={bas} onDeger={(v) => setDonem((d) => ({ ...d, bas: v, ay: '' }))} />
        </label>
        <label className="vt-alan" style={alan(150)}>
          <span className="vt-alan__etiket">Bitiş tarihi</span>
          <TarihKutusu className="vt-girdi zr-rapor-bit" style={S.girdi} deger={bit} onDeger={(v) => setDonem((d) => ({ ...d, bit: v, ay: '' }))} />
        </label>
        {secim('Şube', sube, setSube, (ayarlar.subeler || []).map((s) => [s.id, s.ad || s.kod || 'Tanımsız']), 160, 'Tüm şubeler')}
        {secim('ÖKC', okc, setOkc, (ayarlar.okcs || []).map((o) => [o.sicilNo, o.sicilNo]), 150, "Tüm ÖKC'ler")}
        {secim('Yakıt cinsi', cins, setCins, cinsler.map((c) => [c, c]), 140, 'Tüm cinsler')}
        {fisRaporu ? (
          <label className="vt-alan" style={alan(200)}>
            <span className="vt-alan__etiket">Müşteri</span>
            <input className="vt-girdi zr-rapor-musteri" style={S.girdi} list="zr-rapor-musteriler" placeholder="Tümü" value={musteri} onChange={(e) => setMusteri(e.target.value)} />
            <datalist id="zr-rapor-musteriler">{oneriler.map((m) => <option key={m} value={m} />)}</datalist>
          </label>
        ) : null}
      </div>
      <div style={{ display: 'flex', flexWrap: 'wrap', gap: 10, alignItems: 'center', margin: '14px 0' }}>
        <CiktiDugmeleri aktar={aktar} yazdir={yazdir} bos={!satirVar} hazirlaniyor={hazirlaniyor} />
        <span className="zr-rapor-ipucu" style={{ ...S.soluk, fontSize: 13, whiteSpace: 'pre-wrap' }}>{rapor.satirlar.length + ' satır · ' + etiketSatiri(parcalar)}</span>
      </div>
      {kodsuz.length ? (
        <div style={{ marginBottom: 14 }}>
          <Serit
            tur="uyari"
            sinif="zr-cari-kodsuz"
            baslik={'Cari hesap kodu tanımlanmamış: ' + kodsuz.join(', ')}
            metin="Bu satırlarda cari hesap kodu sütunu boş kalır."
            islemler={<button type="button" className="vt-dugme vt-dugme--cizgi vt-dugme--kucuk" onClick={() => git('ayarlar', 'subeler')}>Cari kodu gir</button>}
          />
        </div>
      ) : null}
      {eksiNet ? (
        <div style={{ marginBottom: 14 }}>
          <Serit tur="uyari" sinif="zr-eksi-net" baslik={eksiNet.baslik} metin={eksiNet.metin} />
        </div>
      ) : null}
      <RaporTablosu
        kolonlar={rapor.kolonlar} sayfa={sayfa} toplam={toplam} hucre={akaryakitHucreMetni} baslik={(k) => cumleDuzeni(k.ad)}
        secili={secili} setSecili={setSecili} tus={tus} bantlar={bantlar} tur={tur}
      />
    </section>
  );
}
