// Small X11 helper for the end-to-end tests (there is no window manager under Xvfb):
//   zr_x_yardimci kapat  CLASS   send WM_DELETE_WINDOW, as a window manager's close button does
//   zr_x_yardimci baslik CLASS   print the window's title (_NET_WM_NAME, else WM_NAME)
//   zr_x_yardimci say    CLASS   print how many mapped top-level windows have that class
//   zr_x_yardimci kimlik CLASS   print the window's X id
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

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "kullanım: zr_x_yardimci kapat|baslik|say|kimlik|simge|odak SINIF\n");
    return 64;
  }
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "ekran açılamadı\n");
    return 1;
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
