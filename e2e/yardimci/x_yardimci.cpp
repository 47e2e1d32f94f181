// Small X11 helper for the end-to-end tests (there is no window manager under Xvfb):
//   zr_x_yardimci kapat  CLASS   send WM_DELETE_WINDOW, as a window manager's close button does
//   zr_x_yardimci baslik CLASS   print the window's title (_NET_WM_NAME, else WM_NAME)
//   zr_x_yardimci say    CLASS   print how many mapped top-level windows have that class
//   zr_x_yardimci kimlik CLASS   print the window's X id
//   zr_x_yardimci tus-bagla TEXT binds every character of TEXT the keyboard map lacks to a free
//                                keycode, for good (see tusBagla)
// CLASS is the instance part of WM_CLASS. Exit code 2 when no such window exists.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

static void bul(Display* d, Window w, const std::string& sinif, std::vector<Window>& sonuc) {
  XClassHint ipucu;
  if (XGetClassHint(d, w, &ipucu)) {
    bool eslesti = ipucu.res_name && sinif == ipucu.res_name;
    if (ipucu.res_name) XFree(ipucu.res_name);
    if (ipucu.res_class) XFree(ipucu.res_class);
    if (eslesti) {
      XWindowAttributes oz;
      if (XGetWindowAttributes(d, w, &oz) && oz.map_state == IsViewable) sonuc.push_back(w);
      return;
    }
  }
  Window kok, ust, *cocuklar = nullptr;
  unsigned n = 0;
  if (XQueryTree(d, w, &kok, &ust, &cocuklar, &n)) {
    for (unsigned i = 0; i < n; ++i) bul(d, cocuklar[i], sinif, sonuc);
    if (cocuklar) XFree(cocuklar);
  }
}

static std::string baslik(Display* d, Window w) {
  Atom ad = XInternAtom(d, "_NET_WM_NAME", False), utf8 = XInternAtom(d, "UTF8_STRING", False);
  Atom tur;
  int bicim;
  unsigned long adet, kalan;
  unsigned char* veri = nullptr;
  if (XGetWindowProperty(d, w, ad, 0, 4096, False, utf8, &tur, &bicim, &adet, &kalan, &veri) == Success && veri) {
    std::string s(reinterpret_cast<char*>(veri), adet);
    XFree(veri);
    return s;
  }
  char* eski = nullptr;
  if (XFetchName(d, w, &eski) && eski) {
    std::string s = eski;
    XFree(eski);
    return s;
  }
  return "";
}

// xdotool types a character missing from the keyboard map by binding it to a scratch keycode
// and unbinding it right after the key press. GTK looks the keycode up only when it handles the
// event; a busy dialog then finds the binding already gone and the letter is lost. Bound here
// once, before typing, xdotool finds every letter in the map and never rebinds.
static int tusBagla(Display* d, const std::string& metin) {
  std::vector<KeySym> eksik;
  for (size_t i = 0; i < metin.size();) {
    unsigned char b = metin[i];
    unsigned kod = b;
    size_t uzunluk = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (!uzunluk || i + uzunluk > metin.size()) return 65;
    if (uzunluk > 1) {
      kod = b & (0x7f >> uzunluk);
      for (size_t j = 1; j < uzunluk; ++j) kod = (kod << 6) | (static_cast<unsigned char>(metin[i + j]) & 0x3f);
    }
    i += uzunluk;
    // the keysym xdotool asks for: Latin-1 as itself, the rest as a Unicode keysym
    KeySym sembol = (kod >= 0x20 && kod < 0x7f) || (kod >= 0xa0 && kod <= 0xff) ? kod : 0x01000000 | kod;
    if (kod < 0x20 || XKeysymToKeycode(d, sembol) != 0) continue;
    bool var = false;
    for (KeySym s : eksik) var = var || s == sembol;
    if (!var) eksik.push_back(sembol);
  }
  if (eksik.empty()) return 0;
  int en_kucuk = 0, en_buyuk = 0;
  XDisplayKeycodes(d, &en_kucuk, &en_buyuk);
  int adet = en_buyuk - en_kucuk + 1, genislik = 0;
  KeySym* harita = XGetKeyboardMapping(d, static_cast<KeyCode>(en_kucuk), adet, &genislik);
  if (!harita) return 1;
  size_t sira = 0;
  // from the top down: xdotool takes its scratch keycode from the bottom
  for (int kc = en_buyuk; kc >= en_kucuk && sira < eksik.size(); --kc) {
    bool bos = true;
    for (int j = 0; j < genislik; ++j) bos = bos && harita[(kc - en_kucuk) * genislik + j] == NoSymbol;
    if (!bos) continue;
    KeySym semboller[2] = {eksik[sira], eksik[sira]};
    XChangeKeyboardMapping(d, kc, 2, semboller, 1);
    ++sira;
  }
  XFree(harita);
  XSync(d, False);
  return sira == eksik.size() ? 0 : 3;
}

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "kullanım: zr_x_yardimci kapat|baslik|say|kimlik|simge|odak SINIF | tus-bagla METIN\n");
    return 64;
  }
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "ekran açılamadı\n");
    return 1;
  }
  if (std::string(argv[1]) == "tus-bagla") {
    int kod = tusBagla(d, argv[2]);
    XCloseDisplay(d);
    return kod;
  }
  std::vector<Window> pencereler;
  bul(d, DefaultRootWindow(d), argv[2], pencereler);
  std::string islem = argv[1];
  if (islem == "say") {
    std::printf("%zu\n", pencereler.size());
    XCloseDisplay(d);
    return 0;
  }
  if (pencereler.empty()) {
    XCloseDisplay(d);
    return 2;
  }
  if (islem == "kimlik") {
    std::printf("%lu\n", static_cast<unsigned long>(pencereler.front()));
  } else if (islem == "baslik") {
    std::printf("%s\n", baslik(d, pencereler.front()).c_str());
  } else if (islem == "kapat") {
    XEvent e;
    std::memset(&e, 0, sizeof e);
    e.xclient.type = ClientMessage;
    e.xclient.window = pencereler.front();
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, pencereler.front(), False, NoEventMask, &e);
    XFlush(d);
  } else if (islem == "simge") {
    // What a window manager does on minimise: the window is unmapped (no manager runs here).
    XUnmapWindow(d, pencereler.front());
    XSync(d, False);
  } else if (islem == "odak") {
    // "1" when the keyboard focus is on the window or inside it.
    Window odak;
    int geri;
    XGetInputFocus(d, &odak, &geri);
    bool icinde = false;
    for (Window w = odak; w != None && w != PointerRoot && !icinde;) {
      if (w == pencereler.front()) icinde = true;
      Window kok, ust, *cocuklar = nullptr;
      unsigned n = 0;
      if (!XQueryTree(d, w, &kok, &ust, &cocuklar, &n)) break;
      if (cocuklar) XFree(cocuklar);
      if (w == kok) break;
      w = ust;
    }
    std::printf("%d\n", icinde ? 1 : 0);
  } else {
    XCloseDisplay(d);
    return 64;
  }
  XCloseDisplay(d);
  return 0;
}
