/*
 * Lets the user pick a supplier and one of its warehouses for the current kind's row. The supplier
 * lives only in its edit and serves to filter and check warehouses, while an accepted warehouse is
 * stored at once and read back through Q_Recebimento_Graos to fill the labels. Lookups put their
 * choice into the edit and then run the same check as leaving it. A refusal shows a message,
 * returns the focus and throws EAbort, so whatever called the check stops too. ConfereParaEfetivar
 * repeats the supplier and warehouse conditions before posting.
 */
#include "src/settlement/PainelRecebimentoGraos.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/records/settlement/TransacaoLiquidacao.h"
#include "src/settlement/SQLRecebimentoGraos.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace korva::liquidacao {

namespace {

QLineEdit* EditNumero(QWidget* pai, const QString& nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    // The upper limit of nine digits stays within int, which QIntValidator works with. The edit
    // owns the validator and deletes it.
    e->setValidator(new QIntValidator(0, 999999999, e));
    e->setMaximumWidth(100);
    return e;
}

QToolButton* BotaoPesquisa(QWidget* pai, const QString& nome)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setText(QStringLiteral("..."));
    return b;
}

}  // namespace

PainelRecebimentoGraos::PainelRecebimentoGraos(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Painel_Recebimento_Graos"));
    auto* form = new QFormLayout(this);
    e_Fornecedor = EditNumero(this, QStringLiteral("e_Fornecedor"));
    b_Fornecedor = BotaoPesquisa(this, QStringLiteral("b_Fornecedor"));
    lbl_Nome_Fornecedor = new QLabel(this);
    auto* linhaFornecedor = new QHBoxLayout;
    linhaFornecedor->addWidget(e_Fornecedor);
    linhaFornecedor->addWidget(b_Fornecedor);
    linhaFornecedor->addWidget(lbl_Nome_Fornecedor, 1);
    form->addRow(QStringLiteral("Fornecedor"), linhaFornecedor);
    Edit1 = EditNumero(this, QStringLiteral("Edit1"));
    b_Armazem = BotaoPesquisa(this, QStringLiteral("b_Armazem"));
    auto* linhaArmazem = new QHBoxLayout;
    linhaArmazem->addWidget(Edit1);
    linhaArmazem->addWidget(b_Armazem);
    linhaArmazem->addStretch();
    form->addRow(QStringLiteral("Código Armazem"), linhaArmazem);
    lbl_Armazem = new QLabel(this);
    lbl_Cidade = new QLabel(this);
    lbl_Capacidade = new QLabel(this);
    lbl_Unidade = new QLabel(this);
    form->addRow(QStringLiteral("Armazem"), lbl_Armazem);
    form->addRow(QStringLiteral("Cidade"), lbl_Cidade);
    form->addRow(QStringLiteral("Capacidade Armazen."), lbl_Capacidade);
    form->addRow(QStringLiteral("Unidade Medida"), lbl_Unidade);

    Q_Recebimento_Graos.SetDatabase(&Data_Base());
    Q_Recebimento_Graos.SQL().SetText(graos::sql::TextoRecebimentoGraos());
    // The key is bound at each opening, so a plain Close and Open shows the row that
    // idTransacaoTipoBaixa_ names at that time.
    Q_Recebimento_Graos.BeforeOpen = [this](platform::db::DataSet&) {
        Q_Recebimento_Graos.ParamByName(QStringLiteral("ID_TRANSACAO_TIPO_BAIXA"))->SetValue(idTransacaoTipoBaixa_);
    };
    // The field is looked up once the query is open, and its format is set again at each opening.
    Q_Recebimento_Graos.AfterOpen = [this](platform::db::DataSet&) {
        Q_Recebimento_Graos.FieldByName(QStringLiteral("CAPACIDADE_ARMAZENAMENTO"))->DisplayFormat =
            QStringLiteral("###,##0.000");
    };

    platform::ui::On(b_Fornecedor, &QToolButton::clicked, this, &PainelRecebimentoGraos::b_FornecedorClick);
    platform::ui::On(b_Armazem, &QToolButton::clicked, this, &PainelRecebimentoGraos::b_ArmazemClick);
    platform::ui::On(e_Fornecedor, &QLineEdit::editingFinished, this, &PainelRecebimentoGraos::e_FornecedorExit);
    platform::ui::On(Edit1, &QLineEdit::editingFinished, this, &PainelRecebimentoGraos::Edit1Exit);
    // F3 runs the lookup whatever the button's enabled state.
    for (auto [campo, pesquisa] : {std::pair<QLineEdit*, void (PainelRecebimentoGraos::*)()>{e_Fornecedor, &PainelRecebimentoGraos::b_FornecedorClick},
                                   std::pair<QLineEdit*, void (PainelRecebimentoGraos::*)()>{Edit1, &PainelRecebimentoGraos::b_ArmazemClick}})
        new platform::ui::EventHandler(campo, QEvent::KeyPress, [this, pesquisa = pesquisa](QEvent& e) {
            // Other keys are passed on to the edit; F3 is consumed once the lookup has run.
            if (static_cast<QKeyEvent&>(e).key() != Qt::Key_F3)
                return false;
            (this->*pesquisa)();
            return true;
        });
}

void PainelRecebimentoGraos::Abre(qint64 idTransacaoTipoBaixa)
{
    // Set before the query opens, because BeforeOpen takes the parameter from it.
    idTransacaoTipoBaixa_ = idTransacaoTipoBaixa;
    Q_Recebimento_Graos.Close();
    Q_Recebimento_Graos.Open();
    MostraArmazem();
}

