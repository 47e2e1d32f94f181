import React, { useEffect, useMemo, useState } from 'react';
import { S, CiktiDugmeleri, Serit, AramaKutusu, ListeTablosu, BosListe, useListeDurumu, useSayfalama } from '../../uygulamaKabugu/ortak/index.js';
import { herhangiEslesir, aramaMetni } from '../../uygulamaKabugu/arama.js';
import { gunMetni } from '../../uygulamaKabugu/tarihler.js';
import { tutarYaz, sayiyaCevir, yuvarla2 } from '../../uygulamaKabugu/ortak/sayilar.js';
import { subeAdi, VARSAYILAN_FIS } from '../ayarlar.js';
import { sifirTutarliMi } from '../zRaporu.js';
import { fisleriOlustur, fisAktarimDurumu, GRUPLAMALAR, gruplamaAdi } from './fisler.js';
import { kapsamdakiKayitlar } from './donem.js';
import { DonemSuzgeci, useDonemSecimi } from './DonemSuzgeci.jsx';
import { excelAktar, fisleriYazdir } from './aktarimServisi.js';
import { orkaYazicisiniHazirla } from './orkaYaziciServisi.js';
import { bostaCalistir } from '../../uygulamaKabugu/bosta.js';
import { kumedeCevir } from '../../uygulamaKabugu/ortak/alanGezintisi.js';

// The voucher table has eleven columns: the compact table keeps it within the window (liste.css).
const FIS_SUTUNLARI = [
  ...['Fiş no', 'Belge no', 'Tarih', 'Şube', 'Z raporları'].map((ad) => ({ ad })),
  { ad: 'Açıklama', sinif: 'zr-fis-aciklamasi' },
  ...['Borç', 'Alacak', 'Fark'].map((ad) => ({ ad, sag: true })),
  { ad: 'Aktarım' },
  { ad: 'Satırlar', sinif: 'zr-islemler' },
];
// A register's serial and its Z number ("FT 40012345/1334") break after the slash only.
const bolunebilir = (metin) => {
  const m = String(metin).replace(/ /g, '\u00a0');
  const i = m.indexOf('/');
  return i < 0 ? m : (
    <>
      {m.slice(0, i + 1)}
      <wbr />
      {m.slice(i + 1)}
    </>
  );
};
const AKTARILMADI = Object.freeze({ tur: 'yok', tarih: '', adet: 0 });
// a row's marks as classes (liste.css): an inline style on an element of every row costs memory
const HAP_TAM = 'zr-hap zr-hap--basari';
const HAP_KISMI = 'zr-hap zr-hap--uyari';
const HAP_YOK = 'zr-hap';
const LISTE_VARSAYILAN = Object.freeze({ ara: '', donem: '', bas: '', bit: '', sayfa: 1 });
const TL = '\u00a0₺';
const SABLON_ETIKETI = {
  z: 'Açıklama şablonu ({sube} {subeKod} {tarih} {zNo} {okc} {firma})',
  gun: 'Açıklama şablonu ({sube} {subeKod} {tarih} {adet} {firma})',
  ay: 'Açıklama şablonu ({sube} {donem} {adet} {firma})',
  ayTum: 'Açıklama şablonu ({sube} {donem} {adet} {firma})',
};
const SABLON_ALANI = { z: 'aciklamaZ', gun: 'aciklamaGun', ay: 'aciklamaAy', ayTum: 'aciklamaAy' };

const TIK = '“Yalnızca aktarılmamış Z raporları”';
function bosMetni(sifirAdet, gizlenen) {
  if (sifirAdet) {
    const metin = 'Bu dönemde yalnızca sıfır tutarlı Z raporu var; muhasebe fişi oluşmaz.';
    return gizlenen ? metin + ' Aktarılmış ' + gizlenen + ' Z raporu ' + TIK + ' işaretli olduğu için gizleniyor.' : metin;
  }
  if (gizlenen) return 'Bu dönemde aktarılmamış Z raporu yok: dönemin ' + gizlenen + ' Z raporunun hepsi muhasebeye aktarılmış ve ' + TIK + ' işaretli olduğu için gizleniyor.';
  return 'Bu dönemde Z raporu yok.';
}

