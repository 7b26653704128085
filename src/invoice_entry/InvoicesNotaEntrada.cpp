#include "src/invoice_entry/InvoicesNotaEntrada.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/invoice_entry/VinculosNotaEntrada.h"
#include "src/records/tabela/GravaAoPostar.h"

#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

using platform::db::DataSet;
using platform::db::DataSetState;

namespace korva::nota_entrada {

QString SQLPesquisaInvoices()
{
    // The inner join leaves out an export invoice without a sales order, so the lookup never
    // offers one.
    return QStringLiteral(R"SQL(SELECT OV.CODIGO_EMPRESA "Empresa", I.ID_INVOICE "Código", I.NUMERO_INVOICE "Número Invoice",
       OV.ID_ORDEM_VENDA "Ordem de Venda", OV.DESCRICAO "Descrição"
  FROM KORVA_VEN.INVOICE I
  JOIN KORVA_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA)SQL");
}

AbaInvoicesNotaEntrada::AbaInvoicesNotaEntrada(Detalhe detalhe, const Controles& controles)
    : Q_NotaEntradaInvoice(&BancoCompartilhado()), detalhe_(std::move(detalhe)), controles_(controles)
{
    // The left joins keep a link row visible even when its export invoice or sales order is not
    // found. The joined columns are for display: the insert and update statements below write only
    // columns of the link table.
    Q_NotaEntradaInvoice.SQL().SetText(QStringLiteral(R"SQL(SELECT NI.*, I.NUMERO_INVOICE, OV.ID_ORDEM_VENDA, OV.DESCRICAO, OV.CODIGO_EMPRESA
  FROM KORVA_MAT.NOTA_ENTRADA_INVOICE NI
  LEFT JOIN KORVA_VEN.INVOICE I ON I.ID_INVOICE = NI.ID_INVOICE
  LEFT JOIN KORVA_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA
 WHERE NI.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY NI.ID_NOTA_ENTRADA_INVOICE)SQL"));
    upd_.InsertSQL.SetText(QStringLiteral(R"SQL(INSERT INTO KORVA_MAT.NOTA_ENTRADA_INVOICE
       (ID_NOTA_ENTRADA_INVOICE, SEQUENCIAL_NOTA_ENTRADA, ID_INVOICE, VALOR)
VALUES (:ID_NOTA_ENTRADA_INVOICE, :SEQUENCIAL_NOTA_ENTRADA, :ID_INVOICE, :VALOR))SQL"));
    upd_.ModifySQL.SetText(QStringLiteral(R"SQL(UPDATE KORVA_MAT.NOTA_ENTRADA_INVOICE
   SET ID_INVOICE = :ID_INVOICE, VALOR = :VALOR
 WHERE ID_NOTA_ENTRADA_INVOICE = :OLD_ID_NOTA_ENTRADA_INVOICE)SQL"));
    upd_.DeleteSQL.SetText(
        QStringLiteral("DELETE FROM KORVA_MAT.NOTA_ENTRADA_INVOICE WHERE ID_NOTA_ENTRADA_INVOICE = :OLD_ID_NOTA_ENTRADA_INVOICE"));
    registros::GravaAoPostar(Q_NotaEntradaInvoice, upd_);
    // The key is drawn at insert, not at post, because AntesDeGravar needs it to leave the row
    // itself out of its duplicate search. With a null key the comparison in that SQL would match
    // nothing and duplicates would pass.
    Q_NotaEntradaInvoice.AfterInsert = [this](DataSet& d) {
        d.FieldByName("SEQUENCIAL_NOTA_ENTRADA")
            ->SetValue(detalhe_.Cabecalho().FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
        d.FieldByName("ID_NOTA_ENTRADA_INVOICE")
            ->SetValue(RetornaSequencial(QStringLiteral("KORVA_MAT.SQ_NOTA_ENTRADA_INVOICE")));
    };
    Q_NotaEntradaInvoice.BeforePost = [this](DataSet& d) { AntesDeGravar(d); };
    // The row must be applied before the total is refreshed, since AtualizaTotal sums what the
    // database holds and not the rows of the grid. The same order holds after a delete.
    Q_NotaEntradaInvoice.AfterPost = [this](DataSet& d) {
        registros::AplicaVinculo(d);
        AtualizaTotal();
    };
    Q_NotaEntradaInvoice.AfterDelete = [this](DataSet& d) {
        registros::AplicaVinculo(d);
        AtualizaTotal();
    };
    Q_NotaEntradaInvoice.AfterOpen = [](DataSet& d) { d.FieldByName("VALOR")->DisplayFormat = QStringLiteral("###,###,##0.00"); };

    auto* grade = controles_.grade;
    grade->SetDataSource(&DS_NotaEntradaInvoice);
    using platform::ui::GridColumn;
    const struct {
        const char* campo;
        const char* titulo;
        bool somenteLeitura;
        bool focavel;
    } colunas[] = {{"CODIGO_EMPRESA", "Empresa", true, true},
                   {"NUMERO_INVOICE", "Número Invoice", true, true},
                   {"ID_ORDEM_VENDA", "Ordem de Venda", true, false},
                   {"DESCRICAO", "Descrição", true, false},
                   {"VALOR", "Valor Despesa", false, true}};
    for (const auto& c : colunas) {
        auto* coluna = grade->Columns().Add();
        coluna->SetFieldName(QLatin1String(c.campo));
        coluna->Title().SetCaption(QString::fromUtf8(c.titulo));
        coluna->SetReadOnly(c.somenteLeitura);
        coluna->SetFocusable(c.focavel);
    }
    GridColumn* numero = grade->Columns().ColumnByFieldName(QStringLiteral("NUMERO_INVOICE"));
    numero->SetButtonStyle(GridColumn::ButtonStyle::Ellipsis);
    grade->OnEditButtonClick = [this, numero](GridColumn& coluna) {
        if (&coluna == numero)
            PesquisaInvoice();
    };
    MenuDaGrade(grade, controles_.adiciona, nullptr, controles_.exclui, false);
    platform::ui::On(controles_.adiciona, &QToolButton::clicked, [this] { b_add_invoiceClick(); });
    platform::ui::On(controles_.exclui, &QToolButton::clicked, [this] { b_exclui_invoiceClick(); });
    // F3 in "Número Invoice" presses its button.
    platform::ui::OnEvent(grade, QEvent::KeyPress, [grade](QEvent& evento) {
        return static_cast<QKeyEvent&>(evento).key() == Qt::Key_F3 && grade->EditButtonClick();
    });
}

// Members are destroyed in reverse order of declaration, so upd_ goes before the query. Clearing
// the pointer here keeps the query from holding a destroyed update object while it is torn down
// itself.
AbaInvoicesNotaEntrada::~AbaInvoicesNotaEntrada() { Q_NotaEntradaInvoice.UpdateObject = nullptr; }

void AbaInvoicesNotaEntrada::Abre()
{
    // The query is closed first so that Open runs the select again with the key of the current
    // header row.
    Q_NotaEntradaInvoice.Close();
    Q_NotaEntradaInvoice.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        ->SetValue(detalhe_.Cabecalho().FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
    Q_NotaEntradaInvoice.Open();
    AtualizaTotal();
}

// Refuses a post when another link of the same incoming invoice already has this export invoice.
// For example, with link 1 on invoice 7, posting link 2 on invoice 7 finds link 1 and is refused,
// while posting link 1 again finds nothing, as its own key is excluded. A row with no ID_INVOICE
// matches nothing in SQL and passes this check.
void AbaInvoicesNotaEntrada::AntesDeGravar(DataSet& link)
{
    if (!detalhe_.AbaVisivel())
        return;
    const QVariant outra = korva::sql::Valor(QStringLiteral(R"SQL(SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_INVOICE
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND ID_INVOICE = :ID_INVOICE
   AND ID_NOTA_ENTRADA_INVOICE <> :ID_NOTA_ENTRADA_INVOICE)SQL"),
                                         {{"SEQUENCIAL_NOTA_ENTRADA", link.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()},
                                          {"ID_INVOICE", link.FieldByName("ID_INVOICE")->Value()},
                                          {"ID_NOTA_ENTRADA_INVOICE", link.FieldByName("ID_NOTA_ENTRADA_INVOICE")->Value()}});
    if (!outra.isValid())
        return;
    platform::ui::MessageDlg(QStringLiteral("Operação não permitida ! Selecione uma invoice que não esteja relacionada "
                                            "para esta Nota de Entrada !"),
                             platform::ui::mtWarning, {platform::ui::mbOK});
    // The whole pending row is dropped, not just the chosen invoice; Abort then raises, so the
    // post does not go on.
    link.Cancel();
    platform::Abort();
}

void AbaInvoicesNotaEntrada::AtualizaTotal()
{
    platform::Decimal soma;
    if (Q_NotaEntradaInvoice.Active()) {
        const QVariant total = korva::sql::Valor(QStringLiteral(R"SQL(SELECT NVL(SUM(VALOR), 0) FROM KORVA_MAT.NOTA_ENTRADA_INVOICE
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)SQL"),
                                             {{"SEQUENCIAL_NOTA_ENTRADA",
                                               detalhe_.Cabecalho().FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
        soma = platform::Decimal::Parse(total.toString());
    }
    valor_total_invoice = soma.ToString();
    controles_.total->setText(FormatFloat(QStringLiteral("0.00"), soma));
    const platform::Decimal valorNota = detalhe_.Cabecalho().FieldByName("VALOR_TOTAL")->AsDecimal();
    if (soma.Sign() > 0 && soma > valorNota) {
        platform::ui::MessageDlg(QStringLiteral("A soma das despesas por Invoice não pode ultrapassar o Valor Total da Nota! "),
                                 platform::ui::mtError, {platform::ui::mbOK});
        if (controles_.grade->isEnabled() && controles_.grade->isVisible())
            controles_.grade->setFocus();
    }
}

void AbaInvoicesNotaEntrada::b_add_invoiceClick()
{
    if (!controles_.adiciona->isEnabled())
        return;
    // The header is saved before the insert because AfterInsert copies the header's key into the
    // new link.
    detalhe_.GravaCabecalho();
    controles_.grade->setFocus();
    Q_NotaEntradaInvoice.Insert();
    // A new row starts in its first cell.
    controles_.grade->SetSelectedIndex(0);
}

void AbaInvoicesNotaEntrada::b_exclui_invoiceClick()
{
    if (!controles_.exclui->isEnabled())
        return;
    // The header is saved before the question, so that save stands even when the answer is No. An
    // empty grid is noticed only after the answer, and then nothing is deleted.
    detalhe_.GravaCabecalho();
    if (platform::ui::MessageDlg(QStringLiteral("Deseja excluir registro?"), platform::ui::mtConfirmation,
                                 platform::ui::mbYesNo)
            != platform::ui::mrYes
        || Q_NotaEntradaInvoice.IsEmpty())
        return;
    Q_NotaEntradaInvoice.Delete();
}

void AbaInvoicesNotaEntrada::PesquisaInvoice()
{
    const QVariant invoice = F_PesquisaGlobal5->Open(SQLPesquisaInvoices(), 2, 3, 2, pgWordSearch, {});
    if (Vazio(invoice))
        return;
    platform::db::Query& link = Q_NotaEntradaInvoice;
    // A pick made while the row is only being browsed opens it for editing; a row already in
    // insert or edit keeps what was typed. Nothing is posted here, so the duplicate check waits
    // until the row is.
    if (link.State() != DataSetState::Edit && link.State() != DataSetState::Insert)
        link.Edit();
    link.FieldByName("ID_INVOICE")->SetValue(invoice);
    // The joined columns were read when the query opened and do not follow a new ID_INVOICE by
    // themselves. They are read again for the picked invoice and copied in so the grid shows the
    // right number and order at once.
    auto q = korva::sql::Abre(QStringLiteral(R"SQL(SELECT I.ID_INVOICE, I.NUMERO_INVOICE, OV.ID_ORDEM_VENDA, OV.DESCRICAO, OV.CODIGO_EMPRESA
  FROM KORVA_VEN.INVOICE I
  LEFT JOIN KORVA_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA
 WHERE I.ID_INVOICE = :ID_INVOICE)SQL"),
                          {{"ID_INVOICE", invoice}});
    for (const char* campo : {"NUMERO_INVOICE", "ID_ORDEM_VENDA", "DESCRICAO", "CODIGO_EMPRESA"})
        link.FieldByName(QLatin1String(campo))->SetValue(q->FieldByName(QLatin1String(campo))->Value());
}

}  // namespace korva::nota_entrada
