import React, { useMemo, useRef, useState } from 'react';
import { S, AramaKutusu, ListeTablosu, SilDugmesi, TemizleDugmesi, BosListe, Simge, useListeDurumu, useSayfalama, TarihKutusu, YilKutusu } from '../uygulamaKabugu/ortak/index.js';
import { ZRAPORU_LISTESI_VARSAYILAN, sinirSakla, yilDisiSinirHatasi } from '../uygulamaKabugu/listeler.js';
import { gunMetni } from '../uygulamaKabugu/tarihler.js';
import { tutarYaz, oranEtiketi, sayiyaCevir } from '../uygulamaKabugu/ortak/sayilar.js';
import { subeAdi } from './ayarlar.js';
import { kayitToplamlari } from './zRaporu.js';
import { satirTusu } from '../uygulamaKabugu/ortak/alanGezintisi.js';
import { listeSatirlari, listeToplamlari, sinirlar, aktarimRozeti, oranTutarlari } from './kancalar.js';

// Fourteen columns and more: the compact table's narrower cells keep most of them in the window.
// the pills as classes (liste.css): an inline style on an element of every row costs memory
const HAP_AKTARILDI = 'zr-rozet zr-hap zr-hap--basari';
const HAP_SIFIR = 'zr-rozet zr-hap';
const HAP_YOK = 'zr-rozet zr-hap zr-hap--uyari';
const KILITLI_DUZENLE = 'Muhasebeye aktarılmış Z raporu kilitli: önce aktarımı geri alın.';

