/*
 * Keeps one process-wide pointer, null until set; setting replaces it, and nothing here deletes
 * it.
 */
#include "src/xml_import/RegistroNotaImportada.h"

namespace korva::xml {

namespace {
RegistroNotaImportada* registro_ = nullptr;
}

RegistroNotaImportada* RegistroNotasImportadas() { return registro_; }

void DefineRegistroNotasImportadas(RegistroNotaImportada* registro) { registro_ = registro; }

}  // namespace korva::xml
