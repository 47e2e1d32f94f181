#include "kabuk/guvenlik.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>

namespace kabuk {

std::string csp_metni(const std::vector<CspYonergesi>& yonergeler, const std::vector<std::string>& betik_ozetleri) {
  std::string metin;
  for (const auto& y : yonergeler) {
    if (!metin.empty()) metin += "; ";
    metin += y.ad;
    for (const auto& k : y.kaynaklar) metin += " " + k;
    if (y.ad == "script-src")
      for (const auto& o : betik_ozetleri) metin += " " + o;
  }
  return metin;
}

std::string sha256_kaynagi(std::string_view metin) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> ozet{};
  SHA256(reinterpret_cast<const unsigned char*>(metin.data()), metin.size(), ozet.data());
  std::array<unsigned char, 64> b64{};
  int n = EVP_EncodeBlock(b64.data(), ozet.data(), static_cast<int>(ozet.size()));
  return "'sha256-" + std::string(reinterpret_cast<char*>(b64.data()), static_cast<std::size_t>(n)) + "'";
}

std::string cagri_anahtari_uret() {
  std::array<unsigned char, 32> bayt{};
  if (RAND_bytes(bayt.data(), static_cast<int>(bayt.size())) != 1)
    throw std::runtime_error("rastgele anahtar üretilemedi");
  std::string hex;
  for (unsigned char b : bayt) {
    char h[3];
    std::snprintf(h, sizeof h, "%02x", b);
    hex += h;
  }
  return hex;
}

bool anahtar_esit_mi(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::optional<EklentiKomutu> eklenti_komutu(std::string_view ad) {
  constexpr std::string_view onek = "plugin:";
  if (!ad.starts_with(onek)) return std::nullopt;
  auto govde = ad.substr(onek.size());
  auto cizgi = govde.find('|');
  if (cizgi == std::string_view::npos) return EklentiKomutu{std::string(govde), ""};
  return EklentiKomutu{std::string(govde.substr(0, cizgi)), std::string(govde.substr(cizgi + 1))};
}

namespace {

struct EklentiIzni {
  std::string_view komut;
  std::vector<std::string_view> izinler;  // any one of them grants the command
};

// Every plugin command the shell knows, with the permissions that grant it. Everything else
// (and every updater command, whose permissions the page never holds) is refused.
const std::vector<EklentiIzni>& izin_tablosu() {
  static const std::vector<EklentiIzni> tablo = {
      {"plugin:event|listen", {"core:event:allow-listen", "core:event:default", "core:default"}},
      {"plugin:event|unlisten", {"core:event:allow-unlisten", "core:event:default", "core:default"}},
      {"plugin:window|close", {"core:window:allow-close"}},
      {"plugin:window|destroy", {"core:window:allow-destroy"}},
      {"plugin:window|set_title", {"core:window:allow-set-title"}},
      {"plugin:process|exit", {"process:allow-exit", "process:default"}},
      {"plugin:process|restart", {"process:allow-restart", "process:default"}},
      {"plugin:updater|check", {"updater:allow-check", "updater:default"}},
      {"plugin:updater|download", {"updater:allow-download", "updater:default"}},
      {"plugin:updater|install", {"updater:allow-install", "updater:default"}},
      {"plugin:updater|download_and_install", {"updater:allow-download-and-install", "updater:default"}},
  };
  return tablo;
}

}  // namespace

std::optional<std::string> eklenti_izin_hatasi(std::string_view ad, const std::vector<std::string>& izinler) {
  const auto& tablo = izin_tablosu();
  auto satir = std::find_if(tablo.begin(), tablo.end(), [&](const EklentiIzni& s) { return s.komut == ad; });
  std::string ilgili;
  if (satir != tablo.end()) {
    for (auto izin : satir->izinler) {
      if (std::find(izinler.begin(), izinler.end(), izin) != izinler.end()) return std::nullopt;
      if (!ilgili.empty()) ilgili += ", ";
      ilgili += izin;
    }
  }
  if (ilgili.empty()) ilgili = "none";
  return std::string(ad) + " not allowed. Permissions associated with this command: " + ilgili;
}

std::string pencere_basligi(std::string_view baslik) {
  if (baslik.size() <= EN_UZUN_BASLIK) return std::string(baslik);
  std::size_t n = EN_UZUN_BASLIK;
  // Back to the first byte of the sequence that crosses the limit.
  while (n > 0 && (static_cast<unsigned char>(baslik[n]) & 0xC0) == 0x80) --n;
  return std::string(baslik.substr(0, n));
}

std::string onyukleme_betigi(std::string_view anahtar) {
  std::string metin = R"JS((function () {
  'use strict';
  if (window.top !== window || window.kabuk) return;
  var kanal = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.kabuk;
  if (!kanal) return;
  var gonder = kanal.postMessage.bind(kanal);
  var ANAHTAR = '@ANAHTAR@';
  var KAPATMA = 'pencere-kapatma-istegi';

  function cagir(komut, argumanlar) {
    var govde;
    try {
      govde = JSON.stringify({
        anahtar: ANAHTAR,
        ust: window.top === window,
        komut: String(komut),
        argumanlar: argumanlar === undefined ? {} : argumanlar
      });
    } catch (e) {
      return Promise.reject(String(e && e.message || e));
    }
    return gonder(govde).then(function (yanit) {
      var c = JSON.parse(yanit);
      if (c.tamam) return c.deger;
      throw c.hata;
    });
  }

  var kapatmaDinleyicileri = [];
  var kapatmaKaydi = null;

  function kapatmaIsteginiDinle(fn) {
    if (typeof fn !== 'function') return Promise.reject('listener must be a function');
    kapatmaDinleyicileri.push(fn);
    if (!kapatmaKaydi) kapatmaKaydi = cagir('plugin:event|listen', { olay: KAPATMA });
    return kapatmaKaydi.then(function () {
      return function birak() {
        var i = kapatmaDinleyicileri.indexOf(fn);
        if (i < 0) return;
        kapatmaDinleyicileri.splice(i, 1);
        if (kapatmaDinleyicileri.length === 0) {
          kapatmaKaydi = null;
          cagir('plugin:event|unlisten', { olay: KAPATMA }).catch(function () {});
        }
      };
    });
  }

  // The shell holds the close back while the page listens; the window goes only when no
  // listener prevented it.
  function kapatmaIstegi() {
    var engellendi = false;
    var olay = { engelle: function () { engellendi = true; } };
    var sira = Promise.resolve();
    kapatmaDinleyicileri.slice().forEach(function (fn) {
      sira = sira.then(function () { return fn(olay); }).catch(function (e) { console.error(e); });
    });
    return sira.then(function () {
      if (!engellendi) return cagir('plugin:window|destroy', {});
    });
  }

  var kabuk = {
    cagir: cagir,
    pencere: Object.freeze({
      kapatmaIsteginiDinle: kapatmaIsteginiDinle,
      kapat: function () { return cagir('plugin:window|close', {}); },
      yokEt: function () { return cagir('plugin:window|destroy', {}); },
      basligiAyarla: function (baslik) { return cagir('plugin:window|set_title', { title: String(baslik) }); }
    }),
    surec: Object.freeze({
      cik: function (kod) { return cagir('plugin:process|exit', { code: kod | 0 }); },
      yenidenBaslat: function () { return cagir('plugin:process|restart', {}); }
    }),
    _olay: function (ad) {
      if (ad === KAPATMA) kapatmaIstegi();
    }
  };
  Object.defineProperty(window, 'kabuk', { value: Object.freeze(kabuk), writable: false, configurable: false, enumerable: false });
})();
)JS";
  metin.replace(metin.find("@ANAHTAR@"), 9, anahtar);
  return metin;
}

