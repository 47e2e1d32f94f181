#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "kabuk/surec.hpp"

namespace {

namespace fs = std::filesystem;

// Only a render node means a GPU the web view can paint with; a display card alone, an empty
// folder or no folder at all leaves a software GL.
TEST(CizimYolu, YalnizIslemeDugumuGpuSayilir) {
  fs::path kok = fs::temp_directory_path() / ("zr-dri-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                               "-" + std::to_string(reinterpret_cast<std::uintptr_t>(&kok)));
  fs::create_directories(kok / "bos");
  fs::create_directories(kok / "kart");
  std::ofstream(kok / "kart" / "card0");
  fs::create_directories(kok / "gpu" / "by-path");
  std::ofstream(kok / "gpu" / "card1");
  std::ofstream(kok / "gpu" / "renderD128");
  EXPECT_TRUE(kabuk::yazilim_gl_mi(kok / "yok"));
  EXPECT_TRUE(kabuk::yazilim_gl_mi(kok / "bos"));
  EXPECT_TRUE(kabuk::yazilim_gl_mi(kok / "kart"));
  EXPECT_FALSE(kabuk::yazilim_gl_mi(kok / "gpu"));
  fs::remove_all(kok);
}

// The engine's switch counts as set unless it is missing or "0"; the program's own web-view
// settings follow the same reading, so they never disagree with the engine's choice.
TEST(CizimYolu, CpuAnahtariMotorGibiOkunur) {
  struct Durum {
    const char* deger;
    bool cpu;
  };
  for (auto [deger, cpu] : {Durum{nullptr, false}, Durum{"0", false}, Durum{"1", true}, Durum{"evet", true}})
    EXPECT_EQ(kabuk::cpu_ile_cizim_mi(deger), cpu) << (deger ? deger : "(yok)");
}

// Full collections are the program's choice only while the environment made none: a value set
// by hand (to compare the two collectors) reaches the engine unchanged.
TEST(BellekToplayicisi, OrtamSecmediyseTamToplama) {
  // The runner's own value (someone comparing collectors) is put back afterwards.
  const char* onceki = std::getenv("JSC_useGenerationalGC");
  const std::optional<std::string> eski = onceki ? std::optional<std::string>(onceki) : std::nullopt;
  unsetenv("JSC_useGenerationalGC");
  kabuk::bellek_toplayicisini_sec();
  EXPECT_STREQ(std::getenv("JSC_useGenerationalGC"), "false");
  setenv("JSC_useGenerationalGC", "true", 1);
  kabuk::bellek_toplayicisini_sec();
  EXPECT_STREQ(std::getenv("JSC_useGenerationalGC"), "true");
  if (eski)
    setenv("JSC_useGenerationalGC", eski->c_str(), 1);
  else
    unsetenv("JSC_useGenerationalGC");
}

}  // namespace
