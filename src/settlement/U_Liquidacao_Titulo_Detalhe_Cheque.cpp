/*
 * Edits one cheque on the current row of a list owned by the calling window, filled by typing, by
 * lookups or by a cheque reader. Vincula binds the edits to that list and hooks its BeforePost, so
 * a post passes through ConfereAntesDeGravar before OnCommit writes the row in a transaction of
 * its own. FormShow decides from the configuration whether a reader is used, and that choice
 * steers which fields can be typed, how the bar code is treated on exit and whether closing shuts
 * the port. Reader packets and search results write to the row and then call the edits' OnExit
 * handlers directly, so descriptions stay in step with codes. Linha needs MainTable, which Vincula
 * or ExcluiCheque sets.
 */
#include "src/settlement/ValoresDigitados.h"
#include "src/settlement/U_Liquidacao_Titulo_Detalhe_Cheque.h"

#include "platform/core/Exceptions.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBDateEdit.h"
#include "platform/ui/data/DBEdit.h"
#include "src/foundation/core/LinhaCmc7.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/TeclaF3.h"
#include "src/foundation/forms/ToolBar.h"
#include "src/foundation/forms/U_ConfiguraLeitor.h"
#include "src/records/settlement/ChequeRecebido.h"
#include "src/settlement/SQLChequeLiquidacao.h"

#include "ui_U_Liquidacao_Titulo_Detalhe_Cheque.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QToolButton>

#include <exception>

using namespace platform::ui;
namespace cheque = korva::liquidacao::cheque;
using korva::registros::liquidacao::ChequeRecebido;

