/*
 * Edits one bank, taken from the data source the bank list hands over, together with three child
 * lists: bar-code types, financial products and statement mappings. FormShow reopens the children
 * for the bank's code, and each new child row takes that code. Adding or changing a child first
 * saves a bank still being typed and puts it back in edit state. Types and mappings are entered in
 * their own forms, while product links are applied in their own transaction. The constructor must
 * build the queries before the child forms, which receive their data sources.
 */
#include "src/payables/U_Banco_Detalhe.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBCheckBox.h"
#include "platform/ui/data/DBComboBox.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/C_EntryGrid2.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/payables/MenuGrade.h"
#include "src/payables/RegrasBanco.h"
#include "src/payables/SQLBanco.h"
#include "src/payables/TiposCodigoBarra.h"
#include "src/payables/U_Banco_Detalhe_Extrato_Bancario.h"
#include "src/payables/U_Copia_Config_Boleto.h"
#include "src/payables/U_TipoCodBar.h"
#include "src/foundation/forms/VinculoCampos.h"

#include "ui_U_Banco_Detalhe.h"

#include <QAction>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRegularExpressionValidator>

using namespace korva::titulo_pagar;
using platform::db::DataSetState;
using platform::ui::mbNo;
using platform::ui::mbYes;

namespace {

// Insert counts as editing too, so a bank not yet stored is saved by the same test as a changed
// one.
bool EmEdicao(const platform::db::DataSet& dados)
{
    return dados.State() == DataSetState::Edit || dados.State() == DataSetState::Insert;
}

}  // namespace

TF_Banco_Detalhe::TF_Banco_Detalhe(platform::db::DataSource& DS_Banco, QObject* owner)
    : TF_DetailGrid2(owner), dsBanco_(DS_Banco), ui_(std::make_unique<Ui::TF_Banco_Detalhe>())
{
    SetName(QStringLiteral("F_Banco_Detalhe"));
    SetCaption(QStringLiteral("Detalhes do Banco"));
    resize(760, 520);
    MontaCorpo(*this, *ui_);
    DBEdit1 = ui_->DBEdit1;
    DBEdit2 = ui_->DBEdit2;
    DBCheckBox1 = ui_->DBCheckBox1;
    edtIspb = ui_->edtIspb;
    grTipoCodBar = ui_->grTipoCodBar;
    grExtrato = ui_->grExtrato;
    grProdutos = ui_->grProdutos;
    bt_AdicionaTpCodBar = ui_->bt_AdicionaTpCodBar;
    bt_ModificaTpCodBar = ui_->bt_ModificaTpCodBar;
    bt_ExcluirTpCodBar = ui_->bt_ExcluirTpCodBar;
    b_copiaTpCodBar = ui_->b_copiaTpCodBar;
    B_AdicionaExtrato = ui_->B_AdicionaExtrato;
    B_ModificaExtrato = ui_->B_ModificaExtrato;
    B_ExcluiExtrato = ui_->B_ExcluiExtrato;
    B_AdicionaProduto = ui_->B_AdicionaProduto;
    B_ExcluiProduto = ui_->B_ExcluiProduto;
    FirstTabField = DBEdit1;

    ui_->cbLeiaute->SetItems({QStringLiteral("CNAB 240"), QStringLiteral("CNAB 320"), QStringLiteral("CNAB 400"),
                              QStringLiteral("CNAB 500"), QStringLiteral("CNAB 600")});
    ui_->cbLeiaute->SetStyle(platform::ui::DBComboBox::DropDownList);
    korva::VinculaCampos(*this, DS_Banco);
    for (QLineEdit* minuscula : std::initializer_list<QLineEdit*>{ui_->edtRemessa, ui_->edtRetorno,
                                                                   ui_->edtVersaoLeiaute, ui_->edtDensidade})
        korva::ForcaCaixa(*minuscula, false);
    korva::ForcaCaixa(*ui_->edtNumeroInicial, true);
    // Up to eight digits can be typed and leading zeros are kept: 00001234 passes, while a ninth
    // digit or a letter is refused at the keyboard. Text set from code does not go through the
    // validator.
    edtIspb->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,8}")), edtIspb));
    DBEdit1->OnExit = [this] { DBEdit1Exit(); };

    MontaConsultas();
    MontaGrades();
    LigaBotoes();

    // The child forms come last because their data sources get a dataset only in MontaConsultas.
    F_TipoCodBar = platform::ui::CreateForm<TF_TipoCodBar>(DS_TipoCodBar, this);
    F_Banco_Detalhe_Extrato_Bancario = platform::ui::CreateForm<TF_Banco_Detalhe_Extrato_Bancario>(DS_HistConcBanco, this);
}

