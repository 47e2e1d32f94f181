// The side menu: the product line, the firm card (it opens the firm picker), the kind's pages,
// "Ayarlar" and the place where the kit draws the help area.
import React from 'react';
import { URUN_ADI } from '../ortak/urun.js';
import { Simge, UrunSimgesi, LogoYeri } from '../ortak/Simge.jsx';
import { kit } from '../ortak/kitKoprusu.js';

function FirmaKarti({ ad, alt, sec }) {
  const k = kit();
  return (
    <button type="button" className="vt-firma-karti" aria-label={'Firma: ' + ad.replace(/\.$/, '') + '. Değiştirmek için seçin.'} onClick={sec}>
      <span className="vt-firma-karti__bas" aria-hidden="true">
        {(k && k.basHarfler ? k.basHarfler(ad) : ad.slice(0, 2)) || '?'}
      </span>
      <span className="vt-firma-karti__yazi">
        <span className="vt-firma-karti__ad">{ad}</span>
        <span className="vt-firma-karti__alt">{alt}</span>
      </span>
    </button>
  );
}

function MenuOgesi({ simge, ad, gecerli, git, children }) {
  return (
    <li>
      <button type="button" className="vt-menu__oge" aria-current={gecerli ? 'page' : undefined} onClick={git}>
        <Simge ad={simge} />
        <span className="vt-menu__ad">{ad}</span>
        {children}
      </button>
    </li>
  );
}

// d: the shell's snapshot; kabuk: its operations; yuklu: the running version; yardimYeri: the
// help area's place.
export function KenarMenu({ d, kabuk, yuklu, yardimYeri }) {
  const ayarlarda = d.sekme === 'ayarlar';
  return (
    <nav className="vt-kenar" id="kenar" aria-label="Menü">
      <div className="vt-marka">
        <LogoYeri sinif="vt-marka__logo" />
        <div className="vt-marka__urun">
          <UrunSimgesi boyut="orta" dolu />
          <span>
            <span className="vt-marka__ad">{URUN_ADI}</span>
            <span className="vt-marka__surum">{yuklu ? 'Sürüm ' + yuklu : '\u00a0'}</span>
          </span>
        </div>
      </div>
      {d.firmalar.length ? <FirmaKarti ad={d.firmaAdi} alt={d.vkn ? 'VKN ' + d.vkn : d.tur.ad} sec={kabuk.firmaSeciciAc} /> : null}
      <div className="vt-menu" role="navigation" aria-label="Ana menü">
        <div className="vt-menu__grup" role="group" aria-labelledby="zr-menu-islemler">
          <p className="vt-menu__baslik" id="zr-menu-islemler">İşlemler</p>
          <ul className="vt-menu__liste">
            {d.gorunur.map((s) => (
              <MenuOgesi key={s.id} simge={s.simge} ad={s.kisaAd || s.ad} gecerli={d.sekme === s.id} git={() => kabuk.setSekme(s.id)} />
            ))}
          </ul>
        </div>
        <div className="vt-menu__grup" role="group" aria-labelledby="zr-menu-program">
          <p className="vt-menu__baslik" id="zr-menu-program">Program</p>
          <ul className="vt-menu__liste">
            <MenuOgesi simge="ayar" ad="Ayarlar" gecerli={ayarlarda} git={() => kabuk.setSekme('ayarlar')}>
              {ayarlarda && d.ayarKirli ? <span className="vt-menu__nokta" role="img" aria-label="kaydedilmemiş değişiklik" /> : null}
            </MenuOgesi>
          </ul>
        </div>
        <div ref={yardimYeri} className="zr-yardim-yeri" />
      </div>
    </nav>
  );
}