namespace {

// Turns a code field into a number, with no value for a missing field, null, blanks or text that
// is not a whole number: " 341 " gives 341, "12A" gives nothing. A "0" is a real result here, so
// callers for whom zero means absent must test for it.
std::optional<qint64> CodigoDe(const platform::db::Field* f)
{
    if (!f || f->IsNull() || f->AsString().trimmed().isEmpty())
        return std::nullopt;
    bool ok = false;
    const qint64 v = f->AsString().trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

// Takes a snapshot of the current row; later changes to the fields do not reach the returned
// record. ConfereAntesDeGravar uses it for its checks and OnCommit takes a fresh one for the
// gateway.
ChequeRecebido ChequeDaLinha(platform::db::Query& q)
{
    auto f = [&q](const char* c) { return q.FieldByName(QLatin1String(c)); };
    ChequeRecebido c;
    c.id = f("ID_TRANSACAO_RECEBIMENTO")->AsLargeInt();
    c.tipoBaixa = f("ID_TRANSACAO_TIPO_BAIXA")->AsLargeInt();
    c.banco = CodigoDe(f("CODIGO_BANCO"));
    c.agencia = f("CODIGO_AGENCIA")->AsString().trimmed();
    c.sequencialAgencia = CodigoDe(f("SEQUENCIAL_AGENCIA"));
    c.conta = f("NUMERO_CONTA")->AsString().trimmed();
    c.numero = f("NUMERO_CHEQUE")->AsString().trimmed();
    // A null date becomes an invalid QDate, so a missing date cannot pass for a real day.
    c.vencimentoOriginal = f("DATA_VENCIMENTO_ORIGINAL")->IsNull() ? QDate() : f("DATA_VENCIMENTO_ORIGINAL")->AsDateTime().date();
    c.vencimento = f("DATA_VENCIMENTO")->IsNull() ? QDate() : f("DATA_VENCIMENTO")->AsDateTime().date();
    c.valor = f("VALOR")->AsDecimal();
    c.portador = f("PORTADOR")->AsString();
    c.especie = CodigoDe(f("SEQUENCIAL_ESPECIE_TITULO"));
    c.codigoBarra = f("CODIGO_BARRA")->AsString();
    c.emissao = f("DATA_EMISSAO")->IsNull() ? QDate() : f("DATA_EMISSAO")->AsDateTime().date();
    c.emitente = CodigoDe(f("CODIGO_CLIENTE_EMITENTE"));
    c.objetoCusto = CodigoDe(f("CODIGO_OBJETO_CUSTO"));
    // Novo puts 0 in this field when the title has no cost object, and here the 0 turns back into
    // no value. An optional that is already empty compares unequal to 0 and is left alone.
    if (c.objetoCusto == 0)
        c.objetoCusto.reset();
    c.historico = CodigoDe(f("CODIGO_HISTORICO_BANCARIO"));
    return c;
}

}  // namespace

TF_Liquidacao_Titulo_Detalhe_Cheque::TF_Liquidacao_Titulo_Detalhe_Cheque(QObject* owner)
    : TF_DetailGrid2(owner), ui_(std::make_unique<Ui::TF_Liquidacao_Titulo_Detalhe_Cheque>())
{
    SetName(QStringLiteral("F_Liquidacao_Titulo_Detalhe_Cheque"));
    SetCaption(QStringLiteral("Detalhes do Cheque"));
    MontaCorpo(*this, *ui_);
    DBEdit_Banco = ui_->DBEdit_Banco;
    DBEdit_Agencia = ui_->DBEdit_Agencia;
    DBEdit_Conta = ui_->DBEdit_Conta;
    DBEdit_Cheque = ui_->DBEdit_Cheque;
    DBEdit_Valor = ui_->DBEdit_Valor;
    DBEdit_Codigo_Barra = ui_->DBEdit_Codigo_Barra;
    DBEdit_Especie = ui_->DBEdit_Especie;
    DBEdit_Emitente = ui_->DBEdit_Emitente;
    DBEdit_Objeto_Custo = ui_->DBEdit_Objeto_Custo;
    DBDate_Vencimento_Original = ui_->DBDate_Vencimento_Original;
    DBDate_Emissao = ui_->DBDate_Emissao;
    B_Banco = ui_->B_Banco;
    B_Codigo_Barra = ui_->B_Codigo_Barra;
    B_Especie = ui_->B_Especie;
    B_Emitente = ui_->B_Emitente;
    // "Configurar" and the reader's lamp sit on the toolbar.
    B_Porta = new QToolButton(ToolBar1);
    B_Porta->setObjectName(QStringLiteral("B_Porta"));
    B_Porta->setText(QStringLiteral("Configurar"));
    B_Porta->setToolTip(QStringLiteral("Configura a porta do leitor de cheques"));
    ToolBar1->AddControl(B_Porta);
    Lbl_Leitor = new QLabel(QStringLiteral("●"), ToolBar1);
    Lbl_Leitor->setObjectName(QStringLiteral("Lbl_Leitor"));
    Lbl_Leitor->setToolTip(QStringLiteral("Leitor Desativado"));
    ToolBar1->AddControl(Lbl_Leitor);
    // These names are derived from the codes beside them by the OnExit handlers below, so they are
    // not for typing.
    for (DBEdit* d : {ui_->DBEdit_Nome_Banco, ui_->DBEdit_Descricao_Especie, ui_->DBEdit_Razao_Social_Emitente,
                      ui_->DBEdit_Descricao_Objeto_Custo})
        d->SetReadOnly(true);

    // ComDataPacket1Packet calls this handler directly and without testing it, so it must stay
    // assigned. A blank or non-numeric code is passed on as an invalid QVariant.
    DBEdit_Banco->OnExit = [this] {
        auto& q = Linha();
        q.FieldByName(QStringLiteral("NOME_BANCO"))->SetAsString(cheque::sql::NomeBanco(CodigoDe(q.FieldByName("CODIGO_BANCO"))
                                                                                         ? QVariant(*CodigoDe(q.FieldByName("CODIGO_BANCO")))
                                                                                         : QVariant()));
    };
    // The kind's code is handled as trimmed text, not through CodigoDe; its numeric key is only
    // resolved in ConfereAntesDeGravar.
    DBEdit_Especie->OnExit = [this] {
        auto& q = Linha();
        q.FieldByName(QStringLiteral("DESCRICAO_ESPECIE"))
            ->SetAsString(cheque::sql::DescricaoEspecie(q.FieldByName("CODIGO_ESPECIE")->AsString().trimmed()));
    };
    // A blank code empties the name instead of keeping the one of the previous issuer.
    DBEdit_Emitente->OnExit = [this] {
        auto& q = Linha();
        const auto codigo = CodigoDe(q.FieldByName("CODIGO_CLIENTE_EMITENTE"));
        q.FieldByName(QStringLiteral("RAZAO_SOCIAL_EMITENTE"))
            ->SetAsString(codigo ? cheque::sql::RazaoSocialCliente(*codigo) : QString());
    };
    DBEdit_Objeto_Custo->OnExit = [this] {
        auto& q = Linha();
        const auto codigo = CodigoDe(q.FieldByName("CODIGO_OBJETO_CUSTO"));
        q.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))
            ->SetAsString(codigo ? cheque::sql::DescricaoObjetoCusto(*codigo) : QString());
    };
    // The message and the return of the focus have already happened when the method answers false;
    // the abort then cuts short whatever the exit would have led to.
    DBEdit_Codigo_Barra->OnExit = [this] {
        if (!DBEdit_Codigo_BarraExit())
            platform::Abort();
    };
    // While a new cheque is being inserted, each exit copies the original due date over the due
    // date: leaving the field with 10 March makes both 10 March. For a stored cheque the two dates
    // are independent, so its due date must not be touched.
    DBDate_Vencimento_Original->OnExit = [this] {
        auto& q = Linha();
        if (q.State() == platform::db::DataSetState::Insert)
            q.FieldByName(QStringLiteral("DATA_VENCIMENTO"))
                ->SetValue(q.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL"))->Value());
    };
    On(B_Banco, &QToolButton::clicked, [this] {
        Pesquisa(cheque::sql::TextoPesquisaBanco(), 2, true, DBEdit_Banco, "CODIGO_BANCO");
        DBEdit_Banco->setFocus();
    });
    On(B_Especie, &QToolButton::clicked,
       [this] { Pesquisa(cheque::sql::TextoPesquisaEspecie(), 2, false, DBEdit_Especie, "CODIGO_ESPECIE"); });
    On(B_Emitente, &QToolButton::clicked, [this] {
        Pesquisa(cheque::sql::TextoPesquisaCliente(), 2, true, DBEdit_Emitente, "CODIGO_CLIENTE_EMITENTE");
    });
    On(ui_->B_Objeto_Custo, &QToolButton::clicked, [this] {
        Pesquisa(cheque::sql::TextoPesquisaObjetoCusto(), 1, true, DBEdit_Objeto_Custo, "CODIGO_OBJETO_CUSTO");
    });
    On(B_Codigo_Barra, &QToolButton::clicked, [this] { B_Codigo_BarraClick(); });
    On(B_Porta, &QToolButton::clicked, [this] { B_PortaClick(); });
    korva::LigaF3(DBEdit_Especie, B_Especie);
    korva::LigaF3(DBEdit_Emitente, B_Emitente);
    korva::LigaF3(DBEdit_Objeto_Custo, ui_->B_Objeto_Custo);
    // F3 in the bank opens its list even while the field is read-only.
    auto* f3 = new QAction(QStringLiteral("F3"), DBEdit_Banco);
    f3->setShortcut(QKeySequence(Qt::Key_F3));
    // The widget context limits this F3 to the moment the bank edit has the focus, so it does not
    // compete with the F3 of the other edits.
    f3->setShortcutContext(Qt::WidgetShortcut);
    DBEdit_Banco->addAction(f3);
    On(f3, &QAction::triggered, [this] {
        Pesquisa(cheque::sql::TextoPesquisaBanco(), 2, true, DBEdit_Banco, "CODIGO_BANCO");
        DBEdit_Banco->setFocus();
    });

    connect(&Leitor, &korva::LeitorCheque::Pacote, this, [this](const QString& texto) {
        // Only while this dialog is the window in front.
        QWidget* frente = QApplication::activeModalWidget();
        // A packet that arrives while the dialog is closed, or while another modal window is on
        // top, is dropped rather than written to a row the user is not looking at.
        if (!IsShowingModal() || (frente && frente != this))
            return;
        ComDataPacket1Packet(texto);
    });
    connect(&Leitor, &korva::LeitorCheque::Conexao, this, [this](bool conectado) {
        Lbl_Leitor->setToolTip(conectado ? QStringLiteral("Leitor Ativado") : QStringLiteral("Leitor Desativado"));
    });

    // A save writes the cheque row through its gateway; a delete removes it.
    OnCommit = [this](bool exclusao) {
        // The transaction is local to this call and Commit is its last step, so an exception from
        // either gateway call leaves before anything is committed. A delete goes by idExcluido_,
        // captured beforehand, and so does not depend on which row is current now. In a save,
        // novo_ tells the gateway whether the cheque has been stored before.
        platform::db::Transaction transacao(korva::BancoCompartilhado());
        if (exclusao)
            korva::registros::liquidacao::ExcluiChequeRecebido(transacao, idExcluido_);
        else
            korva::registros::liquidacao::GravaChequeRecebido(transacao, ChequeDaLinha(Linha()), novo_);
        transacao.Commit();
    };
}

