#include <gtest/gtest.h>

#include "komut_sahte.hpp"
#include "main/komut_isleyici.hpp"

namespace {
using zr_test::KayitliCevap;
using zr_test::SahteUygulama;

TEST(KomutIsleyici, BilinmeyenAdlarReddedilir) {
  SahteUygulama u;
  for (const char* ad : {"veri_okuma", "veri_okx", "veri_ok", "VERI_OKU", "veri_oku ", ""}) {
    auto c = std::make_shared<KayitliCevap>();
    EXPECT_FALSE(zr::komut_isleyici(u, {ad, kabuk::Json::object(), "main", c})) << ad;
    EXPECT_EQ(c->sayi, 0) << ad;
  }
}
}  // namespace
