import React, { useEffect, useMemo, useRef, useState } from 'react';
import { S, Serit, Sayfalama, useSayfalama } from '../uygulamaKabugu/ortak/index.js';
import { bekle } from '../disaAktarmaYardimcilari/index.js';
import { AKTARIM_ALANLARI, satirlariCozParcali, eksikZorunluAlanlar, adimAdimCalistir } from './fisAktarimi.js';
import {
  ADIM_ADLARI, MESAJLAR, uzantiUygunMu, dosyayiHazirla, hucreGorunumu, GORUNEN_ALANLAR, alanEtiketi, suzgecSecenekleri, suzgecle,
  durumEtiketi, nedenMetni, neOlacak, sonucu, aktarilacakSayi, sonucKutusu,
} from './aktarimSihirbazi.js';
import { SIKI } from './ListeParcalari.jsx';
import { kitapOkumayaBasla } from './kitapOkuyucu.js';

const GIRIS =
  'Fişleri dört adımda alın: dosyayı seçin, sütunları eşleştirin, kontrol sonucuna bakın (bu adımda hiçbir şey kaydedilmez), sonra aktarın. Z raporu girilmemiş satırlar aktarılmaz; aynı fiş ikinci kez aktarılınca çoğalmaz, güncellenir.';
const DOSYA_METNI =
  'Fişleri bir Excel (.xlsx, .xls) ya da CSV dosyasından alın. CSV noktalı virgül ya da virgülle ayrılmış olabilir; ondalık virgül (12,50) kabul edilir. Sütun adlarını bir sonraki adımda eşleştirirsiniz; örnek dosyadaki başlıklar kendiliğinden tanınır.';
const KONTROL_METNI =
  'Hatalı satırlar aktarılmaz; uyarılı satırlar aktarılır. Z-Seri, tarih, Z-No, fiş no ve cins aynıysa var olan fiş güncellenir. Fiş no boşsa Z-Seri, tarih, Z-No, cins, miktar, tutar, plaka ve müşteri aynı olan fiş güncellenir; aynı dosya iki kez aktarılınca fiş çoğalmaz.';
const DURUM_RENGI = { tamam: 'basari', uyari: 'uyari', hata: 'hata' };
// Counters that wrap to a second row on a narrow window instead of running off the card.
const SAYAC_IZGARASI = { display: 'grid', gridTemplateColumns: 'repeat(auto-fit, minmax(150px, 1fr))', gap: 16, margin: '16px 0 0' };

// Between slices the page gets a turn to paint and to take a click on "İptal"; a turn every
// 40 ms of work keeps the window answering without paying for a wait after every slice.
const dilimArasi = () => new Promise((r) => setTimeout(r, 0));
const DILIM_SURESI = 40;
const hataMetni = (e) => (e && e.message ? e.message : String(e ?? ''));

function AdimCizgisi({ adim }) {
  return (
    <div className="zr-aktarim-adimlar" style={{ display: 'flex', flexWrap: 'wrap', alignItems: 'center', gap: 10, marginBottom: 16 }}>
      <strong style={{ fontSize: 14, marginRight: 6 }}>{'Adım ' + adim + ' / 4 · ' + ADIM_ADLARI[adim - 1]}</strong>
      <ol style={{ display: 'flex', flexWrap: 'wrap', gap: 6, listStyle: 'none', margin: 0, padding: 0 }} aria-label="Adımlar">
        {ADIM_ADLARI.map((ad, i) => (
          <li key={ad} aria-current={i + 1 === adim ? 'step' : undefined} style={{ ...S.cip(i + 1 === adim), cursor: 'default' }}>
            {i + 1 + '. ' + ad}
          </li>
        ))}
      </ol>
    </div>
  );
}