TF_Liquidacao_Titulo_Detalhe_Cheque::~TF_Liquidacao_Titulo_Detalhe_Cheque()
{
    // The query belongs to the caller and can outlive this dialog, while the hook captures this.
    // Without the reset, a later post would call into a destroyed object. The query must still
    // exist when the dialog is destroyed.
    if (MainTable)
        MainTable->BeforePost = nullptr;
}

// There is no null test: Vincula or ExcluiCheque must have run before any method that reads or
// writes the row.
platform::db::Query& TF_Liquidacao_Titulo_Detalhe_Cheque::Linha() const { return *MainTable; }

// Must run before the dialog is shown or Novo is called, since both rely on the row and on the
// context kept here. The context is copied, so later changes in the calling window are not seen
// until the next call.
void TF_Liquidacao_Titulo_Detalhe_Cheque::Vincula(platform::db::DataSource& lista, const cheque::ContextoCheque& contexto)
{
    contexto_ = contexto;
    // The cast is unchecked, so the data set behind the source has to be a platform::db::Query.
    MainTable = static_cast<platform::db::Query*>(lista.GetDataSet());
    const std::pair<DBEdit*, const char*> campos[] = {
        {DBEdit_Banco, "CODIGO_BANCO"},          {ui_->DBEdit_Nome_Banco, "NOME_BANCO"},
        {DBEdit_Agencia, "CODIGO_AGENCIA"},      {DBEdit_Conta, "NUMERO_CONTA"},
        {DBEdit_Cheque, "NUMERO_CHEQUE"},        {DBEdit_Valor, "VALOR"},
        {ui_->DBEdit_Portador, "PORTADOR"},      {DBEdit_Especie, "CODIGO_ESPECIE"},
        {ui_->DBEdit_Descricao_Especie, "DESCRICAO_ESPECIE"}, {DBEdit_Codigo_Barra, "CODIGO_BARRA"},
        {DBEdit_Emitente, "CODIGO_CLIENTE_EMITENTE"}, {ui_->DBEdit_Razao_Social_Emitente, "RAZAO_SOCIAL_EMITENTE"},
        {DBEdit_Objeto_Custo, "CODIGO_OBJETO_CUSTO"}, {ui_->DBEdit_Descricao_Objeto_Custo, "DESCRICAO_OBJETO_CUSTO"}};
    for (const auto& [edit, campo] : campos) {
        edit->SetDataSource(&lista);
        edit->SetDataField(QLatin1String(campo));
    }
    const std::pair<DBDateEdit*, const char*> datas[] = {{DBDate_Vencimento_Original, "DATA_VENCIMENTO_ORIGINAL"},
                                                        {ui_->DBDate_Vencimento, "DATA_VENCIMENTO"},
                                                        {DBDate_Emissao, "DATA_EMISSAO"}};
    for (const auto& [edit, campo] : datas) {
        edit->SetDataSource(&lista);
        edit->SetDataField(QLatin1String(campo));
    }
    ui_->Lbl_Moeda->setText(contexto.moeda);
    // The hook sits on the query itself, not on the dialog's save button, so a post of this list
    // started elsewhere is checked too, until the destructor removes it.
    MainTable->BeforePost = [this](platform::db::DataSet&) { ConfereAntesDeGravar(); };
}

