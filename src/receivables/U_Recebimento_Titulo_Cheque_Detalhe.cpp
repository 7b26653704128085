/*
 * Edits one row of the receipt dialog's cheque dataset, filled by hand, by packets from a serial
 * reader, or by a line typed into the bar-code field. Both reader routes end in
 * ComDataPacket1Packet, which cuts the line and writes bank, agency, account and cheque number to
 * the row. FormShow fills a new row from the title, applies the limit on cheques per receipt, then
 * locks or frees fields to suit the reader. Exit handlers check single fields, and Grava makes its
 * own checks before the base class saves. The titles and the operacao flag belong to the receipt
 * dialog, which must outlive this one.
 */
#include "src/receivables/U_Recebimento_Titulo_Cheque_Detalhe.h"

#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBEdit.h"
#include "src/foundation/core/LinhaCmc7.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/TeclaF3.h"
#include "src/foundation/forms/RotinasControles.h"
#include "src/foundation/forms/U_ConfiguraLeitor.h"
#include "src/foundation/forms/VinculoCampos.h"
#include "src/receivables/BotaoOcupado.h"
#include "src/receivables/RegrasCamposTituloReceber.h"
#include "src/receivables/RegrasRecebimentoCheque.h"
#include "src/receivables/SQLRecebimentoCheque.h"
#include "src/receivables/U_Recebimento_Titulo_Cheque.h"

#include "ui_U_Recebimento_Titulo_Cheque_Detalhe.h"

#include <QLabel>
#include <QPalette>
#include <QStyle>
#include <QPushButton>
#include <QToolButton>

using namespace korva::recebimento;
using platform::db::DataSetState;
using platform::ui::DBEdit;
using platform::ui::mbOK;
using platform::ui::MessageDlg;
using platform::ui::mtError;

TF_Recebimento_Titulo_Cheque_Detalhe::TF_Recebimento_Titulo_Cheque_Detalhe(platform::db::DataSource& DS_Cheque_Pre,
                                                                           TF_Recebimento_Titulo_Cheque& recebimento)
    : TF_DetailGrid2(&recebimento), recebimento_(recebimento)
{
    SetName(QStringLiteral("F_Recebimento_Titulo_Cheque_Detalhe"));
    SetCaption(QStringLiteral("Detalhe Recebimento Cheque"));
    // The ui structure is local to the constructor, so every widget used later has its pointer
    // copied to a member here.
    Ui::TF_Recebimento_Titulo_Cheque_Detalhe ui;
    MontaCorpo(*this, ui);
    DBEdit_Codigo_Barra = ui.DBEdit_Codigo_Barra;
    DBEdit_Banco = ui.DBEdit_Banco;
    DBEdit_Agencia = ui.DBEdit_Agencia;
    DBEdit_Conta = ui.DBEdit_Conta;
    DBEdit_Cheque = ui.DBEdit_Cheque;
    DBEdit_Valor = ui.DBEdit_Valor;
    DBEdit_Vencimento_Original = ui.DBEdit_Vencimento_Original;
    DBEdit_Vencimento = ui.DBEdit_Vencimento;
    DBEdit_Portador = ui.DBEdit_Portador;
    DBEdit_Especie = ui.DBEdit_Especie;
    B_Especie = ui.B_Especie;
    Label_DescricaoEspecie = ui.Label_DescricaoEspecie;
    Label_Empenho = ui.Label_Empenho;
    DBEdit_Empenho = ui.DBEdit_Empenho;
    Label_DescricaoEmpenho = ui.Label_DescricaoEmpenho;
    B_Banco = ui.B_Banco;
    B_CodigoBarra = ui.B_CodigoBarra;
    B_Porta = ui.B_Porta;
    ComLed1 = ui.ComLed1;
    Label_NomeBanco = ui.Label_NomeBanco;
    Label_NomeCliente = ui.Label_NomeCliente;
    FirstTabField = DBEdit_Banco;
    korva::VinculaCampos(*this, DS_Cheque_Pre);
    Estacao = korva::RetornaNomeMaquina().toUpper();

    DBEdit_Banco->OnExit = [this] { NomeBanco(); };
    // The exit methods show their own message and return false on refusal; Abort then ends the
    // event without a second message. The two due-date handlers below work the same way.
    DBEdit_Codigo_Barra->OnExit = [this] {
        if (!DBEdit_Codigo_BarraExit())
            platform::Abort();
    };
    DBEdit_Vencimento_Original->OnExit = [this] {
        if (!VencimentoOriginalExit())
            platform::Abort();
    };
    DBEdit_Vencimento->OnExit = [this] {
        if (!VencimentoExit())
            platform::Abort();
    };
    platform::ui::On(B_CodigoBarra, &QPushButton::clicked, [this] { B_CodigoBarraClick(); });
    platform::ui::On(B_Banco, &QToolButton::clicked, [this] { B_BancoClick(); });
    platform::ui::On(B_Especie, &QToolButton::clicked, [this] { B_EspecieClick(); });
    korva::LigaF3(DBEdit_Especie, B_Especie);
    DBEdit_Especie->OnExit = [this] { DBEdit_EspecieExit(); };
    // F3 acts through the button, so when FormShow disables B_Banco for a cheque reader the key
    // stops working too.
    korva::LigaF3(DBEdit_Banco, B_Banco);
    platform::ui::On(B_Porta, &QPushButton::clicked, [this] { B_PortaClick(); });
    // A packet that arrives while another window is in front is dropped, not kept for later.
    // MainTable is tested because Cheque() dereferences it, and RunGuarded is there because an
    // exception must not escape a Qt slot.
    connect(&Leitor, &korva::LeitorCheque::Pacote, this, [this](const QString& texto) {
        // Only while this dialog is the window in front.
        if (isVisible() && isActiveWindow() && MainTable)
            platform::ui::RunGuarded(this, [&] { ComDataPacket1Packet(texto); });
    });
    connect(&Leitor, &korva::LeitorCheque::Conexao, this, [this](bool conectado) {
        ComLed1->setToolTip(conectado ? QStringLiteral("Leitor Ativado") : QStringLiteral("Leitor Desativado"));
    });
}