export function ZRaporuListesi({ firmaId, yil, setYil, ayarlar, kayitlar, yukleniyor, onSil, onDuzenle, onAktarimiGeriAl }) {
  const { durum, ayarla, temizle, dolu, sayfaDis } = useListeDurumu(firmaId, 'z', ZRAPORU_LISTESI_VARSAYILAN);
  const [secili, setSecili] = useState(-1);
  const tabloRef = useRef(null);
  const oranlar = (ayarlar.kdvOranlari || []).map((o) => sayiyaCevir(o.oran));
  const satirlar = useMemo(() => listeSatirlari(kayitlar, durum, ayarlar, yil), [kayitlar, durum, ayarlar, yil]);
  const toplam = useMemo(() => listeToplamlari(satirlar, ayarlar), [satirlar, ayarlar]);
  const sayfa = useSayfalama(satirlar, [], sayfaDis);
  const { bas, bit } = sinirlar(durum, kayitlar, yil);
  const aktarilanVar = satirlar.some((k) => k.aktarim);
  const sira = durum.sira;
  const setSira = (s) => ayarla({ sira: s });
  const sutunlar = useMemo(
    () => [
      { sutun: 'tarih', ad: 'Tarih', ilkAzalan: true },
      { sutun: 'sube', ad: 'Şube' },
      { sutun: 'okc', ad: 'ÖKC', sinif: 'zr-sabit-sol' },
      { sutun: 'zNo', ad: 'Z-No', ilkAzalan: true },
      ...oranlar.map((o) => ({ sutun: 'oran' + o, ad: oranEtiketi(o) + ' tutar', ilkAzalan: true, sag: true })),
      { sutun: 'toplam', ad: 'Toplam', ilkAzalan: true, sag: true },
      { sutun: 'kdv', ad: 'KDV', ilkAzalan: true, sag: true },
      { sutun: 'nakit', ad: 'Nakit', ilkAzalan: true, sag: true },
      { sutun: 'pos', ad: 'POS', ilkAzalan: true, sag: true },
      { ad: 'Aktarım' },
      { ad: <span className="vt-gizli">İşlemler</span>, sinif: 'zr-islemler' },
    ],
    [oranlar.join('|')], // eslint-disable-line react-hooks/exhaustive-deps
  );

  const tus = (e) => {
    if (!sayfa.dilim.length) return;
    // A key on a row's own button acts on that row, never on the selected one.
    if (e.target !== e.currentTarget && e.target.closest && e.target.closest('button, a, input, select, textarea')) return;
    if (e.key === 'Enter' && secili >= 0) {
      e.preventDefault();
      onDuzenle(sayfa.dilim[secili]);
      return;
    }
    if (e.key === 'Delete' && secili >= 0) {
      e.preventDefault();
      onSil(sayfa.dilim[secili].anahtar);
      return;
    }
    const i = satirTusu(e.key, secili, sayfa.dilim.length);
    if (i === null) return;
    e.preventDefault();
    setSecili(i);
  };

  const yilDisi = (g) => yilDisiSinirHatasi(g, yil);
  // Cleared filters show the whole loaded year, not the default month.
  const suzgecTemizle = () => ayarla({ bas: sinirSakla(''), bit: sinirSakla(''), okc: 'hepsi', sube: 'hepsi', oran: 'hepsi' });

  return (
    <section className="vt-kart zr-z-listesi" style={S.kart} aria-labelledby="zr-liste-baslik">
      <h2 id="zr-liste-baslik" className="vt-kart__baslik" style={S.kartBaslik}>
        Girilen Z raporları
      </h2>
      <div className="vt-tablo-arac" style={{ display: 'flex', flexWrap: 'wrap', gap: 12, alignItems: 'end', marginBottom: 12 }}>
        <AramaKutusu deger={durum.ara} uygula={(v) => ayarla({ ara: v })} etiket="Z raporlarında ara" yerTutucu="ÖKC, şube ya da Z-No ara" />
        <label className="vt-alan" style={{ width: 90 }}>
          <span className="vt-alan__etiket">Yıl</span>
          <YilKutusu style={S.girdi} yil={yil} sec={(y) => {
            ayarla({ bas: '', bit: '' });
            setYil(y);
          }} />
        </label>
        <label className="vt-alan" style={{ width: 150 }}>
          <span className="vt-alan__etiket">Başlangıç tarihi</span>
          <TarihKutusu style={S.girdi} deger={bas} onDeger={(v) => ayarla({ bas: sinirSakla(v) })} denetle={yilDisi} />
        </label>
        <label className="vt-alan" style={{ width: 150 }}>
          <span className="vt-alan__etiket">Bitiş tarihi</span>
          <TarihKutusu style={S.girdi} deger={bit} onDeger={(v) => ayarla({ bit: sinirSakla(v) })} denetle={yilDisi} />
        </label>
        <label className="vt-alan" style={{ minWidth: 150 }}>
          <span className="vt-alan__etiket">Şube</span>
          <select className="vt-girdi vt-secim zr-icerige-gore" style={S.girdi} value={durum.sube} onChange={(e) => ayarla({ sube: e.target.value })}>
            <option value="hepsi">Tüm şubeler</option>
            {(ayarlar.subeler || []).map((s) => (
              <option key={s.id} value={s.id}>{s.ad || s.kod || 'Tanımsız'}</option>
            ))}
          </select>
        </label>
        <label className="vt-alan" style={{ minWidth: 150 }}>
          <span className="vt-alan__etiket">ÖKC</span>
          <select className="vt-girdi vt-secim zr-icerige-gore" style={S.girdi} value={durum.okc} onChange={(e) => ayarla({ okc: e.target.value })}>
            <option value="hepsi">Tüm ÖKC'ler</option>
            {(ayarlar.okcs || []).map((o) => (
              <option key={o.sicilNo} value={o.sicilNo}>{o.ad || o.sicilNo}</option>
            ))}
          </select>
        </label>
        <label className="vt-alan" style={{ width: 130 }}>
          <span className="vt-alan__etiket">KDV oranı</span>
          <select className="vt-girdi vt-secim" style={S.girdi} value={String(durum.oran)} onChange={(e) => ayarla({ oran: e.target.value })}>
            <option value="hepsi">Tüm oranlar</option>
            {oranlar.map((o) => (
              <option key={o} value={String(o)}>{oranEtiketi(o)}</option>
            ))}
          </select>
        </label>
        <TemizleDugmesi gorunur={dolu} temizle={temizle} />
      </div>
      {aktarilanVar ? (
        <p style={{ ...S.soluk, fontSize: 13 }}>
          <Simge ad="kilit" boyut="kucuk" /> Muhasebeye aktarılmış Z raporları kilitlidir: değiştirilemez ve silinemez. Değiştirmek için önce satırdaki “Aktarımı geri al”ı kullanın.
        </p>
      ) : null}
      {yukleniyor ? (
        <p role="status" style={S.soluk}>Kayıtlar yükleniyor…</p>
      ) : satirlar.length === 0 ? (
        <BosListe
          kayitVar={(kayitlar || []).length > 0}
          aramaVar={!!durum.ara}
          kayit="Z raporu"
          bosMetni={yil + ' yılında henüz Z raporu yok.'}
          aramayiTemizle={() => ayarla({ ara: '' })}
          suzgecleriTemizle={suzgecTemizle}
          simge="zraporu"
        />
      ) : (
        <ListeTablosu
          sutunlar={sutunlar}
          sira={sira}
          setSira={setSira}
          tabloSinifi="vt-tablo zr-z-tablosu zr-sik-tablo"
          tabloRef={tabloRef}
          etiket="Girilen Z raporları; ok tuşlarıyla satır seçin, Enter düzenler, Delete siler"
          onKeyDown={tus}
          sayfa={sayfa}
          ayak={
            <tr>
              <th colSpan={4}>{'Toplam (' + satirlar.length + ' Z raporu)'}</th>
              {oranlar.map((o) => (
                <th key={o} className="zr-sag zr-sayi">{tutarYaz(toplam.oranlar[o])}</th>
              ))}
              <th className="zr-sag zr-sayi">{tutarYaz(toplam.tutar)}</th>
              <th className="zr-sag zr-sayi">{tutarYaz(toplam.kdv)}</th>
              <th className="zr-sag zr-sayi">{tutarYaz(toplam.nakit)}</th>
              <th className="zr-sag zr-sayi">{tutarYaz(toplam.pos)}</th>
              <th colSpan={2} />
            </tr>
          }
        >
          {sayfa.dilim.map((k, i) => {
            const t = kayitToplamlari(k);
            const r = aktarimRozeti(k, gunMetni);
            const oranTutari = oranTutarlari(k);
            return (
              <tr key={k.anahtar} aria-selected={i === secili} className={i % 2 ? 'zr-bant' : undefined} onClick={() => setSecili(i)} data-anahtar={k.anahtar}>
                <td className="zr-sayi">{gunMetni(k.tarih)}</td>
                <td>{subeAdi(ayarlar, k.subeId)}</td>
                <td className="zr-sayi zr-sabit-sol">{k.sicilNo}</td>
                <td className="zr-sayi">{k.zNo}</td>
                {oranlar.map((o) => {
                  const v = oranTutari.get(o) || 0;
                  return <td key={o} className="zr-sag zr-sayi">{v ? tutarYaz(v) : '—'}</td>;
                })}
                <td className="zr-sag zr-sayi zr-yari-kalin">{tutarYaz(t.tutar)}</td>
                <td className="zr-sag zr-sayi">{tutarYaz(t.kdv)}</td>
                <td className="zr-sag zr-sayi">{tutarYaz(k.nakit)}</td>
                <td className="zr-sag zr-sayi">{tutarYaz(k.pos)}</td>
                <td>
                  <span className={r.tur === 'aktarildi' ? HAP_AKTARILDI : r.tur === 'sifir' ? HAP_SIFIR : HAP_YOK} title={r.baslik || undefined}>
                    {r.metin}
                  </span>
                </td>
                <td className="zr-tek-satir zr-islemler">
                  {k.aktarim ? (
                    <>
                      <button type="button" className="vt-dugme vt-dugme--metin vt-dugme--kucuk" disabled title={KILITLI_DUZENLE}>Düzenle</button>
                      {onAktarimiGeriAl ? (
                        <button type="button" className="vt-dugme vt-dugme--metin vt-dugme--kucuk" onClick={() => onAktarimiGeriAl(k)}>Aktarımı geri al</button>
                      ) : null}
                    </>
                  ) : (
                    <>
                      <button type="button" className="vt-dugme vt-dugme--metin vt-dugme--kucuk" onClick={() => onDuzenle(k)}>Düzenle</button>
                      <SilDugmesi onClick={() => onSil(k.anahtar)} />
                    </>
                  )}
                </td>
              </tr>
            );
          })}
        </ListeTablosu>
      )}
    </section>
  );
}
