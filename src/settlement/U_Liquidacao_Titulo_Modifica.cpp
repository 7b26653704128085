/*
 * Edits the settlement values of one title row, keeping gross, net, surcharges, discounts and
 * their accounts consistent, and also adds or removes titles of the transaction. Field exits write
 * into the bound row: Atualiza_Valor recomputes it, and ContaExit describes and checks the
 * accounts. The base form's save then reaches the database through OnCommit, which either deletes
 * by a remembered id or calls GravaLinha. Adding a title from the criterion panel replaces the
 * working transaction, with a separate path during a cancellation. Vincula must run before the
 * form is shown, and VinculaDetalhe before a title can be added.
 */
#include "src/settlement/U_Liquidacao_Titulo_Modifica.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBEdit.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/TeclaF3.h"
#include "src/records/settlement/TituloTransacaoLiquidacao.h"
#include "src/records/settlement/TransacaoLiquidacao.h"
#include "src/settlement/CancelamentoEmCurso.h"
#include "src/settlement/OrigemLiquidacao.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "src/settlement/U_Liquidacao_Titulo_Detalhe.h"
#include "src/settlement/SQLLiquidacaoTituloModifica.h"

#include "ui_U_Liquidacao_Titulo_Modifica.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

using platform::Decimal;
using platform::db::DataSetState;
using namespace platform::ui;
namespace modifica = korva::liquidacao::modifica;

// Not assigned in this code; the destructor resets it when it points to the instance being
// destroyed.
TF_Liquidacao_Titulo_Modifica* F_Liquidacao_Titulo_Modifica = nullptr;

namespace {

// The four tables are parallel, indexed by slot: 0 and 1 are the surcharges, 2 and 3 the
// discounts. Slot 2, for example, is DESCONTO1 with CONTA_CD1, DESCRICAO_CD1 and CONTA_DESCONTO1.
// The control arrays and v_contas_padrao use the same order, so a change here must be made in all
// of them.
const char* const kValores[4] = {"ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2"};
// The account as typed in the edit, which ContaExit checks; GravaLinha takes the codes to store
// from kCodigos instead.
const char* const kContas[4] = {"CONTA_CA1", "CONTA_CA2", "CONTA_CD1", "CONTA_CD2"};
const char* const kDescricoes[4] = {"DESCRICAO_CA1", "DESCRICAO_CA2", "DESCRICAO_CD1", "DESCRICAO_CD2"};
const char* const kCodigos[4] = {"CONTA_ACRESCIMO1", "CONTA_ACRESCIMO2", "CONTA_DESCONTO1", "CONTA_DESCONTO2"};

// The first surcharge and the first discount take only accounts offered to
// the financial module.
bool ExigeVisivel(int slot) { return slot == 0 || slot == 2; }

// Both surcharges share one text; the texts of the two discounts differ only in the blank before
// the exclamation mark.
QString RecusaConta(int slot)
{
    if (slot < 2)
        return QStringLiteral("Conta Acréscimo não é de último nível ou não é visível no módulo financeiro!");
    if (slot == 2)
        return QStringLiteral("Conta Desconto não é de último nível ou não é visível no módulo financeiro !");
    return QStringLiteral("Conta Desconto não é de último nível ou não é visível no módulo financeiro!");
}

// A null amount reads as zero, so the recomputation and the stored record need no null handling.
Decimal ValorDe(const platform::db::Query& q, const char* campo)
{
    const auto* f = q.FieldByName(QLatin1String(campo));
    return f->IsNull() ? Decimal() : f->AsDecimal();
}

// Unlike ValorDe, null stays distinct from zero: an empty result means that the slot has no
// account.
std::optional<qint64> CodigoDe(const platform::db::Query& q, const char* campo)
{
    const auto* f = q.FieldByName(QLatin1String(campo));
    return f->IsNull() ? std::nullopt : std::optional<qint64>(f->AsLargeInt());
}

// Enabled controls take the window colour, disabled ones the button face.
void Habilita(QWidget* controle, bool ligado)
{
    controle->setEnabled(ligado);
    controle->setStyleSheet(ligado ? QStringLiteral("background-color: palette(base);")
                                   : QStringLiteral("background-color: palette(button);"));
}

}  // namespace

