import React, { useEffect, useMemo, useRef, useState } from 'react';
import { FormAlani, KaydetSatiri, S, useFormIzleyici, ayrilmaSorusu, onayIste, TarihKutusu } from '../uygulamaKabugu/ortak/index.js';
import { FormKarti, DuzenlemeSeridi, KayitFormu, SecimAlani, MetinAlani, TutarHucresi, okcSecenekleri, useKaydetKisayolu, useKayitIslemi, tutarlarOkunur, ayrilirkenKaydet } from '../uygulamaKabugu/ortak/KayitFormu.jsx';
import { bugun, gunMetni, tarihSorusu } from '../uygulamaKabugu/tarihler.js';
import { okcBul, okcCinsleri } from './ayarlar.js';
import { zNolari } from './net.js';
import { fisleriOlustur, fisNetUyarilari } from './fisler.js';
import { plakaOnerileri, plakaSahibi, plakaHarfleri } from './musteriler.js';
import { OneriliGirdi } from './ListeParcalari.jsx';
import { kutuDegerleri, miktarAlaniMi } from './zRaporlari.js';

const SEKME = '"Z raporu girişi"';
// The two amounts of a slip, with the column each one is typed in.
const FIS_TUTARLARI = [
  ['miktar', 'Faturaya dönüşen miktar'],
  ['tutar', 'Faturaya dönüşen tutar'],
];

function formBos(ayarlar) {
  const subeler = (ayarlar && ayarlar.subeler) || [];
  return { subeId: subeler[0] ? subeler[0].id : '', fisNo: '', aciklama: '', musteri: '', plaka: '' };
}

