/*
 * Shared body of the dialogs that edit one receipt: gross, net, two accruals, two discounts and
 * the ledger account of each of those four. The values live in the current dataset row, and the
 * radio buttons choose whether gross or net is the typed side. Leaving a value edit runs
 * Atualiza_Valor, which derives the other side and then fills or clears the accounts. FormShow
 * loads the company's default accounts and permissions, and FechaValoresDaLinha does the last
 * recalculation, the totals and the check for missing accounts.
 */
#include "src/settlement/U_Identificacao_Credito_Valores.h"

#include "platform/core/Decimal.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBEdit.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/TeclaF3.h"
#include "src/settlement/RegrasDialogosIdentificacaoCredito.h"
#include "src/settlement/SQLLiquidacaoTituloModifica.h"

#include "ui_U_Identificacao_Credito_Valores.h"

#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

using platform::Decimal;
using platform::db::DataSetState;
using platform::ui::DBEdit;
namespace modifica = korva::liquidacao::modifica;

namespace {

// One index names the same pair everywhere: these arrays, the edit and button arrays, and the
// company's parameters. Index 2, for example, is DESCONTO1 with CONTA_CD1, DBEdit_Valor3 and
// b_cd1, so a change of order must be made in all of them.
const char* const kValores[4] = {"ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2"};
const char* const kContas[4] = {"CONTA_CA1", "CONTA_CA2", "CONTA_CD1", "CONTA_CD2"};
const char* const kDescricoes[4] = {"DESCRICAO_CONTA_CA1", "DESCRICAO_CONTA_CA2", "DESCRICAO_CONTA_CD1",
                                    "DESCRICAO_CONTA_CD2"};

}  // namespace

