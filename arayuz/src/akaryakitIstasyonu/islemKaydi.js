// Audit entries of the fuel screens; best effort, never in the way of the operation.
let yazici = null;

export function islemYazicisiAta(islev) {
  yazici = typeof islev === 'function' ? islev : null;
}

export function islemKaydet(kod, bilgi) {
  try {
    if (yazici) Promise.resolve(yazici(kod, bilgi)).catch(() => {});
  } catch {
    // the audit log never stops a save
  }
}
