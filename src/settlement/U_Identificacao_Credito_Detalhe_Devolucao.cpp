/*
 * Shows a dialog for one return out of a credit and, on OK, writes it through sql::GravaDevolucao.
 * The caller fills the public fields first; FormShow then takes the company from ContaCorrente,
 * and the commitment and account lookups are limited to it. Lookup buttons and typed codes meet in
 * the same exit handlers, which refresh the descriptions and, for the account, replace
 * ContaCorrente. B_OKClick reads the edits again and checks them itself, so it does not depend on
 * an exit handler having accepted them.
 */
#include "src/settlement/PostagemEmCurso.h"
#include "src/settlement/ValoresDigitados.h"
#include "src/settlement/U_Identificacao_Credito_Detalhe_Devolucao.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "platform/ui/data/DateEdit.h"
#include "src/settlement/SQLIdentificacaoCredito.h"
#include "src/settlement/RegrasIdentificacaoCredito.h"
#include "src/settlement/SQLIdentificacaoCreditoDetalhe.h"
#include "platform/db/Query.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

using namespace korva::liquidacao::credito;
using namespace platform::ui;

TF_Identificacao_Credito_Detalhe_Devolucao::TF_Identificacao_Credito_Detalhe_Devolucao(QObject* owner)
    : TFilter(owner)
{
    SetName(QStringLiteral("F_Identificacao_Credito_Detalhe_Devolucao"));
    SetCaption(QStringLiteral("Detalhes Devolução Crédito"));
    auto* corpo = new QWidget(this);
    auto* form = new QFormLayout(corpo);
    const auto edit = [&](const char* nome, const char* rotulo) {
        auto* e = new QLineEdit(corpo);
        e->setObjectName(QLatin1String(nome));
        form->addRow(QString::fromUtf8(rotulo), e);
        return e;
    };
    // An edit with its lookup button beside it.
    const auto comPesquisa = [&](const char* nome, const char* rotulo, const char* botao, QToolButton*& b) {
        // The button goes out through the reference parameter and the edit through the return
        // value, so both members are set before the On() calls further down connect them.
        auto* e = new QLineEdit(corpo);
        e->setObjectName(QLatin1String(nome));
        b = new QToolButton(corpo);
        b->setObjectName(QLatin1String(botao));
        b->setText(QStringLiteral("..."));
        auto* linha = new QHBoxLayout;
        linha->addWidget(e);
        linha->addWidget(b);
        form->addRow(QString::fromUtf8(rotulo), linha);
        return e;
    };
    e_Historico = comPesquisa("e_Historico", "Histórico", "b_historico", b_historico);
    lbHistorico = new QLabel(corpo);
    lbHistorico->setObjectName(QStringLiteral("lbHistorico"));
    form->addRow(QString(), lbHistorico);
    e_Especie = comPesquisa("e_Especie", "Espécie", "b_especie", b_especie);
    e_Documento = edit("e_Documento", "Documento");
    e_Data = new DateEdit(corpo);
    e_Data->setObjectName(QStringLiteral("e_Data"));
    form->addRow(QStringLiteral("Data"), e_Data);
    e_Valor = edit("e_Valor", "Valor");
    // Built by hand instead of with comPesquisa because the row's label has to be kept: FormShow
    // rewrites lbRotuloEmpenho according to PlanoContasUnificado.
    e_Empenho = new QLineEdit(corpo);
    e_Empenho->setObjectName(QStringLiteral("e_Empenho"));
    b_empenho = new QToolButton(corpo);
    b_empenho->setObjectName(QStringLiteral("b_empenho"));
    b_empenho->setText(QStringLiteral("..."));
    lbRotuloEmpenho = new QLabel(QStringLiteral("Empenho"), corpo);
    lbRotuloEmpenho->setObjectName(QStringLiteral("lbRotuloEmpenho"));
    auto* linhaEmpenho = new QHBoxLayout;
    linhaEmpenho->addWidget(e_Empenho);
    linhaEmpenho->addWidget(b_empenho);
    form->addRow(lbRotuloEmpenho, linhaEmpenho);
    lbEmpenho = new QLabel(corpo);
    lbEmpenho->setObjectName(QStringLiteral("lbEmpenho"));
    form->addRow(QString(), lbEmpenho);
    e_Nominal = edit("e_Nominal", "Nominal");
    e_Conta = comPesquisa("e_Conta", "Conta", "b_Conta", b_Conta);
    lbConta = new QLabel(corpo);
    lbConta->setObjectName(QStringLiteral("lbConta"));
    form->addRow(QString(), lbConta);
    Layout()->addWidget(corpo);
    On(b_historico, &QToolButton::clicked, this, &TF_Identificacao_Credito_Detalhe_Devolucao::b_historicoClick);
    On(b_especie, &QToolButton::clicked, this, &TF_Identificacao_Credito_Detalhe_Devolucao::b_especieClick);
    // editingFinished comes on Enter as well as on losing focus, so the exit handlers can run
    // while the edit still has the focus.
    On(e_Historico, &QLineEdit::editingFinished, this, &TF_Identificacao_Credito_Detalhe_Devolucao::e_HistoricoExit);
    On(e_Empenho, &QLineEdit::editingFinished, this, &TF_Identificacao_Credito_Detalhe_Devolucao::e_EmpenhoExit);
    On(b_empenho, &QToolButton::clicked, this, &TF_Identificacao_Credito_Detalhe_Devolucao::b_empenhoClick);
    // The payee is typed in capitals, as it is written.
    On(e_Nominal, &QLineEdit::textEdited, [this](const QString& texto) {
        // textEdited answers to typing only, so the setText below does not call this handler
        // again.
        const QString maiusculas = texto.toUpper();
        if (maiusculas == texto)
            return;
        // setText sends the cursor to the end, so its place is kept: an "a" typed after "JO" in
        // "JOO" gives "JOaO" with the cursor at 3, and it is still at 3 in "JOAO".
        const int cursor = e_Nominal->cursorPosition();
        e_Nominal->setText(maiusculas);
        e_Nominal->setCursorPosition(cursor);
    });
    On(b_Conta, &QToolButton::clicked, this, &TF_Identificacao_Credito_Detalhe_Devolucao::b_ContaClick);
    On(e_Conta, &QLineEdit::editingFinished, this, &TF_Identificacao_Credito_Detalhe_Devolucao::e_ContaExit);
    // F3 in the account edit always looks the account up.
    new EventHandler(e_Conta, QEvent::KeyPress, [this](QEvent& e) {
        if (static_cast<QKeyEvent&>(e).key() != Qt::Key_F3)
            return false;
        b_Conta->click();
        return true;
    });
    // F3 presses the lookup button while it is enabled.
    for (auto [campo, botao] : {std::pair<QLineEdit*, QToolButton*>{e_Historico, b_historico},
                                std::pair<QLineEdit*, QToolButton*>{e_Especie, b_especie},
                                std::pair<QLineEdit*, QToolButton*>{e_Empenho, b_empenho}})
        new EventHandler(campo, QEvent::KeyPress, [botao = botao](QEvent& e) {
            // click() does nothing on a disabled button anyway; testing it here makes the handler
            // answer false, so F3 is not reported as handled. The button is captured as a copy
            // because the loop variable is gone when the key arrives.
            if (static_cast<QKeyEvent&>(e).key() != Qt::Key_F3 || !botao->isEnabled())
                return false;
            botao->click();
            return true;
        });
}