platform::db::DataSet& TF_Recebimento_Titulo_Cheque_Detalhe::Cheque() const { return *MainTable; }

// Locks the field without disabling it, so its text can still be focused and copied. The colour
// comes from the style's standard palette, not the field's current one, so repeated switching
// always gets back to the normal background.
void TF_Recebimento_Titulo_Cheque_Detalhe::Edita(DBEdit* campo, bool editavel)
{
    campo->SetReadOnly(!editavel);
    QPalette p = campo->palette();
    p.setColor(QPalette::Base, editavel ? style()->standardPalette().color(QPalette::Base)
                                        : style()->standardPalette().color(QPalette::Button));
    campo->setPalette(p);
}

// Reads the code from the dataset, not from the editor, so callers must write CODIGO_BANCO before
// calling it.
void TF_Recebimento_Titulo_Cheque_Detalhe::NomeBanco()
{
    Label_NomeBanco->setText(korva::recebimento::NomeBanco(Cheque().FieldByName("CODIGO_BANCO")->Value()));
}

void TF_Recebimento_Titulo_Cheque_Detalhe::FormShow()
{
    TF_DetailGrid2::FormShow();
    auto& c = Cheque();
    const bool inserindo = c.State() == DataSetState::Insert;
    // Only a row being inserted takes the title's customer and cost; opening a stored cheque must
    // not overwrite its values.
    if (recebimento_.operacao == QStringLiteral("N") && inserindo) {
        auto& titulo = recebimento_.Q_Recebimento_Titulo;
        if (!titulo.IsEmpty()) {
            c.FieldByName("CODIGO_CLIENTE")->SetValue(titulo.FieldByName("CODIGO_CLIENTE")->Value());
            c.FieldByName("CODIGO_EMPENHO")->SetValue(titulo.FieldByName("CODIGO_EMPENHO")->Value());
        }
        if (mostra_valor)
            c.FieldByName("VALOR")->SetAsDecimal(recebimento_.TotalTitulos());
    }
    Label_NomeCliente->setText(NomeCliente(c.FieldByName("CODIGO_CLIENTE")->Value()));
    NomeBanco();
    Label_DescricaoEspecie->setText(c.FieldByName("DESCRICAO_ESPECIE")->AsString());
    DBEdit_Empenho->setReadOnly(true);  // the title's own
    Label_Empenho->setText(korva::RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt() != 0
                               ? QStringLiteral("Conta Contábil")
                               : QStringLiteral("Empenho"));
    Label_DescricaoEmpenho->setText(korva::recebimento::DescricaoEmpenho(c.FieldByName("CODIGO_EMPENHO")->Value()));
    // Several titles take one cheque only; the row being inserted is not
    // counted (RecordCount leaves it out).
    const int jaInseridos = recebimento_.QuantidadeCheques();
    // With three titles and one cheque already stored, another is refused: a row being inserted is
    // cancelled and the dialog closes, while a stored cheque stays open for editing with only
    // B_Novo off. The other branch turns both buttons on again, for instance after that cheque was
    // deleted.
    if (!PermiteAdicionarCheque(recebimento_.QuantidadeTitulos(), jaInseridos)) {
        if (inserindo) {
            // The pending row is cancelled before closing so that no half-filled cheque stays in
            // the dataset. The return then skips the reader setup.
            c.Cancel();
            recebimento_.SpeedButton1->setEnabled(false);
            Close();
            return;
        }
        B_Novo->setEnabled(false);
    } else {
        B_Novo->setEnabled(true);
        recebimento_.SpeedButton1->setEnabled(true);
    }

    utiliza_leitor_cheque = korva::RetornaConfig(QStringLiteral("utiliza_leitor_cheque")).toInt();
    const bool leitor = utiliza_leitor_cheque == 1;
    B_Porta->setVisible(leitor);
    ComLed1->setVisible(leitor);
    // With a reader in use, the four fields that identify the cheque are locked and get their
    // values from the line read.
    for (DBEdit* campo : {DBEdit_Banco, DBEdit_Agencia, DBEdit_Conta, DBEdit_Cheque})
        Edita(campo, !leitor);
    B_Banco->setEnabled(!leitor);
    if (!leitor) {
        Edita(DBEdit_Codigo_Barra, false);
        B_CodigoBarra->setEnabled(false);
        return;
    }
    try {
        ConfiguraLeitor();
        // A keyboard reader types into the bar-code field, so the field must be open and the
        // button that opens it has no use. For any other type the field starts locked and
        // B_CodigoBarra opens it on request.
        const bool teclado = Tipo_Leitor == QStringLiteral("L");
        Edita(DBEdit_Codigo_Barra, teclado);
        B_CodigoBarra->setEnabled(!teclado);
    } catch (const std::exception&) {
        // ConfiguraLeitor has already told the user, so the failure stops here and the bar-code
        // field is opened for typing the line.
        B_CodigoBarra->setEnabled(false);
        Edita(DBEdit_Codigo_Barra, true);
    }
    DBEdit_Codigo_Barra->setFocus();
}