TF_Banco_Detalhe::~TF_Banco_Detalhe()
{
    // Both forms were built on data sources that are members of this object. Members are destroyed
    // after this body, so deleting the forms here keeps those sources alive until the forms are
    // gone.
    delete F_TipoCodBar;
    delete F_Banco_Detalhe_Extrato_Bancario;
}

// The dataset is looked up through the source on each call and dereferenced unchecked. The source
// must therefore have its dataset before this form is built, as TF_Banco's constructor arranges.
platform::db::DataSet& TF_Banco_Detalhe::Banco() const { return *dsBanco_.GetDataSet(); }

// Read from the current row each time and not kept, so a child row or query started after the code
// changes gets the new code.
qint64 TF_Banco_Detalhe::CodigoBanco() const
{
    return Banco().FieldByName(QStringLiteral("CODIGO_BANCO"))->AsLargeInt();
}

void TF_Banco_Detalhe::MontaConsultas()
{
    // One row per child list, holding references to the member objects, so the loop below sets up
    // the members themselves and not copies. A further child list also has to be added to
    // AbreFilhos, or it is never opened.
    const struct {
        platform::db::Query& consulta;
        platform::db::UpdateSQL& atualizacao;
        platform::db::DataSource& fonte;
        QString nome, selecao, insercao, modificacao, exclusao;
    } consultas[] = {
        {Q_TipoCodBar, Upd_TipoCodBar, DS_TipoCodBar, QStringLiteral("Q_TipoCodBar"), SQLTiposCodBar(),
         SQLInsereTipoCodBar(), SQLModificaTipoCodBar(), SQLExcluiTipoCodBar()},
        {Q_Produtos, Upd_Produtos, DS_Produtos, QStringLiteral("Q_Produtos"), SQLProdutosBanco(),
         SQLInsereProdutoBanco(), {}, SQLExcluiProdutoBanco()},
        {Q_HistConcBanco, Upd_HistConcBanco, DS_HistConcBanco, QStringLiteral("Q_HistConcBanco"),
         SQLHistoricosExtrato(), SQLInsereHistoricoExtrato(), SQLModificaHistoricoExtrato(),
         SQLExcluiHistoricoExtrato()},
    };
    for (const auto& c : consultas) {
        c.consulta.SetDatabase(&Data_Base());
        c.consulta.Name = c.nome;
        c.consulta.SQL().SetText(c.selecao);
        c.atualizacao.InsertSQL.SetText(c.insercao);
        // The text is empty for Q_Produtos: this class only appends and deletes product links, so
        // there is no changed row to write.
        c.atualizacao.ModifySQL.SetText(c.modificacao);
        c.atualizacao.DeleteSQL.SetText(c.exclusao);
        c.consulta.UpdateObject = &c.atualizacao;
        // A Post or Delete on these queries stays in memory until the updates are applied. For
        // products AplicaNaHora does that straight away.
        c.consulta.SetCachedUpdates(true);
        c.fonte.SetDataSet(&c.consulta);
    }

    Q_TipoCodBar.OnNewRecord = [this](platform::db::DataSet& tipo) {
        // The key is drawn as the row is started, so BeforePost already has an ID to hand to the
        // check for another default type.
        tipo.FieldByName(QStringLiteral("ID_TIPO_CODBAR"))
            ->SetAsInteger(korva::RetornaSequencial(QStringLiteral("KORVA_FIN.SQ_TIPO_CODBAR")));
        tipo.FieldByName(QStringLiteral("CODIGO_BANCO"))->SetAsInteger(CodigoBanco());
        // A new type starts as not the default, so it passes BeforePost without the lookup until
        // someone sets the flag to 1.
        tipo.FieldByName(QStringLiteral("CODIGO_BARRA_PADRAO"))->SetAsInteger(0);
    };
    Q_TipoCodBar.BeforePost = [this](platform::db::DataSet& tipo) {
        const bool padrao = tipo.FieldByName(QStringLiteral("CODIGO_BARRA_PADRAO"))->AsInteger() == 1;
        // A bank has at most one default bar-code type. The lookup runs only for a row flagged 1,
        // and the row's own key goes with the bank code to tell it from the others.
        if (padrao
            && ExisteTipoCodBarPadrao(CodigoBanco(), tipo.FieldByName(QStringLiteral("ID_TIPO_CODBAR"))->AsLargeInt())) {
            platform::ui::MessageBox(
                QStringLiteral("Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco."),
                QStringLiteral(".:: Informação ::."), platform::ui::MB_ICONINFORMATION);
            // Showing the message does not stop the post; Abort does, by leaving the handler
            // before the row is accepted.
            platform::Abort();
        }
    };
    Q_HistConcBanco.OnNewRecord = [this](platform::db::DataSet& linha) {
        linha.FieldByName(QStringLiteral("ID_HISTOR_CONCILIACAO_EXTRATO"))
            ->SetAsInteger(korva::RetornaSequencial(QStringLiteral("KORVA_FIN.SQ_HISTOR_CONCILIACAO_EXTRATO")));
        linha.FieldByName(QStringLiteral("CODIGO_BANCO"))->SetAsInteger(CodigoBanco());
        // 0 is the "Texto Exato" choice of the entry form's radio group, so a new mapping starts
        // by matching the whole text.
        linha.FieldByName(QStringLiteral("FORMA_BUSCA_HIST_BANCARIO"))->SetAsInteger(0);
        linha.FieldByName(QStringLiteral("ATUALIZA_EXTRATO"))->SetAsInteger(1);
    };
    Q_HistConcBanco.BeforePost = [](platform::db::DataSet& linha) {
        // The text is trimmed only for the test: three spaces count as empty and are refused,
        // while " TARIFA" is accepted and stored with its space.
        if (linha.FieldByName(QStringLiteral("HISTORICO_CORRESPONDENTE"))->AsString().trimmed().isEmpty()) {
            platform::ui::MessageDlg(QStringLiteral("Campo descrição precisa ser preenchido."),
                                     platform::ui::mtInformation, {platform::ui::mbOK});
            platform::Abort();
        }
    };
}