// recalculaSempre decides what a recalculation does to a row that is not being edited: false
// leaves the row alone, true puts it into edit.
TF_Identificacao_Credito_Valores::TF_Identificacao_Credito_Valores(QObject* owner, bool recalculaSempre)
    : TF_DetailGrid2(owner), recalculaSempre_(recalculaSempre), ui_(std::make_unique<Ui::TF_Identificacao_Credito_Valores>())
{
    MontaCorpo(*this, *ui_);
    RB_Bruto = ui_->RB_Bruto;
    RB_Liquido = ui_->RB_Liquido;
    DBEdit_Bruto = ui_->DBEdit_Bruto;
    DBEdit_Liquido = ui_->DBEdit_Liquido;
    DBEdit_Valores = {ui_->DBEdit_Valor1, ui_->DBEdit_Valor2, ui_->DBEdit_Valor3, ui_->DBEdit_Valor4};
    DBEdit_Contas = {ui_->DBEdit_Conta1, ui_->DBEdit_Conta2, ui_->DBEdit_Conta3, ui_->DBEdit_Conta4};
    DBEdit_Descricoes = {ui_->DBEdit_Descricao1, ui_->DBEdit_Descricao2, ui_->DBEdit_Descricao3, ui_->DBEdit_Descricao4};
    B_Contas = {ui_->b_ca1, ui_->b_ca2, ui_->b_cd1, ui_->b_cd2};
    Lbl_Documento = ui_->Lbl_Documento;
    Lbl_Sugerido = ui_->Lbl_Sugerido;
    Lbl_Valor_Sugerido = ui_->Lbl_Valor_Sugerido;
    Lbl_Cotacao = ui_->Lbl_Cotacao;
    DBEdit_Numero = ui_->DBEdit_Numero;
    DBEdit_Vencimento = ui_->DBEdit_Vencimento;
    DBEdit_DataAberto = ui_->DBEdit_DataAberto;
    DBEdit_Cotacao = ui_->DBEdit_Cotacao;
    // Shown, never typed into.
    for (DBEdit* e : {ui_->DBEdit_Especie, DBEdit_Numero, DBEdit_Vencimento, ui_->DBEdit_Valor, ui_->DBEdit_Cliente,
                      ui_->DBEdit_Aberto, DBEdit_DataAberto, ui_->DBEdit_AbertoDia, ui_->DBEdit_DataDia, DBEdit_Cotacao,
                      ui_->DBEdit_Descricao1, ui_->DBEdit_Descricao2, ui_->DBEdit_Descricao3, ui_->DBEdit_Descricao4}) {
        e->SetReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    using platform::ui::On;
    // A derived constructor runs after this one and may assign its own OnExit, which replaces the
    // handler set here.
    DBEdit_Bruto->OnExit = [this] { Atualiza_Valor(); };
    DBEdit_Liquido->OnExit = [this] { LiquidoExit(); };
    for (int i = 0; i < 4; ++i) {
        DBEdit_Valores[i]->OnExit = [this] { Atualiza_Valor(); };
        DBEdit_Contas[i]->OnExit = [this, i] { ContaExit(i); };
        On(B_Contas[i], &QToolButton::clicked, [this, i] { PesquisaConta(i); });
        korva::LigaF3(DBEdit_Contas[i], B_Contas[i]);
    }
    On(RB_Bruto, &QRadioButton::clicked, [this] { Verifica_Opcao(); });
    On(RB_Liquido, &QRadioButton::clicked, [this] { Verifica_Opcao(); });
}

TF_Identificacao_Credito_Valores::~TF_Identificacao_Credito_Valores() = default;

void TF_Identificacao_Credito_Valores::Vincula(platform::db::DataSource& linhas)
{
    // The form's file names each edit's column as a plain property.
    for (DBEdit* edit : findChildren<DBEdit*>()) {
        // A column already chosen by a derived constructor wins over the one in the form's file,
        // such as NUMERO_TITULO on DBEdit_Numero. Vincula must therefore run after that
        // constructor.
        if (edit->DataField().isEmpty())
            edit->SetDataField(edit->property("dataField").toString());
        edit->SetDataSource(&linhas);
    }
}

modifica::ModoValor TF_Identificacao_Credito_Valores::Modo() const
{
    // Gross is the fallback: it also applies while neither button is checked.
    return RB_Liquido->isChecked() ? modifica::ModoValor::Liquido : modifica::ModoValor::Bruto;
}

bool TF_Identificacao_Credito_Valores::Editando() const
{
    return MainTable && (MainTable->State() == DataSetState::Edit || MainTable->State() == DataSetState::Insert);
}

void TF_Identificacao_Credito_Valores::FechaValoresDaLinha()
{
    // The order matters: pending edit exits bring the last typed text into the row, the
    // recalculation uses it, and the totals below add up the result.
    ExecutaOnExit();
    Atualiza_Valor();
    auto& linha = Linha();
    // Atualiza_Valor may have left the row out of edit, and the totals can only be set inside one.
    if (!Editando())
        linha.Edit();
    linha.FieldByName(QStringLiteral("ACRESCIMOS"))->SetAsDecimal(ValorDe(linha, "ACRESCIMO1") + ValorDe(linha, "ACRESCIMO2"));
    linha.FieldByName(QStringLiteral("DESCONTOS"))->SetAsDecimal(ValorDe(linha, "DESCONTO1") + ValorDe(linha, "DESCONTO2"));
    std::array<korva::liquidacao::credito::ValorEConta, 4> pares;
    for (std::size_t i = 0; i < 4; ++i)
        pares[i] = {ValorDe(linha, kValores[i]), linha.FieldByName(QLatin1String(kContas[i]))->AsString()};
    // A returned message is shown and Abort stops the caller as well, leaving the row in edit and
    // not posted.
    if (const auto falta = korva::liquidacao::credito::ContaFaltando(pares)) {
        platform::ui::MessageDlg(*falta, platform::ui::mtError, {platform::ui::mbOK});
        platform::Abort();
    }
}

void TF_Identificacao_Credito_Valores::Habilita(QWidget* controle, bool ligado, bool cor)
{
    controle->setEnabled(ligado);
    if (cor)
        controle->setStyleSheet(ligado ? QStringLiteral("background-color: palette(base);")
                                       : QStringLiteral("background-color: palette(button);"));
}

void TF_Identificacao_Credito_Valores::HabilitaValores(bool editaveis)
{
    for (DBEdit* e : {DBEdit_Bruto, DBEdit_Liquido, DBEdit_Valores[0], DBEdit_Valores[1], DBEdit_Valores[2],
                      DBEdit_Valores[3]}) {
        // Read-only rather than disabled, so this does not disturb the enabled state by which
        // Verifica_Opcao separates the gross and net edits.
        e->SetReadOnly(!editaveis);
        e->setStyleSheet(editaveis ? QStringLiteral("background-color: palette(base);")
                                   : QStringLiteral("background-color: palette(button);"));
    }
}

void TF_Identificacao_Credito_Valores::FormShow()
{
    // Settles the enabled side and the suggestion before the first tab field is picked from the
    // same mode.
    Verifica_Opcao();
    // Verifica_Opcao disabled the net edit if the mode is gross. It is enabled again for the
    // base's show, and with Tag 0 the block below sets it by mode once more.
    DBEdit_Liquido->setEnabled(true);
    FirstTabField = Modo() == modifica::ModoValor::Bruto ? static_cast<QWidget*>(DBEdit_Bruto)
                                                         : static_cast<QWidget*>(DBEdit_Liquido);
    TF_DetailGrid2::FormShow();
    B_Novo->setEnabled(false);
    const bool novo = Tag() == 0;
    if (novo) {
        Habilita(DBEdit_Bruto, Modo() == modifica::ModoValor::Bruto);
        Habilita(DBEdit_Liquido, Modo() == modifica::ModoValor::Liquido);
    }
    // A company without parameters gets every pair disabled and no defaults.
    const modifica::sql::ParametrosRecebimento p = modifica::sql::LeParametros(v_codigo_empresa);
    // Atualiza_Valor offers entry i of this array as the default account of pair i.
    v_contas_padrao = p.contaPadrao;
    // A pair the company does not permit is disabled whatever the Tag. A permitted one is enabled
    // only with Tag 0; otherwise it keeps the state it already has.
    for (int i = 0; i < 4; ++i) {
        if (!p.permiteConta[i]) {
            Habilita(DBEdit_Contas[i], false);
            B_Contas[i]->setEnabled(false);
        } else if (novo) {
            Habilita(DBEdit_Contas[i], true);
            B_Contas[i]->setEnabled(true);
        }
        if (!p.permiteValor[i])
            Habilita(DBEdit_Valores[i], false);
        else if (novo)
            Habilita(DBEdit_Valores[i], true);
    }
}

void TF_Identificacao_Credito_Valores::Verifica_Opcao()
{
    const bool bruto = Modo() == modifica::ModoValor::Bruto;
    const bool novo = Tag() == 0;
    DBEdit_Bruto->setEnabled(bruto);
    DBEdit_Liquido->setEnabled(!bruto);
    const QString base = QStringLiteral("background-color: palette(base);");
    const QString menu = QStringLiteral("background-color: palette(window);");
    // The side not typed takes the window colour. The typed side turns to the base colour only
    // with Tag 0, and otherwise keeps its present style.
    DBEdit_Bruto->setStyleSheet(bruto ? (novo ? base : DBEdit_Bruto->styleSheet()) : menu);
    DBEdit_Liquido->setStyleSheet(!bruto ? (novo ? base : DBEdit_Liquido->styleSheet()) : menu);
    Lbl_Sugerido->setVisible(!bruto);
    Lbl_Valor_Sugerido->setVisible(!bruto);
    MostraSugestao();
}

void TF_Identificacao_Credito_Valores::MostraSugestao()
{
    // Without a current row the labels keep their last texts.
    if (!MainTable || !MainTable->Active() || MainTable->IsEmpty())
        return;
    const korva::liquidacao::credito::SugestaoValor s = korva::liquidacao::credito::SugestaoDoDialogo(
        ValorDe(Linha(), "VALOR_LIQUIDO"), ValorDe(Linha(), "VALOR_ABERTO"));
    Lbl_Sugerido->setText(s.rotulo);
    Lbl_Valor_Sugerido->setText(s.valor);
}

void TF_Identificacao_Credito_Valores::Atualiza_Valor()
{
    if (!MainTable || !MainTable->Active() || MainTable->IsEmpty())
        return;
    auto& linha = Linha();
    if (!Editando()) {
        if (!recalculaSempre_)
            return;
        linha.Edit();
    }
    modifica::ValoresTitulo v{ValorDe(linha, "VALOR_BRUTO"), ValorDe(linha, "VALOR_LIQUIDO"), ValorDe(linha, "ACRESCIMO1"),
                              ValorDe(linha, "ACRESCIMO2"),  ValorDe(linha, "DESCONTO1"),     ValorDe(linha, "DESCONTO2")};
    v = modifica::RecalculaValores(v, Modo());
    // Only the derived side is written, so the amount the user typed is never overwritten by its
    // own recalculation.
    if (Modo() == modifica::ModoValor::Bruto)
        linha.FieldByName(QStringLiteral("VALOR_LIQUIDO"))->SetAsDecimal(v.liquido);
    else
        linha.FieldByName(QStringLiteral("VALOR_BRUTO"))->SetAsDecimal(v.bruto);
    const Decimal valores[4] = {v.acrescimo1, v.acrescimo2, v.desconto1, v.desconto2};
    for (int i = 0; i < 4; ++i) {
        auto* conta = linha.FieldByName(QLatin1String(kContas[i]));
        const QString texto = conta->AsString().trimmed();
        // Blank text means no account. Text that is not a number becomes 0, as toLongLong returns
        // 0 when it fails.
        const std::optional<qint64> atual = texto.isEmpty() ? std::nullopt : std::optional<qint64>(texto.toLongLong());
        // Three outcomes follow. No account in the answer clears the number and its description;
        // an answer without confere, or with account 0, leaves the row as it is; an answer of 310
        // with confere writes "310" and looks up its description.
        const modifica::ContaSugerida s = modifica::SugereContaPadrao(valores[i], atual, v_contas_padrao[i]);
        if (!s.conta) {
            // Columns already null are not touched, which spares the row a needless change.
            if (!conta->IsNull())
                conta->Clear();
            if (!linha.FieldByName(QLatin1String(kDescricoes[i]))->IsNull())
                linha.FieldByName(QLatin1String(kDescricoes[i]))->Clear();
            continue;
        }
        // A default of 0 is no account: the amount waits for one.
        if (!s.confere || *s.conta == 0)
            continue;
        conta->SetAsString(QString::number(*s.conta));
        // The number was set by code and not typed, so no edit exit will fetch its description;
        // the lookup is called directly.
        ContaExit(i);
    }
}

void TF_Identificacao_Credito_Valores::LiquidoExit()
{
    Atualiza_Valor();
    // The title dialog suggests again; the cheque dialog only recalculates.
    if (!recalculaSempre_)
        MostraSugestao();
}

void TF_Identificacao_Credito_Valores::ContaExit(int par)
{
    // Merely passing through the edit neither opens the row for editing nor runs a lookup.
    if (!Editando())
        return;
    auto& linha = Linha();
    const QString texto = linha.FieldByName(QLatin1String(kContas[par]))->AsString().trimmed();
    // An emptied account also empties its description, so the old text does not stay beside a
    // blank number.
    const QVariant descricao = texto.isEmpty() ? QVariant() : modifica::sql::DescricaoConta(texto, v_codigo_empresa);
    linha.FieldByName(QLatin1String(kDescricoes[par]))->SetValue(descricao);
}

void TF_Identificacao_Credito_Valores::PesquisaConta(int par)
{
    // Taking the focus first lets the edit being left run its exit before the search opens, and
    // puts the user on the account afterwards.
    DBEdit_Contas[par]->setFocus();
    F_PesquisaGlobal->Query.SQL().SetText(modifica::sql::TextoPesquisaConta(false));
    F_PesquisaGlobal->Query.ParamByName(QStringLiteral("empresa"))->SetValue(v_codigo_empresa);
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolhida = F_PesquisaGlobal->Open();
    // A search closed without a choice returns before the row is put into edit, so nothing
    // changes.
    if (!escolhida.isValid() || escolhida.isNull())
        return;
    if (!Editando())
        Linha().Edit();
    Linha().FieldByName(QLatin1String(kContas[par]))->SetAsString(escolhida.toString());
    ContaExit(par);
}

void TF_Identificacao_Credito_Valores::B_SairClick()
{
    // The last typed value is brought into the row and recalculated before the base handles the
    // exit, which then finds the row up to date.
    ExecutaOnExit();
    Atualiza_Valor();
    TF_DetailGrid2::B_SairClick();
}

Decimal TF_Identificacao_Credito_Valores::ValorDe(const platform::db::Query& q, const char* campo)
{
    const auto* f = q.FieldByName(QLatin1String(campo));
    // Null counts as zero, so sums and comparisons need no special case: an accrual of 10.00 plus
    // a null one gives 10.00.
    return f->IsNull() ? Decimal() : f->AsDecimal();
}

std::optional<qint64> TF_Identificacao_Credito_Valores::CodigoDe(const platform::db::Query& q, const char* campo)
{
    const auto* f = q.FieldByName(QLatin1String(campo));
    // Null and blank both mean no code, which stays distinct from a stored 0: that one is returned
    // as 0.
    if (f->IsNull() || f->AsString().trimmed().isEmpty())
        return std::nullopt;
    return f->AsLargeInt();
}