void PainelRecebimentoGraos::MostraArmazem()
{
    auto& q = Q_Recebimento_Graos;
    // A closed or empty query blanks all four labels, so no earlier warehouse stays on view.
    const bool tem = q.Active() && !q.IsEmpty();
    lbl_Armazem->setText(tem ? q.FieldByName(QStringLiteral("NOME"))->AsString() : QString());
    lbl_Cidade->setText(tem ? q.FieldByName(QStringLiteral("CIDADE"))->AsString() : QString());
    // AsDecimal gives the bare number without the field's DisplayFormat, so the format is applied
    // here too: 1234.5 shows as "1.234,500".
    lbl_Capacidade->setText(tem ? korva::FormatFloat(QStringLiteral("###,##0.000"),
                                                     q.FieldByName(QStringLiteral("CAPACIDADE_ARMAZENAMENTO"))->AsDecimal())
                                : QString());
    lbl_Unidade->setText(tem ? q.FieldByName(QStringLiteral("UNIDADE_MEDIDA"))->AsString() : QString());
}

// Never returns, and callers depend on it: e_FornecedorExit uses the supplier's name right after
// the call that refuses a missing one.
void PainelRecebimentoGraos::Recusa(const QString& texto, QLineEdit* campo)
{
    platform::ui::MessageDlg(texto, platform::ui::mtError, {platform::ui::mbOK});
    campo->setFocus();
    throw platform::EAbort();
}

void PainelRecebimentoGraos::b_FornecedorClick()
{
    e_Fornecedor->setFocus();
    F_PesquisaGlobal->Query.SQL().SetText(graos::sql::TextoPesquisaFornecedores());
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    e_Fornecedor->setText(QString::number(escolhido.toLongLong()));
    // setText does not emit editingFinished, so the check that fills in the name is called
    // directly.
    e_FornecedorExit();
}

void PainelRecebimentoGraos::e_FornecedorExit()
{
    const qint64 fornecedor = e_Fornecedor->text().toLongLong();
    // An empty text and a typed 0 both give 0, which counts as no supplier. The name is cleared
    // before Recusa because nothing after that call runs.
    if (fornecedor == 0) {
        lbl_Nome_Fornecedor->clear();
        Recusa(QStringLiteral("É Necessário Informar um Fornecedor !"), e_Fornecedor);
    }
    // One query covers both reasons in the message: no name comes back for an unknown supplier or
    // for one without a warehouse.
    const auto nome = graos::sql::FornecedorComArmazem(fornecedor);
    if (!nome) {
        lbl_Nome_Fornecedor->clear();
        Recusa(QStringLiteral("Fornecedor Inexistente ou Fornecedor sem Armazém Cadastrado !"), e_Fornecedor);
    }
    lbl_Nome_Fornecedor->setText(*nome);
}

void PainelRecebimentoGraos::b_ArmazemClick()
{
    Edit1->setFocus();
    F_PesquisaGlobal->Query.SQL().SetText(graos::sql::TextoPesquisaArmazens());
    // Bound after the text is set, since the parameter belongs to that text. The list depends on
    // the supplier typed at this moment, and an empty supplier searches with 0.
    F_PesquisaGlobal->Query.ParamByName(QStringLiteral("FORNECEDOR"))->SetValue(e_Fornecedor->text().toLongLong());
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    Edit1->setText(QString::number(escolhido.toLongLong()));
    Edit1Exit();
}

void PainelRecebimentoGraos::Edit1Exit()
{
    // A read-only edit cannot hold a new choice, so leaving it neither checks nor stores anything.
    if (Edit1->isReadOnly())
        return;
    const qint64 armazem = Edit1->text().toLongLong();
    // The pair is checked, not the warehouse alone, so the supplier has to be filled in first.
    if (!graos::sql::ArmazemDoFornecedor(armazem, e_Fornecedor->text().toLongLong())) {
        platform::ui::MessageDlg(QStringLiteral("Armazem Inválido ou Não Cadastrado para o Fornecedor Selecionado !"),
                                 platform::ui::mtError, {platform::ui::mbOK});
        // Recusa is not used because the edit must be emptied and the stored warehouse shown again
        // before the exception leaves the method.
        Edit1->clear();
        Edit1->setFocus();
        Abre(idTransacaoTipoBaixa_);
        throw platform::EAbort();
    }
    {
        // The inner block ends the transaction before Abre reads the row again, so the labels show
        // the warehouse just committed.
        platform::db::Transaction transacao(korva::BancoCompartilhado());
        korva::registros::liquidacao::GravaArmazemTipoBaixa(transacao, idTransacaoTipoBaixa_, armazem);
        transacao.Commit();
    }
    Abre(idTransacaoTipoBaixa_);
}

// Goes by the kind's row and the supplier, not by the text in Edit1. This catches a supplier
// changed afterwards: with a warehouse stored for supplier 10, typing 20 passes e_FornecedorExit
// if 20 has a warehouse of its own, but is refused here unless the stored one also belongs to 20.
void PainelRecebimentoGraos::ConfereParaEfetivar(qint64 idTransacaoTipoBaixa)
{
    const qint64 fornecedor = e_Fornecedor->text().toLongLong();
    if (fornecedor == 0)
        Recusa(QStringLiteral("Fornecedor Deve Ser Informado !"), e_Fornecedor);
    if (!graos::sql::ArmazemDoTipoDoFornecedor(idTransacaoTipoBaixa, fornecedor))
        Recusa(QStringLiteral("Deve Ser Informado um Armazém Válido para o Fornecedor Selecionado !"), Edit1);
}

}  // namespace korva::liquidacao