TF_Liquidacao_Titulo_Modifica::TF_Liquidacao_Titulo_Modifica(QObject* owner)
    : TF_DetailGrid2(owner), ui_(std::make_unique<Ui::TF_Liquidacao_Titulo_Modifica>())
{
    SetName(QStringLiteral("F_Liquidacao_Titulo_Modifica"));
    SetCaption(QStringLiteral("Detalhes Liquidação Título"));
    // The ui_ pointers copied below are filled when the form body is built, so this has to come
    // first.
    MontaCorpo(*this, *ui_);
    RB_Bruto = ui_->RB_Bruto;
    RB_Liquido = ui_->RB_Liquido;
    DBEdit_Bruto = ui_->DBEdit_Bruto;
    DBEdit_Liquido = ui_->DBEdit_Liquido;
    DBEdit_Aberto = ui_->DBEdit_Aberto;
    DBEdit_Valores = {ui_->DBEdit_Valor1, ui_->DBEdit_Valor2, ui_->DBEdit_Valor3, ui_->DBEdit_Valor4};
    DBEdit_Contas = {ui_->DBEdit_Conta1, ui_->DBEdit_Conta2, ui_->DBEdit_Conta3, ui_->DBEdit_Conta4};
    B_Contas = {ui_->B_Conta1, ui_->B_Conta2, ui_->B_Conta3, ui_->B_Conta4};
    Lbl_Descricoes = {ui_->Lbl_Descricao1, ui_->Lbl_Descricao2, ui_->Lbl_Descricao3, ui_->Lbl_Descricao4};
    Lbl_Aberto_Cancelamento = ui_->Lbl_Aberto_Cancelamento;
    Lbl_Sugerido = ui_->Lbl_Sugerido;
    Lbl_Valor_Sugerido = ui_->Lbl_Valor_Sugerido;
    Lbl_Cotacao = ui_->Lbl_Cotacao;
    Lbl_Valor_Cotacao = ui_->Lbl_Valor_Cotacao;
    Pn_Criterio = ui_->Pn_Criterio;
    CBox_Criterio = ui_->CBox_Criterio;
    Edt_Criterio = ui_->Edt_Criterio;
    CBox_Criterio->addItems({QStringLiteral("Chave"), QStringLiteral("Número Título")});
    Pn_Criterio->setVisible(false);
    // Qt emits activated only for a choice made by the user, so the setCurrentIndex(0) in FormShow
    // does not pass through here.
    On(CBox_Criterio, &QComboBox::activated, [this] { Edt_Criterio->clear(); });
    // Keys that yield no single character, such as the arrows, go through untouched. For the
    // others the handler returns true exactly when Edt_CriterioKeyPress has nulled the key, so
    // that the edit does not receive it.
    OnEvent(Edt_Criterio, QEvent::KeyPress, [this](QEvent& evento) {
        const QString texto = static_cast<QKeyEvent&>(evento).text();
        if (texto.size() != 1)
            return false;
        QChar tecla = texto.at(0);
        Edt_CriterioKeyPress(tecla);
        return tecla.isNull();
    });
    // Returns false so the line edit still gets its own focus-out handling.
    OnEvent(Edt_Criterio, QEvent::FocusOut, [this](QEvent&) {
        Edt_CriterioExit();
        return false;
    });
    Lbl_Aberto_Cancelamento->setVisible(false);
    // Without a focus policy these fields are also skipped by Tab and by mouse clicks.
    for (DBEdit* somenteLeitura : {ui_->DBEdit_Especie, ui_->DBEdit_Numero, ui_->DBEdit_Vencimento, ui_->DBEdit_Valor,
                                   DBEdit_Aberto}) {
        somenteLeitura->SetReadOnly(true);
        somenteLeitura->setFocusPolicy(Qt::NoFocus);
    }
    DBEdit_Bruto->OnExit = [this] { Atualiza_Valor(); };
    DBEdit_Liquido->OnExit = [this] { LiquidoExit(); };
    // The slot is captured by value, since the handlers run long after the loop has ended.
    for (int i = 0; i < 4; ++i) {
        DBEdit_Valores[i]->OnExit = [this] { Atualiza_Valor(); };
        DBEdit_Contas[i]->OnExit = [this, i] { ContaExit(i); };
        On(B_Contas[i], &QToolButton::clicked, [this, i] { PesquisaConta(i); });
        korva::LigaF3(DBEdit_Contas[i], B_Contas[i]);
    }
    On(RB_Bruto, &QRadioButton::clicked, [this] { Verifica_Opcao(); });
    On(RB_Liquido, &QRadioButton::clicked, [this] { Verifica_Opcao(); });
    // No blank row is started from this dialog; titles are added through the criterion panel.
    B_Novo->setVisible(false);
    B_Novo->setEnabled(false);
    Novo1->setEnabled(false);
    // Both branches commit their own transaction: the deletion here, the save inside GravaLinha.
    // The deletion relies on idExcluido_, which ExcluiTitulo sets before it starts the removal.
    OnCommit = [this](bool exclusao) {
        if (exclusao) {
            platform::db::Transaction transacao(korva::BancoCompartilhado());
            korva::registros::liquidacao::ExcluiTituloTransacao(transacao, idExcluido_);
            transacao.Commit();
        } else {
            GravaLinha();
        }
    };
}