export function MuhasebeFisleriEkrani({ firmaId, yil, setYil, ayarlar, kayitlar, flashMesaj, ayarlariKaydet, hedef, aktarildiIsaretle }) {
  const { durum, ayarla } = useListeDurumu(firmaId, 'muhasebe', LISTE_VARSAYILAN);
  const { secim, bas, bit, secimDegistir, elleSinir } = useDonemSecimi(durum, ayarla, kayitlar, yil);
  const kayitliFis = JSON.stringify(ayarlar.fis || {});
  const [secenek, setSecenek] = useState(() => ({ ...VARSAYILAN_FIS, ...(ayarlar.fis || {}) }));
  useEffect(() => setSecenek({ ...VARSAYILAN_FIS, ...(ayarlar.fis || {}) }), [kayitliFis]); // eslint-disable-line react-hooks/exhaustive-deps
  const [sube, setSube] = useState('hepsi');
  const [yalnizAktarilmamis, setYalnizAktarilmamis] = useState(false);
  const [hazirlaniyor, setHazirlaniyor] = useState(false);
  const [acik, setAcik] = useState(() => new Set());
  const bildir = (m, t) => (flashMesaj ? flashMesaj(m, t) : undefined);
  // The workbook writer is fetched while the user reads the vouchers, not when they export.
  useEffect(() => bostaCalistir(orkaYazicisiniHazirla, { enGec: 2000, yoksa: 500 }), []);


  useEffect(() => {
    if (!hedef || !hedef.ay) return;
    const [y, a] = hedef.ay.split('-');
    if (Number(y) !== Number(yil)) setYil(Number(y));
    secimDegistir(String(Number(a) - 1));
    setYalnizAktarilmamis(true);
  }, [hedef]); // eslint-disable-line react-hooks/exhaustive-deps

  const kapsam = useMemo(() => kapsamdakiKayitlar(kayitlar, { bas, bit, sube, yalnizAktarilmamis }), [kayitlar, bas, bit, sube, yalnizAktarilmamis]);
  const fisler = useMemo(() => fisleriOlustur(kapsam, ayarlar, secenek), [kapsam, ayarlar, secenek]);
  const sifirAdet = useMemo(() => kapsam.filter(sifirTutarliMi).length, [kapsam]);
  // The exported reports of the period that the tick hides: the empty list says they are there.
  const gizlenen = useMemo(
    () => (yalnizAktarilmamis ? kapsamdakiKayitlar(kayitlar, { bas, bit, sube, yalnizAktarilmamis: false }).filter((k) => k.aktarim).length : 0),
    [kayitlar, bas, bit, sube, yalnizAktarilmamis],
  );
  // Most periods hold no exported report: then every voucher is plainly unexported.
  const durumlar = useMemo(() => {
    const hicbiri = !kapsam.some((k) => k.aktarim);
    return new Map(fisler.map((f) => [f.fisNo, hicbiri ? AKTARILMADI : fisAktarimDurumu(f, kapsam)]));
  }, [fisler, kapsam]);
  const gorunen = useMemo(
    () => (aramaMetni(durum.ara) === '' ? fisler : fisler.filter((f) => herhangiEslesir([String(f.fisNo), String(f.belgeNo), f.subeAd, f.aciklama, ...f.zNolar], durum.ara))),
    [fisler, durum.ara],
  );
  const sayfa = useSayfalama(gorunen, [], [Math.max(0, (Number(durum.sayfa) || 1) - 1), (s) => ayarla({ sayfa: s + 1 })]);

  const borc = yuvarla2(fisler.reduce((s, f) => s + f.borcToplam, 0));
  const alacak = yuvarla2(fisler.reduce((s, f) => s + f.alacakToplam, 0));
  const gBorc = yuvarla2(gorunen.reduce((s, f) => s + f.borcToplam, 0));
  const gAlacak = yuvarla2(gorunen.reduce((s, f) => s + f.alacakToplam, 0));
  const farkli = fisler.filter((f) => f.fark !== 0);
  const hesapsiz = fisler.filter((f) => f.hesapsiz);
  const aktarilmis = fisler.filter((f) => durumlar.get(f.fisNo).tur !== 'yok');
  const sonAktarim = aktarilmis.map((f) => durumlar.get(f.fisNo).tarih).sort().at(-1) || '';
  const subeEtiketi = 'Şube: ' + (sube === 'hepsi' ? 'Tümü' : subeAdi(ayarlar, sube));
  const etiketler = ['Dönem: ' + gunMetni(bas) + ' – ' + gunMetni(bit), subeEtiketi, 'Gruplama: ' + gruplamaAdi(secenek.gruplama)];

  const secenekAyarla = (yama) => setSecenek((s) => ({ ...s, ...yama }));
  const varsayilanYap = () => {
    const n = sayiyaCevir(secenek.fisNoBaslangic);
    ayarlariKaydet({ ...ayarlar, fis: { ...secenek, fisNoBaslangic: n && Number.isFinite(n) ? n : 1 } });
  };

  const aktar = async () => {
    if (hazirlaniyor || !fisler.length) return;
    setHazirlaniyor(true);
    try {
      await excelAktar({ fisler, ayarlar, secenekler: secenek, bas, bit, etiketler, bildir, aktarildiIsaretle, hedef: { firmaId, yil } });
    } finally {
      setHazirlaniyor(false);
    }
  };

  const yazdir = () => fisleriYazdir({ fisler, ayarlar, bas, bit, etiketler, zAdet: kapsam.length }, bildir);

  const satirAc = (no) => setAcik((a) => kumedeCevir(a, no));

  const sablonAlani = SABLON_ALANI[secenek.gruplama] || 'aciklamaZ';

  return (
    <section className="vt-kart zr-fis-ekrani" style={S.kart} aria-labelledby="zr-fis-baslik">
      <h2 id="zr-fis-baslik" className="vt-kart__baslik" style={S.kartBaslik}>Muhasebe fişleri</h2>
      <p style={{ ...S.soluk, fontSize: 13, marginTop: 0 }}>
        Seçilen dönemdeki Z raporlarından muhasebe fişleri üretilir: <b>Borç</b> Kasa (nakit) ve POS hesabı; <b>Alacak</b> KDV oranı bazında matrah (satış) ve hesaplanan KDV hesapları. Hesap kodları Ayarlar'da tanımlanır. "Excel'e aktar", Orka'nın "Muhasebe Fişleri Transferi" şablonuyla birebir aynı sütunlarda (.xls) dosya üretir; aynı Belge Tarihi + Seri No + Belge No satırları Orka'da tek fiş olur. "Her Z raporu ayrı fiş" seçiliyken Belge No = Z numarasıdır.
      </p>
      <DonemSuzgeci
        yil={yil}
        setYil={setYil}
        secim={secim}
        bas={bas}
        bit={bit}
        onSecim={secimDegistir}
        onBas={(v) => elleSinir('bas', v)}
        onBit={(v) => elleSinir('bit', v)}
        ayarlar={ayarlar}
        sube={sube}
        setSube={setSube}
      />
      <div className="zr-fis-secenekleri" style={{ display: 'flex', flexWrap: 'wrap', gap: 12, alignItems: 'end', margin: '14px 0' }}>
        <label className="vt-alan" style={{ width: 260 }}>
          <span className="vt-alan__etiket">Gruplama</span>
          <select className="vt-girdi vt-secim" style={S.girdi} value={secenek.gruplama} onChange={(e) => secenekAyarla({ gruplama: e.target.value })}>
            {GRUPLAMALAR.map((g) => (
              <option key={g.id} value={g.id}>{g.ad}</option>
            ))}
          </select>
        </label>
        <label className="vt-alan" style={{ width: 300 }}>
          <span className="vt-alan__etiket">Excel düzeni</span>
          <select className="vt-girdi vt-secim" style={S.girdi} value={secenek.duzen} onChange={(e) => secenekAyarla({ duzen: e.target.value })}>
            <option value="orka">Orka Muhasebe Fişleri Transferi (.xls)</option>
            <option value="yatay">Yatay özet (her fiş bir satır, .xlsx)</option>
          </select>
        </label>
        {secenek.duzen === 'orka' ? (
          <>
            <label className="vt-alan" style={{ width: 120 }}>
              <span className="vt-alan__etiket">Fiş tipi</span>
              <input className="vt-girdi" style={S.girdi} value={secenek.fisTipi} placeholder="Mahsup" onChange={(e) => secenekAyarla({ fisTipi: e.target.value })} />
            </label>
            <label className="vt-alan" style={{ width: 190 }} title="Boş bırakılırsa her fişe ÖKC sicil numarasının son 3 hanesi yazılır; doldurursanız tüm fişlere bu değer yazılır.">
              <span className="vt-alan__etiket">Seri no</span>
              <input className="vt-girdi" style={S.girdi} value={secenek.seriNo} placeholder="ÖKC sicil no son 3 hane" onChange={(e) => secenekAyarla({ seriNo: e.target.value })} />
            </label>
          </>
        ) : null}
        {secenek.gruplama !== 'z' ? (
          <label className="vt-alan" style={{ width: 140 }}>
            <span className="vt-alan__etiket">İlk belge (fiş) no</span>
            <input className="vt-girdi" style={S.girdi} type="number" min={1} value={secenek.fisNoBaslangic} onChange={(e) => secenekAyarla({ fisNoBaslangic: e.target.value })} />
          </label>
        ) : null}
        <label className="vt-alan" style={{ flex: '1 1 320px' }}>
          <span className="vt-alan__etiket">{SABLON_ETIKETI[secenek.gruplama] || SABLON_ETIKETI.z}</span>
          <input className="vt-girdi" style={{ ...S.girdi, ...S.sayi }} value={secenek[sablonAlani]} onChange={(e) => secenekAyarla({ [sablonAlani]: e.target.value })} />
        </label>
        <button type="button" className="vt-dugme vt-dugme--cizgi" title="Bu gruplama/düzen/şablon seçimini varsayılan yap" onClick={varsayilanYap}>
          Seçimleri varsayılan yap
        </button>
      </div>
      <label className="zr-yalniz-aktarilmamis" style={{ display: 'inline-flex', gap: 8, alignItems: 'center', margin: '0 0 12px', fontSize: 14 }}>
        <input type="checkbox" checked={yalnizAktarilmamis} onChange={(e) => setYalnizAktarilmamis(e.target.checked)} />
        Yalnızca aktarılmamış Z raporları
      </label>
      <div className="zr-fis-islemleri" style={{ display: 'flex', flexWrap: 'wrap', gap: 12, alignItems: 'center', marginBottom: 12 }}>
        <CiktiDugmeleri aktar={aktar} yazdir={yazdir} bos={!fisler.length} hazirlaniyor={hazirlaniyor} />
        <span className="zr-fis-ozeti" style={{ fontVariantNumeric: 'tabular-nums', fontSize: 14, fontWeight: 600 }}>
          {fisler.length + ' fiş · ' + kapsam.length + ' Z raporu · Borç ' + tutarYaz(borc) + TL + ' · Alacak ' + tutarYaz(alacak) + TL}
        </span>
      </div>
      {farkli.length ? (
        <Serit tur="hata" metin={farkli.length + ' fişte borç/alacak farkı var (fiş no: ' + farkli.map((f) => f.fisNo).join(', ') + '). İlgili Z raporlarında nakit + POS toplamını kontrol edin.'} />
      ) : null}
      {sifirAdet ? <p style={{ ...S.soluk, fontSize: 13 }}>{sifirAdet + ' sıfır tutarlı Z raporu fişlere eklenmedi.'}</p> : null}
      {hesapsiz.length ? (
        <Serit tur="uyari" metin={hesapsiz.length + " fişte hesap kodu boş satır var. Ayarlar'dan KDV oranı / kasa / POS hesap kodlarını tanımlayın."} />
      ) : null}
      {aktarilmis.length && !yalnizAktarilmamis ? (
        <Serit
          tur="uyari"
          metin={aktarilmis.length + " fişin Z raporları daha önce Excel'e aktarılmış (son aktarım " + gunMetni(sonAktarim) + '). Yeniden aktarırsanız Orka\'da çift kayıt oluşabilir; "Yalnızca aktarılmamış Z raporları" seçeneğiyle süzebilirsiniz.'}
        />
      ) : null}
      <div style={{ display: 'flex', gap: 12, alignItems: 'center', margin: '12px 0' }}>
        <AramaKutusu deger={durum.ara} uygula={(v) => ayarla({ ara: v })} etiket="Muhasebe fişlerinde ara" yerTutucu="Fiş no, şube, Z-No ya da açıklama ara" genislik={320} />
        {durum.ara ? (
          <button type="button" className="vt-dugme vt-dugme--metin vt-dugme--kucuk" onClick={() => ayarla({ ara: '' })}>Temizle</button>
        ) : null}
      </div>
      {!fisler.length ? (
        <div className="vt-bos-durum" role="status">
          <p className="vt-bos-durum__metin">{bosMetni(sifirAdet, gizlenen)}</p>
        </div>
      ) : !gorunen.length ? (
        <BosListe kayitVar aramaVar kayit="muhasebe fişi" aramayiTemizle={() => ayarla({ ara: '' })} />
      ) : (
        <ListeTablosu
            sutunlar={FIS_SUTUNLARI}
            tabloSinifi="vt-tablo zr-fis-tablosu zr-sik-tablo"
            sayfa={sayfa}
            ayak={
              <tr>
                <th colSpan={6}>{'TOPLAM (' + gorunen.length + ' fiş)'}</th>
                <th className="zr-sag zr-sayi">{tutarYaz(gBorc)}</th>
                <th className="zr-sag zr-sayi">{tutarYaz(gAlacak)}</th>
                <th className="zr-sag zr-sayi">{tutarYaz(yuvarla2(gBorc - gAlacak))}</th>
                <th colSpan={2} />
              </tr>
            }
          >
            {sayfa.dilim.map((f) => {
              const d = durumlar.get(f.fisNo);
              const hatali = f.fark !== 0 || f.hesapsiz;
              return (
                <React.Fragment key={f.fisNo}>
                  <tr className={hatali ? 'zr-tiklanir zr-hatali' : 'zr-tiklanir'} onClick={(e) => e.target.closest('button') || satirAc(f.fisNo)}>
                    <td className="zr-sayi zr-kalin">{f.fisNo}</td>
                    <td className="zr-sayi">{f.belgeNo}</td>
                    <td className="zr-sayi">{gunMetni(f.tarih)}</td>
                    <td>{f.subeAd}</td>
                    <td title={f.zNolar.join(', ')}>{f.zAdet === 1 ? bolunebilir(f.zNolar[0]) : f.zAdet + ' adet'}</td>
                    <td className="zr-fis-aciklamasi" title={f.aciklama}>{f.aciklama}</td>
                    <td className="zr-sag zr-sayi">{tutarYaz(f.borcToplam)}</td>
                    <td className="zr-sag zr-sayi">{tutarYaz(f.alacakToplam)}</td>
                    <td className={'zr-sag zr-sayi zr-yari-kalin ' + (f.fark === 0 ? 'zr-renk-basari' : 'zr-renk-hata')}>{tutarYaz(f.fark)}</td>
                    <td>
                      <span className={d.tur === 'tam' ? HAP_TAM : d.tur === 'kismi' ? HAP_KISMI : HAP_YOK}>
                        {d.tur === 'yok' ? 'Aktarılmadı' : d.tur === 'tam' ? 'Aktarıldı ' + gunMetni(d.tarih) : 'Kısmen (' + d.adet + '/' + f.zAdet + ') ' + gunMetni(d.tarih)}
                      </span>
                    </td>
                    <td className="zr-islemler">
                      <button type="button" className="vt-dugme vt-dugme--metin vt-dugme--kucuk" aria-expanded={acik.has(f.fisNo)} onClick={() => satirAc(f.fisNo)}>
                        {acik.has(f.fisNo) ? 'Gizle' : 'Satırlar'}
                      </button>
                    </td>
                  </tr>
                  {acik.has(f.fisNo) ? (
                    <tr>
                      <td colSpan={11} style={{ ...S.td, height: 'auto', background: 'var(--vt-yuzey-2)', padding: '8px 16px 12px' }}>
                        <table className="vt-tablo zr-fis-satirlari" style={{ ...S.tablo, fontSize: 13 }}>
                          <thead>
                            <tr>
                              <th style={S.th}>Hesap Kodu</th>
                              <th style={S.th}>Hesap Adı</th>
                              <th style={S.th}>Açıklama</th>
                              <th style={{ ...S.th, textAlign: 'right' }}>Borç</th>
                              <th style={{ ...S.th, textAlign: 'right' }}>Alacak</th>
                            </tr>
                          </thead>
                          <tbody>
                            {f.satirlar.map((s, i) => (
                              <tr key={i}>
                                <td style={{ ...S.td, fontWeight: 700, ...S.sayi }}>{s.hesapKod || <span style={S.hata}>(tanımsız)</span>}</td>
                                <td style={S.td}>{s.hesapAd}</td>
                                <td style={S.td}>{s.aciklama}</td>
                                <td style={S.tdSayi}>{s.borc ? tutarYaz(s.borc) : ''}</td>
                                <td style={S.tdSayi}>{s.alacak ? tutarYaz(s.alacak) : ''}</td>
                              </tr>
                            ))}
                          </tbody>
                        </table>
                      </td>
                    </tr>
                  ) : null}
                </React.Fragment>
              );
            })}
          </ListeTablosu>
      )}
    </section>
  );
}
