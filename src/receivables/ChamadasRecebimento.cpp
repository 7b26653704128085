#include "src/receivables/ChamadasRecebimento.h"

#include "platform/core/Exceptions.h"

namespace korva::recebimento {

namespace {
[[noreturn]] void Indisponivel() { throw platform::Exception(QStringLiteral("Recebimento indisponível.")); }
}  // namespace

bool EditaLinhaRecebimento(LinhaRecebimento&, bool) { Indisponivel(); }
void AbreRecebimentoBanco(const AberturaBanco&) { Indisponivel(); }
void AbreRecebimentoCheque(const AberturaCheque&) { Indisponivel(); }
void AbreRecebimentoConversao(const AberturaConversao&) { Indisponivel(); }

}  // namespace korva::recebimento
