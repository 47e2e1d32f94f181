// What the general business's window suites share: a file typed into the real
// "Excel dosyasını kaydet" dialog.
import { kaydetmePenceresindeYaz, xdotool } from './yardimci/etkilesim.mjs';

export { xdotool };

export const excelKaydetmePenceresindeYaz = (o, hedef) => kaydetmePenceresindeYaz(o, 'Excel dosyasını kaydet', hedef);
