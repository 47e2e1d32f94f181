// The built program carries Debian's hardening: read from its own ELF headers, as a package
// checker would.
#include <elf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

// The flags start false and are only ever raised, so a file that is cut short or not ELF at all
// fails the expectations instead of passing them.
struct ElfOzeti {
  bool pie = false, relro = false, hemen_baglama = false;
  std::set<std::string> alinan_simgeler;  // undefined dynamic symbols: what the program imports
};

template <class T>
bool oku(const std::string& dosya, std::size_t yer, T& deger) {
  // A read that would run past the end of the file leaves `deger` as it was; callers zero it
  // first. The copy also spares the file's offsets from any alignment demand.
  if (yer + sizeof(T) > dosya.size()) return false;
  std::memcpy(&deger, dosya.data() + yer, sizeof(T));
  return true;
}

// Walks the program headers for the flags, then the section headers for the imports. Anything but
// a 64-bit ELF file returns the empty summary.
ElfOzeti ozet_cikar(const std::string& d) {
  ElfOzeti o;
  Elf64_Ehdr eh{};
  if (!oku(d, 0, eh) || std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 || eh.e_ident[EI_CLASS] != ELFCLASS64) return o;
  bool dinamik_tur = eh.e_type == ET_DYN, pie_bayragi = false;
  for (int i = 0; i < eh.e_phnum; ++i) {
    Elf64_Phdr ph{};
    if (!oku(d, eh.e_phoff + static_cast<std::size_t>(i) * eh.e_phentsize, ph)) break;
    if (ph.p_type == PT_GNU_RELRO) o.relro = true;
    if (ph.p_type != PT_DYNAMIC) continue;
    // An Elf64_Dyn takes 16 bytes, so a segment of 40 bytes yields the entries at 0 and 16 and
    // ignores the 8-byte tail. DT_NULL ends the table earlier.
    for (std::size_t k = 0; k + sizeof(Elf64_Dyn) <= ph.p_filesz; k += sizeof(Elf64_Dyn)) {
      Elf64_Dyn dyn{};
      if (!oku(d, ph.p_offset + k, dyn) || dyn.d_tag == DT_NULL) break;
      // Immediate binding can be stated in three ways: a DT_BIND_NOW entry, DF_BIND_NOW in
      // DT_FLAGS, or DF_1_NOW in DT_FLAGS_1. Any one of them counts.
      if (dyn.d_tag == DT_BIND_NOW || (dyn.d_tag == DT_FLAGS && (dyn.d_un.d_val & DF_BIND_NOW))) o.hemen_baglama = true;
      if (dyn.d_tag == DT_FLAGS_1 && (dyn.d_un.d_val & DF_1_NOW)) o.hemen_baglama = true;
      if (dyn.d_tag == DT_FLAGS_1 && (dyn.d_un.d_val & DF_1_PIE)) pie_bayragi = true;
    }
  }
  // Shared libraries are ET_DYN too, so the type alone does not prove an executable; DF_1_PIE
  // tells them apart.
  o.pie = dinamik_tur && pie_bayragi;
  std::vector<Elf64_Shdr> bolumler(eh.e_shnum);
  // A header that cannot be read stays zeroed, which is type SHT_NULL, and the next loop passes
  // over it.
  for (int i = 0; i < eh.e_shnum; ++i) oku(d, eh.e_shoff + static_cast<std::size_t>(i) * eh.e_shentsize, bolumler[i]);
  for (const auto& b : bolumler) {
    if (b.sh_type != SHT_DYNSYM || b.sh_link >= bolumler.size()) continue;
    // For a dynamic symbol table, sh_link is the index of the string table that holds its names.
    const Elf64_Shdr& adlar = bolumler[b.sh_link];
    for (std::size_t k = 0; k + sizeof(Elf64_Sym) <= b.sh_size; k += sizeof(Elf64_Sym)) {
      Elf64_Sym s{};
      if (!oku(d, b.sh_offset + k, s) || s.st_shndx != SHN_UNDEF || s.st_name == 0) continue;
      const std::size_t yer = adlar.sh_offset + s.st_name;
      if (yer < d.size()) o.alinan_simgeler.insert(std::string(d.c_str() + yer));
    }
  }
  return o;
}

TEST(Sertlestirme, ProgramDebianBayraklariylaDerlenmis) {
  if (!ZR_SERTLESTIRILMIS) GTEST_SKIP() << "the sanitizer build is not hardened";
  std::ifstream f(ZR_PROGRAM_YOLU, std::ios::binary);
  if (!f) GTEST_SKIP() << "the program is not built here: " << ZR_PROGRAM_YOLU;
  const std::string d{std::istreambuf_iterator<char>(f), {}};
  const ElfOzeti o = ozet_cikar(d);
  EXPECT_TRUE(o.pie) << "position-independent executable";
  EXPECT_TRUE(o.relro) << "RELRO segment";
  EXPECT_TRUE(o.hemen_baglama) << "BIND_NOW: full RELRO";
  EXPECT_TRUE(o.alinan_simgeler.contains("__stack_chk_fail")) << "stack protector";
  // Fortified calls are imported under names such as __memcpy_chk. One is enough, since which ones
  // appear depends on the calls the compiler could not settle at build time.
  std::vector<std::string> guclendirilmis;
  for (const auto& s : o.alinan_simgeler)
    if (s.ends_with("_chk") && s != "__stack_chk_fail") guclendirilmis.push_back(s);
  EXPECT_FALSE(guclendirilmis.empty()) << "_FORTIFY_SOURCE: no checked libc call";
}

}  // namespace