void TF_Recebimento_Titulo_Cheque_Detalhe::ConfiguraLeitor()
{
    // Cleared first so that a failure, or a workstation with no reader, does not leave the type
    // from an earlier showing.
    Tipo_Leitor.clear();
    try {
        switch (Leitor.Configura(korva::RetornaEmpresa(), Estacao)) {
        case korva::LeitorCheque::Tipo::Nenhum: break;
        case korva::LeitorCheque::Tipo::Serial: Tipo_Leitor = QStringLiteral("S"); break;
        case korva::LeitorCheque::Tipo::Teclado: Tipo_Leitor = QStringLiteral("L"); break;
        case korva::LeitorCheque::Tipo::Outro: Tipo_Leitor = QStringLiteral("?"); break;
        }
    } catch (const std::exception&) {
        MessageDlg(korva::MensagemFalhaLeitorCheque(), mtError, {mbOK});
        // Rethrown so that FormShow can fall back to the typed line.
        throw;
    }
}

void TF_Recebimento_Titulo_Cheque_Detalhe::ComDataPacket1Packet(const QString& texto)
{
    auto& c = Cheque();
    const korva::LinhaCmc7 linha = korva::CortaLinhaCmc7(texto);
    // Tested before any write: the optional parts are dereferenced below, and a partial line must
    // not mix with the previous cheque's data.
    if (!linha.Completa()) {
        // A short packet: the fields keep what they had.
        MessageDlg(kErroLeituraCheque, mtError, {mbOK});
        return;
    }
    // A browsed row must enter edit state before its fields can be set; a row in Insert or Edit is
    // left in that state.
    if (c.State() == DataSetState::Browse)
        c.Edit();
    c.FieldByName("CODIGO_BANCO")->SetAsString(*linha.banco);
    NomeBanco();
    c.FieldByName("CODIGO_AGENCIA")->SetAsString(*linha.agencia);
    c.FieldByName("NUMERO_CHEQUE")->SetAsString(*linha.cheque);
    c.FieldByName("NUMERO_CONTA")->SetAsString(*linha.conta);
    // Stores the line as CortaLinhaCmc7 returns it, which replaces the text typed in the field.
    c.FieldByName("CODIGO_BARRA")->SetAsString(linha.linha);
    if (DBEdit_Vencimento_Original->isEnabled())
        DBEdit_Vencimento_Original->setFocus();
}

