/*
 * Handles the financial side of an incoming invoice: the distribution of its cost, its titles
 * payable and the receivables compensated against them. Liga has to come first, since it stores
 * the detail, prepares the queries and wires the buttons; Abre then loads the three lists by the
 * key of the current header row. The lists influence each other: where the cost system applies,
 * the amount left to distribute decides whether titles can be added, and adding a title may link
 * advances and compensations. Refusals through Recusa show a message and leave the command by an
 * exception, so the steps after them do not run.
 */
#include "src/invoice_entry/AbaFinanceiroNotaEntrada.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/Form.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridFooter.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/invoice_entry/AdiantamentosNotaEntrada.h"
#include "src/invoice_entry/DistribuicaoCustoNotaEntrada.h"
#include "platform/db/Transaction.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/invoice_entry/CabecalhoNotaEntrada.h"
#include "src/invoice_entry/TeclaF3.h"
#include "src/invoice_entry/TitulosNotaEntrada.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Custo_Novo.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Titulos_Compensacao.h"
#include "src/records/payables/CustoTituloPagar.h"

#include "ui_AbaFinanceiroNotaEntrada.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QHeaderView>
#include <QToolButton>

using platform::Decimal;
using platform::db::DataSet;
using namespace platform::ui;

namespace korva::nota_entrada {

namespace {

// Shared by the grid fields and the total labels: thousands separated and two decimals, so 0 shows
// as 0.00 and not as blank.
const QString kFormatoValor = QStringLiteral(",0.00");

void Colunas(DBGrid* grade, std::initializer_list<std::pair<const char*, const char*>> colunas)
{
    grade->SetReadOnly(true);
    grade->SetOptions(DBGrid::RowSelect | DBGrid::AlwaysShowSelection);
    for (const auto& [campo, titulo] : colunas) {
        auto* coluna = grade->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
    }
}

// The grid's menu: each item clicks its button when that button is enabled.
void Menu(DBGrid* grade, std::initializer_list<std::pair<QToolButton*, QKeySequence>> itens)
{
    grade->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Captions go by position, so a caller has to pass its buttons in the order add, change,
    // delete, and no more than three: a fourth would read past the end of this array.
    const char* const nomes[] = {"Adiciona", "Modifica", "Exclui"};
    int i = 0;
    for (const auto& [botao, atalho] : itens) {
        auto* item = new QAction(QLatin1String(nomes[i++]), grade);
        item->setShortcut(atalho);
        item->setShortcutContext(Qt::WidgetShortcut);
        grade->addAction(item);
        // The button pointer is copied into the lambda, which runs long after the list of pairs is
        // gone.
        On(item, &QAction::triggered, [b = botao] {
            if (b->isEnabled())
                b->click();
        });
    }
}

// FindField lets a name that the query does not select pass without an error, where FieldByName
// would insist on it.
void Formata(DataSet& q, std::initializer_list<const char*> campos)
{
    for (const char* campo : campos)
        if (auto* f = q.FindField(QLatin1String(campo)))
            f->DisplayFormat = kFormatoValor;
}

// Reduces SITUACAO to its first letter. An empty value counts as A, which also spares at(0) an
// empty string; the letter the callers look for is F, for which the buttons are left as they are.
QChar Situacao(const DataSet& cabecalho)
{
    const QString s = cabecalho.FieldByName("SITUACAO")->AsString();
    return s.isEmpty() ? QChar(u'A') : s.at(0);
}

// Does not return: Abort throws once the message is closed. Callers count on that, for instance
// AdicionaTitulo, which dereferences the payee right after the refusal for a missing one.
void Recusa(const QString& texto, MsgDlgType tipo)
{
    MessageDlg(texto, tipo, {mbOK});
    platform::Abort();
}

}  // namespace

TAbaFinanceiroNotaEntrada::TAbaFinanceiroNotaEntrada(QWidget* parent)
    : QWidget(parent),
      Q_Titulo_Pagar(&BancoCompartilhado()),
      Q_DistribuicaoCusto(&BancoCompartilhado()),
      Q_Titulo_Compensacao(&BancoCompartilhado()),
      ui_(std::make_unique<Ui::TAbaFinanceiroNotaEntrada>())
{
    ui_->setupUi(this);
    // These members point to the widgets setupUi has just created. The widgets belong to this
    // tab's widget tree, so the pointers are not to be deleted.
    GrCusto = ui_->GrCusto;
    GrTitulo = ui_->GrTitulo;
    GrCompensados = ui_->GrCompensados;
    b_add_vencimento = ui_->b_add_vencimento;
    b_modifica_vencimento = ui_->b_modifica_vencimento;
    b_exclui_vencimento = ui_->b_exclui_vencimento;
    b_AdicionaCusto = ui_->b_AdicionaCusto;
    b_ModificaCusto = ui_->b_ModificaCusto;
    b_ExcluiCusto = ui_->b_ExcluiCusto;
    Edit2 = ui_->Edit2;
    Label39 = ui_->Label39;
    grd_Titulos = ui_->grd_Titulos;
    grd_Custo = ui_->grd_Custo;
    grd_Compensados = ui_->grd_Compensados;
}

// Defined here because the unique_ptr needs the complete Ui type, which comes with the ui_ header,
// to delete it.
TAbaFinanceiroNotaEntrada::~TAbaFinanceiroNotaEntrada() = default;

// Read from the header at each use and not kept, so it follows the header to another invoice.
QVariant TAbaFinanceiroNotaEntrada::Chave() const { return Cabecalho().FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value(); }

void TAbaFinanceiroNotaEntrada::Liga(DetalheFinanceiroNota& Detalhe)
{
    detalhe_ = &Detalhe;
    PreparaTitulosNota(Q_Titulo_Pagar, Upd_Titulo_Pagar);
    PreparaDistribuicaoCusto(Q_DistribuicaoCusto, Upd_DistribuicaoCusto);
    Q_Titulo_Compensacao.SQL().SetText(SQLCompensadosNota());
    Q_Titulo_Compensacao.SetCachedUpdates(true);
    MontaGrades();

    Q_Titulo_Pagar.AfterOpen = [](DataSet& q) {
        Formata(q, {"VALOR", "VALOR_TITULO", "VALOR_PAGO", "VALOR_TOTAL", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA",
                    "MORA_DIARIA"});
    };
    // The buttons depend on the title the cursor is on, so they are worked out again at each move.
    Q_Titulo_Pagar.AfterScroll = [this](DataSet&) { AposRolarTitulos(); };
    Q_DistribuicaoCusto.AfterOpen = [this](DataSet& q) {
        Formata(q, {"VALOR"});
        DimensionaGrupoCusto(q.RecordCount());
    };
    // A new row gets its own sequence number, the invoice key, origin M and, as a proposal,
    // everything still undistributed: with 40.00 left, the dialog starts at 40.00.
    Q_DistribuicaoCusto.AfterInsert = [this](DataSet& q) {
        q.FieldByName("ID_NOTA_ENTRADA_CUSTO")->SetValue(RetornaSequencial(QStringLiteral("KORVA_MAT.SQ_NOTA_ENTRADA_CUSTO")));
        q.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetValue(Chave());
        q.FieldByName("ORIGEM")->SetAsString(QStringLiteral("M"));
        q.FieldByName("VALOR")->SetAsDecimal(LeTotaisDistribuicao(Chave()).aDistribuir);
    };
    Q_DistribuicaoCusto.AfterScroll = [this](DataSet& q) {
        if (Situacao(Cabecalho()) == u'F')
            return;
        AtualizaTotais();
        // A row of origin A turns the delete button off. Other rows turn it on, and so does an
        // empty list, for which the delete command itself returns early.
        const bool doItem = !q.IsEmpty() && q.FieldByName("ORIGEM")->AsString() == u"A";
        b_ExcluiCusto->setEnabled(!doItem);
    };
    // A refusal throws from BeforePost, so the row is not posted and stays open for correction.
    // The check can also supply an account code, which replaces the one in the row only when it is
    // set.
    Q_DistribuicaoCusto.BeforePost = [this](DataSet& q) {
        QVariant codigoConta;
        const QString recusa = RecusaLinhaDistribuicao(q, Cabecalho().FieldByName("CODIGO_EMPRESA")->Value(), RetornaUsuario(),
                                                       RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt() == 1,
                                                       &codigoConta);
        if (!recusa.isEmpty())
            Recusa(recusa, mtWarning);
        if (codigoConta.isValid())
            q.FieldByName("CODIGO_CONTA_CONTABIL")->SetValue(codigoConta);
    };
    Q_Titulo_Compensacao.AfterOpen = [](DataSet& q) {
        Formata(q, {"VALOR", "VALOR_ABERTO", "MULTA", "MORA_DIARIA", "VALOR_COMPENSADO"});
    };

    On(b_add_vencimento, &QToolButton::clicked, [this] { b_add_vencimentoClick(); });
    On(b_modifica_vencimento, &QToolButton::clicked, [this] { b_modifica_vencimentoClick(); });
    On(b_exclui_vencimento, &QToolButton::clicked, [this] { b_exclui_vencimentoClick(); });
    On(b_AdicionaCusto, &QToolButton::clicked, [this] { b_AdicionaCustoClick(); });
    On(b_ModificaCusto, &QToolButton::clicked, [this] { b_ModificaCustoClick(); });
    On(b_ExcluiCusto, &QToolButton::clicked, [this] { b_ExcluiCustoClick(); });
    On(ui_->SpeedButton3, &QToolButton::clicked, [this] { SpeedButton3Click(); });
    On(Edit2, &QLineEdit::editingFinished, [this] { Edit2Exit(); });
    LigaF3(Edit2, ui_->SpeedButton2);
    On(ui_->SpeedButton2, &QToolButton::clicked, [this] {
        F_PesquisaGlobal->Query.SQL().SetText(QStringLiteral(R"SQL(SELECT ID_TABELA_RATEIO "Tabela", DESCRICAO "Descrição"
  FROM KORVA_GER.TABELA_RATEIO
 ORDER BY ID_TABELA_RATEIO)SQL"));
        F_PesquisaGlobal->ResultField = 1;
        F_PesquisaGlobal->WordSearch = false;
        const QVariant escolhida = F_PesquisaGlobal->Open();
        if (!escolhida.isValid() || escolhida.isNull())
            return;
        // setText does not emit editingFinished, so the description has to be fetched by calling
        // Edit2Exit directly.
        Edit2->setText(escolhida.toString());
        Edit2Exit();
    });
    On(grd_Titulos, &QAbstractItemView::doubleClicked, [this](const QModelIndex&) {
        if (b_modifica_vencimento->isEnabled())
            b_modifica_vencimento->click();
    });
    On(grd_Custo, &QAbstractItemView::doubleClicked, [this](const QModelIndex&) {
        if (b_ModificaCusto->isEnabled())
            b_ModificaCusto->click();
    });
    // Defaults for two replaceable steps of AdicionaTitulo. A caller that wants its own must
    // assign it after Liga, which overwrites earlier values; AdicionaTitulo skips a step whose
    // function is empty.
    OfereceAdiantamentos = [this] { OfereceAdiantamentosPadrao(); };
    OfereceCompensacoes = [this] { return OfereceCompensacoesPadrao(); };

    F_Nota_Entrada_Detalhe_Custo_Novo = CreateForm<TF_Nota_Entrada_Detalhe_Custo_Novo>(this);
    F_Nota_Entrada_Detalhe_Custo_Novo->Vincula(DS_DistribuicaoCusto, Detalhe);
}

void TAbaFinanceiroNotaEntrada::MontaGrades()
{
    grd_Titulos->SetDataSource(&DS_Titulo_Pagar);
    Colunas(grd_Titulos, {{"DATA_VENCIMENTO", "Vencimento"}, {"NUMERO_TITULO", "Título"}, {"CIFRA", "Moeda"},
                          {"MORA_DIARIA", "Mora Diária"}, {"MULTA", "Multa"}, {"VALOR_TITULO", "Valor"}});
    // The same three keys serve both grids without clashing, because each shortcut works only in
    // the grid that has the focus.
    Menu(grd_Titulos, {{b_add_vencimento, QKeySequence(Qt::Key_Insert)},
                       {b_modifica_vencimento, QKeySequence(Qt::Key_Return)},
                       {b_exclui_vencimento, QKeySequence(Qt::CTRL | Qt::Key_Delete)}});
    grd_Custo->SetDataSource(&DS_DistribuicaoCusto);
    Colunas(grd_Custo, {{"CODIGO_EMPENHO", "Cód."}, {"DESCRICAO_EMPENHO", "Emprenho"}, {"CODIGO_OBJETO_CUSTO", "Cód."},
                        {"DESCRICAO_OBJETO_CUSTO", "Objeto Custo"}, {"CONTA", "Cód."},
                        {"DESCRICAO_CONTA_CONTABIL", "Conta Contábil"}, {"VALOR", "Valor"}});
    Menu(grd_Custo, {{b_AdicionaCusto, QKeySequence(Qt::Key_Insert)},
                     {b_ModificaCusto, QKeySequence(Qt::Key_Return)},
                     {b_ExcluiCusto, QKeySequence(Qt::CTRL | Qt::Key_Delete)}});
    grd_Compensados->SetDataSource(&DS_Titulo_Compensacao);
    Colunas(grd_Compensados, {{"DATA_VENCIMENTO", "Vencimento"}, {"SEQUENCIAL_TITULO_RECEBER", "Chave"},
                              {"NUMERO_TITULO", "Título"}, {"VALOR_ABERTO", "Valor Aberto"}, {"VALOR", "Valor"},
                              {"MORA_DIARIA", "Mora Diária"}, {"MULTA", "Multa"}, {"CIFRA", "Moeda"},
                              {"VALOR_COMPENSADO", "Valor Compensado"}});
    // Footer sums, shown with the fields' ",0.00".
    const std::pair<DBGrid*, const char*> somas[] = {{grd_Titulos, "VALOR_TITULO"},    {grd_Custo, "VALOR"},
                                                     {grd_Compensados, "VALOR_ABERTO"}, {grd_Compensados, "VALOR"},
                                                     {grd_Compensados, "VALOR_COMPENSADO"}};
    for (const auto& soma : somas)
        soma.first->Footer().SetAggregate(QLatin1String(soma.second), platform::ui::GridFooter::Aggregate::Sum);
}

// Only gathers the measurements in pixels; AlturaGrupoCusto turns them into the height. It runs
// after each opening of the distribution, with its row count.
void TAbaFinanceiroNotaEntrada::DimensionaGrupoCusto(int Linhas)
{
    MedidasGrupoCusto m;
    m.alturaAba = height();
    // isVisibleTo tells whether the group would show once the tab does. isVisible would give false
    // for as long as the tab itself is hidden.
    m.compensadosVisiveis = GrCompensados->isVisibleTo(this);
    m.linhas = Linhas;
    m.cabecalhoGrade = grd_Custo->horizontalHeader()->height();
    m.painelSuperior = ui_->pnDistribuicaoFinanceiraTopo->height();
    m.painelInferior = ui_->layoutTotaisCusto->sizeHint().height();
    // What the group takes outside its contents: a height of 200 with contents of 180 gives 20.
    m.linhaGrupo = GrCusto->height() - GrCusto->contentsRect().height();
    m.linhaDados = grd_Custo->verticalHeader()->defaultSectionSize();
    GrCusto->setFixedHeight(AlturaGrupoCusto(m));
}

// --- opening ------------------------------------------------------------------------------

void TAbaFinanceiroNotaEntrada::Abre()
{
    // The distribution comes first because its totals decide, through PortaoDosTitulos, whether
    // titles may be added. Loading the titles then sets the change and delete buttons for the
    // current title.
    AbreDistribuicao();
    AbreCompensados();
    AbreTitulos();
}

void TAbaFinanceiroNotaEntrada::AbreTitulos()
{
    Q_Titulo_Pagar.Close();
    Q_Titulo_Pagar.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->SetValue(Chave());
    Q_Titulo_Pagar.Open();
    // Called directly as well, so the buttons are set for an invoice without titles even if
    // opening an empty list moves no cursor.
    AposRolarTitulos();
}

void TAbaFinanceiroNotaEntrada::AbreDistribuicao()
{
    Q_DistribuicaoCusto.Close();
    Q_DistribuicaoCusto.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->SetValue(Chave());
    Q_DistribuicaoCusto.Open();
    AtualizaTotais();
}

void TAbaFinanceiroNotaEntrada::AbreCompensados()
{
    // While the group is hidden no query is run and the list keeps what it had.
    if (!GrCompensados->isVisibleTo(this) && !GrCompensados->isVisible())
        return;
    Q_Titulo_Compensacao.Close();
    Q_Titulo_Compensacao.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->SetValue(Chave());
    Q_Titulo_Compensacao.Open();
}

bool TAbaFinanceiroNotaEntrada::PossuiTitulos() const
{
    // True as soon as either a title names the invoice or VENCIMENTOS_NOTA holds a link to it. The
    // single NOTA value serves both halves of the union.
    return sql::Existe(QStringLiteral(R"SQL(SELECT 1 FROM KORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA
UNION ALL SELECT 1 FROM KORVA_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA)SQL"),
                       {{"NOTA", Chave()}});
}

void TAbaFinanceiroNotaEntrada::AtualizaTotais()
{
    // The totals are read by the invoice key and not added up from the grid's rows, so they do not
    // depend on what the grid has loaded.
    const TotaisDistribuicao totais = LeTotaisDistribuicao(Chave());
    ui_->lblValorNotaValor->setText(FormatFloat(kFormatoValor, Cabecalho().FieldByName("VALOR_TOTAL")->AsDecimal()));
    ui_->lblDistribuidoValor->setText(FormatFloat(kFormatoValor, totais.distribuido));
    ui_->lblADistribuirValor->setText(FormatFloat(kFormatoValor, totais.aDistribuir));
    // Any change in the distribution can open or close the way to the titles, so the gate is
    // checked each time the totals are.
    PortaoDosTitulos();
}

// Once the cost system covers the invoice, titles wait for a full distribution.
void TAbaFinanceiroNotaEntrada::PortaoDosTitulos()
{
    if (!DistribuicaoEmUso(RetornaConfig(QStringLiteral("Data_Sistema_Custo_NE")),
                           Cabecalho().FieldByName("DATA_ENTRADA")->Value()))
        return;
    const int credito = detalhe_->CreditoIcmsAtivoPermanente();
    // Any remainder other than zero closes the gate, a negative one too: at 0.01 or -0.01 all
    // three buttons go off, at 0.00 the tests below decide.
    if (LeTotaisDistribuicao(Chave()).aDistribuir != Decimal()) {
        for (QToolButton* b : {b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento})
            b->setEnabled(false);
        return;
    }
    // Adding and deleting need an invoice not in F, an ObrigatorioTituloPagar other than 2 and no
    // ICMS credit; changing depends on the credit alone.
    const bool livre = Situacao(Cabecalho()) != u'F' && detalhe_->ObrigatorioTituloPagar() != 2;
    b_add_vencimento->setEnabled(livre && credito == 0);
    b_exclui_vencimento->setEnabled(livre && credito == 0);
    b_modifica_vencimento->setEnabled(credito == 0);
}

void TAbaFinanceiroNotaEntrada::AposRolarTitulos()
{
    if (Situacao(Cabecalho()) == u'F')
        return;
    // The fields of a closed or empty query must not be read; linha comes first in the condition
    // below so that the field is reached only when a row exists.
    const bool linha = Q_Titulo_Pagar.Active() && !Q_Titulo_Pagar.IsEmpty();
    const BotoesTitulo b =
        BotoesDoTitulo(linha, linha && !Q_Titulo_Pagar.FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA")->IsNull(),
                       detalhe_->AprovacaoTituloPagar(), detalhe_->CreditoIcmsAtivoPermanente());
    b_modifica_vencimento->setEnabled(b.modifica);
    b_exclui_vencimento->setEnabled(b.exclui);
}

// --- titles payable ----------------------------------------------------------------------------

void TAbaFinanceiroNotaEntrada::b_add_vencimentoClick()
{
    // The split check runs even with the button disabled.
    const Decimal descontos = Cabecalho().FieldByName("DESCONTOS")->AsDecimal();
    const Decimal produtos = Cabecalho().FieldByName("TOTAL_PRODUTOS")->AsDecimal();
    // The flag says whether there is a header discount and a product total to set it against:
    // discounts of 50.00 with products of 0.00 give false.
    const QString divergencia = MensagemDivergenciaRateio(ItensDivergentesRateio(Chave(), descontos > Decimal() && produtos > Decimal()));
    if (!divergencia.isEmpty())
        Recusa(divergencia, mtInformation);
    if (!b_add_vencimento->isEnabled())
        return;
    AdicionaTitulo();
}

// The steps build on each other: save the header, offer advances, work out what is left, offer
// compensations, and only then create a title for the rest net of retained taxes. Moving an offer
// below the calculation that follows it would make that calculation work on amounts from before
// the user's choice.
void TAbaFinanceiroNotaEntrada::AdicionaTitulo()
{
    auto& cab = Cabecalho();
    const QString impostos = RecusaImpostosRetidos(Chave(), cab.FieldByName("CODIGO_EMPRESA")->Value());
    if (!impostos.isEmpty()) {
        MessageBox(impostos, QStringLiteral("Atenção"), MB_ICONWARNING);
        return;
    }
    flag = QStringLiteral("Adiciona");
    // Saved before the total is read and before anything is linked to the invoice by its key.
    detalhe_->GravaCabecalho();

    const Decimal total = cab.FieldByName("VALOR_TOTAL")->AsDecimal();
    // NVL turns an invoice without links into 0, so the parse gets a number and not an empty text.
    const Decimal consumido = Decimal::Parse(
        sql::Valor(QStringLiteral("SELECT NVL(SUM(VALOR_PAGO), 0) FROM KORVA_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"),
                   {{"NOTA", Chave()}})
            .toString());
    // With a total of 500.00 and 500.00 already linked nothing is left to cover, and the advances
    // are not offered.
    if (total > consumido && OfereceAdiantamentos)
        OfereceAdiantamentos();

    const SaldoParaTitulos saldo = RestanteParaTitulos(Chave(), total);
    // No remaining value means the calculation refused, and recusa holds the reason. This leaves
    // by a plain return, so advances linked just before stay linked and no title is made.
    if (!saldo.restante) {
        MessageDlg(saldo.recusa, mtWarning, {mbOK});
        return;
    }
    const Decimal restante = *saldo.restante;
    const int compensa = sql::Valor(QStringLiteral("SELECT NVL(UTILIZA_COMPENSACAO_FINANCEIRA, 0) FROM KORVA_FIN.PARAMETROS "
                                                   "WHERE CODIGO_EMPRESA = :EMPRESA"),
                                    {{"EMPRESA", RetornaEmpresa()}})
                             .toInt();
    InseriuCompensacao = false;
    // An invoice with DEVOLUCAO set is not offered compensations, and InseriuCompensacao then
    // stays false for the linking step further down.
    if (cab.FieldByName("DEVOLUCAO")->AsInteger() == 0) {
        LimpaClausulaIn(3);
        if (compensa == 1 && OfereceCompensacoes)
            InseriuCompensacao = OfereceCompensacoes();
    }
    const Decimal retido = RetidoDaNota(Chave());
    QVariant ultimo;
    using platform::Rounding;
    // Both amounts are rounded to cents before they are compared, so a fraction of a cent makes no
    // title: 100.004 left against 100.00 retained gives 0.00 and skips the block.
    if (restante.Round(2, Rounding::HalfEven) - retido.Round(2, Rounding::HalfEven) > Decimal()) {
        const QVariant empresaLocal =
            EmpresaLocalDoTitulo(RetornaEmpresa(), cab.FieldByName("CODIGO_EMPRESA")->Value(), RetornaUsuario());
        const auto favorecido =
            FavorecidoDoTitulo(cab.FieldByName("CODIGO_FORNECEDOR")->Value(), cab.FieldByName("CODIGO_CLIENTE")->Value());
        if (!favorecido)
            Recusa(QStringLiteral("Atenção! Este cliente não é um fornecedor!"), mtWarning);
        const PlanoTransportadora plano = PlanoDaTransportadora(Chave());
        const QVariant especie = sql::Valor(QStringLiteral("SELECT SEQUENCIAL_ESPECIE_TITULO FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA "
                                                           "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA"),
                                            {{"CATEGORIA", cab.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()}});
        // With an automatic plan the kind of title from the invoice's category has to be permitted
        // for the user. There is no fallback here, unlike in the manual branch.
        if (plano.geraAutomatico) {
            if (!EspeciePermitida(especie, RetornaUsuario()))
                Recusa(QStringLiteral("Espécie de Título não permitida para o usuário! Por favor, verifique!"), mtWarning);
            NotaParaTitulos nota;
            nota.nota = Chave();
            nota.empresa = cab.FieldByName("CODIGO_EMPRESA")->Value();
            nota.dataEntrada = cab.FieldByName("DATA_ENTRADA")->AsDateTime().date();
            nota.numeroComplemento = cab.FieldByName("NUMERO_COMPLEMENTO")->Value();
            nota.favorecido = *favorecido;
            nota.empresaLocal = empresaLocal;
            ultimo = GeraTitulosTransportadora(nota, plano, ValoresParcelas(restante, retido, plano.parcelas));
        } else {
            // A missing, zero or barred category kind is still accepted when the company's default
            // kind is permitted for the user. This only settles whether to go on; no kind is
            // handed to IncluiTituloManual.
            if (especie.isNull() || especie.toLongLong() == 0 || !EspeciePermitida(especie, RetornaUsuario())) {
                const QVariant padrao = sql::Valor(QStringLiteral("SELECT SEQUENCIAL_ESPECIE_DEFAULT FROM KORVA_MAT.PARAMETRO_MATERIAIS "
                                                                  "WHERE CODIGO_EMPRESA = :EMPRESA"),
                                                   {{"EMPRESA", cab.FieldByName("CODIGO_EMPRESA")->Value()}});
                if (!EspeciePermitida(padrao, RetornaUsuario()))
                    Recusa(QStringLiteral("Espécie de Título não permitida para o usuário! Verifique!"), mtError);
            }
            // The title is for the net amount: 1000.00 left with 46.50 retained proposes 953.50.
            // Without a handler, or if it returns null, ultimo stays null and the code below
            // treats it as no new title.
            if (IncluiTituloManual)
                ultimo = IncluiTituloManual(restante - retido, *favorecido, empresaLocal);
        }
    }
    if (compensa == 1) {
        // The compensations go to the title just created or, if there is none, to the one the list
        // stands on. With an empty list the key passed on is null.
        QVariant titulo = ultimo;
        if (titulo.isNull() && Q_Titulo_Pagar.Active() && !Q_Titulo_Pagar.IsEmpty())
            titulo = Q_Titulo_Pagar.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
        VinculaCompensacoes(Chave(), titulo, InseriuCompensacao);
        AbreCompensados();
    }
    AbreTitulos();
    // The cursor moves to the end of the list only when a title was created.
    if (!ultimo.isNull())
        Q_Titulo_Pagar.Last();
    detalhe_->AtualizaCampos();
}

void TAbaFinanceiroNotaEntrada::b_modifica_vencimentoClick()
{
    if (!b_modifica_vencimento->isEnabled() || !Q_Titulo_Pagar.Active() || Q_Titulo_Pagar.IsEmpty())
        return;
    flag = QStringLiteral("Modifica");
    // Verifica_RateioItem passes this flag to the item check, so from here on items are no longer
    // checked as those of an imported invoice.
    NotaImportadaXML = false;
    if (AlteraTitulo)
        AlteraTitulo(Q_Titulo_Pagar.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
    AbreTitulos();
}

// What happens depends on the title. With an automatic carrier plan all titles of the invoice go
// together; otherwise a title of origin A or T is only unlinked from the invoice, and one of any
// other origin is deleted.
void TAbaFinanceiroNotaEntrada::b_exclui_vencimentoClick()
{
    if (!b_exclui_vencimento->isEnabled() || !Q_Titulo_Pagar.Active() || Q_Titulo_Pagar.IsEmpty())
        return;
    // Off while the dialogs below are open, so a second click cannot start another delete.
    // AposRolarTitulos sets it again, which is why the early exits below have to call it.
    b_exclui_vencimento->setEnabled(false);
    const QVariant titulo = Q_Titulo_Pagar.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
    const QString origem = Q_Titulo_Pagar.FieldByName("ORIGEM")->AsString();
    if (PlanoDaTransportadora(Chave()).geraAutomatico) {
        ExcluiTitulosDaNota(Chave());
        AbreTitulos();
    } else if (origem != u"A" && origem != u"T") {
        // Read before the delete, because afterwards the query no longer stands on this title.
        const QVariant tributacao = Q_Titulo_Pagar.FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA")->Value();
        if (TituloVisivel && !TituloVisivel(titulo)) {
            MessageDlg(QStringLiteral("Usuário não possui direitos para excluir este vencimento !"), mtInformation, {mbOK});
        } else if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) == mrYes) {
            try {
                platform::db::Transaction transacao(BancoCompartilhado());
                // Delete only marks the row in the cached updates and ApplyUpdates sends it to the
                // database. CommitUpdates clears the cache and has to wait for the transaction's
                // commit: clearing it earlier would leave CancelUpdates nothing to restore if
                // ExcluiCustos or the commit failed.
                Q_Titulo_Pagar.Delete();
                Q_Titulo_Pagar.ApplyUpdates();
                korva::registros::pagar::ExcluiCustos(transacao, titulo.toLongLong());
                transacao.Commit();
                Q_Titulo_Pagar.CommitUpdates();
            } catch (...) {
                // Nothing was deleted: the list shows the title again.
                Q_Titulo_Pagar.CancelUpdates();
                AposRolarTitulos();
                throw;
            }
        }
        // Taken from the row the list stands on now; with no title left a null company is passed.
        const QVariant empresa =
            Q_Titulo_Pagar.IsEmpty() ? QVariant() : Q_Titulo_Pagar.FieldByName("CODIGO_EMPRESA")->Value();
        sql::Executa(QStringLiteral("CALL PKG_TITULO_PAGAR.ATUALIZAIMPOSTOTITULODATAPGTO(:NOTA, :TRIBUTACAO, :EMPRESA)"),
                     {{"NOTA", Chave()}, {"TRIBUTACAO", tributacao}, {"EMPRESA", empresa}});
        AbreTitulos();
        detalhe_->AtualizaCampos();
    } else {
        // Only origin A asks first; a title of origin T is unlinked at once.
        if (origem == u"A"
            && MessageDlg(QStringLiteral("Deseja DESVINCULAR o título de adiantamento da Nota?"), mtConfirmation, mbYesNo)
                   != mrYes) {
            // The button was switched off at the start, so it is set again before Abort leaves the
            // method.
            AposRolarTitulos();
            platform::Abort();
        }
        DesvinculaTitulo(Chave(), Cabecalho().FieldByName("CODIGO_FORNECEDOR")->Value(), titulo);
        AbreTitulos();
    }
    if (!Q_Titulo_Pagar.IsEmpty())
        AposRolarTitulos();
    AbreCompensados();
}

void TAbaFinanceiroNotaEntrada::OfereceAdiantamentosPadrao()
{
    auto* picker = CreateForm<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento>(this);
    picker->Abre(Chave(), Cabecalho().FieldByName("CGC_FORNECEDOR")->Value(), Cabecalho().FieldByName("CODIGO_EMPRESA")->Value());
    picker->AoVincular = [this] { AbreTitulos(); };
    // The window is shown only when there is an advance to pick. Each link made in it reloads the
    // titles through AoVincular.
    if (!picker->Q_Titulo_Adiantamento.IsEmpty())
        picker->ShowModal();
    delete picker;
}

// Tells whether the user linked any compensation. No open receivables, or a No to the question,
// gives false before the window is created.
bool TAbaFinanceiroNotaEntrada::OfereceCompensacoesPadrao()
{
    const QVariant cliente = Cabecalho().FieldByName("CODIGO_CLIENTE_FORNECEDOR")->Value();
    if (SomaReceberAberto(cliente) <= platform::Decimal(0))
        return false;
    if (MessageDlg(QStringLiteral("Existem Títulos a Receber abertos a compensar. Deseja utiliza-los?"), mtConfirmation,
                   mbYesNo) != mrYes)
        return false;
    auto* picker = CreateForm<TF_Nota_Entrada_Detalhe_Titulos_Compensacao>(this);
    picker->Abre(Chave(), cliente, Cabecalho().FieldByName("CODIGO_EMPRESA")->Value(),
                 Cabecalho().FieldByName("CODIGO_INDICE")->Value());
    if (!picker->Q_Titulo_Compensacao.IsEmpty())
        picker->ShowModal();
    // Copied first, because the flag lives in the window that the next line deletes.
    const bool inseriu = picker->InseriuCompensacao;
    delete picker;
    return inseriu;
}

// --- distribution ------------------------------------------------------------------------------

void TAbaFinanceiroNotaEntrada::b_AdicionaCustoClick()
{
    if (!b_AdicionaCusto->isEnabled())
        return;
    const QString data = RecusaDataSistemaCusto(RetornaConfig(QStringLiteral("Data_Sistema_Custo_NE")),
                                                Cabecalho().FieldByName("DATA_ENTRADA")->Value());
    if (!data.isEmpty())
        Recusa(data, mtWarning);
    // The header is saved before the totals are read, so the refusal below judges the amount left
    // against the stored invoice.
    detalhe_->GravaAntesDaAba();
    const QString saldo = RecusaNovaDistribuicao(LeTotaisDistribuicao(Chave()));
    if (!saldo.isEmpty())
        Recusa(saldo, mtWarning);
    if (!Q_DistribuicaoCusto.Active())
        AbreDistribuicao();
    F_Nota_Entrada_Detalhe_Custo_Novo->NovoRegistro(Q_DistribuicaoCusto);
    // The dialog may have changed the distribution, so the labels and the gate of the titles are
    // brought up to date.
    AtualizaTotais();
}

void TAbaFinanceiroNotaEntrada::b_ModificaCustoClick()
{
    if (!Q_DistribuicaoCusto.Active() || Q_DistribuicaoCusto.IsEmpty())
        return;
    // Checked before the button's state, so a caller learns the reason even when the button is
    // off.
    const QString origem = RecusaAlteracaoOrigemItem(Chave(), Q_DistribuicaoCusto.FieldByName("CODIGO_EMPENHO")->Value(),
                                                     Q_DistribuicaoCusto.FieldByName("ORIGEM")->AsString());
    if (!origem.isEmpty())
        Recusa(origem, mtInformation);
    if (!b_ModificaCusto->isEnabled())
        return;
    NotaImportadaXML = false;
    const QString permissao = RecusaPermissaoDistribuicao(Chave(), RetornaUsuario(), false);
    if (!permissao.isEmpty())
        Recusa(permissao, mtInformation);
    // For an invoice in F the header is not saved; the dialog opens directly.
    if (Situacao(Cabecalho()) != u'F') {
        try {
            detalhe_->GravaAntesDaAba();
        } catch (const std::exception& e) {
            // A stored invoice's row is still edited: the header's unsaved changes give way.
            if (Cabecalho().State() != platform::db::DataSetState::Edit)
                throw;
            // An EAbort stands for a refusal that has already been dealt with, so it stays silent;
            // any other error is shown before the header is reset.
            if (!dynamic_cast<const platform::EAbort*>(&e))
                MessageBox(QString::fromUtf8(e.what()), QStringLiteral("Atenção"), MB_ICONWARNING);
            // Cancel ends the edit in progress, CancelUpdates drops what was cached, and Edit puts
            // the header back into the state it had before the failed save.
            Cabecalho().Cancel();
            Cabecalho().CancelUpdates();
            Cabecalho().Edit();
        }
    }
    F_Nota_Entrada_Detalhe_Custo_Novo->AlteraRegistro(Q_DistribuicaoCusto);
    AtualizaTotais();
}

void TAbaFinanceiroNotaEntrada::b_ExcluiCustoClick()
{
    if (!b_ExcluiCusto->isEnabled() || !Q_DistribuicaoCusto.Active() || Q_DistribuicaoCusto.IsEmpty())
        return;
    // The last argument is true for a delete and false for a change, as in b_ModificaCustoClick.
    const QString permissao = RecusaPermissaoDistribuicao(Chave(), RetornaUsuario(), true);
    if (!permissao.isEmpty())
        Recusa(permissao, mtInformation);
    F_Nota_Entrada_Detalhe_Custo_Novo->ExcluiRegistro(Q_DistribuicaoCusto);
    AtualizaTotais();
}

// Shows the description of the table whose number was typed. Surrounding spaces are ignored; a
// text such as 12a is no whole number and clears the label without a message.
void TAbaFinanceiroNotaEntrada::Edit2Exit()
{
    bool numero = false;
    const qint64 tabela = Edit2->text().trimmed().toLongLong(&numero);
    Label39->setText(numero ? sql::Valor(QStringLiteral("SELECT DESCRICAO FROM KORVA_GER.TABELA_RATEIO WHERE ID_TABELA_RATEIO = :ID"),
                                         {{"ID", tabela}})
                                  .toString()
                            : QString());
}

void TAbaFinanceiroNotaEntrada::SpeedButton3Click()
{
    const QString data = RecusaDataSistemaCusto(RetornaConfig(QStringLiteral("Data_Sistema_Custo_NE")),
                                                Cabecalho().FieldByName("DATA_ENTRADA")->Value());
    if (!data.isEmpty())
        Recusa(data, mtWarning);
    detalhe_->GravaAntesDaAba();
    // An empty box ends the command quietly, but only after the header has been saved.
    if (Edit2->text().trimmed().isEmpty())
        return;
    bool numero = false;
    const qint64 tabela = Edit2->text().trimmed().toLongLong(&numero);
    // Here a text that is no whole number is an error, not just an empty label as in Edit2Exit,
    // since the number goes to the procedure.
    if (!numero)
        throw platform::EConvertError(QStringLiteral("'%1' não é um número inteiro válido").arg(Edit2->text().trimmed()));
    if (MessageDlg(QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela ") + Label39->text()
                       + QStringLiteral("?"),
                   mtConfirmation, mbYesNo) != mrYes)
        return;
    {
        // The inner block ends the transaction before the list is read again, so AbreDistribuicao
        // shows the committed rows and refreshes the totals.
        platform::db::Transaction transacao(BancoCompartilhado());
        sql::Executa(QStringLiteral("CALL PKG_TABELA_RATEIO_ITEM.INCLUIR_NOTA_ENTRADA_CUSTO(:TABELA, :NOTA)"),
                     {{"TABELA", tabela}, {"NOTA", Chave()}});
        transacao.Commit();
    }
    AbreDistribuicao();
}

bool TAbaFinanceiroNotaEntrada::Verifica_RateioItem(const DataSet& Item)
{
    // Collects what the check needs from the header, the detail and this tab; the rules themselves
    // are in VerificaRateioDoItem.
    ContextoRateioItem c;
    c.descontoNoCabecalho = Cabecalho().FieldByName("DESCONTOS")->AsDecimal() > Decimal()
                            && Cabecalho().FieldByName("TOTAL_PRODUTOS")->AsDecimal() > Decimal();
    c.dialogoXmlNaTela = detalhe_->DialogoXmlNaTela();
    c.notaImportadaXml = NotaImportadaXML;
    // FindField allows for a header query without this field; the context then keeps its own
    // initial value.
    if (const auto* exige = Cabecalho().FindField(QStringLiteral("EXIGE_OS_MNT_APLICACAO_DIRETA")))
        c.exigeOsAplicacaoDireta = exige->AsInteger();
    c.situacao = Cabecalho().FieldByName("SITUACAO")->AsString();
    const ResultadoRateioItem r = VerificaRateioDoItem(Item, c);
    // A warning and an error can both appear, the warning first. Neither decides the result: an
    // item may be accepted with a warning, as only aceito is returned.
    if (!r.aviso.isEmpty())
        MessageDlg(r.aviso, mtWarning, {mbOK});
    if (!r.erro.isEmpty())
        MessageDlg(r.erro, mtError, {mbOK});
    return r.aceito;
}

}  // namespace korva::nota_entrada
