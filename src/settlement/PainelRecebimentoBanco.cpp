/*
 * Edits one bank receipt held in recebimento_. Abre loads it, fills the fields and works out the
 * edit rights; each field check then validates its text and copies an accepted value into the
 * receipt in memory. Nothing reaches the database until Grava has run the checks again and written
 * the row. travado_ is true exactly when there is no receipt, so code past that test may use
 * recebimento_ without asking again. AplicaDireitos turns the lock and the rights into read-only
 * fields and disabled buttons, and must follow a change to either.
 */
#include "src/settlement/PainelRecebimentoBanco.h"

#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/TeclaF3.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <QLabel>
#include <QLineEdit>

#include <exception>
#include <functional>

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
    const auto botao = [this](const char* nome) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(QStringLiteral("..."));
        return b;
    };
    bConta_ = botao("b_conta");
    bHistorico_ = botao("b_historico");
    bEspecie_ = botao("b_especie");
    const auto comBotao = [](QLineEdit* campo, QToolButton* b) {
        auto* linha = new QHBoxLayout;
        linha->addWidget(campo);
        linha->addWidget(b);
        return linha;
    };
    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Conta"), comBotao(conta_, bConta_));
    layout->addRow(QString(), nomeConta_);
    layout->addRow(QStringLiteral("Banco"), banco_);
    layout->addRow(QStringLiteral("Agência"), agencia_);
    layout->addRow(QStringLiteral("Histórico"), comBotao(historico_, bHistorico_));
    layout->addRow(QString(), descricaoHistorico_);
    layout->addRow(QStringLiteral("Espécie"), comBotao(especie_, bEspecie_));
    layout->addRow(QStringLiteral("Documento"), documento_);
    layout->addRow(QStringLiteral("Valor"), valor_);
    // The result is dropped in these three handlers because a refusal has already shown its
    // message and moved the focus; Grava is where it counts.
    connect(conta_, &QLineEdit::editingFinished, this, [this] { ConfereConta(); });
    connect(historico_, &QLineEdit::editingFinished, this, [this] { ConfereHistorico(); });
    connect(especie_, &QLineEdit::editingFinished, this, [this] { ConfereEspecie(); });
    platform::ui::On(bConta_, &QToolButton::clicked, [this] { b_contaClick(); });
    platform::ui::On(bHistorico_, &QToolButton::clicked, [this] { b_historicoClick(); });
    platform::ui::On(bEspecie_, &QToolButton::clicked, [this] { b_especieClick(); });
    LigaF3(conta_, bConta_);
    LigaF3(historico_, bHistorico_);
    LigaF3(especie_, bEspecie_);
    // travado_ starts as true, so the panel is read-only until Abre finds a receipt.
    AplicaDireitos();
}

void PainelRecebimentoBanco::Abre(qint64 idTransacaoTipoBaixa, const Contexto& contexto)
{
    contexto_ = contexto;
    // Both a key of 0 and a row without a receipt end as nullopt, which locks the panel.
    recebimento_ = idTransacaoTipoBaixa ? banco::sql::LeRecebimento(idTransacaoTipoBaixa) : std::nullopt;
    travado_ = !recebimento_;
    // The blockers last until Abre returns, so filling the fields sets off no check.
    const QSignalBlocker a(conta_), b(historico_), c(especie_);
    // Code 0 means no history and is shown as an empty field; ConfereHistorico turns an empty
    // field back into 0.
    const auto codigo = [](qint64 v) { return v ? QString::number(v) : QString(); };
    conta_->setText(recebimento_ ? recebimento_->numeroConta : QString());
    historico_->setText(recebimento_ ? codigo(recebimento_->linha.historico) : QString());
    especie_->setText(recebimento_ ? recebimento_->linha.especie : QString());
    documento_->setText(recebimento_ ? recebimento_->linha.documento : QString());
    valor_->setText(recebimento_ ? FormatFloat(QStringLiteral("##,###,##0.00"), recebimento_->linha.valor) : QString());
    // Cleared first because the lookups below fill a label only when they find their row;
    // otherwise the previous receipt's names would remain.
    nomeConta_->clear();
    banco_->clear();
    agencia_->clear();
    descricaoHistorico_->clear();
    if (recebimento_) {
        // An account that is not found is no refusal while loading: its labels stay empty and the
        // stored number stays in the field.
        if (const auto lida = banco::sql::ProcuraConta(conta_->text(), contexto_.tipoBaixa, contexto_.empresa,
                                                       contexto_.utilizaEmpresaLocal)) {
            nomeConta_->setText(lida->nome);
            banco_->setText(lida->banco);
            agencia_->setText(lida->agencia);
        }
        const auto historico = banco::sql::LeHistorico(recebimento_->linha.historico);
        if (historico)
            descricaoHistorico_->setText(historico->descricao);
        // Worked out only for a receipt. Without one direitos_ keeps its earlier values, which
        // have no effect because the lock overrides them.
        direitos_ = banco::DireitosBanco(direitos_, banco::sql::LePermissoesPadrao(contexto_.tipoBaixa, contexto_.empresa),
                                         historico);
    }
    AplicaDireitos();
}

