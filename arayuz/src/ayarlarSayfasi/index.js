export { AyarlarSayfasi } from './AyarlarSayfasi.jsx';
export { sekmeListesi, kirliSekmeler, durumSatiri, logoBoyutu } from './ayarKurallari.js';
export { YedekSekmesi } from './sekmeler.jsx';
