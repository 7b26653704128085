/*
 * Undoes or corrects receipts that are already settled. EspecieDaBaixa reads the kind from the
 * keys of a list row, and Cancela uses it to choose which records to lock and delete. RetiraTitulo
 * takes one title out of a bank movement and keeps the movement's value in step, while
 * ModificaContas rewrites only the ledger accounts. Questions and dialogs come before the
 * transaction opens, and the work counts only once Commit is reached.
 */
#include "src/receivables/BaixasLiquidadas.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/records/banking/MovimentoBancario.h"
#include "src/receivables/ChamadasRecebimento.h"
#include "src/receivables/SQLRecebimentoTitulo.h"
#include "src/records/receivables/ConversaoTituloReceber.h"
#include "src/records/receivables/RecebimentoCheque.h"
#include "src/records/receivables/RecebimentoFatura.h"
#include "src/records/receivables/RecebimentoTitulo.h"

namespace korva::recebimento {

// Exactly one of title, movement and cheque may be set for the first three kinds. Movement 55
// alone gives Banco whatever the receipt key holds; receipt key 12 with the other three at zero
// gives Conversao; title 7 together with movement 55 gives Nenhuma, which Cancela refuses.
EspecieBaixa EspecieDaBaixa(const BaixaLiquidada& b)
{
    if (b.titulo != 0 && b.movimentoBancario == 0 && b.chequePre == 0)
        return EspecieBaixa::Direta;
    if (b.titulo == 0 && b.movimentoBancario != 0 && b.chequePre == 0)
        return EspecieBaixa::Banco;
    if (b.titulo == 0 && b.movimentoBancario == 0 && b.chequePre != 0)
        return EspecieBaixa::Cheque;
    if (b.sequencialRecebimentoFatura != 0 && b.titulo == 0 && b.movimentoBancario == 0 && b.chequePre == 0)
        return EspecieBaixa::Conversao;
    return EspecieBaixa::Nenhuma;
}

namespace {

// Locks what is about to go; gone already (another clerk cancelled it since
// the list was read), nothing is done and the clerk is told.
void TravaOuRecusa(bool existe)
{
    if (!existe)
        throw platform::Exception(QStringLiteral("A baixa deste título já foi cancelada por outro usuário."));
}

// Takes a query with a single parameter named :c and adds the row lock itself, so the text must
// not end in a locking clause. When two clerks cancel the same receipt, the second waits for the
// first to commit, then finds no row and gets the exception.
void TravaOuRecusa(const QString& sql, qint64 chave)
{
    TravaOuRecusa(sql::Existe(sql + QStringLiteral(" FOR UPDATE"), {{"c", chave}}));
}

void ExcluiMovimento(platform::db::Transaction& transacao, qint64 movimento)
{
    // Exclui takes the record rather than its key, hence the read first; a movement that is not
    // found is passed over.
    registros::MovimentosBancarios movimentos(Data_Base());
    if (const auto lido = movimentos.Le(movimento))
        movimentos.Exclui(transacao, *lido);
}

}  // namespace

bool BaixasLiquidadas::Cancela(const BaixaLiquidada& b, bool permiteCancelar)
{
    const EspecieBaixa especie = EspecieDaBaixa(b);
    if (!permiteCancelar || especie == EspecieBaixa::Nenhuma)
        return false;
    // Asked before the transaction starts, so no row is locked by this method while the question
    // is open. Closing the box counts as a refusal, since only Yes goes on.
    if (platform::ui::MessageDlg(QStringLiteral("Deseja Realmente Cancelar a Baixa ?"), platform::ui::mtConfirmation,
                                 platform::ui::mbYesNo) != platform::ui::mrYes)
        return false;
    platform::db::Transaction transacao(Data_Base());
    switch (especie) {
    case EspecieBaixa::Direta:
        TravaOuRecusa(QStringLiteral("SELECT 1 FROM korva_fin.recebimento_fatura WHERE id_recebimento_fatura = :c"),
                      b.sequencialRecebimentoFatura);
        registros::ExcluiRecebimentoFatura(transacao, b.sequencialRecebimentoFatura);
        break;
    case EspecieBaixa::Banco:
        TravaOuRecusa(QStringLiteral("SELECT 1 FROM korva_fin.movimento_bancario WHERE sequencial_movimento_bancario = :c"),
                      b.movimentoBancario);
        // The receipts go first because they refer to the movement by its key.
        registros::ExcluiRecebimentosDoMovimento(transacao, b.movimentoBancario);
        ExcluiMovimento(transacao, b.movimentoBancario);
        break;
    case EspecieBaixa::Cheque:
        TravaOuRecusa(QStringLiteral("SELECT 1 FROM korva_fin.cheque_pre WHERE sequencial_cheque_pre = :c"), b.chequePre);
        sql::Executa(QStringLiteral("CALL pkg_cheque_pre.excluir(:cheque)"), {{"cheque", b.chequePre}});
        break;
    default:
        // Only Conversao gets here, as Nenhuma was turned away above. For this kind the receipt
        // field carries the conversion key.
        TravaOuRecusa(QStringLiteral("SELECT 1 FROM korva_fin.conversao_titulo_receber WHERE sequencial_conversao = :c"),
                      b.sequencialRecebimentoFatura);
        registros::ExcluiConversaoTituloReceber(transacao, b.sequencialRecebimentoFatura);
        break;
    }
    transacao.Commit();
    return true;
}

bool BaixasLiquidadas::RetiraTitulo(qint64 movimentoBancario, qint64 titulo)
{
    platform::db::Transaction transacao(Data_Base());
    // Both keys are tested, so a title already taken out is refused even though its movement still
    // exists.
    TravaOuRecusa(sql::Existe(QStringLiteral("SELECT 1 FROM korva_fin.recebimento_titulo WHERE sequencial_movimento_bancario"
                                             " = :c AND sequencial_titulo_receber = :t FOR UPDATE"),
                              {{"c", movimentoBancario}, {"t", titulo}}));
    // With net values 100 and 250 in a movement, taking out the 100 leaves one line and the
    // movement is set to 250, returning false. Taking out the other leaves no lines, so the
    // movement is deleted and the result is true.
    const auto resta = registros::RetiraTituloDoMovimento(transacao, movimentoBancario, titulo);
    const bool semLinhas = resta.linhas <= 0;
    if (semLinhas)
        ExcluiMovimento(transacao, movimentoBancario);
    else
        registros::MovimentosBancarios(Data_Base()).AlteraValor(transacao, movimentoBancario, resta.valorLiquido);
    transacao.Commit();
    return semLinhas;
}

bool BaixasLiquidadas::ModificaContas(DialogosRecebimento& dialogos, EspecieBaixa especie, qint64 chaveRecebimento,
                                      qint64 codigoEmpresa, bool devolucao)
{
    auto linha = sql_recebimento::LinhaDoRecebimento(especie, chaveRecebimento);
    if (!linha)
        return false;
    // The amounts stay as stored: only the accounts are written back.
    EdicaoLinha edicao;
    edicao.devolucao = devolucao;
    edicao.codigoEmpresa = codigoEmpresa;
    edicao.somenteContas = true;
    if (!dialogos.EditaLinha(*linha, edicao))
        return false;
    // The dialog works with account numbers while the receipts store keys, so each number is
    // looked up within the company.
    const auto chave = [&](const QString& numero) { return sql_recebimento::ChaveContaContabil(numero, codigoEmpresa); };
    // The order is fixed: surcharge 1, surcharge 2, discount 1, discount 2. The three update calls
    // below receive the same array.
    const std::optional<qint64> contas[4] = {chave(linha->contaAcrescimo1), chave(linha->contaAcrescimo2),
                                             chave(linha->contaDesconto1), chave(linha->contaDesconto2)};
    platform::db::Transaction transacao(Data_Base());
    if (especie == EspecieBaixa::Direta)
        registros::AlteraContasRecebimentoFatura(transacao, chaveRecebimento, contas);
    else if (especie == EspecieBaixa::Banco)
        registros::AlteraContasRecebimentoTitulo(transacao, chaveRecebimento, contas);
    else
        registros::AlteraContasRecebimentoCheque(transacao, chaveRecebimento, contas);
    transacao.Commit();
    return true;
}

}  // namespace korva::recebimento