TF_Liquidacao_Titulo_Modifica::~TF_Liquidacao_Titulo_Modifica()
{
    // Another instance may have taken over the global pointer, so it is cleared only if it still
    // refers to this one.
    if (F_Liquidacao_Titulo_Modifica == this)
        F_Liquidacao_Titulo_Modifica = nullptr;
}

// Keeps a pointer to the caller's query, which must outlive its use here, and a copy of the
// currency data. Each DBEdit gets the data source first; the named ones then get their field.
void TF_Liquidacao_Titulo_Modifica::Vincula(platform::db::DataSource& titulos, platform::db::Query& linha,
                                            const MoedaTransacao& moeda)
{
    linha_ = &linha;
    moeda_ = moeda;
    for (DBEdit* edit : findChildren<DBEdit*>())
        edit->SetDataSource(&titulos);
    const std::pair<DBEdit*, const char*> campos[] = {
        {ui_->DBEdit_Especie, "CODIGO_ESPECIE"}, {ui_->DBEdit_Numero, "NUMERO_TITULO"},
        {ui_->DBEdit_Vencimento, "DATA_VENCIMENTO"}, {ui_->DBEdit_Valor, "VALOR"}, {DBEdit_Aberto, "VALOR_ABERTO"},
        {DBEdit_Bruto, "VALOR_BRUTO"}, {DBEdit_Liquido, "VALOR_LIQUIDO"}};
    for (const auto& [edit, campo] : campos)
        edit->SetDataField(QLatin1String(campo));
    for (int i = 0; i < 4; ++i) {
        DBEdit_Valores[i]->SetDataField(QLatin1String(kValores[i]));
        DBEdit_Contas[i]->SetDataField(QLatin1String(kContas[i]));
    }
}

// Dereferences without a test: Vincula or ExcluiTitulo must have set the row first.
platform::db::Query& TF_Liquidacao_Titulo_Modifica::Linha() { return *linha_; }

// Gross is the fallback, also when neither radio button is checked.
modifica::ModoValor TF_Liquidacao_Titulo_Modifica::Modo() const
{
    return RB_Liquido->isChecked() ? modifica::ModoValor::Liquido : modifica::ModoValor::Bruto;
}

// Acts only in browse state, so a row already being edited or inserted keeps its pending values.
void TF_Liquidacao_Titulo_Modifica::EditaLinha()
{
    if (Linha().State() == DataSetState::Browse)
        Linha().Edit();
}