bool TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit_Codigo_BarraExit()
{
    auto& c = Cheque();
    auto* campo = c.FieldByName("CODIGO_BARRA");
    // Handles a line typed by a keyboard reader or by hand. A serial packet has already filled the
    // fields and leaves this one read-only, so it is not cut twice.
    if (utiliza_leitor_cheque == 1 && !DBEdit_Codigo_Barra->ReadOnly() && !campo->AsString().isEmpty())
        ComDataPacket1Packet(campo->AsString());
    // The field is read again because the packet step may have rewritten it. Only new rows are
    // tested, so a stored cheque can be left whatever its length.
    if (c.State() == DataSetState::Insert && !korva::TamanhoCodigoBarraChequeValido(campo->AsString())) {
        MessageDlg(kTamanhoCodigoBarraInvalido, mtError, {mbOK});
        DBEdit_Codigo_Barra->setFocus();
        return false;
    }
    // Locks the field again after the one entry B_CodigoBarraClick allowed. With a keyboard reader
    // the button is disabled, so the field stays open for the next reading.
    if (B_CodigoBarra->isEnabled())
        Edita(DBEdit_Codigo_Barra, false);
    return true;
}

bool TF_Recebimento_Titulo_Cheque_Detalhe::VencimentoOriginalExit()
{
    auto& c = Cheque();
    // A stored cheque may have fallen due since it was saved, so its original date is not refused
    // here, nor is its VENCIMENTO overwritten.
    if (c.State() != DataSetState::Insert)
        return true;
    const QDate data = c.FieldByName("VENCIMENTO_ORIGINAL")->AsDateTime().date();
    const bool foraDaFaixa = !korva::titulo_receber::DataNaFaixa(data);
    // Today is accepted: on 10 March, 9 March is refused and 10 March passes. An invalid date
    // skips the comparison with today.
    if (foraDaFaixa || (data.isValid() && data < platform::Clock::Today())) {
        MessageDlg(foraDaFaixa ? QString::fromUtf8(korva::titulo_receber::kDataForaDaFaixa) : kVencimentoPassado,
                   mtError, {mbOK});
        DBEdit_Vencimento_Original->setFocus();
        return false;
    }
    // Each accepted exit on a new row copies the date again, replacing a VENCIMENTO the user had
    // already changed.
    c.FieldByName("VENCIMENTO")->SetValue(c.FieldByName("VENCIMENTO_ORIGINAL")->Value());
    return true;
}

