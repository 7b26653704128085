/*
 * Edits one payment of a supplier credit without holding data of its own: reads and writes go to
 * credito_.Q_Titulo, the current row of the credit window. Leaving a value edit runs
 * Atualiza_Valor, which recomputes the net and brings the four account slots in line. Leaving an
 * account edit, or choosing in the lookup, refreshes that slot's description. FormShow loads the
 * company's default accounts and permissions, and the save calls back into the credit window
 * through OnCommit.
 */
#include "src/payments/U_IdentificacaoCreditoPagarDetalheTitulo.h"

#include "platform/db/Field.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBEdit.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/VinculoCampos.h"
#include "src/payments/SQLCreditoPagar.h"
#include "src/payments/U_IdentificacaoCreditoPagarDetalhe.h"

#include "ui_U_IdentificacaoCreditoPagarDetalheTitulo.h"

#include <QAction>
#include <QToolButton>

using platform::Decimal;
using platform::db::DataSetState;
using namespace platform::ui;

namespace {

// The index is the slot in all three tables and in the padroes, contas and botoes arrays below: 0
// and 1 surcharges, 2 and 3 discounts. Reordering one of them alone would pair a value with
// another slot's account.
const char* const kValores[4] = {"ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2"};
const char* const kContas[4] = {"CONTA_CA1", "CONTA_CA2", "CONTA_CD1", "CONTA_CD2"};
const char* const kDescricoes[4] = {"DESCRICAO_CONTA_CA1", "DESCRICAO_CONTA_CA2", "DESCRICAO_CONTA_CD1",
                                    "DESCRICAO_CONTA_CD2"};

// A null field counts as zero, so the net can be summed over values that were not filled in.
Decimal ValorDe(const platform::db::Query& q, const char* campo)
{
    const auto* f = q.FieldByName(QLatin1String(campo));
    return f->IsNull() ? Decimal(0) : f->AsDecimal();
}

void Habilita(QWidget* controle, bool ligado)
{
    controle->setEnabled(ligado);
    controle->setStyleSheet(ligado ? QString() : QStringLiteral("background-color: palette(button);"));
}

// Zero means no account and gives empty text. The cast keeps long numbers whole: 1234567 as a
// double would print as 1.23457e+06.
QString NumeroConta(double numero) { return numero == 0 ? QString() : QString::number(qint64(numero)); }

}  // namespace

// The credit window is both owner and data source; credito_ is a plain reference, so that window
// has to outlive this one.
TF_IdentificacaoCreditoPagarDetalheTitulo::TF_IdentificacaoCreditoPagarDetalheTitulo(TF_IdentificacaoCreditoPagarDetalhe& credito)
    : TF_DetailGrid2(&credito), ui_(std::make_unique<Ui::TF_IdentificacaoCreditoPagarDetalheTitulo>()), credito_(credito)
{
    SetName(QStringLiteral("F_IdentificacaoCreditoPagarDetalheTitulo"));
    SetCaption(QStringLiteral("Detalhes Pagamento"));
    MontaCorpo(*this, *ui_);
    korva::VinculaCampos(*this, credito.DS_Titulo);
    DBEdit1 = ui_->DBEdit1;
    DBEdit7 = ui_->DBEdit7;
    DBEdit8 = ui_->DBEdit8;
    DBEdit9 = ui_->DBEdit9;
    DBEdit10 = ui_->DBEdit10;
    DBEdit11 = ui_->DBEdit11;
    DBEdit12 = ui_->DBEdit12;
    DBEdit13 = ui_->DBEdit13;
    DBEdit14 = ui_->DBEdit14;
    b_ca1 = ui_->b_ca1;
    b_ca2 = ui_->b_ca2;
    b_cd1 = ui_->b_cd1;
    b_cd2 = ui_->b_cd2;
    // The net depends on all five values, so they share one handler.
    for (DBEdit* valor : {DBEdit1, DBEdit7, DBEdit8, DBEdit9, DBEdit10})
        valor->OnExit = [this] { Atualiza_Valor(); };
    DBEdit* contas[4] = {DBEdit11, DBEdit12, DBEdit13, DBEdit14};
    QToolButton* botoes[4] = {b_ca1, b_ca2, b_cd1, b_cd2};
    // The handlers capture i by value, so each keeps its own slot after the loop ends.
    for (int i = 0; i < 4; ++i) {
        contas[i]->OnExit = [this, i] { AtualizaDescricaoConta(i); };
        On(botoes[i], &QToolButton::clicked, [this, i] { PesquisaConta(i); });
        auto* f3 = new QAction(QStringLiteral("F3"), contas[i]);
        f3->setShortcut(QKeySequence(Qt::Key_F3));
        // With the widget context F3 answers only in the edit that has the focus, so the four
        // identical shortcuts do not clash.
        f3->setShortcutContext(Qt::WidgetShortcut);
        contas[i]->addAction(f3);
        // Surcharge 1 only while its button is enabled; the other three always.
        On(f3, &QAction::triggered, [b = botoes[i], i] {
            if (i != 0 || b->isEnabled())
                b->click();
        });
    }
}