// Expects the row, the company code and the mode flags to be set by the caller. What depends on
// them, including the parameters and default accounts, is loaded again at each show.
void TF_Liquidacao_Titulo_Modifica::FormShow()
{
    auto& linha = Linha();
    // A cancellation shows what is open plus what the cancelled settlement took.
    const bool cancelamento = vCancelamento;
    DBEdit_Aberto->setVisible(!cancelamento);
    Lbl_Aberto_Cancelamento->setVisible(cancelamento);
    if (cancelamento) {
        // With 300 taken by the settlement being cancelled and 200 still open, the label shows
        // 500.
        const Decimal baixado = modifica::sql::ValorBaixadoNoCancelamento(
            v_id_transacao_liquidacao_cancela, linha.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsLargeInt());
        Lbl_Aberto_Cancelamento->setText(
            korva::FormatFloat(QStringLiteral("###,###,##0.00"), baixado + ValorDe(linha, "VALOR_ABERTO")));
    }
    // Enabled ahead of the base FormShow because it may be the first tab field, and Qt gives no
    // focus to a disabled widget. Habilita sets its final state afterwards.
    DBEdit_Liquido->setEnabled(true);
    FirstTabField = Modo() == modifica::ModoValor::Bruto ? static_cast<QWidget*>(DBEdit_Bruto)
                                                         : static_cast<QWidget*>(DBEdit_Liquido);
    TF_DetailGrid2::FormShow();
    // Repeated after the base FormShow, so the button ends up disabled whatever state that call
    // leaves it in.
    B_Novo->setEnabled(false);
    Habilita(DBEdit_Bruto, Modo() == modifica::ModoValor::Bruto);
    Habilita(DBEdit_Liquido, Modo() == modifica::ModoValor::Liquido);

    const modifica::sql::ParametrosRecebimento p = modifica::sql::LeParametros(v_codigo_empresa_local);
    // Atualiza_Valor takes its suggested accounts from here, so a change of company takes effect
    // only at the next show.
    v_contas_padrao = p.contaPadrao;
    for (int i = 0; i < 4; ++i) {
        Habilita(DBEdit_Contas[i], p.permiteConta[i]);
        B_Contas[i]->setEnabled(p.permiteConta[i]);
        DBEdit_Valores[i]->setEnabled(p.permiteValor[i]);
        Lbl_Descricoes[i]->setText(linha.FieldByName(QLatin1String(kDescricoes[i]))->AsString());
    }
    Lbl_Sugerido->setVisible(false);
    Lbl_Valor_Sugerido->setVisible(false);
    MostraCotacao();
    CBox_Criterio->setCurrentIndex(0);
    Pn_Criterio->setVisible(vAlterar);
}

void TF_Liquidacao_Titulo_Modifica::Edt_CriterioKeyPress(QChar& Key)
{
    if (CBox_Criterio->currentIndex() != 0)
        return;
    // QChar::isDigit also accepts digits of other scripts, hence the limit to codes below 128.
    // Character 8 is backspace, which must pass for the user to correct the text.
    if (!(Key.isDigit() && Key.unicode() < 128) && Key != QChar(8))
        Key = QChar();
}

