/*
 * Runs the receipt dialogs modally for a settlement and prints the promissory notes of a
 * conversion. The line dialog works on a one-off query filled from a LinhaRecebimento, and its
 * values return to the caller's structure only on confirmation. The bank, cheque and conversion
 * dialogs are created, given their opening values, shown and freed when the function returns; they
 * hand nothing back. The notes report takes its titles from key list 0, which is refilled before
 * the report opens.
 */
#include "src/receivables/ChamadasRecebimento.h"

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Form.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DateEdit.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/records/receivables/ConversaoTituloReceber.h"
#include "src/receivables/SQLRecebimentoTitulo.h"
#include "src/receivables/U_RRelatorioNotaPromissoria.h"
#include "src/receivables/U_Recebimento_Titulo_Banco.h"
#include "src/receivables/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "src/receivables/U_Recebimento_Titulo_Cheque.h"
#include "src/receivables/U_Recebimento_Titulo_Conversao.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace korva::recebimento {

namespace sr = sql_recebimento;

namespace {

// Passes the decimal as text, so its digits do not go through a binary floating-point value.
QVariant Numero(const platform::Decimal& d) { return d.ToString(); }

// Turns the structure into a dataset row by binding every value as a parameter of the copy query.
// Each name here must match one in SQLCopiaLinhaRecebimento, and LeCopia reads the edited columns
// back.
void Copia(platform::db::Query& q, const LinhaRecebimento& l)
{
    q.SQL().SetText(sr::SQLCopiaLinhaRecebimento());
    const auto p = [&q](const char* nome, const QVariant& v) { q.ParamByName(QLatin1String(nome))->SetValue(v); };
    p("titulo", l.sequencialTituloReceber);
    p("tipo", l.codigoTipoBaixa);
    // The line holds a date only, so it is bound as midnight of that day.
    p("data", QDateTime(l.data, QTime(0, 0)));
    p("bruto", Numero(l.valorBruto));
    p("acrescimo1", Numero(l.acrescimo1));
    p("acrescimo2", Numero(l.acrescimo2));
    p("desconto1", Numero(l.desconto1));
    p("desconto2", Numero(l.desconto2));
    p("liquido", Numero(l.valorLiquido));
    p("conta_acrescimo1", l.contaAcrescimo1);
    p("conta_acrescimo2", l.contaAcrescimo2);
    p("conta_desconto1", l.contaDesconto1);
    p("conta_desconto2", l.contaDesconto2);
    p("observacao", l.observacao);
    q.Open();
}

// The title key and the settlement type are not read back, so `linha` keeps its own. A null DATA
// likewise leaves the earlier date in place.
void LeCopia(const platform::db::Query& q, LinhaRecebimento& l)
{
    const auto f = [&q](const char* nome) { return q.FieldByName(QLatin1String(nome)); };
    if (!f("DATA")->IsNull())
        l.data = f("DATA")->AsDateTime().date();
    l.valorBruto = f("VALOR_BRUTO")->AsDecimal();
    l.acrescimo1 = f("ACRESCIMO1")->AsDecimal();
    l.acrescimo2 = f("ACRESCIMO2")->AsDecimal();
    l.desconto1 = f("DESCONTO1")->AsDecimal();
    l.desconto2 = f("DESCONTO2")->AsDecimal();
    l.valorLiquido = f("VALOR_LIQUIDO")->AsDecimal();
    // Account codes lose surrounding blanks here; the note further down is kept as typed.
    l.contaAcrescimo1 = f("CONTA_CA1")->AsString().trimmed();
    l.contaAcrescimo2 = f("CONTA_CA2")->AsString().trimmed();
    l.contaDesconto1 = f("CONTA_CD1")->AsString().trimmed();
    l.contaDesconto2 = f("CONTA_CD2")->AsString().trimmed();
    l.observacao = f("OBSERVACAO")->AsString();
}

}  // namespace