void TF_Liquidacao_Titulo_Detalhe_Cheque::Novo()
{
    // The base call comes first because the assignments below need the new row to be the current
    // one. novo_ changes only after it returns, so an exception there leaves the flag as it was.
    TF_DetailGrid2::Novo();
    novo_ = true;
    auto& q = Linha();
    // The key is fetched when the row is opened, not when it is stored, so the duplicate checks
    // before the post already have it in the record's id.
    q.FieldByName(QStringLiteral("ID_TRANSACAO_RECEBIMENTO"))
        ->SetValue(korva::RetornaSequencial(QStringLiteral("KORVA_FIN.SQ_TRANSACAO_RECEBIMENTO")));
    q.FieldByName(QStringLiteral("ID_TRANSACAO_TIPO_BAIXA"))->SetValue(contexto_.idTipoBaixa);
    // The proposal starts from the kind's amount and what its cheques already add up to; the user
    // can still change it.
    q.FieldByName(QStringLiteral("VALOR"))->SetAsDecimal(cheque::ValorProposto(contexto_.valorTipo, contexto_.totalRecebido));
    const auto objeto = cheque::sql::ObjetoCustoDoTitulo(contexto_.tituloReceber);
    // The 0 stands for no cost object and is undone in ChequeDaLinha, so it does not reach the
    // gateway as a key.
    q.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->SetValue(objeto ? objeto->sequencial : 0);
    q.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))->SetAsString(objeto ? objeto->descricao : QString());
    q.FieldByName(QStringLiteral("DATA_EMISSAO"))->SetAsDateTime(contexto_.dataBaixa.startOfDay());
    q.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL"))->SetAsDateTime(contexto_.dataBaixa.startOfDay());
    // When the company has no kind set for cheques, the three fields stay as the new row left them
    // and the user picks one.
    if (const auto especie = cheque::sql::EspecieDoCheque(contexto_.empresa)) {
        q.FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"))->SetValue(especie->sequencial);
        q.FieldByName(QStringLiteral("CODIGO_ESPECIE"))->SetAsString(especie->codigo);
        q.FieldByName(QStringLiteral("DESCRICAO_ESPECIE"))->SetAsString(especie->descricao);
    }
}