// All refusals happen before anything is changed. After them the order matters: collect the keys,
// fill the lists, cancel the old transaction, rebuild, then edit the added title.
void TF_Liquidacao_Titulo_Modifica::Edt_CriterioExit()
{
    const QString texto = Edt_Criterio->text().trimmed();
    if (texto.isEmpty() || !detalhe_)
        return;
    if (vCancelamento) {
        AdicionaNoCancelamento(texto);
        return;
    }
    korva::liquidacao::OrigemLiquidacao& origem = detalhe_->Origem();
    // The code after a refusal depends on Abort leaving the handler: *chave is read below with no
    // further test.
    auto recusa = [this](const QString& mensagem) {
        MessageDlg(mensagem, mtError, {mbOK});
        Edt_Criterio->setFocus();
        platform::Abort();
    };
    // A number is resolved to the first open title found for the company; a key is converted
    // directly, and text that is no valid integer becomes 0. Either result must still pass the
    // check that follows.
    const std::optional<qint64> chave =
        CBox_Criterio->currentIndex() == 1
            ? modifica::sql::PrimeiroTituloAbertoPorNumero(texto, origem.Empresa(), origem.EmpresaLocal())
            : std::optional<qint64>(texto.toLongLong());
    if (!chave || !modifica::sql::TituloAbertoDaEmpresa(*chave, origem.Empresa(), origem.EmpresaLocal()))
        recusa(QStringLiteral("Título receber inexistente nesta empresa ou já liquidado!"));
    if (modifica::sql::TituloNaTransacao(*chave, detalhe_->IdTransacao()))
        recusa(QStringLiteral("Este Título já existe nesta Liquidação! "));
    // The new transaction is made from list 2: the titles now in the list
    // and the one added (a title removed here does not come back).
    auto& titulos = detalhe_->Q_Transacao_Titulo_Receber;
    // Drops an unsaved edit, so that moving through the rows below starts from browse state.
    if (titulos.State() != DataSetState::Browse)
        titulos.Cancel();
    // With titles 10 and 11 in the list and 12 added, list 2 ends as 10, 11, 12, while list 1 only
    // receives 12.
    std::vector<qint64> chaves;
    for (titulos.First(); !titulos.Eof(); titulos.Next())
        chaves.push_back(titulos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsLargeInt());
    chaves.push_back(*chave);
    korva::InsereClausulaIn(1, *chave);
    korva::LimpaClausulaIn(2);
    for (qint64 c : chaves)
        korva::InsereClausulaIn(2, c);
    {
        // Committed in its own block, so the old transaction is already cancelled when
        // validarTitulos builds its replacement.
        platform::db::Transaction transacao(korva::BancoCompartilhado());
        korva::registros::liquidacao::CancelaTransacaoLiquidacao(transacao, detalhe_->IdTransacao());
        transacao.Commit();
    }
    detalhe_->validarTitulos();
    detalhe_->Origem().AtualizaSelecao();
    Edt_Criterio->clear();
    Edt_Criterio->setFocus();
    // Comes last because it searches the list as validarTitulos left it.
    EditaTitulo(*chave);
}

// Scans from the first row and stops at the first match; an empty list is not put into edit state.
void TF_Liquidacao_Titulo_Modifica::EditaTitulo(qint64 titulo)
{
    auto& titulos = detalhe_->Q_Transacao_Titulo_Receber;
    for (titulos.First(); !titulos.Eof(); titulos.Next())
        if (titulos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsLargeInt() == titulo)
            break;
    if (!titulos.IsEmpty())
        titulos.Edit();
}