// Defined here because the unique_ptr needs the complete Ui type to delete it.
TF_IdentificacaoCreditoPagarDetalheTitulo::~TF_IdentificacaoCreditoPagarDetalheTitulo() = default;

// Changes read-only and colour but not the enabled state, which FormShow sets from the
// permissions.
void TF_IdentificacaoCreditoPagarDetalheTitulo::HabilitaValores(bool habilita)
{
    for (DBEdit* valor : {DBEdit1, DBEdit7, DBEdit8, DBEdit9, DBEdit10}) {
        valor->SetReadOnly(!habilita);
        valor->setStyleSheet(habilita ? QString() : QStringLiteral("background-color: palette(button);"));
    }
}

void TF_IdentificacaoCreditoPagarDetalheTitulo::FormShow()
{
    OnCommit = [this](bool exclusao) { credito_.GravaCreditoIdentificado(exclusao); };
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow();
    B_Novo->setEnabled(false);
    // DBEdit1 has no entry in the permission table below, so the tag alone decides its state.
    Habilita(DBEdit1, Tag() == 0);

    const auto p = korva::sql::Abre(korva::pagamento::credito::sql::TextoParametros(),
                                    {{"codigo_empresa", credito_.EmpresaCredito()}});
    // Text that is not a number gives 0, which NumeroConta later turns into no account.
    auto numero = [&](const char* campo) {
        return p->IsEmpty() ? 0.0 : p->FieldByName(QLatin1String(campo))->AsString().toDouble();
    };
    v_conta_acrescimo1 = numero("PAG_ACRESCIMO1");
    v_conta_acrescimo2 = numero("PAG_ACRESCIMO2");
    v_conta_desconto1 = numero("PAG_DESCONTO1");
    v_conta_desconto2 = numero("PAG_DESCONTO2");
    // A permission of 1 enables only while adding through this window.
    const struct {
        const char* flag;
        QWidget* edit;
        QToolButton* botao;
    } permissoes[] = {{"PC1", DBEdit11, b_ca1}, {"PC2", DBEdit12, b_ca2}, {"PV1", DBEdit7, nullptr}, {"PV2", DBEdit8, nullptr},
                      {"PC3", DBEdit13, b_cd1}, {"PC4", DBEdit14, b_cd2}, {"PV3", DBEdit9, nullptr}, {"PV4", DBEdit10, nullptr}};
    // A missing permission disables the edit and its button under either tag. A granted one
    // enables them under tag 0 and leaves their state alone under tag 1.
    for (const auto& pm : permissoes) {
        const bool permitido = !p->IsEmpty() && p->FieldByName(QLatin1String(pm.flag))->AsInteger() == 1;
        if (!permitido) {
            Habilita(pm.edit, false);
            if (pm.botao)
                pm.botao->setEnabled(false);
        } else if (Tag() == 0) {
            Habilita(pm.edit, true);
            if (pm.botao)
                pm.botao->setEnabled(true);
        }
    }
}