void TF_Liquidacao_Titulo_Detalhe_Cheque::Grava()
{
    // The flag must still be true while the base call saves, because OnCommit reads it. If the
    // save aborts or throws, the next line is not reached and a second attempt still counts as a
    // new cheque.
    TF_DetailGrid2::Grava();
    novo_ = false;
}

// Runs as the query's BeforePost. It first resolves the typed agency and kind to their keys on the
// row, then looks for a reason to refuse. OnCommit reads the row again, so the keys written here
// are the ones that get stored.
void TF_Liquidacao_Titulo_Detalhe_Cheque::ConfereAntesDeGravar()
{
    auto& q = Linha();
    ChequeRecebido c = ChequeDaLinha(q);
    const auto agencia = cheque::sql::SequencialAgencia(c.banco, c.agencia);
    // An agency that is not found clears the key. Otherwise, after changing a known agency to an
    // unknown one, the row would keep pointing to the first.
    if (agencia)
        q.FieldByName(QStringLiteral("SEQUENCIAL_AGENCIA"))->SetValue(*agencia);
    else
        q.FieldByName(QStringLiteral("SEQUENCIAL_AGENCIA"))->Clear();
    const auto especie = cheque::sql::SequencialEspecie(q.FieldByName(QStringLiteral("CODIGO_ESPECIE"))->AsString().trimmed());
    // The same rule holds for the kind: the key follows the typed code or is emptied.
    if (especie)
        q.FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"))->SetValue(*especie);
    else
        q.FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"))->Clear();
    cheque::ChequeAConferir a;
    a.valor = c.valor;
    a.escola = contexto_.escola;
    // A missing issuer is handed to the rules as 0.
    a.emitente = c.emitente.value_or(0);
    a.cadastradoNaEmpresa = cheque::sql::ChequeCadastradoNaEmpresa(contexto_.empresa, c);
    a.repetidoNoTipo = cheque::sql::ChequeRepetidoNoTipo(c);
    const auto data = [&](const char* campo) { return q.FieldByName(QLatin1String(campo))->AsDateTime().date(); };
    // The cheque's own refusal wins over the one about dates, so at most one message appears. Both
    // rules are evaluated in any case, because the argument of value_or is computed before the
    // call; only the choice of text depends on the first. An empty text means that neither
    // refused.
    const auto recusa = cheque::RecusaCheque(a).value_or(
        korva::liquidacao::RecusaDatas({data("DATA_EMISSAO"), data("DATA_VENCIMENTO_ORIGINAL"), data("DATA_VENCIMENTO")})
            .value_or(QString()));
    if (!recusa.isEmpty()) {
        MessageDlg(recusa, mtError, {mbOK});
        // Aborting inside BeforePost stops the post, so the refused row is not stored and can be
        // corrected.
        platform::Abort();
    }
}

