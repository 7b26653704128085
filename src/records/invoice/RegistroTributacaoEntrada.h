#pragma once

namespace platform::db {
class UpdateSQL;
}

// The tax lines of an incoming invoice (korva_mat.tributacao_entrada) as the
// windows write them; the automatic lines are written by the server
// (pkg_tributacao_entrada). A line typed in a window is 'M', so rebuilds of
// the automatic lines keep it.
namespace korva::registros {

// The tax tab's manual lines (UpdateSQL1), keyed by the old
// SEQUENCIAL_TRIBUTACAO_ENTRADA.
void PreparaAtualizacaoTributacaoManual(platform::db::UpdateSQL& atualizacao);

// The other taxes (withheld and other taxes, taxation type 1): base, rate and
// value are stored as 0 when left empty on a change; a new line's value too.
void PreparaAtualizacaoOutraTributacao(platform::db::UpdateSQL& atualizacao);

}  // namespace korva::registros