void TF_Banco_Detalhe::MontaGrades()
{
    korva::MontaGradeSomenteLeitura(*grTipoCodBar, DS_TipoCodBar, {{"ID_TIPO_CODBAR", "Código"}, {"DESCRICAO", "Descrição"}});
    // The order of the tests matters. Selection comes first, so a selected default type is drawn
    // white like any selected row; unselected, the default is blue and the others black.
    grTipoCodBar->OnDrawColumnCell = [](const platform::ui::GridCell& celula, platform::ui::CellStyle& estilo) {
        if (celula.Selected)
            estilo.Foreground = Qt::white;
        else if (celula.FieldValue(QStringLiteral("CODIGO_BARRA_PADRAO")).toInt() == 1)
            estilo.Foreground = Qt::blue;
        else
            estilo.Foreground = Qt::black;
    };
    korva::MontaGradeSomenteLeitura(*grExtrato, DS_HistConcBanco,
                             {{"HISTORICO_CORRESPONDENTE", "Descrição Extrato"},
                              {"CODIGO_HISTORICO_BANCARIO", "Histórico Crédito"},
                              {"DESC_HIST_CRE", "Descrição"},
                              {"CODIGO_HISTORICO_BANCARIO_DEB", "Histórico Débito"},
                              {"DESC_HIST_DEB", "Descrição"},
                              {"FORMA_BUSCA_HIST_BANCARIO", "Forma Busca"},
                              {"ATUALIZA_EXTRATO", "Atualiza Extrato"}});
    korva::MontaGradeSomenteLeitura(*grProdutos, DS_Produtos, {{"ID_PRODUTO_FINANCEIRO", "Código"}, {"DESCRICAO", "Descrição"}});
    // The grid pointer is captured by value because the loop variable is gone by the time a title
    // is clicked. The product grid is left out and gets no sorting here.
    for (platform::ui::DBGrid* grade : {grTipoCodBar, grExtrato})
        grade->OnTitleClick = [grade](platform::ui::GridColumn& coluna) { OrdenaPorColuna(grade, coluna); };
}

