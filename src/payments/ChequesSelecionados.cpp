/*
 * Holds one query over the received cheques picked for a write-off and serves it to a grid, to
 * totals and to a list of keys. DefineEmpresas only stores the two companies; they reach the query
 * when it opens, so a change shows after the next Reabre. Additions and removals do not edit the
 * dataset: the cheque dialog or a DELETE does the work, then Reabre reads the list again. The
 * counting and reading methods answer from the rows loaded at that moment and give zero or an
 * empty list while the query is closed.
 */
#include "src/payments/ChequesSelecionados.h"

#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridFooter.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/payments/SQLChequesTerceiro.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro.h"

using platform::Decimal;
using namespace platform::ui;

namespace korva::pagamento {

namespace {

const std::pair<const char*, const char*> kColunas[] = {
    {"CODIGO_EMPRESA", "Empresa"},     {"SEQUENCIAL_CHEQUE_PRE", "Chave"}, {"CODIGO_BANCO", "Banco"},
    {"CODIGO_AGENCIA", "Agência"},     {"NUMERO_CONTA", "Conta"},          {"NUMERO_CHEQUE", "Cheque"},
    {"DATA_VENCIMENTO", "Vencimento"}, {"RAZAO_SOCIAL_CLIENTE", "Sacado"}, {"VALOR", "Valor"},
    {"VALOR_ABERTO", "Valor Aberto"},  {"VALOR_ATUALIZADO", "Valor Atualizado"},
};

}  // namespace

ChequesSelecionados::ChequesSelecionados()
{
    Q_ChequesSelecionados.SetDatabase(&Data_Base());
    Q_ChequesSelecionados.SetCachedUpdates(true);
    Q_ChequesSelecionados.SQL().SetText(cheques_terceiro::sql::TextoChequesSelecionados());
    // Bound at each opening from the fields as they stand then, so Reabre needs no arguments.
    Q_ChequesSelecionados.BeforeOpen = [this](platform::db::DataSet&) {
        Q_ChequesSelecionados.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(empresa_);
        Q_ChequesSelecionados.ParamByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"))->SetValue(empresaLocal_);
    };
    Q_ChequesSelecionados.AfterOpen = [this](platform::db::DataSet&) {
        for (const char* campo : {"VALOR", "VALOR_ABERTO", "VALOR_ATUALIZADO"})
            Q_ChequesSelecionados.FieldByName(QLatin1String(campo))->DisplayFormat = QStringLiteral("##,###,##0.00");
    };
}

void ChequesSelecionados::DefineEmpresas(qint64 empresa, qint64 empresaLocal)
{
    empresa_ = empresa;
    empresaLocal_ = empresaLocal;
}

void ChequesSelecionados::MostraEm(DBGrid& grade)
{
    grade.SetDataSource(&DS_ChequesSelecionados);
    grade.SetReadOnly(true);
    // Cleared first, so showing the list twice in the same grid does not double its columns.
    grade.Columns().Clear();
    for (const auto& [campo, titulo] : kColunas) {
        GridColumn* coluna = grade.Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
    }
    // The count sits under the key and the sum under the updated value; TotalValor reads another
    // column, TOTAL_VALOR.
    grade.Footer().SetAggregate(QStringLiteral("SEQUENCIAL_CHEQUE_PRE"), GridFooter::Aggregate::Count);
    grade.Footer().SetAggregate(QStringLiteral("VALOR_ATUALIZADO"), GridFooter::Aggregate::Sum,
                                QStringLiteral("#,###,###,##0.00"));
}

void ChequesSelecionados::Reabre()
{
    Q_ChequesSelecionados.Close();
    Q_ChequesSelecionados.Open();
}

void ChequesSelecionados::Adiciona(QObject* dono)
{
    TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro dialogo(dono);
    dialogo.codigo_empresa = static_cast<double>(empresa_);
    dialogo.codigo_empresa_local = static_cast<double>(empresaLocal_);
    // Runs while the modal dialog is still up, so the list behind it follows each addition.
    dialogo.AoAdicionar = [this] { Reabre(); };
    dialogo.ShowModal();
}

void ChequesSelecionados::Exclui()
{
    auto& q = Q_ChequesSelecionados;
    // The key is taken before the question is shown; a closed or empty list gives 0.
    const qint64 chave = q.Active() && !q.IsEmpty() ? q.FieldByName(QStringLiteral("SEQUENCIAL_CHEQUE_PRE"))->AsLargeInt() : 0;
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes)
        return;
    // The column chave holds the list number, 9; the parameter :chave holds the cheque's key and
    // is compared with numero.
    sql::Executa(QStringLiteral("DELETE FROM korva.clausula_in WHERE chave = 9 AND numero = CAST(:chave AS numeric)"),
                 {{"chave", chave}});
    Reabre();
}

int ChequesSelecionados::Quantidade() const
{
    return Q_ChequesSelecionados.Active() ? Q_ChequesSelecionados.RecordCount() : 0;
}

Decimal ChequesSelecionados::TotalValor() const
{
    if (!Q_ChequesSelecionados.Active() || Q_ChequesSelecionados.IsEmpty())
        return Decimal(0);
    // Taken from the current row, not summed here; a missing column or a null counts as zero.
    const auto* total = Q_ChequesSelecionados.FindField(QStringLiteral("TOTAL_VALOR"));
    return !total || total->IsNull() ? Decimal(0) : total->AsDecimal();
}

std::vector<qint64> ChequesSelecionados::Chaves() const
{
    std::vector<qint64> chaves;
    // Walking the rows moves the cursor, hence the const_cast in a const method; the bookmark puts
    // the user's row back afterwards.
    auto& q = const_cast<platform::db::Query&>(Q_ChequesSelecionados);
    if (!q.Active())
        return chaves;
    const auto marca = q.GetBookmark();
    for (q.First(); !q.Eof(); q.Next())
        chaves.push_back(q.FieldByName(QStringLiteral("SEQUENCIAL_CHEQUE_PRE"))->AsLargeInt());
    q.GotoBookmark(marca);
    return chaves;
}

}  // namespace korva::pagamento