// Reached from Edt_CriterioExit, which has already made sure that detalhe_ is set. Here the added
// title goes into a new mirror of the cancelled transaction, which then replaces the working one.
void TF_Liquidacao_Titulo_Modifica::AdicionaNoCancelamento(const QString& texto)
{
    if (!cancelamento_)
        return;
    auto recusa = [this](const QString& mensagem) {
        MessageDlg(mensagem, mtError, {mbOK});
        Edt_Criterio->setFocus();
        platform::Abort();
    };
    // Stays 0 when the typed number matches no open title; the lookup below then decides on that
    // key.
    qint64 chave = 0;
    if (CBox_Criterio->currentIndex() == 1) {
        const std::vector<qint64> abertos = modifica::sql::TitulosAbertosPorNumero(texto);
        // A single match is taken without asking. With several the user picks one, and closing the
        // search without a choice aborts before anything has changed.
        if (abertos.size() == 1) {
            chave = abertos.front();
        } else if (abertos.size() > 1) {
            // The typed number is bound, never pasted into the statement.
            const QVariant escolhida = F_PesquisaGlobal5->Open(modifica::sql::TextoEscolhaTituloPorNumero(),
                                                               {{QStringLiteral("numero"), texto}}, 1, 1, 0,
                                                               pgWordSearch, QStringLiteral("Chave"));
            if (!escolhida.isValid() || escolhida.isNull())
                platform::Abort();
            chave = escolhida.toLongLong();
        }
    } else {
        chave = texto.toLongLong();
    }
    const auto titulo = modifica::sql::TituloNoCancelamento(chave, cancelamento_->Empresa(), cancelamento_->EmpresaLocal(),
                                                            cancelamento_->TransacaoCancelada());
    if (!titulo)
        recusa(QStringLiteral("Título receber inexistente nesta empresa ou não pertence a esta Liquidação!"));
    // An open title is accepted, and so is one settled by the transaction being cancelled; a title
    // settled by another transaction is refused.
    if (titulo->baixado && !titulo->daLiquidacao)
        recusa(QStringLiteral("Título receber baixado ou não perternce a esta liquidação!"));
    if (modifica::sql::TituloNaTransacao(chave, detalhe_->IdTransacao()))
        recusa(QStringLiteral("Este Título já existe nesta Liquidação! "));
    auto& titulos = detalhe_->Q_Transacao_Titulo_Receber;
    if (titulos.State() != DataSetState::Browse)
        titulos.Cancel();
    // List 2 must hold the added key and the current rows before the mirror is created. The rows
    // are read straight from the query, so clearing the list first loses nothing.
    korva::LimpaClausulaIn(2);
    korva::InsereClausulaIn(2, chave);
    for (titulos.First(); !titulos.Eof(); titulos.Next())
        korva::InsereClausulaIn(2, titulos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsLargeInt());
    // The mirror is created before the working transaction is cancelled. If the result is 0, that
    // transaction and the displayed list stay as they were.
    const qint64 espelho = cancelamento_->CriarEspelhoTransacao(cancelamento_->TransacaoCancelada());
    if (espelho != 0) {
        {
            platform::db::Transaction transacao(korva::BancoCompartilhado());
            korva::registros::liquidacao::CancelaTransacaoLiquidacao(transacao, detalhe_->IdTransacao());
            transacao.Commit();
        }
        // Set only after the cancellation above, which still needs the old id from IdTransacao.
        detalhe_->Set_ID_TRANSACAO_LIQUIDACAO(espelho);
        // In cancellation mode this reopens the mirror's header, titles and
        // receipt kinds without making a transaction.
        detalhe_->validarTitulos();
        EditaTitulo(chave);
    }
    Edt_Criterio->clear();
    Edt_Criterio->setFocus();
}

// A title in the transaction's own currency has nothing to convert, so both labels are hidden.
void TF_Liquidacao_Titulo_Modifica::MostraCotacao()
{
    auto& linha = Linha();
    const qint64 indiceTitulo = linha.FieldByName(QStringLiteral("CODIGO_INDICE"))->AsLargeInt();
    const bool mesma = indiceTitulo == moeda_.indice;
    Lbl_Cotacao->setVisible(!mesma);
    Lbl_Valor_Cotacao->setVisible(!mesma);
    if (mesma)
        return;
    // Without a rate for that day the label still shows the date and the currency symbol, followed
    // by no number.
    const std::optional<Decimal> taxa = modifica::sql::Cotacao(indiceTitulo, moeda_.indice, moeda_.dataBaixa);
    const QString texto = !taxa ? QString()
                          : moeda_.nacional ? korva::FloatToStr(taxa->ToString().toDouble())
                                            : korva::FormatFloat(QStringLiteral(",0.0000"), *taxa);
    Lbl_Valor_Cotacao->setText(moeda_.dataBaixa.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ")
                               + moeda_.cifra + QLatin1Char(' ') + texto);
}