void TF_Identificacao_Credito_Detalhe_Devolucao::b_historicoClick()
{
    e_Historico->setFocus();
    // F_PesquisaGlobal is shared by the lookups of this dialog, so each one sets the text, the
    // result column and the word search before Open(), rather than rely on what the previous
    // lookup left.
    F_PesquisaGlobal->Query.SQL().SetText(sql::TextoPesquisaHistoricosDevolucao());
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    // setText does not emit editingFinished, so the exit handler is called by hand to bring the
    // description and species up to date.
    e_Historico->setText(QString::number(escolhido.toLongLong()));
    e_HistoricoExit();
}

void TF_Identificacao_Credito_Detalhe_Devolucao::e_HistoricoExit()
{
    bool numero = false;
    const qint64 codigo = e_Historico->text().trimmed().toLongLong(&numero);
    // A code no history has clears description and species, without a message.
    const sql::HistoricoCredito historico = numero ? sql::HistoricoPeloCodigo(codigo) : sql::HistoricoCredito{};
    lbHistorico->setText(historico.descricao);
    // The species follows the history: each run of this handler overwrites what was typed in
    // e_Especie, so a differing species has to be entered after the history.
    e_Especie->setText(historico.especie);
}

void TF_Identificacao_Credito_Detalhe_Devolucao::e_EmpenhoExit()
{
    const auto empenho = sql::LeEmpenho(e_Empenho->text());
    // Set before the checks, so a refused commitment still shows which one the code named.
    lbEmpenho->setText(empenho ? empenho->descricao : QString());
    if (!empenho)
        return;  // an unknown code says nothing here; the save refuses it
    const bool conta = PlanoContasUnificado;
    // Inactive is tested first: a commitment that is both inactive and not for finance gives only
    // the first message. The unified chart changes the wording, not the rule.
    const QString recusa = !empenho->ativo ? (conta ? QStringLiteral("Conta contábil desativada !!")
                                                    : QStringLiteral("Empenho desativado !!"))
                           : !empenho->financeiro
                               ? (conta ? QStringLiteral("Conta contábil não ativada para Financeiro !!")
                                        : QStringLiteral("Empenho não ativado para Financeiro !!"))
                               : QString();
    if (recusa.isEmpty())
        return;
    MessageDlg(recusa, mtError, {mbOK});
    e_Empenho->setFocus();
    platform::Abort();
}

