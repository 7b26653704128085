#include "src/settlement/PainelRecebimentoBanco.h"

#include "platform/ui/DialogService.h"
#include "src/foundation/core/Formatacao.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include <exception>

namespace korva::liquidacao {

PainelRecebimentoBanco::PainelRecebimentoBanco(QWidget* parent)
    : QGroupBox(QStringLiteral(" De&talhes Recebimento Banco "), parent)
{
    setObjectName(QStringLiteral("Panel_Recebimento_Banco"));
    const auto campo = [this](const char* nome, int tamanho) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->setMaxLength(tamanho);
        return e;
    };
    conta_ = campo("DBEdit2", 20);
    historico_ = campo("DBEdit3", 10);
    especie_ = campo("DBEdit4", 10);
    documento_ = campo("DBEdit_Documento", 30);
    nomeConta_ = new QLabel(this);
    banco_ = new QLabel(this);
    agencia_ = new QLabel(this);
    descricaoHistorico_ = new QLabel(this);
    valor_ = new QLabel(this);
    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Conta"), conta_);
    layout->addRow(QString(), nomeConta_);
    layout->addRow(QStringLiteral("Banco"), banco_);
    layout->addRow(QStringLiteral("Agência"), agencia_);
    layout->addRow(QStringLiteral("Histórico"), historico_);
    layout->addRow(QString(), descricaoHistorico_);
    layout->addRow(QStringLiteral("Espécie"), especie_);
    layout->addRow(QStringLiteral("Documento"), documento_);
    layout->addRow(QStringLiteral("Valor"), valor_);
    connect(conta_, &QLineEdit::editingFinished, this, [this] { ConfereConta(); });
    connect(historico_, &QLineEdit::editingFinished, this, [this] { ConfereHistorico(); });
    connect(especie_, &QLineEdit::editingFinished, this, [this] { ConfereEspecie(); });
    AplicaDireitos();
}

void PainelRecebimentoBanco::Abre(qint64 idTransacaoTipoBaixa, const Contexto& contexto)
{
    contexto_ = contexto;
    recebimento_ = idTransacaoTipoBaixa ? banco::sql::LeRecebimento(idTransacaoTipoBaixa) : std::nullopt;
    travado_ = !recebimento_;
    const QSignalBlocker a(conta_), b(historico_), c(especie_);
    const auto codigo = [](qint64 v) { return v ? QString::number(v) : QString(); };
    conta_->setText(recebimento_ ? recebimento_->numeroConta : QString());
    historico_->setText(recebimento_ ? codigo(recebimento_->linha.historico) : QString());
    especie_->setText(recebimento_ ? codigo(recebimento_->linha.especie) : QString());
    documento_->setText(recebimento_ ? recebimento_->linha.documento : QString());
    valor_->setText(recebimento_ ? FormatFloat(QStringLiteral("##,###,##0.00"), recebimento_->linha.valor) : QString());
    nomeConta_->clear();
    banco_->clear();
    agencia_->clear();
    descricaoHistorico_->clear();
    if (recebimento_) {
        if (const auto lida = banco::sql::ProcuraConta(conta_->text(), contexto_.tipoBaixa, contexto_.empresa,
                                                       contexto_.utilizaEmpresaLocal)) {
            nomeConta_->setText(lida->nome);
            banco_->setText(lida->banco);
            agencia_->setText(lida->agencia);
        }
        const auto historico = banco::sql::LeHistorico(recebimento_->linha.historico);
        if (historico)
            descricaoHistorico_->setText(historico->descricao);
        direitos_ = banco::DireitosBanco(direitos_, banco::sql::LePermissoesPadrao(contexto_.tipoBaixa, contexto_.empresa),
                                         historico);
    }
    AplicaDireitos();
}

bool PainelRecebimentoBanco::Recusa(QLineEdit* campo, const QString& mensagem)
{
    platform::ui::MessageDlg(mensagem, platform::ui::mtError, platform::ui::mbOK);
    campo->setFocus();
    return false;
}

bool PainelRecebimentoBanco::ConfereConta()
{
    if (travado_ || !direitos_.conta || conta_->text().trimmed().isEmpty())
        return true;
    try {
        const auto lida = banco::sql::ProcuraConta(conta_->text().trimmed(), contexto_.tipoBaixa, contexto_.empresa,
                                                   contexto_.utilizaEmpresaLocal);
        if (const auto recusa = banco::ConfereConta(lida, contexto_.indiceTransacao))
            return Recusa(conta_, *recusa);
        recebimento_->linha.conta = lida->sequencial;
        recebimento_->numeroConta = lida->numero;
        nomeConta_->setText(lida->nome);
        banco_->setText(lida->banco);
        agencia_->setText(lida->agencia);
        return true;
    } catch (const std::exception& e) {
        return Recusa(conta_, QString::fromUtf8(e.what()));
    }
}

bool PainelRecebimentoBanco::ConfereHistorico()
{
    if (travado_ || !direitos_.historico)
        return true;
    try {
        const QString texto = historico_->text().trimmed();
        const auto historico = texto.isEmpty() ? std::nullopt : banco::sql::LeHistorico(texto.toLongLong());
        if (const auto recusa = banco::ConfereHistorico(texto, historico))
            return Recusa(historico_, *recusa);
        recebimento_->linha.historico = historico ? texto.toLongLong() : 0;
        descricaoHistorico_->setText(historico ? historico->descricao : QString());
        if (historico) {
            recebimento_->linha.especie = historico->especie;
            especie_->setText(historico->especie ? QString::number(historico->especie) : QString());
        }
        direitos_.especie = historico && historico->permiteAlterarEspecie;
        AplicaDireitos();
        return true;
    } catch (const std::exception& e) {
        return Recusa(historico_, QString::fromUtf8(e.what()));
    }
}

bool PainelRecebimentoBanco::ConfereEspecie()
{
    if (travado_)
        return true;
    try {
        const QString texto = especie_->text().trimmed();
        const auto tipo = texto.isEmpty() ? std::nullopt : banco::sql::TipoEspecie(texto.toLongLong());
        if (const auto recusa = banco::ConfereEspecie(texto, tipo))
            return Recusa(especie_, *recusa);
        recebimento_->linha.especie = texto.toLongLong();
        return true;
    } catch (const std::exception& e) {
        return Recusa(especie_, QString::fromUtf8(e.what()));
    }
}

bool PainelRecebimentoBanco::Grava()
{
    if (travado_)
        return false;
    if (!ConfereConta() || !ConfereHistorico() || !ConfereEspecie())
        return false;
    registros::liquidacao::RecebimentoBanco linha = recebimento_->linha;
    linha.documento = documento_->text().trimmed();
    try {
        banco::sql::GravaRecebimento(linha);
    } catch (const std::exception& e) {
        // nothing stored: the panel keeps what was typed
        platform::ui::MessageDlg(QString::fromUtf8(e.what()), platform::ui::mtError, platform::ui::mbOK);
        return false;
    }
    recebimento_->linha = linha;
    return true;
}

void PainelRecebimentoBanco::AplicaDireitos()
{
    const auto aplica = [this](QLineEdit* campo, bool editavel) {
        campo->setReadOnly(travado_ || !editavel);
        campo->setBackgroundRole(campo->isReadOnly() ? QPalette::Button : QPalette::Base);
    };
    aplica(conta_, direitos_.conta);
    aplica(historico_, direitos_.historico);
    aplica(especie_, direitos_.especie);
    aplica(documento_, direitos_.documento);
}

}  // namespace korva::liquidacao