// A workbook is read in one go: no share of the work is known, so the kit's spinner stands for
// the bar.
function Ilerleme({ etiket, ilerleme, iptal }) {
  const belirsiz = !!(ilerleme && ilerleme.belirsiz);
  const oran = ilerleme && ilerleme.toplam ? Math.min(1, ilerleme.yapilan / ilerleme.toplam) : 0;
  return (
    <div className="zr-aktarim-ilerleme" role="status" style={{ display: 'flex', alignItems: 'center', gap: 12, flexWrap: 'wrap', marginTop: 12 }}>
      {belirsiz ? <span className="vt-donen" aria-hidden="true" /> : null}
      <span style={{ fontSize: 13, minWidth: belirsiz ? 0 : 180 }}>{etiket + (ilerleme && ilerleme.toplam ? ' %' + Math.round(oran * 100) : '')}</span>
      {belirsiz ? null : <progress className="vt-ilerleme" max={1} value={oran} aria-label={etiket} style={{ flex: '1 1 200px', maxWidth: 360 }} />}
      {iptal ? (
        <button type="button" className="vt-dugme vt-dugme--cizgi vt-dugme--kucuk" onClick={iptal}>
          İptal
        </button>
      ) : null}
    </div>
  );
}

function Sayac({ etiket, deger, renk }) {
  return (
    <div style={S.istatistik}>
      <span style={S.istatistikEtiket}>{etiket}</span>
      <span style={{ ...S.istatistikDeger, ...(renk && deger ? S[renk] : null) }}>{deger}</span>
    </div>
  );
}

function SatirTablosu({ plan, dosya, eslesme, suzgec, setSuzgec, sonucSutunu }) {
  const secenekler = useMemo(() => suzgecSecenekleri(plan), [plan]);
  const gorunen = useMemo(() => suzgecle(plan, suzgec), [plan, suzgec]);
  // The pager compares its resetters as JSON: the plan's own tally stands for the plan.
  const sayfa = useSayfalama(gorunen, [suzgec, plan.ozet, plan.satirlar.length]);
  const alanlar = GORUNEN_ALANLAR.filter((a) => Number.isInteger(eslesme[a]));
  return (
    <>
      <div style={{ display: 'flex', alignItems: 'center', gap: 10, flexWrap: 'wrap', margin: '16px 0 10px' }}>
        <label htmlFor="zr-aktarim-suzgec" style={{ fontSize: 13, fontWeight: 600 }}>
          Gösterilen satırlar
        </label>
        <select id="zr-aktarim-suzgec" className="vt-girdi vt-secim" style={{ width: 'auto', minWidth: 220 }} value={suzgec} onChange={(e) => setSuzgec(e.target.value)}>
          {secenekler.map((s) => (
            <option key={s.id} value={s.id}>
              {s.ad}
            </option>
          ))}
        </select>
      </div>
      {gorunen.length === 0 ? (
        <p style={S.kartAlt}>Bu süzgece uyan satır yok.</p>
      ) : (
        <>
          <div className="vt-tablo-kaydirma">
            <table className="vt-tablo zr-aktarim-tablosu" style={SIKI.tablo}>
              <thead>
                <tr>
                  <th style={SIKI.th}>Satır</th>
                  <th style={SIKI.th}>Durum</th>
                  <th style={SIKI.th}>{sonucSutunu ? 'Sonuç' : 'Ne olacak'}</th>
                  <th style={{ ...SIKI.th, minWidth: 260 }}>Neden</th>
                  {alanlar.map((a) => (
                    <th key={a} style={{ ...SIKI.th, textAlign: a === 'miktar' || a === 'tutar' ? 'right' : 'left' }}>
                      {alanEtiketi(a)}
                    </th>
                  ))}
                </tr>
              </thead>
              <tbody>
                {sayfa.dilim.map((s) => (
                  <tr key={s.excelSatir}>
                    <td style={SIKI.tdSayi}>{s.excelSatir}</td>
                    <td style={SIKI.td}>
                      <span style={{ ...S.hap(DURUM_RENGI[s.durum]), whiteSpace: 'nowrap' }}>{durumEtiketi(s.durum)}</span>
                    </td>
                    <td style={{ ...SIKI.td, whiteSpace: 'nowrap' }}>{sonucSutunu ? sonucu(s) : neOlacak(s)}</td>
                    <td style={{ ...SIKI.td, whiteSpace: 'normal', fontSize: 13 }}>{nedenMetni(s)}</td>
                    {alanlar.map((a) => (
                      <td key={a} style={a === 'miktar' || a === 'tutar' ? SIKI.tdSayi : { ...SIKI.td, whiteSpace: 'nowrap' }}>
                        {hucreGorunumu(a, (s.ham || [])[eslesme[a]])}
                      </td>
                    ))}
                  </tr>
                ))}
              </tbody>
            </table>
          </div>
          <Sayfalama {...sayfa} />
        </>
      )}
    </>
  );
}