std::string olcum_betigi() {
  return R"JS((function () {
  'use strict';
  if (window.top !== window) return;
  var olcum = window.webkit.messageHandlers.olcum;
  function ikiKare(fn) { requestAnimationFrame(function () { requestAnimationFrame(fn); }); }
  function hazirsa() {
    if (document.documentElement.dataset.zrHazir !== '1') return false;
    ikiKare(function () {
      olcum.postMessage('ilk-cizim');
      // The page clock is coarse (about 1 ms): time batches of 20 sequential calls.
      var PARTI = 20, PARTI_SAYISI = 25, sureler = [], n = 0, t = 0;
      function bir() {
        if (n % PARTI === 0) t = performance.now();
        window.kabuk.cagir('veri_oku', { ad: 'olcum.json' }).then(function () {
          n++;
          if (n % PARTI === 0) sureler.push((performance.now() - t) / PARTI);
          if (n < PARTI * PARTI_SAYISI) return bir();
          sureler.sort(function (a, b) { return a - b; });
          olcum.postMessage('gidis-donus ' + sureler[sureler.length >> 1]);
        }, function (e) { olcum.postMessage('hata ' + e); });
      }
      bir();
    });
    return true;
  }
  if (hazirsa()) return;
  new MutationObserver(function (k, gozcu) { if (hazirsa()) gozcu.disconnect(); })
    .observe(document.documentElement, { attributes: true, attributeFilter: ['data-zr-hazir'] });
})();
)JS";
}

}  // namespace kabuk