void TF_Banco_Detalhe::LigaBotoes()
{
    using platform::ui::On;
    On(bt_AdicionaTpCodBar, &QPushButton::clicked, [this] { bt_AdicionaTpCodBarClick(); });
    On(bt_ModificaTpCodBar, &QPushButton::clicked, [this] { bt_ModificaTpCodBarClick(); });
    On(bt_ExcluirTpCodBar, &QPushButton::clicked, [this] { bt_ExcluirTpCodBarClick(); });
    On(b_copiaTpCodBar, &QPushButton::clicked, [this] { b_copiaTpCodBarClick(); });
    // Double-click goes through the button's click(), which Qt ignores while the button is
    // disabled, so disabling the button blocks this way in as well.
    On(grTipoCodBar, &QAbstractItemView::doubleClicked, [this] { bt_ModificaTpCodBar->click(); });
    // The three buttons share one handler, and the captured pointer tells ChamaExtrato which
    // action was asked for.
    for (QPushButton* botao : {B_AdicionaExtrato, B_ModificaExtrato, B_ExcluiExtrato})
        On(botao, &QPushButton::clicked, [this, botao] { ChamaExtrato(botao); });
    On(grExtrato, &QAbstractItemView::doubleClicked, [this] { B_ModificaExtrato->click(); });
    On(B_AdicionaProduto, &QPushButton::clicked, [this] { B_AdicionaProdutoClick(); });
    On(B_ExcluiProduto, &QPushButton::clicked, [this] { B_ExcluiProdutoClick(); });
    MenuDaGrade(*grTipoCodBar, {{bt_AdicionaTpCodBar, QKeySequence(Qt::Key_Insert)},
                                {bt_ModificaTpCodBar, QKeySequence(Qt::ALT | Qt::Key_Return)},
                                {bt_ExcluirTpCodBar, QKeySequence(Qt::CTRL | Qt::Key_Delete)},
                                {},
                                {b_copiaTpCodBar, {}, QStringLiteral("Cópia")}});
    MenuDaGrade(*grExtrato, {{B_AdicionaExtrato, QKeySequence(Qt::Key_Insert)},
                             {B_ModificaExtrato, QKeySequence(Qt::ALT | Qt::Key_Return)},
                             {B_ExcluiExtrato, QKeySequence(Qt::CTRL | Qt::Key_Delete)}});

    // Ties each cheque button to the print position it opens. The names do not always agree:
    // b_cidade opens Posicao::Data.
    const std::pair<QPushButton*, TF_Detalhe_Banco_Cheque::Posicao> cheques[] = {
        {ui_->b_valor, TF_Detalhe_Banco_Cheque::Posicao::Valor},
        {ui_->b_extenso1, TF_Detalhe_Banco_Cheque::Posicao::Extenso1},
        {ui_->b_extenso2, TF_Detalhe_Banco_Cheque::Posicao::Extenso2},
        {ui_->b_nominal, TF_Detalhe_Banco_Cheque::Posicao::Nominal},
        {ui_->b_cidade, TF_Detalhe_Banco_Cheque::Posicao::Data},
        {ui_->b_ano, TF_Detalhe_Banco_Cheque::Posicao::Ano},
        {ui_->btVencimento, TF_Detalhe_Banco_Cheque::Posicao::Vencimento},
    };
    // The position is copied into the lambda by an init-capture, since C++17 does not let a lambda
    // capture a structured binding by name.
    for (const auto& [botao, posicao] : cheques)
        On(botao, &QPushButton::clicked, [this, posicao = posicao] { AbreCheque(posicao); });
}

