#include "src/settlement/U_Identificacao_Credito_Detalhe_Devolucao.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "platform/ui/data/DateEdit.h"
#include "src/settlement/SQLIdentificacaoCredito.h"
#include "src/settlement/SQLIdentificacaoCreditoDetalhe.h"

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
    e_Especie = comPesquisa("e_Especie", "Espécie", "b_especie", b_especie);
    e_Documento = edit("e_Documento", "Documento");
    e_Data = new DateEdit(corpo);
    e_Data->setObjectName(QStringLiteral("e_Data"));
    form->addRow(QStringLiteral("Data"), e_Data);
    e_Valor = edit("e_Valor", "Valor");
    e_Empenho = edit("e_Empenho", "Empenho");
    lbEmpenho = new QLabel(corpo);
    lbEmpenho->setObjectName(QStringLiteral("lbEmpenho"));
    form->addRow(QString(), lbEmpenho);
    e_Nominal = edit("e_Nominal", "Nominal");
    lbConta = new QLabel(corpo);
    form->addRow(QStringLiteral("Conta"), lbConta);
    Layout()->addWidget(corpo);
    On(b_historico, &QToolButton::clicked, this, &TF_Identificacao_Credito_Detalhe_Devolucao::b_historicoClick);
    On(b_especie, &QToolButton::clicked, this, &TF_Identificacao_Credito_Detalhe_Devolucao::b_especieClick);
    On(e_Historico, &QLineEdit::editingFinished, this, &TF_Identificacao_Credito_Detalhe_Devolucao::e_HistoricoExit);
    On(e_Empenho, &QLineEdit::editingFinished, this, &TF_Identificacao_Credito_Detalhe_Devolucao::e_EmpenhoExit);
    // F3 presses the lookup button while it is enabled.
    for (auto [campo, botao] : {std::pair<QLineEdit*, QToolButton*>{e_Historico, b_historico},
                                std::pair<QLineEdit*, QToolButton*>{e_Especie, b_especie}})
        new EventHandler(campo, QEvent::KeyPress, [botao = botao](QEvent& e) {
            if (static_cast<QKeyEvent&>(e).key() != Qt::Key_F3 || !botao->isEnabled())
                return false;
            botao->click();
            return true;
        });
}

void TF_Identificacao_Credito_Detalhe_Devolucao::b_historicoClick()
{
    e_Historico->setFocus();
    F_PesquisaGlobal->Query.SQL().SetText(sql::TextoPesquisaHistoricosDevolucao());
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    e_Historico->setText(QString::number(escolhido.toLongLong()));
    e_HistoricoExit();
}

void TF_Identificacao_Credito_Detalhe_Devolucao::e_HistoricoExit()
{
    bool numero = false;
    const qint64 codigo = e_Historico->text().trimmed().toLongLong(&numero);
    // A code no history has clears the species, without a message.
    e_Especie->setText(numero ? sql::EspecieDoHistorico(codigo) : QString());
}

void TF_Identificacao_Credito_Detalhe_Devolucao::e_EmpenhoExit()
{
    const auto empenho = sql::LeEmpenho(e_Empenho->text());
    lbEmpenho->setText(empenho ? empenho->descricao : QString());
    if (!empenho)
        return;  // an unknown code says nothing here; the save refuses it
    const QString recusa = !empenho->ativo        ? QStringLiteral("Empenho desativado !!")
                           : !empenho->financeiro ? QStringLiteral("Empenho não ativado para Financeiro !!")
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
    e_Especie->setText(escolhido.toString());
}

void TF_Identificacao_Credito_Detalhe_Devolucao::FormShow()
{
    TFilter::FormShow();
    lbConta->setText(NumeroConta + QStringLiteral(" - ") + NomeConta);
    if (e_Data->Date().isNull())
        e_Data->SetDate(Data);
    e_Historico->setFocus();
}

std::optional<platform::Decimal> TF_Identificacao_Credito_Detalhe_Devolucao::ValorDigitado() const
{
    QString texto = e_Valor->text().trimmed();
    texto.remove(QLatin1Char('.'));
    texto.replace(QLatin1Char(','), QLatin1Char('.'));
    return platform::Decimal::TryParse(texto);
}

void TF_Identificacao_Credito_Detalhe_Devolucao::B_OKClick()
{
    const auto recusa = [](const QString& texto) { MessageDlg(texto, mtError, {mbOK}); };
    bool numero = false;
    const qint64 codigo = e_Historico->text().trimmed().toLongLong(&numero);
    const std::optional<qint64> historico = numero ? std::optional<qint64>(codigo) : std::nullopt;
    DevolucaoAGravar d;
    d.temConta = ContaCorrente > 0;
    d.historico = sql::LeHistoricoDevolucao(historico);
    d.tipoEspecie = sql::TipoEspecie(e_Especie->text());
    d.empenho = e_Empenho->text();
    d.empenhoFinanceiroAtivo = !d.empenho.trimmed().isEmpty() && sql::EmpenhoFinanceiroAtivo(d.empenho);
    if (const auto motivo = RecusaDevolucao(d)) {
        recusa(*motivo);
        return;  // the dialog stays open
    }
    const auto valor = ValorDigitado();
    if (!valor || *valor <= platform::Decimal()) {
        recusa(QStringLiteral("Valor inválido !"));
        return;
    }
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
    dev.data = e_Data->Date().isNull() ? Data : e_Data->Date();
    dev.valor = *valor;
    sql::GravaDevolucao(dev);
    SetModalResult(mrOk);
}

void TF_Identificacao_Credito_Detalhe_Devolucao::B_CancelaClick() { SetModalResult(mrCancel); }
