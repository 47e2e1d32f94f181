/*
 * Gives each test its own temporary folder and points the program's data root at a path inside it,
 * then deletes the folder afterwards.
 */
#pragma once
// A fresh data root in a real temporary folder for each test.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "main/veri_koku.hpp"

namespace zr_test {

namespace fs = std::filesystem;

class GeciciKok : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string sablon = (fs::temp_directory_path() / "zr-kok-XXXXXX").string();
    // mkdtemp replaces the X's in place, so `sablon` holds the real path afterwards.
    ASSERT_NE(::mkdtemp(sablon.data()), nullptr);
    taban = sablon;
    // Only `taban` exists at this point; tests rely on `kok` being absent until something creates
    // it.
    kok = taban / "DrovalisApp" / "D Ezadez";
    zr::veri_kokunu_sinamada_degistir(kok);
  }
  void TearDown() override {
    std::error_code e;
    // Gives the owner access back first, in case a test took it away; errors are ignored.
    fs::permissions(taban, fs::perms::owner_all, fs::perm_options::add, e);
    fs::remove_all(taban, e);
  }
  static void yaz(const fs::path& yol, const std::string& icerik) {
    fs::create_directories(yol.parent_path());
    std::ofstream(yol, std::ios::binary) << icerik;
  }
  static std::string oku(const fs::path& yol) {
    std::ifstream g(yol, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(g), {});
  }
  fs::path taban, kok;
};

}  // namespace zr_test
