/*
 * Edits one row of an invoice's financial distribution: commitment, cost object, account and
 * value. Typed codes are checked when their edit is left, and a code picked in a lookup is written
 * to the row and sent through the same exit check. The setting plano_contas_unificado splits the
 * rules: at 1 the commitment doubles as the account and RegraDaConta governs the cost object,
 * otherwise the account is worked out from commitment and object. Vincula hands over the rows and
 * the invoice header, and has to run before the dialog is used. A refused code shows a warning and
 * aborts the handler.
 */
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Custo_Novo.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBEdit.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/invoice_entry/ConsultasDistribuicaoNota.h"
#include "src/invoice_entry/DistribuicaoCustoNotaEntrada.h"
#include "src/invoice_entry/TeclaF3.h"

#include "ui_U_Nota_Entrada_Detalhe_Custo_Novo.h"

#include <QAction>
#include <QLabel>
#include <QToolButton>

using namespace platform::ui;

TF_Nota_Entrada_Detalhe_Custo_Novo::TF_Nota_Entrada_Detalhe_Custo_Novo(QObject* owner)
    : TF_DetailGrid2(owner), ui_(std::make_unique<Ui::TF_Nota_Entrada_Detalhe_Custo_Novo>())
{
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Custo_Novo"));
    SetCaption(QStringLiteral("Detalhes Distribuição Financeira"));
    MontaCorpo(*this, *ui_);
    DBEdit1 = ui_->DBEdit1;
    DBEdit2 = ui_->DBEdit2;
    DBEdit3 = ui_->DBEdit3;
    DBEdit4 = ui_->DBEdit4;
    b_ObjetoCusto = ui_->b_ObjetoCusto;
    b_empenho = ui_->b_empenho;
    b_ContaContabil = ui_->b_ContaContabil;
    // Notes the commitment before typing, so that the exit can tell a change: entering at 10 and
    // leaving at 20 gives old_conta 10 and new_conta 20, and entering again makes both 20.
    DBEdit2->OnEnter = [this] {
        if (MainTable)
            old_conta = MainTable->FieldByName("CODIGO_EMPENHO")->AsString();
    };
    DBEdit2->OnExit = [this] { DBEdit2Exit(); };
    DBEdit1->OnExit = [this] { DBEdit1Exit(); };
    DBEdit3->OnExit = [this] { DBEdit3Exit(); };
    On(b_empenho, &QToolButton::clicked, [this] { b_empenhoClick(); });
    On(b_ObjetoCusto, &QToolButton::clicked, [this] { b_ObjetoCustoClick(); });
    On(b_ContaContabil, &QToolButton::clicked, [this] { b_ContaContabilClick(); });
    korva::nota_entrada::LigaF3(DBEdit2, b_empenho);
    korva::nota_entrada::LigaF3(DBEdit1, b_ObjetoCusto);
    korva::nota_entrada::LigaF3(DBEdit3, b_ContaContabil);
}

TF_Nota_Entrada_Detalhe_Custo_Novo::~TF_Nota_Entrada_Detalhe_Custo_Novo() = default;

