/*
 * Gives an incoming invoice its printed number and stores it, all in one transaction. The sequence
 * is locked first, then the stored record is read again, the next number taken, shown on the
 * list's current row if there is one, written and committed. An invoice whose `usoInterno` is
 * already filled keeps the number it has. On an exception the transaction is rolled back, the row
 * restored and the exception passed on.
 */
#include "src/printing/formularios_entrada/NumeracaoNotaEntrada.h"

#include "host/host_api.h"
#include "platform/core/Exceptions.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/records/invoice/NumeracaoNotaImpressa.h"

namespace korva::formularios_entrada {

namespace {

using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;

// The list's row, when the caller is a list standing on one.
DataSet* LinhaDaLista(korva::host::InvoiceListForm* lista)
{
    if (!lista)
        return nullptr;
    DataSet& notas = lista->Q_Nota_Entrada();
    return notas.Active() && !notas.IsEmpty() ? &notas : nullptr;
}

void MostraNaLista(DataSet& linha, const Decimal& numero)
{
    // Edit is called only when the row is not already being edited or inserted, so changes in
    // progress stay in the same edit.
    if (linha.State() != DataSetState::Edit && linha.State() != DataSetState::Insert)
        linha.Edit();
    linha.FieldByName("NOTA_ENTRADA")->SetAsDecimal(numero);
    linha.Post();
}

// The row shows its saved values again.
void DevolveLista(DataSet& linha)
{
    try {
        // A row still in edit is cancelled; one already posted to the cache needs CancelUpdates to
        // lose the new number.
        if (linha.State() == DataSetState::Edit || linha.State() == DataSetState::Insert)
            linha.Cancel();
        if (linha.CachedUpdates())
            linha.CancelUpdates();
    } catch (const std::exception&) {
        // The failure that undid the numbering is the one the caller hears of.
    }
}

}  // namespace

Decimal RegraSeisDigitos(const Decimal& candidato)
{
    // Skips numbers longer than six characters that end in six zeros: 1000000 becomes 1000001,
    // while 100000 has only six characters and stays. Text that does not parse falls back to 1, so
    // it counts as non-zero.
    const QString texto = candidato.Normalized().ToString();
    if (texto.size() > 6 && Decimal::TryParse(texto.right(6)).value_or(Decimal(1)) == Decimal())
        return candidato + Decimal(1);
    return candidato;
}

QString MensagemEmpresaSemSequencia(qint64 codigoEmpresa)
{
    return QStringLiteral("A empresa %1 não possui sequência de numeração de notas cadastrada. "
                          "A nota não foi numerada nem impressa.")
        .arg(codigoEmpresa);
}

Decimal NumeraNotaEntrada(korva::host::InvoiceListForm* lista, const NotaParaNumerar& nota)
{
    if (!nota.usoInterno.isEmpty())
        return nota.notaEntrada;

    DataSet* linha = LinhaDaLista(lista);
    platform::db::Transaction transacao(BancoCompartilhado());
    Decimal numero;
    try {
        registros::TravaSequenciaNotas(transacao);
        // Read after the lock, because `nota` may be older than what another session has stored.
        const auto guardado = registros::LeNumeroNotaEntrada(transacao, nota.sequencialNotaEntrada);
        if (!guardado)
            throw platform::Exception(
                QStringLiteral("A nota de entrada %1 não existe mais.").arg(nota.sequencialNotaEntrada));
        if (!guardado->usoInterno.isEmpty()) {
            // Printed (and numbered) by another session since the row was read.
            transacao.Rollback();
            return guardado->numero;
        }
        const auto proxima = registros::ProximoNumeroSequencia(transacao, nota.codigoEmpresa, nota.marcaPrograma);
        if (!proxima) {
            // Rolled back before the dialog, so the transaction does not stay open while the
            // message waits for the user.
            transacao.Rollback();
            platform::ui::MessageDlg(MensagemEmpresaSemSequencia(nota.codigoEmpresa), platform::ui::mtError,
                                     platform::ui::mbOK);
            platform::Abort();
        }
        numero = RegraSeisDigitos(*proxima);
        if (linha)
            MostraNaLista(*linha, numero);
        registros::GravaNumeroNotaImpressa(transacao, {nota.sequencialNotaEntrada, nota.codigoEmpresa, numero,
                                                       nota.idPropriedadeRural, nota.marcaPrograma});
        transacao.Commit();
    } catch (...) {
        // The transaction may already have been rolled back before the abort above.
        if (transacao.Active())
            transacao.Rollback();
        if (linha)
            DevolveLista(*linha);
        throw;
    }
    // Cached changes are accepted only after the commit; until then DevolveLista can still undo
    // them.
    if (linha && linha->CachedUpdates())
        linha->CommitUpdates();
    return numero;
}

}  // namespace korva::formularios_entrada