// Sets the editable state and the background together, so a locked field also looks locked. A
// widget that is not a DBEdit only changes colour.
void TF_Liquidacao_Titulo_Detalhe_Cheque::Colore(QWidget* campo, bool editavel)
{
    if (auto* d = qobject_cast<DBEdit*>(campo))
        d->SetReadOnly(!editavel);
    QPalette p = campo->palette();
    // Both colours come from the dialog's palette and not from the field's, whose Base may have
    // been overwritten by an earlier call; that is what lets a field return to its normal colour.
    p.setColor(QPalette::Base, editavel ? palette().color(QPalette::Base) : palette().color(QPalette::Button));
    campo->setPalette(p);
}

// Applies the whole field state in one go from the table in EstadoDosCampos. The bank's search
// button follows the four typed fields, while the bank's F3 does not depend on it.
void TF_Liquidacao_Titulo_Detalhe_Cheque::AplicaEstado(bool utilizaLeitor, cheque::ModoLeitor modo)
{
    const cheque::EstadoCamposCheque e = cheque::EstadoDosCampos(utilizaLeitor, modo);
    B_Porta->setVisible(e.leitorVisivel);
    Lbl_Leitor->setVisible(e.leitorVisivel);
    for (QWidget* w : {static_cast<QWidget*>(DBEdit_Banco), static_cast<QWidget*>(DBEdit_Agencia),
                       static_cast<QWidget*>(DBEdit_Conta), static_cast<QWidget*>(DBEdit_Cheque)})
        Colore(w, e.dadosDigitados);
    B_Banco->setEnabled(e.dadosDigitados);
    Colore(DBEdit_Codigo_Barra, e.codigoBarraEditavel);
    B_Codigo_Barra->setEnabled(e.botaoCodigoBarra);
}

void TF_Liquidacao_Titulo_Detalhe_Cheque::FormShow()
{
    // Set before the base call so that the value is in place when the base prepares the form.
    FirstTabField = DBEdit_Banco;
    TF_DetailGrid2::FormShow();
    const auto config = cheque::sql::LeConfiguracao();
    // Kept for the life of the dialog: the bar-code exit and FormClose both test it later.
    utiliza_leitor_cheque = config.utilizaLeitor ? 1 : 0;
    if (utiliza_leitor_cheque == 1) {
        cheque::ModoLeitor modo = cheque::ModoLeitor::Serial;
        try {
            ConfiguraLeitor();
            // Only "L" selects the keyboard mode. An empty type, "S" and "?" all lead to the
            // serial mode.
            modo = Tipo_Leitor == u"L" ? cheque::ModoLeitor::Teclado : cheque::ModoLeitor::Serial;
        } catch (const std::exception&) {
            modo = cheque::ModoLeitor::Falhou;
        }
        AplicaEstado(true, modo);
        DBEdit_Codigo_Barra->setFocus();
    } else {
        AplicaEstado(false, cheque::ModoLeitor::SemLeitor);
        DBEdit_Banco->setFocus();
    }
    // Applied after the reader branch because it holds with or without a reader: the configuration
    // alone decides whether the issue date can be changed.
    DBDate_Emissao->SetReadOnly(!config.alteraEmissao);
}

