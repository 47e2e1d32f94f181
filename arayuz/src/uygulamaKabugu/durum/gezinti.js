// Navigation in the shell's state: the current page, the settings section and the settings
// page's unsaved-changes flag. Leaving a page with unsaved changes asks first.
// kutu: the shell's state; ortam: { ayrilmaSorusu(), sayfaDegisti() } (the latter closes the
// phone menu and scrolls the window to the top).
export function gezinti({ kutu, ortam }) {
  async function setSekme(yeni) {
    if (yeni === kutu.oku().sekme) return true;
    if (!(await ortam.ayrilmaSorusu())) return false;
    kutu.degistir({ sekme: yeni, ayarKirli: false });
    ortam.sayfaDegisti();
    return true;
  }

  async function ayarlaraGit(bolum) {
    if (!(await setSekme('ayarlar'))) return false;
    if (bolum) kutu.degistir({ ayarBolumu: bolum });
    return true;
  }

  return {
    setSekme,
    ayarlaraGit,
    setAyarBolumu: (bolum) => kutu.degistir({ ayarBolumu: bolum }),
    setAyarKirli: (kirli) => kutu.degistir({ ayarKirli: !!kirli }),
  };
}
