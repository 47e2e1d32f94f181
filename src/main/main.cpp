#include "main/baslangic.hpp"

int main(int argc, char** argv) { return zr::uygulamayi_baslat(argc, argv); }