void TF_Liquidacao_Titulo_Detalhe_Cheque::ConfiguraLeitor()
{
    // Cleared first because the case without a reader assigns nothing, and the type of an earlier
    // call would survive.
    Tipo_Leitor.clear();
    try {
        switch (Leitor.Configura(korva::RetornaEmpresa(), contexto_.estacao)) {
        case korva::LeitorCheque::Tipo::Nenhum: break;
        case korva::LeitorCheque::Tipo::Serial: Tipo_Leitor = QStringLiteral("S"); break;
        case korva::LeitorCheque::Tipo::Teclado: Tipo_Leitor = QStringLiteral("L"); break;
        case korva::LeitorCheque::Tipo::Outro: Tipo_Leitor = QStringLiteral("?"); break;
        }
    } catch (const std::exception&) {
        // A failure is shown to the user and goes no further; the type becomes "S", so FormShow
        // continues in serial mode.
        Tipo_Leitor = QStringLiteral("S");
        MessageDlg(korva::MensagemFalhaLeitorCheque(), mtError, {mbOK});
    }
}

// Splits the line and fills the row in the order bank, agency, cheque, account, stopping at the
// first part that is absent. With bank and agency present but no cheque number, those two stay
// filled, the rest is untouched and the message appears. Any other standard exception on the way,
// such as one from a field, ends in the same message.
void TF_Liquidacao_Titulo_Detalhe_Cheque::ComDataPacket1Packet(const QString& texto)
{
    auto& q = Linha();
    const korva::LinhaCmc7 linha = korva::CortaLinhaCmc7(texto);
    try {
        if (!linha.banco)
            throw platform::Exception(cheque::kErroLeitura);
        q.FieldByName(QStringLiteral("CODIGO_BANCO"))->SetAsString(*linha.banco);
        // The focus has not left the bank edit, so its handler is run by hand to fetch the bank's
        // name.
        DBEdit_Banco->OnExit();
        if (!linha.agencia)
            throw platform::Exception(cheque::kErroLeitura);
        q.FieldByName(QStringLiteral("CODIGO_AGENCIA"))->SetAsString(*linha.agencia);
        if (!linha.cheque)
            throw platform::Exception(cheque::kErroLeitura);
        q.FieldByName(QStringLiteral("NUMERO_CHEQUE"))->SetAsString(*linha.cheque);
        if (!linha.conta)
            throw platform::Exception(cheque::kErroLeitura);
        q.FieldByName(QStringLiteral("NUMERO_CONTA"))->SetAsString(*linha.conta);
        // Written last, so the row takes the bar code from here only when all four parts were
        // found.
        q.FieldByName(QStringLiteral("CODIGO_BARRA"))->SetAsString(linha.linha);
        if (DBDate_Vencimento_Original->isEnabled())
            DBDate_Vencimento_Original->setFocus();
    } catch (const std::exception&) {
        MessageDlg(cheque::kErroLeitura, mtError, {mbOK});
    }
}