void TF_Banco_Detalhe::AbreFilhos()
{
    // The bank code is a query parameter and takes effect on opening, so each child is closed,
    // given the code and opened again. Without this the lists would still show the bank viewed
    // before.
    for (platform::db::Query* filho : {&Q_TipoCodBar, &Q_Produtos, &Q_HistConcBanco}) {
        filho->Close();
        filho->ParamByName(QStringLiteral("CODIGO_BANCO"))->SetAsInteger(CodigoBanco());
        filho->Open();
    }
}

void TF_Banco_Detalhe::FormShow()
{
    TF_DetailGrid2::FormShow();
    AbreFilhos();
    const bool novo = Banco().State() == DataSetState::Insert;
    // A new bank is always writable, and the || spares it the lookup. A stored bank has its code,
    // name and flag locked once PossuiHomologacaoBoleto answers true for its code.
    HabilitaCamposBanco(novo || !PossuiHomologacaoBoleto(CodigoBanco()));
    ui_->PageControl1->setCurrentWidget(ui_->TabExtrato);
}

void TF_Banco_Detalhe::HabilitaCamposBanco(bool habilita)
{
    // The two edits become read-only instead of disabled, so their text can still be selected and
    // copied. Read-only alone does not change the background, hence the button colour while locked
    // and the form's normal base colour when writable.
    for (platform::ui::DBEdit* edit : {DBEdit1, DBEdit2}) {
        edit->SetReadOnly(!habilita);
        QPalette cores = edit->palette();
        cores.setColor(QPalette::Base, habilita ? palette().color(QPalette::Base) : palette().color(QPalette::Button));
        edit->setPalette(cores);
    }
    DBCheckBox1->setEnabled(habilita);
}

void TF_Banco_Detalhe::DBEdit1Exit()
{
    const auto valores = korva::RetornaValoresCampos(QStringLiteral("KORVA_FIN.BANCO"), QStringLiteral("NOME,HOME_PAGE"),
                                                     QStringLiteral("CODIGO_BANCO"), {},
                                                     Banco().FieldByName(QStringLiteral("CODIGO_BANCO"))->AsVariant());
    // Runs on each exit from the code field, whether or not the code changed, and overwrites both
    // fields. If code 900 has a stored row, its name and home page are copied in; if it has none,
    // both are cleared, so values of a code entered earlier do not remain.
    for (const char* coluna : {"NOME", "HOME_PAGE"}) {
        platform::db::Field* campo = Banco().FieldByName(QLatin1String(coluna));
        if (valores)
            campo->SetValue(valores->ParamByName(QLatin1String(coluna))->Value());
        else
            campo->Clear();
    }
}

void TF_Banco_Detalhe::GravaBancoAntes()
{
    // The bank must be stored before a bar-code type refers to its code. A new bank goes from
    // Insert through Grava to Browse and then to Edit; one already in Browse skips the save and
    // only enters Edit. The state is read again after the save, so Edit is called only if the save
    // really ended in Browse.
    if (EmEdicao(Banco()))
        Grava();
    if (Banco().State() == DataSetState::Browse)
        Banco().Edit();
}

void TF_Banco_Detalhe::bt_AdicionaTpCodBarClick()
{
    GravaBancoAntes();
    // Tested after the save, so it sees the button as the save left it. isHidden looks at the
    // button's own flag, so a button on a tab page not currently shown still passes.
    if (bt_AdicionaTpCodBar->isEnabled() && !bt_AdicionaTpCodBar->isHidden())
        F_TipoCodBar->NovoRegistro(Q_TipoCodBar);
}

void TF_Banco_Detalhe::bt_ModificaTpCodBarClick()
{
    GravaBancoAntes();
    if (bt_ModificaTpCodBar->isEnabled() && !bt_ModificaTpCodBar->isHidden())
        F_TipoCodBar->AlteraRegistro(Q_TipoCodBar);
}

