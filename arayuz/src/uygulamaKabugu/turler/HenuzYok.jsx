import React from 'react';

// A page of a kind whose screens are not in this build yet: said plainly, no made-up data.
export function HenuzYok({ sayfa, tur }) {
  return (
    <section className="vt-kart vt-bos-durum zr-henuz-yok" aria-live="polite">
      <h2 className="vt-bos-durum__baslik">{sayfa} henüz hazır değil</h2>
      <p className="vt-bos-durum__metin">
        {tur} firmalarının bu sayfası programın bu sürümünde yok; kayıtlarınız ve ayarlarınız etkilenmez. Ayarlar sayfası kullanılabilir.
      </p>
    </section>
  );
}