// Recomputes the value that is not typed, then settles the account of each slot. It runs on field
// exits and again before saving or leaving, so it has to give a stable result when repeated on the
// same row.
void TF_Liquidacao_Titulo_Modifica::Atualiza_Valor()
{
    auto& linha = Linha();
    if (!linha.Active() || linha.IsEmpty())
        return;
    EditaLinha();
    modifica::ValoresTitulo v{ValorDe(linha, "VALOR_BRUTO"), ValorDe(linha, "VALOR_LIQUIDO"), ValorDe(linha, "ACRESCIMO1"),
                              ValorDe(linha, "ACRESCIMO2"),  ValorDe(linha, "DESCONTO1"),     ValorDe(linha, "DESCONTO2")};
    v = modifica::RecalculaValores(v, Modo());
    // Only the computed side is written back; the typed one stays as the user entered it.
    if (Modo() == modifica::ModoValor::Bruto)
        linha.FieldByName(QStringLiteral("VALOR_LIQUIDO"))->SetAsDecimal(v.liquido);
    else
        linha.FieldByName(QStringLiteral("VALOR_BRUTO"))->SetAsDecimal(v.bruto);
    // Must follow the slot order of kContas and v_contas_padrao, as all three are indexed together
    // below.
    const Decimal valores[4] = {v.acrescimo1, v.acrescimo2, v.desconto1, v.desconto2};
    for (int i = 0; i < 4; ++i) {
        auto* conta = linha.FieldByName(QLatin1String(kContas[i]));
        const QString texto = conta->AsString().trimmed();
        const std::optional<qint64> atual = texto.isEmpty() ? std::nullopt : std::optional<qint64>(texto.toLongLong());
        // There are three outcomes: no account clears the field and its description, an account
        // that needs no check leaves the slot alone, and otherwise the account is written and goes
        // through ContaExit.
        const modifica::ContaSugerida s = modifica::SugereContaPadrao(valores[i], atual, v_contas_padrao[i]);
        if (!s.conta) {
            conta->Clear();
            linha.FieldByName(QLatin1String(kDescricoes[i]))->Clear();
            Lbl_Descricoes[i]->clear();
            continue;
        }
        if (!s.confere)
            continue;
        conta->SetAsString(QString::number(*s.conta));
        // A refused account aborts here, so the remaining slots are not processed until the next
        // run.
        ContaExit(i);
    }
}

// The suggestion compares the net value with the open one, so the row is recomputed first.
void TF_Liquidacao_Titulo_Modifica::LiquidoExit()
{
    Atualiza_Valor();
    const modifica::Sugestao s =
        modifica::SugestaoPeloLiquido(ValorDe(Linha(), "VALOR_LIQUIDO"), ValorDe(Linha(), "VALOR_ABERTO"));
    Lbl_Sugerido->setText(s.rotulo);
    Lbl_Valor_Sugerido->setText(s.valor);
}

// Switches only which field can be typed in; the amounts are recomputed at the next field exit or
// when saving.
void TF_Liquidacao_Titulo_Modifica::Verifica_Opcao()
{
    const bool bruto = Modo() == modifica::ModoValor::Bruto;
    Habilita(DBEdit_Bruto, bruto);
    DBEdit_Liquido->setEnabled(!bruto);
    // Habilita is not used here because the disabled net field takes the window colour instead of
    // the button face.
    DBEdit_Liquido->setStyleSheet(bruto ? QStringLiteral("background-color: palette(window);")
                                        : QStringLiteral("background-color: palette(base);"));
    Lbl_Sugerido->setVisible(!bruto);
    Lbl_Valor_Sugerido->setVisible(!bruto);
}

// Leaving the field puts a browsing row into edit state even if the account was not changed,
// because the description is always written back.
void TF_Liquidacao_Titulo_Modifica::ContaExit(int slot)
{
    auto& linha = Linha();
    if (!linha.Active() || linha.IsEmpty())
        return;
    EditaLinha();
    const QString texto = linha.FieldByName(QLatin1String(kContas[slot]))->AsString().trimmed();
    // An empty account skips the query, and the null result blanks both the field and the label.
    const QVariant descricao = texto.isEmpty() ? QVariant() : modifica::sql::DescricaoConta(texto, v_codigo_empresa_local);
    linha.FieldByName(QLatin1String(kDescricoes[slot]))->SetValue(descricao);
    Lbl_Descricoes[slot]->setText(descricao.toString());
    // An empty account is valid, and the test order keeps it from being looked up. The description
    // is already in place, so a refused account is shown with it.
    if (texto.isEmpty() || modifica::sql::ContaDeUltimoNivel(texto.toLongLong(), v_codigo_empresa_local, ExigeVisivel(slot)))
        return;
    MessageDlg(RecusaConta(slot), mtError, {mbOK});
    DBEdit_Contas[slot]->setFocus();
    platform::Abort();
}