void TF_Banco_Detalhe::bt_ExcluirTpCodBarClick()
{
    if (!bt_ExcluirTpCodBar->isEnabled() || bt_ExcluirTpCodBar->isHidden())
        return;
    if (!Q_TipoCodBar.Active() || Q_TipoCodBar.IsEmpty()) {
        platform::ui::MessageBox(QStringLiteral("Não foi encontrado nenhum \"Tipo de CodBar\" para ser excluído!"),
                                 QStringLiteral(".:: Advertência ::."), platform::ui::MB_ICONWARNING);
        return;
    }
    const qint64 tipo = Q_TipoCodBar.FieldByName(QStringLiteral("ID_TIPO_CODBAR"))->AsLargeInt();
    // A type with fields, say 3 of them, needs a yes to both questions, and a no to either leaves
    // everything as it was. A type with none goes through the detail form's ordinary delete.
    if (QuantidadeCamposTipo(tipo) > 0) {
        // The fields go only together with the type: both questions first.
        if (platform::ui::MessageBox(QStringLiteral("Existem registros de campos para esse tipo de CodBar.\n"
                                                    "Deseja excluir eles para poder continuar?"),
                                     QStringLiteral(".:: Confirmação ::."),
                                     platform::ui::MB_ICONQUESTION | platform::ui::MB_YESNO)
            != platform::ui::IDYES)
            return;
        if (platform::ui::MessageDlg(QStringLiteral("Deseja excluir registro?"), platform::ui::mtConfirmation,
                                     {mbYes, mbNo})
            != platform::ui::mrYes)
            return;
        // This delete works on the database directly and bypasses the query's cache, so the query
        // is closed and reopened to drop the row from the grid.
        ExcluiTipoComCampos(Data_Base(), tipo);
        Q_TipoCodBar.Close();
        Q_TipoCodBar.Open();
    } else {
        F_TipoCodBar->ExcluiRegistro(Q_TipoCodBar);
    }
    // Reached after either kind of delete, but not from the early returns above, which leave the
    // bank's state as it was.
    if (Banco().State() == DataSetState::Browse)
        Banco().Edit();
}

void TF_Banco_Detalhe::b_copiaTpCodBarClick()
{
    if (!Q_TipoCodBar.Active() || Q_TipoCodBar.IsEmpty()) {
        platform::ui::MessageBox(QStringLiteral("Não foi encontrado nenhum \"Tipo de CodBar\" para ser copiado!"),
                                 QStringLiteral(".:: Advertência ::."), platform::ui::MB_ICONWARNING);
        return;
    }
    // The key is kept as a value because closing the query loses the current row. It serves both
    // as the source of the copy and to find the row again afterwards.
    const QVariant lembrado = Q_TipoCodBar.FieldByName(QStringLiteral("ID_TIPO_CODBAR"))->AsVariant();
    std::unique_ptr<TF_Copia_Config_Boleto> copia(
        platform::ui::CreateForm<TF_Copia_Config_Boleto>(*Banco().GetDatabase(), this));
    copia->codigoBancoOrigem = CodigoBanco();
    copia->idTipoCodBarOrigem = lembrado.toLongLong();
    copia->lblBancoOrigem->setText(QStringLiteral("%1 - %2").arg(Banco().FieldByName(QStringLiteral("CODIGO_BANCO"))->AsString(),
                                                                Banco().FieldByName(QStringLiteral("NOME"))->AsString()));
    copia->lblTipoCodBar->setText(QStringLiteral("%1 - %2").arg(
        Q_TipoCodBar.FieldByName(QStringLiteral("ID_TIPO_CODBAR"))->AsString(),
        Q_TipoCodBar.FieldByName(QStringLiteral("DESCRICAO"))->AsString()));
    copia->ShowModal();
    copia.reset();
    try {
        // The list is reloaded however the dialog was closed, since the result of ShowModal is not
        // read, and the cursor goes back to the type that was selected before.
        Q_TipoCodBar.Close();
        Q_TipoCodBar.Open();
        Q_TipoCodBar.Locate(QStringLiteral("ID_TIPO_CODBAR"), lembrado);
    } catch (const std::exception&) {
    }
}