void TF_Identificacao_Credito_Detalhe_Devolucao::b_especieClick()
{
    e_Especie->setFocus();
    F_PesquisaGlobal->Query.SQL().SetText(sql::TextoPesquisaEspeciesDevolucao());
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    // No exit handler follows, since the species has no description to refresh.
    e_Especie->setText(escolhido.toString());
}

void TF_Identificacao_Credito_Detalhe_Devolucao::b_empenhoClick()
{
    e_Empenho->setFocus();
    F_PesquisaGlobal->Query.SQL().SetText(sql::TextoPesquisaEmpenhosDevolucao(PlanoContasUnificado));
    // The search text depends on PlanoContasUnificado, and its company parameter may bear either
    // name; a name the text lacks is skipped. This has to come after SetText, which decides the
    // parameters there are.
    for (const char* nome : {"empresa", "empresa_filial"})
        if (platform::db::Param* empresa = F_PesquisaGlobal->Query.Params().FindParam(QLatin1String(nome)))
            empresa->SetValue(empresa_);
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    e_Empenho->setText(escolhido.toString());
    e_EmpenhoExit();
}

void TF_Identificacao_Credito_Detalhe_Devolucao::b_ContaClick()
{
    e_Conta->setFocus();
    F_PesquisaGlobal->Query.SQL().SetText(sql::TextoPesquisaConta());
    if (platform::db::Param* empresa = F_PesquisaGlobal->Query.Params().FindParam(QStringLiteral("empresa")))
        empresa->SetValue(empresa_);
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    e_Conta->setText(escolhido.toString());
    e_ContaExit();
}

void TF_Identificacao_Credito_Detalhe_Devolucao::e_ContaExit()
{
    const QString numero = e_Conta->text().trimmed();
    // Cleared before the number is resolved, so a refused number leaves ContaCorrente at 0 and
    // B_OKClick reports no account instead of using the former one.
    ContaCorrente = 0;
    NomeConta.clear();
    lbConta->clear();
    if (numero.isEmpty()) {
        NumeroConta.clear();
        e_Conta->clear();
        return;
    }
    const auto conta = sql::ResolveConta(empresa_, numero, std::nullopt);
    if (!conta) {
        // The typed number stays; the rest of the account is cleared.
        MessageDlg(kContaInvalida, mtError, {mbOK});
        e_Conta->setFocus();
        // The lines below read conta without testing it, so they rely on Abort() not returning.
        platform::Abort();
    }
    ContaCorrente = conta->sequencial;
    // Kept as typed: account numbers are text here, matched as typed.
    NumeroConta = numero;
    NomeConta = conta->nome;
    // Reads as name, bank and agency, for example "MATRIZ - 001 BANCO - 1234 CENTRO".
    lbConta->setText(NomeConta + QStringLiteral(" - ") + conta->codigoBanco + QStringLiteral(" ") + conta->nomeBanco
                     + QStringLiteral(" - ") + conta->codigoAgencia + QStringLiteral(" ") + conta->nomeAgencia);
}

