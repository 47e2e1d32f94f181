import React, { useEffect, useRef, useState } from 'react';
import { FormAlani } from './FormAlani.jsx';
import { Serit } from './Serit.jsx';
import { Simge } from './Simge.jsx';
import { TutarKutusu } from './TutarKutusu.jsx';
import { ZORUNLU_NOT } from './urun.js';
import { S } from './stiller.js';
import { gecersizFormulVarMi, gecersizTutarVarMi, TUTAR_HATA_BILDIRIMI, MIKTAR_HATA_BILDIRIMI } from './sayilar.js';
import { enterIleGez } from './formGezintisi.js';
import { formDurumu } from './degisiklikler.js';
import { bildir, formHatasiBildir, formHatalariniKapat } from './kitKoprusu.js';
import { KAYIT_ISTEGI, KAYIT_KARARI, BOS_FORM_NOTU, kayitKarari } from './kayitKarari.js';

// The pieces every entry form of both firm kinds is built from, so that a Z report or a slip
// is typed, checked and saved the same way whichever kind the firm is.

export { KAYIT_ISTEGI, KAYIT_KARARI };

export const FORMUL_HATASI = 'Hesaplanamayan bir formül var. Kırmızı kutudaki formülü düzeltin ya da silin.';

// An entry form's card: the title with the required-fields note beside it, then the form.
export function FormKarti({ sinif, kimlik, baslik, children }) {
  return (
    <section className={'vt-kart ' + sinif} style={S.kart} aria-labelledby={kimlik}>
      <div className="vt-kart__ust zr-form-basligi">
        <h2 className="vt-kart__baslik" id={kimlik} style={S.kartBaslik}>
          {baslik}
        </h2>
        <span className="zr-form-basligi__not">{ZORUNLU_NOT}</span>
      </div>
      {children}
    </section>
  );
}

// The note above a form while a saved record is being edited.
export function DuzenlemeSeridi({ baslik, metin }) {
  return <Serit tur="bilgi" baslik={baslik} metin={metin} sinif="zr-duzenleme-seridi" />;
}

// The form element: change tracking, Enter moves to the next field, submit saves (and, with
// `sonEnterKaydeder`, Enter on the last field). `kaydet` is told how the save was asked for: a
// click (or Space, Enter) on the save button itself, or a key (Enter on the last field, the
// kit's Ctrl+S), which submit without a click.
export function KayitFormu({ formRef, izleyici, kaydet, sonEnterKaydeder, children }) {
  const tiklandi = useRef(false);
  return (
    <form
      ref={formRef}
      {...izleyici.props}
      data-enter-kaydet={sonEnterKaydeder ? '' : undefined}
      noValidate
      onKeyDown={enterIleGez}
      onClickCapture={(e) => {
        // the button's submit comes within its click; a click that submitted nothing is forgotten
        tiklandi.current = !!(e.target.closest && e.target.closest('button[type="submit"]'));
        if (tiklandi.current) setTimeout(() => (tiklandi.current = false), 0);
      }}
      onSubmit={(e) => {
        e.preventDefault();
        const dugmeyle = tiklandi.current;
        tiklandi.current = false;
        kaydet(dugmeyle ? KAYIT_ISTEGI.dugme : KAYIT_ISTEGI.tus);
      }}
    >
      {children}
    </form>
  );
}

function katmanAcik() {
  if (typeof document === 'undefined') return false;
  if (document.querySelector('.vt-katman--acik')) return true;
  // Closed layers stay on the page, hidden: only a dialog that can be seen takes the keys.
  return [...document.querySelectorAll('[aria-modal="true"]')].some((e) => !e.closest('[hidden]'));
}

// Ctrl+S / Ctrl+Enter anywhere on the page: the key handler of a page with an entry form.
// The focused field of `form` is left first, so that a formula in it settles before the save.
function kaydetKisayolu(e, form, kaydet) {
  const kisayol = (e.ctrlKey || e.metaKey) && !e.altKey && (e.key === 's' || e.key === 'S' || e.key === 'Enter');
  // The kit submits the form holding the focus itself (and marks the key handled).
  if (!kisayol || e.defaultPrevented || katmanAcik()) return;
  e.preventDefault();
  const odak = document.activeElement;
  if (odak && odak.blur && form && form.contains(odak)) odak.blur();
  setTimeout(kaydet, 0);
}

// That key handler for as long as the form is on the page; `kaydet` makes its own checks.
export function useKaydetKisayolu(formRef, kaydet) {
  const son = useRef(kaydet);
  son.current = kaydet;
  useEffect(() => {
    const tus = (e) => kaydetKisayolu(e, formRef.current, () => son.current(KAYIT_ISTEGI.tus));
    document.addEventListener('keydown', tus);
    return () => document.removeEventListener('keydown', tus);
  }, [formRef]);
}

// The form's save while it runs (`kaydediliyor`); one that went through closes the error
// toasts of the form's earlier attempts. `calistir(islem)` answers whether it went through.
export function useKayitIslemi(formAdi) {
  const [kaydediliyor, setKaydediliyor] = useState(false);
  const calistir = async (islem) => {
    setKaydediliyor(true);
    let tamam = false;
    try {
      tamam = await islem();
    } finally {
      setKaydediliyor(false);
    }
    if (tamam) formHatalariniKapat(formAdi);
    return !!tamam;
  };
  return { kaydediliyor, calistir };
}