bool TF_Liquidacao_Titulo_Detalhe_Cheque::DBEdit_Codigo_BarraExit()
{
    auto& q = Linha();
    auto* campo = q.FieldByName(QStringLiteral("CODIGO_BARRA"));
    // The text is parsed only when a reader is in use and the field is open for input. A read-only
    // field was filled by a packet or comes from the stored row, and needs no second pass.
    if (utiliza_leitor_cheque == 1 && !DBEdit_Codigo_Barra->ReadOnly()) {
        const QString lido = campo->AsString();
        // A blank field is not parsed, since that would report a reading error to a user who
        // merely passed through.
        if (!lido.isEmpty())
            ComDataPacket1Packet(lido);
        // Cuts the text again because the packet method leaves this field alone when a part is
        // missing. The raw input is replaced either way, and the length test below sees the cut
        // line.
        campo->SetAsString(korva::LinhaCmc7{korva::CortaLinhaCmc7(lido)}.linha);
    }
    if (!korva::TamanhoCodigoBarraChequeValido(campo->AsString())) {
        MessageDlg(cheque::kTamanhoCodigoBarra, mtError, {mbOK});
        DBEdit_Codigo_Barra->setFocus();
        return false;
    }
    // Locks the field again if the button that reopens it is available. With the button disabled
    // nothing could unlock it, so it keeps the state given by AplicaEstado.
    if (B_Codigo_Barra->isEnabled())
        Colore(DBEdit_Codigo_Barra, false);
    return true;
}

// Unlocks the field until it is next left with an accepted length, when DBEdit_Codigo_BarraExit
// locks it again.
void TF_Liquidacao_Titulo_Detalhe_Cheque::B_Codigo_BarraClick()
{
    Colore(DBEdit_Codigo_Barra, true);
    if (!DBEdit_Codigo_Barra->hasFocus())
        DBEdit_Codigo_Barra->setFocus();
}

void TF_Liquidacao_Titulo_Detalhe_Cheque::B_PortaClick()
{
    // Failures are left to the lamp: the cheque can still be typed.
    try {
        // The port is closed before its parameters are edited and opened again afterwards, also
        // when the user cancels; only mrOk applies the new parameters.
        Leitor.Fecha();
        TF_ConfiguraLeitor configuracao(this);
        configuracao.Prepara(Leitor.Porta());
        if (configuracao.ShowModal() == mrOk)
            korva::AjustaPorta(Leitor.Porta(), configuracao.ParametroEscolhido());
        Leitor.Abre();
    } catch (const std::exception&) {
    }
}

// Runs the shared search window and stores the chosen column in the named field. That field must
// be the one bound to campo, because campo's exit handler then reads it to refresh the
// description.
void TF_Liquidacao_Titulo_Detalhe_Cheque::Pesquisa(const QString& sql, int coluna, bool palavras, DBEdit* campo,
                                                   const char* nome)
{
    // The search window is shared between callers, so text, result column and word search are all
    // set each time; a setting left out would carry over from the last search.
    F_PesquisaGlobal->Query.SQL().SetText(sql);
    F_PesquisaGlobal->ResultField = coluna;
    F_PesquisaGlobal->WordSearch = palavras;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    auto& q = Linha();
    // A row that is only being browsed must be opened for editing before the assignment; one
    // already in insert or edit stays in that state.
    if (q.State() == platform::db::DataSetState::Browse)
        q.Edit();
    q.FieldByName(QLatin1String(nome))->SetAsString(escolhido.toString());
    if (campo->OnExit)
        campo->OnExit();
}

void TF_Liquidacao_Titulo_Detalhe_Cheque::FormClose(CloseAction& action)
{
    TF_DetailGrid2::FormClose(action);
    if (utiliza_leitor_cheque == 1) {
        // A port that fails to close must not keep the dialog from closing, so the error ends
        // here.
        try {
            Leitor.Fecha();
        } catch (const std::exception&) {
        }
    }
}

// Deletes without showing the dialog, so Vincula is not required. The key is read while the row is
// still current, because OnCommit needs it once ExcluiRegistro is under way.
void TF_Liquidacao_Titulo_Detalhe_Cheque::ExcluiCheque(platform::db::Query& lista)
{
    MainTable = &lista;
    idExcluido_ = lista.FieldByName(QStringLiteral("ID_TRANSACAO_RECEBIMENTO"))->AsLargeInt();
    ExcluiRegistro(lista);
}