void TF_Identificacao_Credito_Detalhe_Devolucao::FormShow()
{
    TFilter::FormShow();
    // Taken once per showing from the account the caller set. Accounts chosen later are resolved
    // within this company, so it is not read again.
    empresa_ = sql::EmpresaDaConta(ContaCorrente);
    e_Conta->setText(NumeroConta);
    lbConta->setText(NomeConta);
    lbRotuloEmpenho->setText(PlanoContasUnificado ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    // Only an empty edit takes the caller's date; one already filled in stays when the dialog is
    // shown again.
    if (e_Data->Date().isNull())
        e_Data->SetDate(Data);
    e_Historico->setFocus();
}

std::optional<platform::Decimal> TF_Identificacao_Credito_Detalhe_Devolucao::ValorDigitado() const
{
    QString texto = e_Valor->text().trimmed();
    // Points go first as thousands marks, then the comma becomes the decimal point: "1.234,56"
    // turns into "1234,56" and then "1234.56". In the reverse order the decimal point would be
    // removed too, giving 123456. A typed "12.50" therefore reads as 1250.
    texto.remove(QLatin1Char('.'));
    texto.replace(QLatin1Char(','), QLatin1Char('.'));
    return platform::Decimal::TryParse(texto);
}

void TF_Identificacao_Credito_Detalhe_Devolucao::B_OKClick()
{
    // Message boxes and the ceiling callback can let events through while this method runs; a
    // second OK arriving then must not write a second return.
    if (gravando_)
        return;
    // Lives until the method ends, so it covers the early returns of the refusals as well as the
    // write.
    korva::liquidacao::PostagemEmCurso emCurso(gravando_, {B_OK});
    const auto recusa = [](const QString& texto) { MessageDlg(texto, mtError, {mbOK}); };
    bool numero = false;
    const qint64 codigo = e_Historico->text().trimmed().toLongLong(&numero);
    // Empty text or "12a" gives no history at all, rather than a history with code 0.
    const std::optional<qint64> historico = numero ? std::optional<qint64>(codigo) : std::nullopt;
    DevolucaoAGravar d;
    d.temConta = ContaCorrente > 0;
    d.historico = sql::LeHistoricoDevolucao(historico);
    d.tipoEspecie = sql::TipoEspecie(e_Especie->text());
    d.empenho = e_Empenho->text();
    d.planoContasUnificado = PlanoContasUnificado;
    // A blank commitment counts as not active without a query. With the unified chart the ledger
    // account is checked against the current account chosen here, otherwise the commitment is
    // checked on its own.
    d.empenhoFinanceiroAtivo =
        !d.empenho.trimmed().isEmpty()
        && (PlanoContasUnificado ? sql::ContaContabilFinanceiraDaEmpresa(d.empenho, ContaCorrente)
                                 : sql::EmpenhoFinanceiroAtivo(d.empenho));
    if (const auto motivo = RecusaDevolucao(d)) {
        recusa(*motivo);
        return;  // the dialog stays open
    }
    const auto valor = ValorDigitado();
    // The empty case is tested first because *valor may not be read without a value. Zero is
    // refused like a negative amount.
    if (!valor || *valor <= platform::Decimal()) {
        recusa(QStringLiteral("Valor inválido !"));
        return;
    }
    if (const auto data = korva::liquidacao::RecusaDatas({e_Data->Date()})) {
        recusa(*data);
        return;
    }
    // Asked last, once the amount is known to be positive. With no function set by the caller, no
    // ceiling is applied.
    if (UltrapassaCredito && UltrapassaCredito(*valor))
        return;
    sql::DevolucaoDoCredito dev;
    dev.credito = Credito;
    dev.contaCorrente = ContaCorrente;
    dev.historico = historico;
    dev.especie = e_Especie->text().trimmed();
    dev.documento = e_Documento->text().trimmed();
    dev.empenho = d.empenho;
    dev.nominal = e_Nominal->text();
    // An empty date edit falls back on the caller's date.
    dev.data = e_Data->Date().isNull() ? Data : e_Data->Date();
    dev.valor = *valor;
    sql::GravaDevolucao(dev);
    // Reached only when the write has returned: an exception from it leaves the dialog without
    // mrOk.
    SetModalResult(mrOk);
}

// Nothing is written, but account fields changed by e_ContaExit keep their new values, so the
// caller sets them again before another showing.
void TF_Identificacao_Credito_Detalhe_Devolucao::B_CancelaClick() { SetModalResult(mrCancel); }
