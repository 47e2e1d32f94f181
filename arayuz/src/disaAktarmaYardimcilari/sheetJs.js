// SheetJS is large and only needed when a workbook is read or written, so it is fetched on first
// use (a separate chunk in the build) instead of being parsed at every start.
let yukleniyor = null;

export function sheetJsYukle() {
  if (!yukleniyor) {
    yukleniyor = import('@e965/xlsx').catch((h) => {
      // A failed fetch is tried again on the next use.
      yukleniyor = null;
      throw h;
    });
  }
  return yukleniyor;
}