// Returns false so that a check can show the message, move the focus and report failure in one
// return statement.
bool PainelRecebimentoBanco::Recusa(QLineEdit* campo, const QString& mensagem)
{
    platform::ui::MessageDlg(mensagem, platform::ui::mtError, platform::ui::mbOK);
    campo->setFocus();
    return false;
}

bool PainelRecebimentoBanco::ConfereConta()
{
    // A locked panel, a field without edit right and an empty text all pass without a lookup. The
    // value loaded by Abre is thus not checked again when the user had no right to change it.
    if (travado_ || !direitos_.conta || conta_->text().trimmed().isEmpty())
        return true;
    try {
        const auto lida = banco::sql::ProcuraConta(conta_->text().trimmed(), contexto_.tipoBaixa, contexto_.empresa,
                                                   contexto_.utilizaEmpresaLocal);
        // lida is used below without a test, so banco::ConfereConta has to refuse an account that
        // was not found.
        if (const auto recusa = banco::ConfereConta(lida, contexto_.indiceTransacao))
            return Recusa(conta_, *recusa);
        // The receipt row refers to the account by its sequence key; the number is kept beside it
        // for display.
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

// Applies the same rule as ConfereHistorico but changes neither the receipt nor the labels, so it
// can run at any time without replacing the species.
bool PainelRecebimentoBanco::ValidaHistorico()
{
    if (travado_)
        return true;
    try {
        const QString texto = historico_->text().trimmed();
        // Text and lookup result go to the rule together, so that it can tell an empty field from
        // a code that was not found; both give nullopt.
        const auto historico = texto.isEmpty() ? std::nullopt : banco::sql::LeHistorico(texto.toLongLong());
        if (const auto recusa = banco::ConfereHistorico(texto, historico))
            return Recusa(historico_, *recusa);
        return true;
    } catch (const std::exception& e) {
        return Recusa(historico_, QString::fromUtf8(e.what()));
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
        // Reached only when the rule has accepted the text. An empty field is stored as 0.
        recebimento_->linha.historico = historico ? texto.toLongLong() : 0;
        descricaoHistorico_->setText(historico ? historico->descricao : QString());
        if (historico) {
            // An accepted history brings its own species, which replaces the one in the receipt
            // and in the field together so that the two stay equal.
            recebimento_->linha.especie = historico->especie;
            especie_->setText(historico->especie);
        }
        // Without a history the species cannot be edited; with one, the history decides.
        // AplicaDireitos has to follow to show the new right.
        direitos_.especie = historico && historico->permiteAlterarEspecie;
        AplicaDireitos();
        return true;
    } catch (const std::exception& e) {
        return Recusa(historico_, QString::fromUtf8(e.what()));
    }
}

// Unlike the account and history checks, this one ignores the edit right, so a species brought by
// the history is checked as well.
bool PainelRecebimentoBanco::ConfereEspecie()
{
    if (travado_)
        return true;
    try {
        const QString texto = especie_->text().trimmed();
        const auto tipo = texto.isEmpty() ? std::nullopt : banco::sql::TipoEspecie(texto);
        if (const auto recusa = banco::ConfereEspecie(texto, tipo))
            return Recusa(especie_, *recusa);
        recebimento_->linha.especie = texto;
        return true;
    } catch (const std::exception& e) {
        return Recusa(especie_, QString::fromUtf8(e.what()));
    }
}

bool PainelRecebimentoBanco::Grava()
{
    // The checks below pass on a locked panel, so without this test the method would go on to use
    // a receipt that does not exist.
    if (travado_)
        return false;
    // The history rule holds even when the history may not be changed: a
    // default history that is no credit one is not stored.
    if (!ConfereConta() || !ConfereHistorico() || !ValidaHistorico() || !ConfereEspecie())
        return false;
    // Works on a copy, so a failed write leaves recebimento_ as it was. The document has no check
    // of its own and enters the row only here.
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
        // The lock wins over the rights: with travado_ true a field is read-only even if its right
        // is granted.
        campo->setReadOnly(travado_ || !editavel);
        campo->setBackgroundRole(campo->isReadOnly() ? QPalette::Button : QPalette::Base);
    };
    aplica(conta_, direitos_.conta);
    aplica(historico_, direitos_.historico);
    aplica(especie_, direitos_.especie);
    aplica(documento_, direitos_.documento);
    // The buttons follow the read-only state of their fields, so a lookup cannot change what
    // typing cannot.
    bConta_->setEnabled(!conta_->isReadOnly());
    bHistorico_->setEnabled(!historico_->isReadOnly());
    bEspecie_->setEnabled(!especie_->isReadOnly());
}

namespace {

// The lookup dialog over `sql`; the chosen row's first column, or an invalid
// value when nothing was chosen.
QVariant Pesquisa(const QString& sql, bool palavra, const std::function<void(platform::db::Query&)>& parametros = {})
{
    // The lookup form is shared, so each call sets its text, result column and search mode anew.
    // The parameters are set after the text that declares them and before the form opens.
    F_PesquisaGlobal->Query.SQL().SetText(sql);
    if (parametros)
        parametros(F_PesquisaGlobal->Query);
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = palavra;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    if (!escolhido.isValid() || escolhido.isNull())
        return {};
    return escolhido;
}

}  // namespace

void PainelRecebimentoBanco::b_contaClick()
{
    // The lookup can also be called directly, so it tests the lock itself and does not count on
    // the disabled button.
    if (travado_)
        return;
    conta_->setFocus();
    // The list is narrowed by the same context that ConfereConta passes to its checks, the
    // transaction's currency included.
    const QVariant escolhido = Pesquisa(banco::sql::TextoPesquisaConta(), true, [this](platform::db::Query& q) {
        q.ParamByName(QStringLiteral("INDICE"))->SetValue(contexto_.indiceTransacao);
        q.ParamByName(QStringLiteral("LOCAL"))->SetValue(contexto_.utilizaEmpresaLocal ? 1 : 0);
        q.ParamByName(QStringLiteral("EMPRESA"))->SetValue(contexto_.empresa);
        q.ParamByName(QStringLiteral("TIPO"))->SetValue(contexto_.tipoBaixa);
    });
    if (!escolhido.isValid())
        return;
    conta_->setText(escolhido.toString());
    // setText does not emit editingFinished, so the check that copies the account into the receipt
    // is called here.
    ConfereConta();
}

void PainelRecebimentoBanco::b_historicoClick()
{
    if (travado_)
        return;
    historico_->setFocus();
    const QVariant escolhido = Pesquisa(banco::sql::TextoPesquisaHistorico(), true);
    if (!escolhido.isValid())
        return;
    historico_->setText(escolhido.toString());
    // Called by hand as for the account; it also brings the history's species and the right to
    // change it.
    ConfereHistorico();
}

void PainelRecebimentoBanco::b_especieClick()
{
    if (travado_)
        return;
    especie_->setFocus();
    const QVariant escolhido = Pesquisa(banco::sql::TextoPesquisaEspecie(), false);
    if (!escolhido.isValid())
        return;
    // no check follows: the list holds credit species only
    especie_->setText(escolhido.toString());
    // Since ConfereEspecie is not called, the receipt is updated here, trimmed as that check would
    // do it.
    recebimento_->linha.especie = escolhido.toString().trimmed();
}

}  // namespace korva::liquidacao