// Unlike the original due date, this one is checked in every dataset state, so a past date is
// refused on a stored cheque too.
bool TF_Recebimento_Titulo_Cheque_Detalhe::VencimentoExit()
{
    const QDate data = Cheque().FieldByName("VENCIMENTO")->AsDateTime().date();
    const bool foraDaFaixa = !korva::titulo_receber::DataNaFaixa(data);
    if (foraDaFaixa || (data.isValid() && data < platform::Clock::Today())) {
        MessageDlg(foraDaFaixa ? QString::fromUtf8(korva::titulo_receber::kDataForaDaFaixa) : kVencimentoPassado,
                   mtError, {mbOK});
        DBEdit_Vencimento->setFocus();
        return false;
    }
    return true;
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_CodigoBarraClick()
{
    Edita(DBEdit_Codigo_Barra, true);
    DBEdit_Codigo_Barra->setFocus();
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_PortaClick()
{
    // Failures are left to the lamp: the cheque can still be typed.
    try {
        // The port is closed while its settings are edited. A choice is applied only on mrOk and
        // before Abre, so the reader reopens with the new settings; after a cancel it reopens with
        // the old ones.
        Leitor.Fecha();
        TF_ConfiguraLeitor configuracao(this);
        configuracao.Prepara(Leitor.Porta());
        if (configuracao.ShowModal() == platform::ui::mrOk)
            korva::AjustaPorta(Leitor.Porta(), configuracao.ParametroEscolhido());
        Leitor.Abre();
    } catch (const std::exception&) {
    }
}

void TF_Recebimento_Titulo_Cheque_Detalhe::FormClose(platform::ui::CloseAction& action)
{
    TF_DetailGrid2::FormClose(action);
    // The base class may refuse to close by setting caNone; the dialog then stays up and must keep
    // its reader connected.
    if (action != platform::ui::caNone) {
        Leitor.Fecha();
        Label_NomeCliente->clear();
    }
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit_EspecieExit()
{
    auto& c = Cheque();
    const auto especie = korva::recebimento::EspecieChequePorCodigo(c.FieldByName("CODIGO_ESPECIE")->AsString());
    Label_DescricaoEspecie->setText(especie ? especie->descricao : QString());
    // In Browse only the label is refreshed, since writing the key would need an edit state.
    if (c.State() == DataSetState::Browse)
        return;
    if (especie)
        c.FieldByName("SEQUENCIAL_ESPECIE_TITULO")->SetValue(especie->sequencial);
    else
        c.FieldByName("SEQUENCIAL_ESPECIE_TITULO")->Clear();
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_EspecieClick()
{
    // F_PesquisaGlobal is shared with the bank look-up, so each sets the query, result column and
    // search mode before every Open.
    F_PesquisaGlobal->Query.SQL().SetText(korva::recebimento::SQLPesquisaEspecieCheque());
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant especie = F_PesquisaGlobal->Open();
    if (!especie.isValid() || especie.isNull())
        return;
    // Edit must come first: DBEdit_EspecieExit, called below to set the key and label, returns
    // early in Browse.
    if (Cheque().State() == DataSetState::Browse)
        Cheque().Edit();
    Cheque().FieldByName("CODIGO_ESPECIE")->SetAsString(especie.toString());
    DBEdit_EspecieExit();
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_BancoClick()
{
    F_PesquisaGlobal->Query.SQL().SetText(QStringLiteral(R"SQL(SELECT nome AS "Banco", codigo_banco AS "Código"
  FROM korva_fin.banco
 WHERE nome LIKE :wordsearch
 ORDER BY nome)SQL"));
    // Column 2 is the bank code; the user searches by name, column 1.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant banco = F_PesquisaGlobal->Open();
    if (!banco.isValid() || banco.isNull())
        return;
    if (Cheque().State() == DataSetState::Browse)
        Cheque().Edit();
    Cheque().FieldByName("CODIGO_BANCO")->SetAsString(banco.toString());
    NomeBanco();
}

void TF_Recebimento_Titulo_Cheque_Detalhe::Novo()
{
    // FormShow fills a new row only while this flag is "N", so it is set before the base class
    // starts the insert.
    recebimento_.operacao = QStringLiteral("N");
    TF_DetailGrid2::Novo();
    Label_NomeCliente->clear();
}

void TF_Recebimento_Titulo_Cheque_Detalhe::Grava()
{
    // Typed values no cheque may carry, whatever exit ran before the save.
    const auto& c = Cheque();
    // Holds the first refusal only: a negative value together with a date out of range shows just
    // the message about the value. A null value is not tested here.
    QString recusa;
    if (!c.FieldByName("VALOR")->IsNull())
        recusa = korva::titulo_receber::RecusaValorNegativo(QStringLiteral("Valor do Cheque"),
                                                            c.FieldByName("VALOR")->AsDecimal());
    for (const char* campo : {"VENCIMENTO_ORIGINAL", "VENCIMENTO"})
        if (recusa.isEmpty() && !korva::titulo_receber::DataNaFaixa(c.FieldByName(QLatin1String(campo))->AsDateTime().date()))
            recusa = QString::fromUtf8(korva::titulo_receber::kDataForaDaFaixa);
    if (!recusa.isEmpty()) {
        MessageDlg(recusa, mtError, {mbOK});
        platform::Abort();
    }
    // Created after the checks, so a refused save never touches the button. It lives to the end of
    // the method, even when the base save throws.
    const BotaoOcupado ocupado(B_Grava);
    TF_DetailGrid2::Grava();
    Label_NomeCliente->clear();
}
