#include "src/settlement/U_Identificacao_Credito_Detalhe_Devolucao.h"

#include "platform/ui/DialogService.h"
#include "platform/ui/data/DateEdit.h"
#include "src/settlement/SQLIdentificacaoCredito.h"
#include "src/settlement/SQLIdentificacaoCreditoDetalhe.h"

#include <QFormLayout>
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
    e_Historico = edit("e_Historico", "Histórico");
    e_Especie = edit("e_Especie", "Espécie");
    e_Documento = edit("e_Documento", "Documento");
    e_Data = new DateEdit(corpo);
    e_Data->setObjectName(QStringLiteral("e_Data"));
    form->addRow(QStringLiteral("Data"), e_Data);
    e_Valor = edit("e_Valor", "Valor");
    e_Empenho = edit("e_Empenho", "Empenho");
    e_Nominal = edit("e_Nominal", "Nominal");
    lbConta = new QLabel(corpo);
    form->addRow(QStringLiteral("Conta"), lbConta);
    Layout()->addWidget(corpo);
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
