#pragma once
// The file primitives through which the program reaches the disk: the bounded read, the atomic
// write and the write beside a chosen file, folder creation that reaches the disk, listing and
// pruning. Errors are the system's text alone (sistem_hatasi); the callers put their own words
// before it.
#include <dirent.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/sistem_hatasi.hpp"
#include "platform/sonuc.hpp"

namespace platform {

namespace fs = std::filesystem;
using zr::Sonuc;
using zr::SonucT;

// A path as text, characters that cannot be shown replaced by U+FFFD.
std::string yol_metni(const fs::path& yol);

// A name from the page may hold a NUL byte; the system would see only the part before it, another
// file. Such a path names no file: every use fails (or, for a metadata read, finds nothing).
bool nul_bayti_var(const fs::path& yol);

// Like create_directories; each folder it makes is flushed into its parent, so that a file
// renamed into a new folder does not vanish with the folder after a power cut.
void klasorleri_olustur(const fs::path& klasor, std::error_code& hata);
// Tests only: sees every folder that is flushed to the disk.
using KlasorEsitlemeGozcusu = void (*)(const fs::path& klasor);
void klasor_esitleme_gozcusu(KlasorEsitlemeGozcusu gozcu);

// Whole-file read and write. The read opens without blocking and takes only a regular file of at
// most `en_cok` bytes: a FIFO would block the thread, a device such as /dev/zero would never end.
// `hata_kodu` receives the failure's errno, DOSYA_DEGIL for an entry that is no file at all (a
// FIFO, device or socket), EISDIR for a folder.
constexpr std::size_t EN_BUYUK_DOSYA = std::size_t{1} << 30;
constexpr int DOSYA_DEGIL = -1;
SonucT<std::string> dosyayi_oku(const fs::path& yol, int* hata_kodu = nullptr, std::size_t en_cok = EN_BUYUK_DOSYA);
// The same, and the text must be UTF-8 (EILSEQ otherwise).
SonucT<std::string> utf8_dosya_oku(const fs::path& yol);
enum class YazmaBicimi { Bastan, Sona };  // truncate, or append
// With `esitle` the bytes reach the disk before it returns. A failed write gives back what it
// took: a file it made is removed, an append is cut back to the old end.
Sonuc dosyaya_yaz(const fs::path& yol, std::string_view icerik, YazmaBicimi bicim = YazmaBicimi::Bastan,
                  bool esitle = false);

// A file name's extension: the part after its last dot, unless that dot opens the name.
std::optional<std::string_view> dosya_uzantisi(std::string_view ad);
fs::path gecici_yol(const fs::path& hedef);
// Writes a new temporary file and flushes it: an entry left at that name (a kill's leftover, or a
// link planted there) is removed first, never followed, and the file is created only if absent.
// A write that fails removes its partial temporary (a full disk gets its space back at once);
// only a failed rename after it leaves the complete one.
Sonuc geciciye_yaz(const fs::path& gecici, std::string_view icerik);
// Temporaries (".tmp") of atomic writes that a kill or a failed write left in `klasor`; links
// among them are removed as links. Answers the names removed.
std::vector<std::string> yarim_yazimlari_kaldir(const fs::path& klasor);
// The temporary sibling, then a rename over the target: "Yazılamadı: " or "Dosya değiştirilemedi: "
// and the system's error.
Sonuc atomik_yaz(const fs::path& yol, std::string_view icerik);
// The same after creating the parent folder ("Klasör oluşturulamadı: " and the error).
Sonuc klasorle_atomik_yaz(const fs::path& yol, std::string_view icerik);

// Replaces a file the user chose: the bytes go to a new temporary file beside it, which is then
// renamed over it, so a failed write never harms the file being replaced and leaves no
// temporary behind. An existing file keeps its permissions; a link keeps pointing where it did
// and the file it points to is replaced.
Sonuc yanina_yazip_degistir(const fs::path& secilen, std::string_view icerik);

// The names in one folder, in the order the system gives them ("." and ".." left out); an entry
// that cannot be read is skipped and the walk goes on, or with `hatada_dur` ends the walk with
// its error. An error text when the folder cannot be opened. `oku` stands in for readdir in tests.
using GirdiOkuyucu = struct dirent* (*)(DIR*);
SonucT<std::vector<std::string>> klasor_adlari(const fs::path& klasor, GirdiOkuyucu oku = ::readdir,
                                               bool hatada_dur = false);

// Entries of one folder whose extension is exactly `uzanti` (case-sensitive); an error text when
// the folder cannot be opened.
SonucT<std::vector<fs::path>> uzantili_girdiler(const fs::path& klasor, std::string_view uzanti,
                                                GirdiOkuyucu oku = ::readdir);

// Sorts by name bytes and deletes all but the last `tut`; failed deletions are ignored.
void eskileri_buda(std::vector<fs::path> yollar, std::size_t tut);

}  // namespace platform