bool EditaLinhaRecebimento(LinhaRecebimento& linha, const EdicaoLinha& edicao)
{
    // A copy of the line, so one dialog serves a work row and a stored
    // receipt alike; its save only confirms, the caller stores.
    platform::db::Query copia(&Data_Base());
    // With cached updates on, the edit stays in the query until it is applied, and applying it
    // runs this statement instead of an update of a stored receipt.
    platform::db::UpdateSQL confirma;
    confirma.ModifySQL.SetText(sr::SQLConfirmaCopiaLinhaRecebimento());
    copia.SetCachedUpdates(true);
    copia.UpdateObject = &confirma;
    Copia(copia, linha);
    if (copia.IsEmpty())
        return false;
    // Declared after the query and before the dialog, so on return the dialog goes first and the
    // source second, each ahead of what it reads.
    platform::db::DataSource fonte(&copia);
    TF_Recebimento_Titulo_Banco_Detalhe dialogo(fonte);
    dialogo.devolucao = edicao.devolucao;
    // Company 0 means none was given: the local company found by the copy query is used, so the
    // query must already be open.
    dialogo.Empresa = edicao.codigoEmpresa != 0 ? QVariant(edicao.codigoEmpresa)
                                                : copia.FieldByName("CODIGO_EMPRESA_LOCAL")->Value();
    dialogo.somente_contas = edicao.somenteContas;
    dialogo.DBEdit_Data->setEnabled(!edicao.somenteContas);
    dialogo.AlteraRegistro(copia);
    // Tag 1 is the dialog's sign of confirmation; with another value `linha` has not been touched
    // yet.
    if (dialogo.Tag() != 1)
        return false;
    LeCopia(copia, linha);
    return true;
}

// Everything is set before ShowModal, which returns only once the dialog is closed. The history
// and currency are looked up by `codigoEmpresa`, so that has to be the company receiving the
// money.
void AbreRecebimentoBanco(const AberturaBanco& a)
{
    std::unique_ptr<TF_Recebimento_Titulo_Banco> banco(platform::ui::CreateForm<TF_Recebimento_Titulo_Banco>(nullptr));
    banco->CodigoTipoBaixa = a.codigoTipoBaixa;
    banco->EmpresaLocal = a.codigoEmpresa;
    banco->devolucao = a.devolucao;
    banco->operacao = QStringLiteral("N");
    banco->Edit_Data->SetDate(a.data);
    banco->Label_Total->setText(a.total);
    banco->Edit_Documento->setText(a.documento);
    const sr::HistoricoMoeda empresa = sr::HistoricoEMoedaDaEmpresa(a.codigoEmpresa);
    banco->DefineHistorico(empresa.historico);
    banco->Label_Moeda->setText(empresa.moeda);
    banco->ShowModal();
}

// The dialog gets its settlement type, company and operation before it is shown, since ShowModal
// blocks until it closes.
void AbreRecebimentoCheque(const AberturaCheque& a)
{
    std::unique_ptr<TF_Recebimento_Titulo_Cheque> cheque(platform::ui::CreateForm<TF_Recebimento_Titulo_Cheque>(nullptr));
    cheque->CodigoTipoBaixa = a.codigoTipoBaixa;
    cheque->EmpresaLocal = a.codigoEmpresa;
    cheque->operacao_cheque = QStringLiteral("N");
    cheque->ShowModal();
}

void AbreRecebimentoConversao(const AberturaConversao&)
{
    // The work rows are all of one customer (checked by the run).
    std::unique_ptr<TF_Recebimento_Titulo_Conversao> conversao(
        platform::ui::CreateForm<TF_Recebimento_Titulo_Conversao>(nullptr));
    conversao->ShowModal();
}

void ImprimeNotasConversao(qint64 sequencialConversao)
{
    // Keys left in list 0 by an earlier use would otherwise be printed along with this
    // conversion's titles.
    korva::LimpaClausulaIn(0);
    for (qint64 destino : registros::DestinosDaConversao(sequencialConversao))
        korva::InsereClausulaIn(0, destino);
    // Built and opened after the list is filled, because the query picks up the keys when it
    // opens.
    TF_RRelatorioNotaPromissoria nota(Data_Base());
    nota.Q_Relatorio.Open();
    nota.Preview();
}

}  // namespace korva::recebimento