export function FisFormu({ firmaId, ayarlar, kayitlar, fisler, musteriler, hatirla, ekleGuncelle, sil, yeniId, duzenlenen, duzenlemeyiBirak, bugunGunu, yil }) {
  const formRef = useRef(null);
  const izleyici = useFormIzleyici(formRef, () =>
    ayrilirkenKaydet({ formAdi: 'fatura-fisi', kaydedilebilir: etkin, engel: !kaydediliyor && 'ÖKC, tarih ve Z-No zorunludur.', kaydet: kaydetTikla }),
  );
  const [form, setForm] = useState(() => formBos(ayarlar));
  const [sicilNo, setSicilNo] = useState('');
  const [tarih, setTarih] = useState(bugunGunu || bugun());
  const [zNo, setZNo] = useState('');
  const [degerler, setDegerler] = useState({});
  const { kaydediliyor, calistir } = useKayitIslemi('fatura-fisi');
  const alan = (k) => (v) => setForm((f) => ({ ...f, [k]: v }));

  const subeler = (ayarlar && ayarlar.subeler) || [];
  const okcs = useMemo(() => {
    const hepsi = (ayarlar && ayarlar.okcs) || [];
    return form.subeId ? hepsi.filter((o) => o.subeId === form.subeId) : hepsi;
  }, [ayarlar, form.subeId]);

  useEffect(() => {
    if (!subeler.some((s) => s.id === form.subeId) && subeler[0] && !duzenlenen) setForm((f) => ({ ...f, subeId: subeler[0].id }));
  }, [subeler, form.subeId, duzenlenen]);

  useEffect(() => {
    if (!okcs.some((o) => o.sicilNo === sicilNo)) setSicilNo(okcs[0] ? okcs[0].sicilNo : '');
  }, [okcs, sicilNo]);

  const zler = useMemo(() => zNolari(kayitlar, sicilNo, tarih), [kayitlar, sicilNo, tarih]);
  useEffect(() => {
    if (!zler.includes(zNo)) setZNo(zler[0] || '');
  }, [zler, zNo]);

  // Editing fills the form from the slip: its kind's row gets its values, the others stay empty.
  useEffect(() => {
    if (!duzenlenen) return;
    setForm({
      subeId: duzenlenen.subeId || (subeler[0] ? subeler[0].id : ''),
      fisNo: duzenlenen.fisNo || '',
      aciklama: duzenlenen.aciklama || '',
      musteri: duzenlenen.musteri || '',
      plaka: duzenlenen.plaka || '',
    });
    setSicilNo(duzenlenen.sicilNo);
    setTarih(duzenlenen.tarih);
    setZNo(duzenlenen.zNo);
    setDegerler({ [duzenlenen.cinsi]: { miktar: String(duzenlenen.miktar ?? ''), tutar: String(duzenlenen.tutar ?? '') } });
    izleyici.temiz();
  }, [duzenlenen]); // eslint-disable-line react-hooks/exhaustive-deps

  const okc = okcBul(ayarlar, sicilNo);
  const cinsler = okcCinsleri(okc);
  const adlilar = (musteriler || []).filter((m) => m.ad);
  const plakalar = plakaOnerileri(musteriler, form.musteri);
  const etkin = !!sicilNo && !!tarih && zNo.trim() !== '' && !kaydediliyor;
  const eksiNetler = fisNetUyarilari({ kayitlar, fisler, sicilNo, tarih, zNo, cinsler, degerler, duzenlenen });

  const degerlerTemizle = () => {
    setForm((f) => ({ ...f, fisNo: '', aciklama: '', musteri: '', plaka: '' }));
    setDegerler({});
    izleyici.temiz();
  };

  const kaydetTikla = async () => {
    if (!etkin) return false;
    const kutular = kutuDegerleri(degerler, cinsler, FIS_TUTARLARI.map(([a]) => a));
    if (!tutarlarOkunur('fatura-fisi', kutular.tutarlar, kutular.miktarlar)) return false;
    const tarihSoru = tarihSorusu(tarih, bugunGunu || bugun(), yil);
    if (tarihSoru && !(await onayIste(tarihSoru))) return false;
    const yeni = fisleriOlustur({ form: { ...form, sicilNo, tarih, zNo }, cinsler, degerler, duzenlenen, yeniId, musteriler });
    if (yeni.length === 0) {
      if (!duzenlenen) return false;
      const evet = await onayIste({
        baslik: 'Fatura fişi silinsin mi?',
        aciklama:
          'Miktar ve tutar sıfır; fiş bu hâliyle kaydedilmez. Silinirse ' + gunMetni(duzenlenen.tarih) +
          ' tarihli fiş kalkar ve ilgili Z raporundaki düşüm geri alınır. Bu işlem geri alınamaz.',
        onayMetni: 'Sil',
        tehlikeli: true,
      });
      if (!evet) return false;
      if (!(await sil(duzenlenen.id))) return false;
      duzenlemeyiBirak();
      degerlerTemizle();
      return true;
    }
    if (!(await calistir(() => ekleGuncelle(yeni, !!duzenlenen)))) return false;
    await hatirla(form.musteri, form.plaka);
    if (duzenlenen) duzenlemeyiBirak();
    degerlerTemizle();
    return true;
  };

  useKaydetKisayolu(formRef, kaydetTikla);

  const vazgec = async () => {
    if (!(await ayrilmaSorusu())) return;
    duzenlemeyiBirak();
    degerlerTemizle();
  };

  const plakaYaz = (v) => {
    const buyuk = plakaHarfleri(v);
    setForm((f) => {
      const sahip = !f.musteri.trim() ? plakaSahibi(musteriler, buyuk) : '';
      return { ...f, plaka: buyuk, musteri: sahip || f.musteri };
    });
  };

  return (
    <FormKarti sinif="zr-fis-formu" kimlik="zr-fis-formu-baslik" baslik={duzenlenen ? 'Fişi düzenle' : 'Yeni fatura fişi'}>
      <p style={S.kartAlt}>
        Müşteriye fatura kesilmek üzere Z raporundan ayrılan fişleri buradan girin. Bu kayıtlar, {SEKME} sayfasındaki aynı ÖKC, tarih ve cins için
        net tutardan kendiliğinden düşülür; fatura miktarını ve tutarını ayrıca elle girmeniz gerekmez.
        <br />
        <strong>Klavye:</strong> Enter bir sonraki kutuya geçer (Shift+Enter geri döner), <strong>Ctrl+S</strong> ya da <strong>Ctrl+Enter</strong> fişi
        kaydeder.
      </p>
      {duzenlenen ? (
        <DuzenlemeSeridi
          baslik={gunMetni(duzenlenen.tarih) + ' · ÖKC ' + duzenlenen.sicilNo + ' · ' + duzenlenen.cinsi + ' · ' + (duzenlenen.musteri || 'müşterisiz') + ' fişi düzenleniyor'}
          metin="Miktar ve tutarı sıfırlarsanız fiş kaydedilmez; silmek isteyip istemediğiniz sorulur."
        />
      ) : null}
      <KayitFormu formRef={formRef} izleyici={izleyici} kaydet={kaydetTikla}>
        <div style={S.formSatiri}>
          <SecimAlani
            etiket="Şube"
            zorunlu
            kontrolId="zr-fis-sube"
            deger={form.subeId}
            degistir={alan('subeId')}
            secenekler={subeler.map((s) => ({ deger: s.id, ad: s.ad || s.kod || s.id }))}
            bosMetni="Şube tanımlı değil"
          />
          <SecimAlani etiket="ÖKC (sicil no)" zorunlu kontrolId="zr-fis-okc" deger={sicilNo} degistir={setSicilNo} secenekler={okcSecenekleri(okcs)} bosMetni="Bu şubede ÖKC yok" />
          <FormAlani etiket="Tarih" zorunlu kontrolId="zr-fis-tarih">
            <TarihKutusu id="zr-fis-tarih" deger={tarih} onDeger={setTarih} formda />
          </FormAlani>
          <SecimAlani
            etiket="Z-No"
            zorunlu
            kontrolId="zr-fis-z"
            deger={zNo}
            degistir={setZNo}
            secenekler={zler.map((z) => ({ deger: z, ad: z }))}
            bosMetni="Bu tarihte Z raporu yok"
            disabled={zler.length === 0}
          />
          <MetinAlani etiket="Fiş no" kontrolId="zr-fis-no" deger={form.fisNo} degistir={alan('fisNo')} yerTutucu="ör. 6" />
          <MetinAlani etiket="Açıklama ya da fatura no" kontrolId="zr-fis-aciklama" deger={form.aciklama} degistir={alan('aciklama')} yerTutucu="ör. FTR2026000123" />
        </div>
        <div style={S.formSatiri}>
          <FormAlani etiket="Müşteri" kontrolId="zr-fis-musteri">
            <OneriliGirdi
              kontrolId="zr-fis-musteri"
              listeId="zr-fis-musteriler"
              deger={form.musteri}
              yerTutucu="Yazmaya başlayın, kayıtlı müşteriler listelenir"
              degistir={alan('musteri')}
              oneriler={adlilar.map((m) => m.ad)}
            />
          </FormAlani>
          <FormAlani etiket="Araç plakası" kontrolId="zr-fis-plaka">
            <OneriliGirdi kontrolId="zr-fis-plaka" listeId="zr-fis-plakalar" deger={form.plaka} yerTutucu="ör. 78 ABC 123" degistir={plakaYaz} oneriler={plakalar} />
          </FormAlani>
        </div>
        {(musteriler || []).length ? (
          <p style={{ ...S.kartAlt, marginTop: -8 }}>{'Hafızada ' + adlilar.length + ' müşteri var. Plaka yazınca sahibi kendiliğinden gelir.'}</p>
        ) : null}
        {sicilNo && zler.length > 1 ? (
          <p style={S.kartAlt}>{'Bu ÖKC için ' + gunMetni(tarih) + ' tarihinde ' + zler.length + ' Z raporu var; ilki seçildi, gerekirse değiştirin.'}</p>
        ) : null}
        {sicilNo && zler.length === 0 ? (
          <p style={{ ...S.kartAlt, color: 'var(--vt-uyari)' }} role="status">
            Bu ÖKC ve tarih için henüz Z raporu girilmemiş. Fiş girebilmek için önce {SEKME} sayfasından o günün Z raporunu kaydedin.
          </p>
        ) : null}
        {cinsler.length === 0 ? (
          <p style={S.kartAlt}>Seçili ÖKC'ye tanımlı yakıt cinsi yok.</p>
        ) : (
          <div className="vt-tablo-kaydirma" style={{ maxWidth: 720 }}>
            <table className="vt-tablo" style={S.tablo}>
              <thead>
                <tr>
                  <th style={S.th}>Cinsi</th>
                  {FIS_TUTARLARI.map(([a, baslik]) => (
                    <th key={a} style={{ ...S.th, textAlign: 'right' }}>
                      {baslik}
                    </th>
                  ))}
                </tr>
              </thead>
              <tbody>
                {cinsler.map((cinsi) => (
                  <tr key={cinsi}>
                    <td style={{ ...S.td, fontWeight: 600 }}>{cinsi}</td>
                    {FIS_TUTARLARI.map(([a, baslik]) => (
                      <TutarHucresi
                        key={a}
                        etiket={baslik}
                        deger={(degerler[cinsi] || {})[a] || ''}
                        onDeger={(v) => setDegerler((d) => ({ ...d, [cinsi]: { ...(d[cinsi] || {}), [a]: v } }))}
                        miktar={miktarAlaniMi(a)}
                        aria-label={cinsi + ' ' + baslik.toLocaleLowerCase('tr')}
                      />
                    ))}
                  </tr>
                ))}
              </tbody>
            </table>
          </div>
        )}
        {eksiNetler.map((u) => (
          <p key={u.cinsi} className="zr-fis-eksi-net" style={{ ...S.kartAlt, color: 'var(--vt-uyari)' }} role="status">
            {u.metin}
          </p>
        ))}
        <KaydetSatiri kaydetMetni="Fatura fişini kaydet" devreDisi={!etkin} kaydediliyor={kaydediliyor} duzenleme={!!duzenlenen} vazgec={vazgec}>
          {!etkin && !kaydediliyor ? 'Kaydetmek için o tarihe ait bir Z raporu seçili olmalı.' : null}
        </KaydetSatiri>
      </KayitFormu>
    </FormKarti>
  );
}
