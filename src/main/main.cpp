/*
 * Hands control to uygulamayi_baslat with the embedded assets; its result is the exit code.
 */
#include "kabuk/varliklar.hpp"
#include "main/baslangic.hpp"

int main(int argc, char** argv) { return zr::uygulamayi_baslat(argc, argv, kabuk::gomulu_varliklar); }