void TF_Liquidacao_Titulo_Modifica::PesquisaConta(int slot)
{
    DBEdit_Contas[slot]->setFocus();
    // The statement is set before its parameter, which can only be found by name once the text is
    // there.
    F_PesquisaGlobal->Query.SQL().SetText(modifica::sql::TextoPesquisaConta(ExigeVisivel(slot)));
    F_PesquisaGlobal->Query.ParamByName(QStringLiteral("empresa"))->SetValue(v_codigo_empresa_local);
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolhida = F_PesquisaGlobal->Open();
    // Closing the search without a choice leaves the row untouched.
    if (!escolhida.isValid() || escolhida.isNull())
        return;
    EditaLinha();
    Linha().FieldByName(QLatin1String(kContas[slot]))->SetAsString(escolhida.toString());
    // Assigning the field from code does not count as leaving it, so the description and the
    // account check are run explicitly.
    ContaExit(slot);
}

// The field with the focus may not have run its exit yet, so that happens first, then the
// recomputation, then the base save. An abort in either of the first two stops the save.
void TF_Liquidacao_Titulo_Modifica::B_GravaClick()
{
    ExecutaOnExit();
    Atualiza_Valor();
    TF_DetailGrid2::B_GravaClick();
}

// Follows the same order as saving, so the row is up to date before the base class handles the
// exit.
void TF_Liquidacao_Titulo_Modifica::B_SairClick()
{
    ExecutaOnExit();
    Atualiza_Valor();
    TF_DetailGrid2::B_SairClick();
}

// Called from OnCommit. Null amounts are stored as zero, while null account codes stay empty.
void TF_Liquidacao_Titulo_Modifica::GravaLinha()
{
    const auto& linha = Linha();
    korva::registros::liquidacao::TituloTransacao t;
    t.id = linha.FieldByName(QStringLiteral("ID_TRANSACAO_TITULO_RECEBER"))->AsLargeInt();
    t.valorBruto = ValorDe(linha, "VALOR_BRUTO");
    t.valorLiquido = ValorDe(linha, "VALOR_LIQUIDO");
    t.acrescimo1 = ValorDe(linha, "ACRESCIMO1");
    t.acrescimo2 = ValorDe(linha, "ACRESCIMO2");
    t.desconto1 = ValorDe(linha, "DESCONTO1");
    t.desconto2 = ValorDe(linha, "DESCONTO2");
    t.contaAcrescimo1 = CodigoDe(linha, kCodigos[0]);
    t.contaAcrescimo2 = CodigoDe(linha, kCodigos[1]);
    t.contaDesconto1 = CodigoDe(linha, kCodigos[2]);
    t.contaDesconto2 = CodigoDe(linha, kCodigos[3]);
    // Opened only after the record has been filled, so a failure to read a field happens before
    // any transaction starts.
    platform::db::Transaction transacao(korva::BancoCompartilhado());
    korva::registros::liquidacao::GravaTituloTransacao(transacao, t);
    transacao.Commit();
}

void TF_Liquidacao_Titulo_Modifica::ExcluiTitulo(platform::db::Query& titulos)
{
    // Also lets the removal work when Vincula has not been called.
    linha_ = &titulos;
    // Taken before ExcluiRegistro, so the deletion in OnCommit does not depend on where the query
    // is positioned by then.
    idExcluido_ = titulos.FieldByName(QStringLiteral("ID_TRANSACAO_TITULO_RECEBER"))->AsLargeInt();
    ExcluiRegistro(titulos);
}
