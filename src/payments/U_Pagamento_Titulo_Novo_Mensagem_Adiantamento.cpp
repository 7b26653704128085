/*
 * Warns before a write-off that suppliers being paid still have open advances, and lets the clerk
 * go on or stop. AvisaSaldoAdiantamento opens the query before the form is shown and skips the
 * form when there are no rows. FormShow then turns the rows already loaded into text, and
 * btnProsseguirClick sets mrOk, which the caller receives as true.
 */
#include "src/payments/U_Pagamento_Titulo_Novo_Mensagem_Adiantamento.h"

#include "platform/db/Field.h"
#include "platform/ui/EventRouting.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/payments/RegrasEstornoPagamento.h"
#include "src/payments/SQLPagamentoTitulo.h"

#include "ui_U_Pagamento_Titulo_Novo_Mensagem_Adiantamento.h"

#include <QGroupBox>
#include <QLabel>
#include <QTextEdit>
#include <QToolButton>

using namespace platform::ui;

TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento::TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento(QObject* owner)
    : TF_Single_Form5(owner),
      Q_SaldoFornecedorAdiantamento(&korva::BancoCompartilhado()),
      ui_(std::make_unique<Ui::TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento>())
{
    SetName(QStringLiteral("F_Pagamento_Titulo_Novo_Mensagem_Adiantamento"));
    SetCaption(QStringLiteral(".: Atenção :."));
    btnProsseguir = CriaBotaoToolBar(*ToolBar1, QStringLiteral("btnProsseguir"), QStringLiteral("&Prosseguir"),
                                     QStringLiteral("Prosseguir"));
    MontaCorpo(*this, *ui_);
    lblMensagem = ui_->lblMensagem;
    gbSaldoAdiantamentoFornecedores = ui_->gbSaldoAdiantamentoFornecedores;
    richAdiantamentos = ui_->richAdiantamentos;
    // Only the text is set here; the query stays closed until AvisaSaldoAdiantamento opens it.
    Q_SaldoFornecedorAdiantamento.SQL().SetText(korva::pagamento::SQLSaldoFornecedorAdiantamento());
    On(btnProsseguir, &QToolButton::clicked, this, &TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento::btnProsseguirClick);
}

TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento::~TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento() = default;

void TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento::FormShow()
{
    TF_Single_Form5::FormShow();
    richAdiantamentos->clear();
    // A form shown with the query closed or empty has just the cleared box. The Active test comes
    // first, so IsEmpty is not asked of a closed query.
    if (!Q_SaldoFornecedorAdiantamento.Active() || Q_SaldoFornecedorAdiantamento.IsEmpty())
        return;
    QStringList linhas;
    // Starts from the first row whatever the cursor position, so showing the form again gives the
    // full list, one line per row.
    Q_SaldoFornecedorAdiantamento.First();
    for (; !Q_SaldoFornecedorAdiantamento.Eof(); Q_SaldoFornecedorAdiantamento.Next())
        linhas << korva::pagamento::LinhaAvisoAdiantamento(
            Q_SaldoFornecedorAdiantamento.FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"))->AsString().trimmed(),
            Q_SaldoFornecedorAdiantamento.FieldByName(QStringLiteral("VALOR_ABERTO"))->AsDecimal());
    richAdiantamentos->setPlainText(linhas.join(QLatin1Char('\n')));
}

void TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento::btnProsseguirClick() { SetModalResult(mrOk); }

bool AvisaSaldoAdiantamento()
{
    std::unique_ptr<TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento> dialogo(
        CreateForm<TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento>(nullptr));
    dialogo->Q_SaldoFornecedorAdiantamento.Open();
    // Nothing open: the write-off goes on without the notice.
    if (dialogo->Q_SaldoFornecedorAdiantamento.IsEmpty())
        return true;
    // Leaving in any way other than mrOk gives false, and the caller stops.
    return dialogo->ShowModal() == mrOk;
}