// Amounts (and quantities) a form cannot store: the first reason is told and false returned.
export function tutarlarOkunur(formAdi, degerler, miktarlar = []) {
  if (gecersizFormulVarMi([...degerler, ...miktarlar])) {
    formHatasiBildir(formAdi, FORMUL_HATASI);
    return false;
  }
  if (gecersizTutarVarMi(degerler) || gecersizTutarVarMi(miktarlar)) {
    formHatasiBildir(formAdi, gecersizTutarVarMi(degerler) ? TUTAR_HATA_BILDIRIMI : MIKTAR_HATA_BILDIRIMI);
    return false;
  }
  return true;
}

// "Kaydet" in the leave question: the same save with all its checks and questions; a form that
// cannot be saved yet says why (`engel`, when there is one to say) and keeps the page.
export async function ayrilirkenKaydet({ formAdi, kaydedilebilir, engel, kaydet }) {
  if (!kaydedilebilir) {
    if (engel) formHatasiBildir(formAdi, 'Kaydedilmedi: ' + engel);
    return false;
  }
  return (await kaydet(KAYIT_ISTEGI.dugme)) === true;
}

// The decision of kayitKarari for a form on the page: a key on a form that holds only what it
// proposed is told it saved nothing, and answers false.
export function kayitKarariVer(form, { istek, tutarVar, duzenleme }) {
  const karar = kayitKarari({ istek, yazilanVar: formDurumu(form).size > 0, tutarVar, duzenleme });
  if (karar === KAYIT_KARARI.yoksay) bildir(BOS_FORM_NOTU, 'bilgi');
  return karar;
}

// A labelled choice; `bosMetni` stands alone when there is nothing to choose.
// `kayitDisi`: the choice itself is nothing to lose when the page is left (the register of a form).
export function SecimAlani({ etiket, zorunlu, kontrolId, deger, degistir, secenekler, bosMetni, secimRef, disabled, kayitDisi }) {
  return (
    <FormAlani etiket={etiket} zorunlu={zorunlu} kontrolId={kontrolId}>
      <select id={kontrolId} ref={secimRef} className="vt-girdi vt-secim" value={deger} disabled={disabled} onChange={(e) => degistir(e.target.value)} data-kayit-disi={kayitDisi ? '' : undefined}>
        {secenekler.length === 0 ? <option value="">{bosMetni}</option> : null}
        {secenekler.map((s) => (
          <option key={s.anahtar ?? s.deger} value={s.deger}>
            {s.ad}
          </option>
        ))}
      </select>
    </FormAlani>
  );
}

// The registers as choices, in their order (a number may repeat across branches).
export const okcSecenekleri = (okcs) => okcs.map((o, i) => ({ anahtar: i + ':' + o.sicilNo, deger: o.sicilNo, ad: o.ad || o.sicilNo }));

// A field shown for what it says only: no typing, no stop for Tab or Enter.
export function GosterimAlani({ etiket, kontrolId, deger }) {
  return (
    <FormAlani etiket={etiket} kontrolId={kontrolId}>
      <input id={kontrolId} className="vt-girdi" readOnly tabIndex={-1} value={deger} />
    </FormAlani>
  );
}

// A plain text field of a form.
export function MetinAlani({ etiket, kontrolId, deger, degistir, yerTutucu }) {
  return (
    <FormAlani etiket={etiket} kontrolId={kontrolId}>
      <input id={kontrolId} className="vt-girdi" type="text" autoComplete="off" placeholder={yerTutucu} value={deger} onChange={(e) => degistir(e.target.value)} />
    </FormAlani>
  );
}

// The Z number of a report; `oneri` is the one proposed, which is nothing to lose on leaving.
export function ZNoAlani({ kontrolId, deger, degistir, oneri, duzenleme }) {
  return (
    <FormAlani etiket="Z-No" zorunlu kontrolId={kontrolId}>
      <input
        id={kontrolId}
        className="vt-girdi"
        style={S.sayi}
        type="text"
        inputMode="numeric"
        autoComplete="off"
        placeholder="ör. 1147"
        value={deger}
        onChange={(e) => degistir(e.target.value)}
        data-kayit-degeri={!duzenleme && (deger === '' || deger === oneri) ? '' : undefined}
      />
    </FormAlani>
  );
}

// An amount cell of an entry table; `etiket` names the column on a narrow window. Its look is
// a class (uygulama.css), as the box's is.
export function TutarHucresi({ etiket, stil, ...kutu }) {
  return (
    <td className="zr-tutar-hucresi" style={stil} data-etiket={etiket}>
      <TutarKutusu {...kutu} />
    </td>
  );
}

// What the form proposed (the date, the next Z number) and why, under the fields.
export function OneriNotu({ children }) {
  if (!children) return null;
  return (
    <p className="zr-oneri" style={{ ...S.soluk, fontSize: 13, margin: '-6px 0 12px' }}>
      <Simge ad="bilgi" boyut="kucuk" /> {children}
    </p>
  );
}
