/*
 * Turns an invoice's situation letter and the new, imported and older-register flags into one
 * EstadoTela value, without touching shared state: editability is settled first, other flags
 * follow from it or from the letter, and the imported-invoice rules then override some of them.
 */
#include "src/invoice_entry/EstadoTelaNotaEntrada.h"

namespace korva::nota_entrada {

bool SituacaoSomenteLeitura(QChar Situacao)
{
    return Situacao == u'F' || Situacao == u'C' || Situacao == u'R' || Situacao == u'O';
}

EstadoTela CalculaEstadoTela(QChar Situacao, bool Nova, bool Importada, bool TelaAntiga)
{
    EstadoTela e;
    e.editavel = Nova || !SituacaoSomenteLeitura(Situacao);
    // An invoice awaiting analysis is read-only but can still be closed.
    const bool fechar = e.editavel || Situacao == u'O';
    e.legendaConferir = fechar ? QStringLiteral("&Fechar Nota") : QStringLiteral("&Reabrir Nota");
    e.legendaItemConferir = fechar ? QStringLiteral("Fechar Nota") : QStringLiteral("Reabrir Nota");
    e.conferirHabilitado = Situacao != u'C' && Situacao != u'R';
    e.protocolo = Situacao == u'F';
    e.baixarDivergencias = Situacao == u'V';
    e.contrato = Situacao == u'A' || Situacao == u'D';
    e.adicionaItem = e.editavel;
    // In the older register 'V' is editable yet takes no orders, because contrato is true just for
    // 'A' and 'D'.
    e.adicionaOrdem = TelaAntiga ? e.contrato : e.editavel;
    e.ipiEditavel = e.editavel;
    // Must stay after the general assignments it overrides: for 'A', adicionaItem is already true
    // here and goes back to false.
    if (Importada && !Nova) {
        e.paineisImportadaSomenteLeitura = true;
        e.adicionaItem = false;
        e.adicionaOrdem = false;
        e.ipiEditavel = Situacao != u'C' && Situacao != u'F' && Situacao != u'O' && Situacao != u'R';
    }
    return e;
}

}  // namespace korva::nota_entrada