// The slip import in four steps. `islemler` come from the fuel-station body: `dosyaSec`,
// `kontrolIcinYukle(yillar)`, `aktar(cozulenler)`, `ornekKaydet()`, `hataRaporuKaydet(...)`.
export function FisAktarimSihirbazi({ ayarlar, islemler }) {
  const [adim, setAdim] = useState(1);
  const [dosya, setDosya] = useState(null);
  const [eslesme, setEslesme] = useState(null);
  const [cozulenler, setCozulenler] = useState(null);
  const [plan, setPlan] = useState(null);
  const [sonuc, setSonuc] = useState(null);
  const [suzgec, setSuzgec] = useState('tumu');
  const [mesgul, setMesgul] = useState(null);
  const [ilerleme, setIlerleme] = useState(null);
  const [hata, setHata] = useState('');
  const [uzerinde, setUzerinde] = useState(false);
  const iptalRef = useRef(false);
  const kitapOkumasi = useRef(null);
  const canli = useRef(true);
  useEffect(
    () => () => {
      canli.current = false;
      iptalRef.current = true;
      if (kitapOkumasi.current) kitapOkumasi.current.iptal();
    },
    [],
  );

  const sifirla = () => {
    setAdim(1);
    setDosya(null);
    setEslesme(null);
    setCozulenler(null);
    setPlan(null);
    setSonuc(null);
    setSuzgec('tumu');
    setHata('');
  };

  const isBaslat = (tur) => {
    iptalRef.current = false;
    setMesgul(tur);
    setIlerleme(null);
  };
  const isBitir = () => {
    if (!canli.current) return false;
    setMesgul(null);
    setIlerleme(null);
    return true;
  };
  const iptalEt = () => {
    iptalRef.current = true;
    if (kitapOkumasi.current) kitapOkumasi.current.iptal();
  };
  // Each workbook gets a worker of its own; "İptal" ends it.
  const kitapOku = (b, enCok) => {
    const okuma = kitapOkumayaBasla(b, { enCok });
    kitapOkumasi.current = okuma;
    return okuma.sonuc.finally(() => {
      if (kitapOkumasi.current === okuma) kitapOkumasi.current = null;
    });
  };
  const ilerlemeGoster = (evre) => (i) => {
    if (canli.current) setIlerleme({ ...i, evre });
  };

  const dosyayiAl = async (veri, ad) => {
    setHata('');
    const hazir = await dosyayiHazirla(veri, {
      ad,
      bekle: dilimArasi,
      sure: DILIM_SURESI,
      iptalMi: () => iptalRef.current,
      ilerleme: ilerlemeGoster(ad ? ad + ' okunuyor…' : 'Okunuyor…'),
      kitapOku,
    });
    if (!isBitir() || hazir === null) return;
    if (hazir.hata) {
      setHata(hazir.hata);
      return;
    }
    setDosya(hazir);
    setEslesme(hazir.eslesme);
    setAdim(2);
  };

  const dosyaSec = async () => {
    if (mesgul) return;
    setHata('');
    isBaslat('okuma');
    let veri;
    try {
      veri = await islemler.dosyaSec();
    } catch (e) {
      if (isBitir()) setHata('Dosya açılamadı: ' + hataMetni(e));
      return;
    }
    if (veri === null || veri === undefined) {
      isBitir();
      return;
    }
    await dosyayiAl(veri, null);
  };

  const birak = async (e) => {
    e.preventDefault();
    setUzerinde(false);
    if (mesgul) return;
    const f = e.dataTransfer && e.dataTransfer.files && e.dataTransfer.files[0];
    if (!f) return;
    if (!uzantiUygunMu(f.name)) {
      setHata(MESAJLAR.uzanti);
      return;
    }
    isBaslat('okuma');
    let veri;
    try {
      veri = new Uint8Array(await f.arrayBuffer());
    } catch {
      if (isBitir()) setHata(MESAJLAR.okunamadi);
      return;
    }
    await dosyayiAl(veri, f.name);
  };

  const kontrolEt = async () => {
    isBaslat('kontrol');
    await bekle(30);
    try {
      const cozulen = await adimAdimCalistir(satirlariCozParcali(dosya.satirlar, dosya.baslikIndeksi, eslesme, ayarlar), {
        bekle: dilimArasi,
        sure: DILIM_SURESI,
        iptalMi: () => iptalRef.current,
        ilerleme: ilerlemeGoster('Satırlar denetleniyor…'),
      });
      const p = cozulen && (await islemler.kontrolEt(cozulen, { bekle: dilimArasi, sure: DILIM_SURESI, iptalMi: () => iptalRef.current, ilerleme: ilerlemeGoster('Kayıtlı fişlerle karşılaştırılıyor…') }));
      if (!isBitir() || !p) return;
      setCozulenler(cozulen);
      setPlan(p);
      setSuzgec('tumu');
      setAdim(3);
    } catch (e) {
      if (isBitir()) islemler.bildir('Kontrol yapılamadı: ' + hataMetni(e), 'hata');
    }
  };

  const aktar = async () => {
    isBaslat('aktarim');
    await bekle(30);
    const s = await islemler.aktar(cozulenler);
    if (!isBitir() || !s) return;
    setSonuc(s.plan);
    setSuzgec('sorunlu');
    setAdim(4);
  };

  const raporuIndir = async (p) => {
    isBaslat('rapor');
    await bekle(30);
    try {
      await islemler.hataRaporuKaydet({ plan: p, basliklar: dosya.basliklar, eslesme, dosyaAdi: dosya.ad });
    } finally {
      isBitir();
    }
  };

  const ornek = async () => {
    if (mesgul) return;
    isBaslat('ornek');
    try {
      await islemler.ornekKaydet();
    } finally {
      isBitir();
    }
  };

  const eksik = eslesme ? eksikZorunluAlanlar(eslesme) : [];
  const ilkSatir = dosya ? dosya.satirlar[dosya.ilkVeri] || [] : [];
  const gosterilenPlan = adim === 4 ? sonuc : plan;
  const sorunluVar = gosterilenPlan && gosterilenPlan.ozet.hata + gosterilenPlan.ozet.uyari > 0;
  const n = aktarilacakSayi(plan);
  const okunuyor = mesgul === 'okuma';

  let govde = null;
  if (adim === 1) {
    govde = (
      <>
        <p style={{ fontSize: 14, margin: '0 0 14px', color: 'var(--vt-metin-2)' }}>{DOSYA_METNI}</p>
        <div
          className="zr-aktarim-birakma"
          data-uzerinde={uzerinde ? '1' : undefined}
          onDragOver={(e) => {
            e.preventDefault();
            if (!uzerinde) setUzerinde(true);
          }}
          onDragLeave={() => setUzerinde(false)}
          onDrop={birak}
          style={{
            border: '2px dashed ' + (uzerinde ? 'var(--vt-birincil)' : 'var(--vt-cizgi-guclu)'),
            background: uzerinde ? 'var(--vt-secili-zemin)' : 'var(--vt-yuzey-2)',
            borderRadius: 12,
            padding: '28px 20px',
            display: 'flex',
            flexDirection: 'column',
            alignItems: 'center',
            gap: 10,
            textAlign: 'center',
          }}
        >
          <span style={{ fontSize: 14 }}>Dosyayı buraya sürükleyip bırakın ya da</span>
          <button type="button" className="vt-dugme vt-dugme--birincil" onClick={dosyaSec} disabled={!!mesgul}>
            {okunuyor ? 'Okunuyor…' : 'Dosya seç'}
          </button>
          {okunuyor && ilerleme ? <Ilerleme etiket={ilerleme.evre || 'Okunuyor…'} ilerleme={ilerleme} iptal={iptalEt} /> : null}
        </div>
        {hata ? (
          <div style={{ marginTop: 14 }}>
            <Serit tur="hata" baslik="Dosya alınamadı" metin={hata} />
          </div>
        ) : null}
        <div style={{ display: 'flex', alignItems: 'center', gap: 12, flexWrap: 'wrap', marginTop: 16 }}>
          <button type="button" className="vt-dugme vt-dugme--cizgi" onClick={ornek} disabled={!!mesgul}>
            Örnek dosyayı indir (.xlsx)
          </button>
          <span style={S.kartAlt}>100 satırdan büyük aktarmadan önce kendiliğinden tam yedek alınır.</span>
        </div>
      </>
    );
  } else if (adim === 2) {
    govde = (
      <>
        <p style={{ fontSize: 14, margin: '0 0 6px', color: 'var(--vt-metin-2)' }}>
          {(dosya.ad ? dosya.ad + ' · ' : '') +
            'Başlık satırı: ' + (dosya.baslikIndeksi + 1) + '. satır. Her alan için dosyadaki sütunu seçin; tahmin edilen sütunlar seçili gelir.'}
        </p>
        <p style={S.kartAlt}>* işaretli alanlar zorunludur.</p>
        <div className="vt-tablo-kaydirma">
          <table className="vt-tablo zr-aktarim-eslesme" style={SIKI.tablo}>
            <thead>
              <tr>
                <th style={SIKI.th}>Alan</th>
                <th style={SIKI.th}>Dosyadaki sütun</th>
                <th style={SIKI.th}>İlk satırdaki değer</th>
              </tr>
            </thead>
            <tbody>
              {AKTARIM_ALANLARI.map((a) => {
                const sutun = eslesme[a.alan];
                const kimlik = 'zr-aktarim-alan-' + a.alan;
                return (
                  <tr key={a.alan}>
                    <td style={{ ...SIKI.td, whiteSpace: 'nowrap' }}>
                      <label htmlFor={kimlik}>{a.etiket + (a.zorunlu ? ' *' : '')}</label>
                    </td>
                    <td style={SIKI.td}>
                      <select
                        id={kimlik}
                        className="vt-girdi vt-secim"
                        style={{ minWidth: 200 }}
                        value={Number.isInteger(sutun) ? String(sutun) : ''}
                        onChange={(e) => setEslesme({ ...eslesme, [a.alan]: e.target.value === '' ? null : Number(e.target.value) })}
                      >
                        <option value="">{a.zorunlu ? 'Seçin' : 'Kullanılmasın'}</option>
                        {dosya.basliklar.map((b, i) => (
                          <option key={i} value={String(i)}>
                            {b}
                          </option>
                        ))}
                      </select>
                    </td>
                    <td style={{ ...SIKI.td, color: 'var(--vt-metin-2)' }}>{Number.isInteger(sutun) ? hucreGorunumu(a.alan, ilkSatir[sutun]) : '—'}</td>
                  </tr>
                );
              })}
            </tbody>
          </table>
        </div>
        {eksik.length ? (
          <div style={{ marginTop: 14 }}>
            <Serit tur="uyari" baslik="Zorunlu alanlar eşleştirilmedi" metin={'Devam etmek için şu alanların sütununu seçin: ' + eksik.join(', ') + '.'} />
          </div>
        ) : null}
        {mesgul === 'kontrol' ? <Ilerleme etiket={(ilerleme && ilerleme.evre) || 'Kontrol ediliyor…'} ilerleme={ilerleme} iptal={iptalEt} /> : null}
        <div style={{ display: 'flex', gap: 10, flexWrap: 'wrap', marginTop: 16 }}>
          <button type="button" className="vt-dugme vt-dugme--cizgi" onClick={sifirla} disabled={!!mesgul}>
            Başka dosya seç
          </button>
          <button type="button" className="vt-dugme vt-dugme--birincil" onClick={kontrolEt} disabled={!!mesgul || eksik.length > 0}>
            {mesgul === 'kontrol' ? 'Kontrol ediliyor…' : 'Kontrol et'}
          </button>
        </div>
      </>
    );
  } else if (adim === 3) {
    const o = plan.ozet;
    govde = (
      <>
        <Serit tur="bilgi" baslik="Bu adımda hiçbir şey kaydedilmedi" metin={KONTROL_METNI} />
        <div className="zr-aktarim-sayaclar" style={SAYAC_IZGARASI}>
          <Sayac etiket="Sorun yok" deger={o.tamam} />
          <Sayac etiket="Uyarılı" deger={o.uyari} renk="uyari" />
          <Sayac etiket="Hatalı" deger={o.hata} renk="hata" />
          <Sayac etiket="Eklenecek fiş" deger={o.eklenecek} />
          <Sayac etiket="Güncellenecek fiş" deger={o.guncellenecek} />
        </div>
        <SatirTablosu plan={plan} dosya={dosya} eslesme={eslesme} suzgec={suzgec} setSuzgec={setSuzgec} />
        {mesgul === 'aktarim' ? <Ilerleme etiket="Aktarılıyor…" ilerleme={null} /> : null}
        <div style={{ display: 'flex', gap: 10, flexWrap: 'wrap', marginTop: 16 }}>
          <button type="button" className="vt-dugme vt-dugme--cizgi" onClick={() => setAdim(2)} disabled={!!mesgul}>
            Geri
          </button>
          {sorunluVar ? (
            <button type="button" className="vt-dugme vt-dugme--cizgi" onClick={() => raporuIndir(plan)} disabled={!!mesgul}>
              {mesgul === 'rapor' ? 'Hazırlanıyor…' : 'Hata raporunu indir'}
            </button>
          ) : null}
          <button type="button" className="vt-dugme vt-dugme--birincil" onClick={aktar} disabled={!!mesgul || n === 0}>
            {mesgul === 'aktarim' ? 'Aktarılıyor…' : 'Aktar (' + n + ' satır)'}
          </button>
        </div>
      </>
    );
  } else {
    const o = sonuc.ozet;
    const kutu = sonucKutusu(sonuc);
    govde = (
      <>
        <Serit tur={kutu.tur} baslik="Aktarım bitti" metin={kutu.metin} />
        <div className="zr-aktarim-sayaclar" style={SAYAC_IZGARASI}>
          <Sayac etiket="Eklenen" deger={o.eklenecek} />
          <Sayac etiket="Güncellenen" deger={o.guncellenecek} />
          <Sayac etiket="Atlanan" deger={o.hata} renk="hata" />
        </div>
        <SatirTablosu plan={sonuc} dosya={dosya} eslesme={eslesme} suzgec={suzgec} setSuzgec={setSuzgec} sonucSutunu />
        <div style={{ display: 'flex', gap: 10, flexWrap: 'wrap', marginTop: 16 }}>
          {sorunluVar ? (
            <button type="button" className="vt-dugme vt-dugme--cizgi" onClick={() => raporuIndir(sonuc)} disabled={!!mesgul}>
              {mesgul === 'rapor' ? 'Hazırlanıyor…' : 'Hata raporunu indir'}
            </button>
          ) : null}
          <button type="button" className="vt-dugme vt-dugme--birincil" onClick={sifirla} disabled={!!mesgul}>
            Yeni aktarım
          </button>
        </div>
      </>
    );
  }

  return (
    <section className="vt-kart zr-fis-aktarimi" style={S.kart} aria-labelledby="zr-fis-aktarimi-baslik" data-adim={adim}>
      <h2 id="zr-fis-aktarimi-baslik" style={S.kartBaslik}>
        Excel'den içe aktar
      </h2>
      <p style={S.kartAlt}>{GIRIS}</p>
      <AdimCizgisi adim={adim} />
      {govde}
    </section>
  );
}