void TF_Banco_Detalhe::ChamaExtrato(QPushButton* botao)
{
    // Unlike GravaBancoAntes, this leaves a bank in Browse state alone: only one being edited or
    // inserted is saved and then reopened for editing.
    if (EmEdicao(Banco())) {
        Grava();
        Banco().Edit();
    }
    // Any button other than the first two means delete, so a new caller must pass one of the three
    // statement buttons.
    if (botao == B_AdicionaExtrato)
        F_Banco_Detalhe_Extrato_Bancario->NovoRegistro(Q_HistConcBanco);
    else if (botao == B_ModificaExtrato)
        F_Banco_Detalhe_Extrato_Bancario->AlteraRegistro(Q_HistConcBanco);
    else
        F_Banco_Detalhe_Extrato_Bancario->ExcluiRegistro(Q_HistConcBanco);
}

void TF_Banco_Detalhe::AplicaNaHora(platform::db::Query& consulta)
{
    // The order protects the pending rows. CommitUpdates clears the cache only after the database
    // commit; if ApplyUpdates or Commit throws, it is not reached and the changes are still
    // pending in the query.
    platform::db::Transaction transacao(*consulta.GetDatabase());
    consulta.ApplyUpdates();
    transacao.Commit();
    consulta.CommitUpdates();
}

void TF_Banco_Detalhe::B_AdicionaProdutoClick()
{
    if (EmEdicao(Banco())) {
        Grava();
        Banco().Edit();
    }
    const QVariant produto =
        F_PesquisaGlobal5->Open(SQLProdutosDisponiveis(), {{QStringLiteral("codigo_banco"), CodigoBanco()}}, 1, 2, 3,
                                pgWordSearch, QString());
    // Closing the search without a choice adds nothing, although a bank being edited has already
    // been saved by then.
    if (!produto.isValid() || produto.isNull())
        return;
    Q_Produtos.Append();
    Q_Produtos.FieldByName(QStringLiteral("ID_BANCO_PRODUTO_FINANCEIRO"))
        ->SetAsInteger(korva::RetornaSequencial(QStringLiteral("KORVA_FIN.SQ_BANCO_PRODUTO_FINANCEIRO")));
    Q_Produtos.FieldByName(QStringLiteral("CODIGO_BANCO"))->SetAsInteger(CodigoBanco());
    Q_Produtos.FieldByName(QStringLiteral("ID_PRODUTO_FINANCEIRO"))->SetValue(produto);
    // The description is looked up and filled in by hand because the query is not reopened after
    // the insert; otherwise the grid would show the new product without its text.
    Q_Produtos.FieldByName(QStringLiteral("DESCRICAO"))
        ->SetValue(korva::RetornaValorCampo(QStringLiteral("KORVA_FIN.PRODUTO_FINANCEIRO"), QStringLiteral("DESCRICAO"),
                                            QStringLiteral("ID_PRODUTO_FINANCEIRO"), {}, produto));
    Q_Produtos.Post();
    AplicaNaHora(Q_Produtos);
}

void TF_Banco_Detalhe::B_ExcluiProdutoClick()
{
    // This comes before the empty check and the question, so the bank ends up in edit state even
    // when nothing is deleted. Unlike adding a product, deleting one does not save the bank first.
    if (Banco().State() == DataSetState::Browse)
        Banco().Edit();
    if (Q_Produtos.IsEmpty())
        return;
    if (platform::ui::MessageDlg(QStringLiteral("Deseja excluir o registro ?"), platform::ui::mtConfirmation,
                                 {mbYes, mbNo})
        != platform::ui::mrYes)
        return;
    // The delete only marks the row in the cache; AplicaNaHora then sends it to the database.
    Q_Produtos.Delete();
    AplicaNaHora(Q_Produtos);
}

void TF_Banco_Detalhe::AbreCheque(TF_Detalhe_Banco_Cheque::Posicao posicao)
{
    // Each press builds a new dialog for one position over the same bank source, and the pointer
    // frees it once ShowModal returns.
    std::unique_ptr<TF_Detalhe_Banco_Cheque> dialogo(
        platform::ui::CreateForm<TF_Detalhe_Banco_Cheque>(posicao, dsBanco_, this));
    dialogo->ShowModal();
}