void TF_Nota_Entrada_Detalhe_Custo_Novo::Vincula(platform::db::DataSource& DS, korva::nota_entrada::DetalheDasAbas& Detalhe)
{
    // Kept by address and not owned. Cabecalho() reads the invoice through it on each call, so it
    // has to outlive the dialog's use.
    detalhe_ = &Detalhe;
    const std::pair<DBEdit*, const char*> campos[] = {
        {ui_->DBEdit2, "CODIGO_EMPENHO"},       {ui_->DBTextEmpenho, "DESCRICAO_EMPENHO"},
        {ui_->DBEdit1, "CODIGO_OBJETO_CUSTO"},  {ui_->DBTextObjetoCusto, "DESCRICAO_OBJETO_CUSTO"},
        {ui_->DBEdit3, "CONTA"},                {ui_->DBTextConta, "DESCRICAO_CONTA_CONTABIL"},
        {ui_->DBEdit4, "VALOR"}};
    for (const auto& [edit, campo] : campos) {
        edit->SetDataSource(&DS);
        edit->SetDataField(QLatin1String(campo));
    }
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::FormShow()
{
    FirstTabField = DBEdit4;
    // Equal values mean no change yet, so on a stored row the check made later in this show locks
    // or frees the cost object without writing to the row.
    new_conta = old_conta = MainTable ? MainTable->FieldByName("CODIGO_EMPENHO")->AsString() : QString();
    // Whatever an earlier row locked is given back, unless the invoice is closed.
    if (!NotaEncerrada())
        for (QWidget* controle : std::initializer_list<QWidget*>{DBEdit1, DBEdit2, DBEdit3, DBEdit4, b_empenho,
                                                                 b_ObjetoCusto, b_ContaContabil})
            controle->setEnabled(true);
    TF_DetailGrid2::FormShow();
    plano_contas_unificado = korva::RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt();
    const bool unificado = plano_contas_unificado == 1;
    ui_->lblEmpenho->setText(unificado ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    ui_->Panel1->setVisible(!unificado);
    if (unificado && MainTable && MainTable->State() == platform::db::DataSetState::Edit)
        verifica_conta_contabil();
    const bool fechada = detalhe_ && Cabecalho().FieldByName("SITUACAO")->AsString() == u"F";
    for (QWidget* painel : std::initializer_list<QWidget*>{ui_->grpDestino, ui_->Panel1, ui_->pnValor})
        painel->setEnabled(!fechada);
    // Set after the base show, so that this state is the one that stays on the commands.
    for (QToolButton* botao : {B_Novo, B_Grava})
        botao->setEnabled(!fechada);
    for (QAction* item : {Novo1, Grava1})
        item->setEnabled(!fechada);
    if (detalhe_) {
        // Read once per show, so the two labels do not follow the value being typed in this row.
        const auto totais = korva::nota_entrada::LeTotaisDistribuicao(Cabecalho().FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
        ui_->lblDistribuidoValor->setText(korva::FormatFloat(QStringLiteral(",0.00"), totais.distribuido));
        ui_->lblADistribuirValor->setText(korva::FormatFloat(QStringLiteral(",0.00"), totais.aDistribuir));
    }
    // Opens the exit checks, which return at once until the first show has ended and work from
    // then on.
    vchecaFormShow = true;
}

bool TF_Nota_Entrada_Detalhe_Custo_Novo::NotaEncerrada() const
{
    if (!detalhe_)
        return false;
    const QString situacao = Cabecalho().FieldByName("SITUACAO")->AsString();
    return situacao.startsWith(u'C') || situacao.startsWith(u'F') || situacao.startsWith(u'R');
}

bool TF_Nota_Entrada_Detalhe_Custo_Novo::EmpenhoNovoOuAlterado() const
{
    return MainTable->State() == platform::db::DataSetState::Insert
           || (MainTable->State() == platform::db::DataSetState::Edit && new_conta != old_conta);
}

// Applies the account's rule in the unified chart. Writing needs a new row or a changed
// commitment; locking or freeing the cost object does not, so a stored row opened unchanged still
// gets its lock. A row changed from 10 to 20 receives 20 in CONTA, while one left at 10 keeps what
// it had.
void TF_Nota_Entrada_Detalhe_Custo_Novo::verifica_conta_contabil()
{
    if (!MainTable || !detalhe_ || NotaEncerrada())
        return;
    const QVariant empenho = MainTable->FieldByName("CODIGO_EMPENHO")->Value();
    const auto regra = korva::nota_entrada::RegraDaConta(empenho, Cabecalho().FieldByName("CODIGO_EMPRESA")->Value());
    // A stored row keeps its object and account until its commitment changes.
    const bool escreve = EmpenhoNovoOuAlterado();
    if (escreve)
        MainTable->FieldByName("CONTA")->SetValue(empenho);
    // Without a rule the cost object and its lock stay as they are, although CONTA has already
    // followed a changed commitment.
    if (!regra.encontrada)
        return;
    if (escreve && regra.objetoImposto) {
        // An imposed object may be null. The code is then emptied and the description with it,
        // instead of keeping the former object's text.
        MainTable->FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(*regra.objetoImposto);
        MainTable->FieldByName("DESCRICAO_OBJETO_CUSTO")
            ->SetValue(regra.objetoImposto->isNull() ? QVariant() : QVariant(regra.descricaoObjetoUnico));
    }
    if (escreve)
        MainTable->FieldByName("CODIGO_CONTA_CONTABIL")->SetValue(regra.codigoContaContabil);
    DBEdit1->setEnabled(!regra.objetoTravado);
    b_ObjetoCusto->setEnabled(!regra.objetoTravado);
}

namespace {

// Gathers the invoice data that the searches and checks share. It is built anew for each of them,
// so a company changed in the header is seen by the next one.
korva::nota_entrada::ContextoPesquisaDistribuicao ContextoDe(platform::db::Query& Cabecalho, bool Unificado)
{
    korva::nota_entrada::ContextoPesquisaDistribuicao c;
    c.empresa = Cabecalho.FieldByName("CODIGO_EMPRESA")->Value();
    c.nota = Cabecalho.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
    c.unificado = Unificado;
    c.referenciada = korva::nota_entrada::RestricaoNotasReferenciadas(c.nota);
    return c;
}

}  // namespace

// Ends the three lookups. A search without a choice gives an invalid or null value and leaves the
// row untouched. A pick puts a browsing row into edit before the field is written, and then runs
// the edit's exit handler by hand, because setting a field does not leave the edit.
void TF_Nota_Entrada_Detalhe_Custo_Novo::Escolhido(DBEdit* Edit, const char* Campo, const QVariant& Valor)
{
    if (!Valor.isValid() || Valor.isNull() || !MainTable)
        return;
    if (MainTable->State() == platform::db::DataSetState::Browse)
        MainTable->Edit();
    MainTable->FieldByName(QLatin1String(Campo))->SetValue(Valor);
    if (Edit->OnExit)
        Edit->OnExit();
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::b_empenhoClick()
{
    if (!detalhe_)
        return;
    const auto pesquisa = korva::nota_entrada::PesquisaEmpenhoDistribuicao(ContextoDe(Cabecalho(), plano_contas_unificado == 1));
    Escolhido(DBEdit2, "CODIGO_EMPENHO", F_PesquisaGlobal2->Open(pesquisa.sql, pesquisa.valores, 2, 1, 1, pgWordSearch));
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::b_ObjetoCustoClick()
{
    if (!detalhe_ || !MainTable)
        return;
    const bool unificado = plano_contas_unificado == 1;
    // Brings the object and its lock up to date with the commitment before the search is made for
    // it.
    if (unificado)
        verifica_conta_contabil();
    const QVariant empenho = MainTable->FieldByName("CODIGO_EMPENHO")->Value();
    // The separate chart has no account rule to apply, so the search gets an empty one.
    const auto conta = unificado ? korva::nota_entrada::RegraDaConta(empenho, Cabecalho().FieldByName("CODIGO_EMPRESA")->Value())
                                 : korva::nota_entrada::RegraContaObjeto{};
    const auto pesquisa =
        korva::nota_entrada::PesquisaObjetoDistribuicao(ContextoDe(Cabecalho(), unificado), empenho, conta);
    Escolhido(DBEdit1, "CODIGO_OBJETO_CUSTO", F_PesquisaGlobal2->Open(pesquisa.sql, pesquisa.valores, 2, 1, 1, pgWordSearch));
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::b_ContaContabilClick()
{
    if (!detalhe_)
        return;
    const auto pesquisa = korva::nota_entrada::PesquisaContaDistribuicao(ContextoDe(Cabecalho(), plano_contas_unificado == 1));
    Escolhido(DBEdit3, "CONTA", F_PesquisaGlobal2->Open(pesquisa.sql, pesquisa.valores, 1, 3, 1, pgWordSearch));
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit2Exit()
{
    if (!vchecaFormShow || !MainTable)
        return;
    // Read before the empty test below, so a cleared commitment counts as a change too.
    new_conta = MainTable->FieldByName("CODIGO_EMPENHO")->AsString();
    if (DBEdit2->text().isEmpty())
        return;
    const bool unificado = plano_contas_unificado == 1;
    if (DBEdit1->isEnabled()) {
        if (unificado)
            verifica_conta_contabil();
        else
            PreencheContaDoEmpenho();
    }
    if (!korva::nota_entrada::EmpenhoDistribuicaoPermitido(ContextoDe(Cabecalho(), unificado), DBEdit2->text()))
        Recusa(unificado ? QStringLiteral("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar "
                                          "marcada como visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!")
                         : QStringLiteral("Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode "
                                          "não estar ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!"),
               DBEdit2);
    const QVariant descricao = korva::RetornaValorCampo(QStringLiteral("KORVA_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                                        QStringLiteral("CODIGO_EMPENHO"), QString(), DBEdit2->text());
    MainTable->FieldByName("DESCRICAO_EMPENHO")->SetValue(descricao);
}

// Ends in Abort, which has to leave the calling handler: the callers have no return of their own
// after a refusal, and would otherwise go on to write the refused code's description.
void TF_Nota_Entrada_Detalhe_Custo_Novo::Recusa(const QString& Mensagem, QWidget* Foco)
{
    platform::ui::MessageDlg(Mensagem, platform::ui::mtWarning, {platform::ui::mbOK});
    if (Foco)
        Foco->setFocus();
    platform::Abort();
}

// CONTA is written by code here, so no edit is left and DBEdit3Exit is called to check the account
// and fill its key and description. An empty account ends there without a message.
void TF_Nota_Entrada_Detalhe_Custo_Novo::PreencheContaDoEmpenho()
{
    const QVariant conta = korva::nota_entrada::ContaDoEmpenho(ContextoDe(Cabecalho(), false),
                                                               MainTable->FieldByName("CODIGO_EMPENHO")->Value(),
                                                               MainTable->FieldByName("CODIGO_OBJETO_CUSTO")->Value());
    MainTable->FieldByName("CONTA")->SetValue(conta);
    DBEdit3Exit();
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit1Exit()
{
    // An empty object gives nothing to look up, and a locked one was settled by the account's
    // rule, so neither is checked.
    if (!vchecaFormShow || !MainTable || !detalhe_ || DBEdit1->text().isEmpty() || !DBEdit1->isEnabled())
        return;
    const bool unificado = plano_contas_unificado == 1;
    if (unificado)
        verifica_conta_contabil();
    const QVariant empenho = MainTable->FieldByName("CODIGO_EMPENHO")->Value();
    const auto conta = unificado ? korva::nota_entrada::RegraDaConta(empenho, Cabecalho().FieldByName("CODIGO_EMPRESA")->Value())
                                 : korva::nota_entrada::RegraContaObjeto{};
    const auto objeto = korva::nota_entrada::ConfereObjetoDistribuicao(ContextoDe(Cabecalho(), unificado), empenho, conta,
                                                                      DBEdit1->text());
    if (!objeto.recusa.isEmpty())
        Recusa(objeto.recusa, DBEdit1);
    MainTable->FieldByName("DESCRICAO_OBJETO_CUSTO")->SetValue(objeto.descricao);
    if (!unificado)
        PreencheContaDoEmpenho();
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit3Exit()
{
    // The field, not the edit: a filled account reaches here before the edit repaints.
    const QString numero = MainTable ? MainTable->FieldByName("CONTA")->AsString().trimmed() : QString();
    if (!vchecaFormShow || !detalhe_ || numero.isEmpty())
        return;
    const auto conta = korva::nota_entrada::ContaAtivaDistribuicao(ContextoDe(Cabecalho(), plano_contas_unificado == 1), numero);
    if (conta.codigo.isNull())
        Recusa(QStringLiteral("Conta contábil não cadastrada ou inativa!"), DBEdit3);
    // CONTA holds the number that was typed, while these two come from the account found for it.
    // They are written together so that all three describe the same account.
    MainTable->FieldByName("CODIGO_CONTA_CONTABIL")->SetValue(conta.codigo);
    MainTable->FieldByName("DESCRICAO_CONTA_CONTABIL")->SetValue(conta.descricao);
}
