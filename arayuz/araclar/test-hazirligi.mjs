import { kitiOlustur } from './kit-olustur.mjs';

export default function () {
  kitiOlustur();
}
