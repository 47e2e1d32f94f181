export { URUN, URUN_ADI, DESTEK, DERLEME_SURUMU, ZORUNLU_NOT, LOGO_METNI } from './urun.js';
export { kit, kitMetni, bildir, onayIste, formHatasiBildir, formHatalariniKapat } from './kitKoprusu.js';
export { KIMLIK_ALANLARI, BOS_KIMLIK, FIRMA_ALANLARI, kimlikOzeti, kimlikDenetle } from './firmaKimligi.js';
export { denetciKaydet, herhangiKirli, ayrilmaSorusu, formDurumu, formIzleyici } from './degisiklikler.js';
export { S } from './stiller.js';
export { ISLEM_ADLARI, ISLEM_TURLERI, METINLER } from './kitVerisi.js';
export { Simge, UrunSimgesi, LogoYeri } from './Simge.jsx';
export { Katman, Pencere, Cekmece } from './Katman.jsx';
export { Serit, SERIT_SIMGELERI } from './Serit.jsx';
export { FormAlani } from './FormAlani.jsx';
export { FirmaKimlikAlanlari } from './FirmaKimlikAlanlari.jsx';
export { AramaKutusu, Sayfalama, SiralamaBasligi, ListeTablosu, TemizleDugmesi, BosListe } from './Liste.jsx';
export { useListeDurumu, useSayfalama, useGecikmeliCagri, useDegisiklikDenetcisi, useFormIzleyici, eklenenAlanaOdaklan, yapiskanCubukAltindaKalmasin } from './kancalar.js';
export { RaporTablosu } from './RaporTablosu.jsx';
export { TarihKutusu } from './TarihKutusu.jsx';
export { YilKutusu } from './YilKutusu.jsx';

export { SilDugmesi, EkleDugmesi, KaydetSatiri, CiktiDugmeleri } from './Dugmeler.jsx';
export { TutarKutusu, TUTAR_IPUCU } from './TutarKutusu.jsx';
