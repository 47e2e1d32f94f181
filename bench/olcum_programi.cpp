// The program as the bench measures it: the same start-up, with the benchmark marks on
// standard error and the window closed after them. Never installed.
#include "kabuk/varliklar.hpp"
#include "main/baslangic.hpp"

int main(int argc, char** argv) { return zr::uygulamayi_baslat(argc, argv, kabuk::gomulu_varliklar, true); }