void TF_IdentificacaoCreditoPagarDetalheTitulo::B_SairClick()
{
    // The focused edit's pending exit runs first.
    if (QWidget* foco = focusWidget())
        foco->clearFocus();
    // A row in Browse is skipped, because Atualiza_Valor would put it into edit just by closing
    // the window.
    if (MainTable && MainTable->Active() &&
        (MainTable->State() == DataSetState::Edit || MainTable->State() == DataSetState::Insert))
        Atualiza_Valor();
    TF_DetailGrid2::B_SairClick();
}

// Gross 1000, surcharges 10 and 5, discounts 20 and 0 give a net of 995. Slot 3, being zero, then
// loses its account and description; the other three keep their account or receive the default.
void TF_IdentificacaoCreditoPagarDetalheTitulo::Atualiza_Valor()
{
    auto& linha = credito_.Q_Titulo;
    // Only Browse is switched to Edit, so a row being inserted stays an insert.
    if (linha.State() == DataSetState::Browse)
        linha.Edit();
    const Decimal liquido = ValorDe(linha, "VALOR_BRUTO") + ValorDe(linha, "ACRESCIMO1") + ValorDe(linha, "ACRESCIMO2") -
                            ValorDe(linha, "DESCONTO1") - ValorDe(linha, "DESCONTO2");
    linha.FieldByName(QStringLiteral("VALOR_LIQUIDO"))->SetAsDecimal(liquido);
    const double padroes[4] = {v_conta_acrescimo1, v_conta_acrescimo2, v_conta_desconto1, v_conta_desconto2};
    for (int i = 0; i < 4; ++i) {
        auto* conta = linha.FieldByName(QLatin1String(kContas[i]));
        if (ValorDe(linha, kValores[i]).IsZero()) {
            conta->SetValue(QVariant());
            linha.FieldByName(QLatin1String(kDescricoes[i]))->SetValue(QVariant());
        } else if (conta->AsString().trimmed().isEmpty()) {
            // A default of 0 writes empty text here, and the call below then empties the
            // description too.
            conta->SetValue(NumeroConta(padroes[i]));
            AtualizaDescricaoConta(i);
        }
    }
}

void TF_IdentificacaoCreditoPagarDetalheTitulo::AtualizaDescricaoConta(int slot)
{
    auto& linha = credito_.Q_Titulo;
    const QString numero = linha.FieldByName(QLatin1String(kContas[slot]))->AsString().trimmed();
    const QVariant descricao = numero.isEmpty() ? QVariant()
                                                : korva::sql::Valor(korva::pagamento::credito::sql::TextoDescricaoConta(),
                                                                    {{"conta", numero}, {"empresa", credito_.EmpresaCredito()}});
    auto* campo = linha.FieldByName(QLatin1String(kDescricoes[slot]));
    // The row enters edit only when the text differs, so passing through an account edit does not
    // mark it as changed.
    if (campo->AsString() != descricao.toString()) {
        if (linha.State() == DataSetState::Browse)
            linha.Edit();
        campo->SetValue(descricao);
    }
}

void TF_IdentificacaoCreditoPagarDetalheTitulo::PesquisaConta(int slot)
{
    DBEdit* contas[4] = {DBEdit11, DBEdit12, DBEdit13, DBEdit14};
    contas[slot]->setFocus();
    const QVariant escolhido = F_PesquisaGlobal2->Open(korva::pagamento::credito::sql::TextoLookupContas(),
                                                       {{QStringLiteral("empresa"), credito_.EmpresaCredito()}}, 2, 1, 1,
                                                       pgWordSearch);
    // A cancelled lookup returns before Edit, leaving the row's state and account untouched.
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    auto& linha = credito_.Q_Titulo;
    if (linha.State() == DataSetState::Browse)
        linha.Edit();
    linha.FieldByName(QLatin1String(kContas[slot]))->SetAsString(escolhido.toString());
    AtualizaDescricaoConta(slot);
}
