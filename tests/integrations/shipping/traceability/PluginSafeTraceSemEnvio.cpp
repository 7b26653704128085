// A library that loads but has no "envioXML" export.
extern "C" __attribute__((visibility("default"))) int outraFuncao() { return 0; }
