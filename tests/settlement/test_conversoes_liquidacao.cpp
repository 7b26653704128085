/*
 * Drives the dialog that adds, changes and deletes conversion titles inside the settlement detail
 * window, and checks the outcome through SQL as well as on the screen. The fixture opens the
 * window on two titles and types an amount for the conversion kind, which stores that kind's row;
 * the id of that row ties the later queries to the test. Modal dialogs are scripted: a handler is
 * queued first, then the click opens the dialog, runs the handler and closes it with the returned
 * result. Configuration and session lists are written before the window or dialog that reads them
 * is opened.
 */
#include "platform/core/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/data/DBDateEdit.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/settlement/ConversoesDoTipo.h"
#include "src/settlement/ListaRecebimentos.h"
#include "src/settlement/OrigemLiquidacao.h"
#include "src/settlement/PainelTiposBaixa.h"
#include "src/settlement/SQLConversaoLiquidacao.h"
#include "src/settlement/U_Liquidacao_Titulo_Detalhe.h"
#include "src/settlement/U_Liquidacao_Titulo_Detalhe_Conversao.h"
#include "tests/settlement/TiposBaixaFixture.h"
#include "tests/support/FalhaInjetada.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace platform::ui;
using platform::Decimal;

namespace {

// Fixed answers for what the detail window asks of its opener: company 1, 10/05/2024 as base date
// and a rate of 1. The first test expects that same day as the issue date of the stored title, so
// the two must change together.
class OrigemConversao : public korva::liquidacao::OrigemLiquidacao {
public:
    qint64 EmpresaLocal() const override { return 1; }
    qint64 Empresa() const override { return 1; }
    QDate DataBase() const override { return QDate(2024, 5, 10); }
    Decimal TcValor() const override { return Decimal::Parse(u"1"); }
    QString ImpressoraPadrao() const override { return {}; }
};

// Holds accented characters in a plain char array, so it has to be read back with fromUtf8;
// fromLatin1 would garble the accents and the exact comparison in Mostrou would fail.
const char* const kMensagemEmpenho =
    "O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !";

// The detail window on titles 5001 and 5002 (1,000.00 each), its conversion
// kind 10 given 1,530.00; the company converts into species DP.
class ConversoesTeste : public teste_tipos_baixa::TiposBaixaFixture {
protected:
    // The order matters here: tables are emptied, parameters set and list 2 filled before the
    // window is created, and the amount is typed only after validarTitulos has produced the
    // transaction that the kind's row belongs to.
    void SetUp() override
    {
        TiposBaixaFixture::SetUp();
        // CASCADE also empties the tables that reference these two, so receipts of an earlier test
        // cannot turn up in the counts.
        Executa(QStringLiteral("TRUNCATE korva_fin.transacao_liquidacao, korva_fin.transacao_titulo_receber CASCADE"));
        // Inserts a row for each company or, where one exists, overwrites the two species. Species
        // 2 is the one the tests expect as DP for a conversion, species 1 the one expected as DM
        // for a promissory note.
        Executa(QStringLiteral("INSERT INTO korva_fin.parametros (codigo_empresa, especie_titulo_conversao, "
                               "especie_titulo_promissoria) SELECT codigo_empresa, 2, 1 FROM korva_fis.empresa "
                               "ON CONFLICT (codigo_empresa) DO UPDATE SET especie_titulo_conversao = 2, "
                               "especie_titulo_promissoria = 1"));
        // Commitment 3101 is no ledger account until a test makes it one.
        Executa(QStringLiteral("DELETE FROM korva_fis.conta_contabil WHERE conta = '3101'"));
        // List 2 names the titles to settle and list 99 the titles payable picked. Both are
        // cleared first, as numbers left over would be added to the two inserted next.
        NaSessao(QStringLiteral("DELETE FROM korva.clausula_in WHERE chave IN (2, 99)"));
        NaSessao(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (2, 5001), (2, 5002)"));
        janela_.reset(CreateForm<TF_Liquidacao_Titulo_Detalhe>(nullptr, origem_));
        janela_->validarTitulos();
        auto* painel = janela_->Painel_Tipos_Baixa;
        // Procura turns the kind's code into its position in the list. It is this position, not
        // the code 10, that Seleciona, DigitaValor and Linhas() take.
        const int conversao = painel->Tipos().Procura(10);
        painel->Seleciona(conversao);
        painel->DigitaValor(conversao, QStringLiteral("1.530,00"));
        // Read after the amount is typed, because typing is what stores the kind's row and gives
        // it an id.
        tipoBaixa_ = painel->Tipos().Linhas()[conversao].idTransacaoTipoBaixa;
    }
    void TearDown() override
    {
        // The window goes before the base fixture is torn down, so nothing of it outlives what the
        // base set up.
        janela_.reset();
        TiposBaixaFixture::TearDown();
    }

    // Adds a title through the dialog; `janela` fills and saves it.
    void Adiciona(std::function<ModalResult(TF_Liquidacao_Titulo_Detalhe_Conversao&)> janela)
    {
        // Queued before the click, because the click does not return until the modal dialog has
        // closed. When Adiciona returns, the handler has run and its result has been applied.
        dialogos_->AnswerModal<TF_Liquidacao_Titulo_Detalhe_Conversao>(std::move(janela));
        // A disabled button ignores click(), which would leave the handler queued and unrun; the
        // first test therefore asserts that the button is enabled.
        janela_->Conversoes->B_Adiciona->click();
    }

    QString Conversoes()
    {
        // Flattens the kind's rows into one string, columns parted by '|' and rows by ';' in key
        // order, or '' when there are none. The first column is 't' when the title's number equals
        // its own key. concat_ws skips nulls, so a null column shortens the row instead of leaving
        // a blank between bars.
        return Valor(QStringLiteral(
                         "SELECT coalesce(string_agg(concat_ws('|', numero_titulo = sequencial_titulo_receber::text, "
                         "valor, sequencial_especie_titulo, codigo_empresa, codigo_empresa_local, codigo_empresa_origem, "
                         "origem, codigo_indice, to_char(data_emissao, 'YYYY-MM-DD'), codigo_empenho, "
                         "id_especie_cobranca, numero_titulo_banco, codigo_banco, multa, desconto), ';' "
                         "ORDER BY id_transacao_recebimento), '') "
                         "FROM korva_fin.transacao_recebimento WHERE id_transacao_tipo_baixa = %1")
                         .arg(tipoBaixa_));
    }

    // The session's settlement currencies of this kind's titles.
    QString MoedasDaSessao()
    {
        // The inner join keeps just the currencies whose key is a stored title of this kind. A
        // currency without such a title does not appear, and no match gives ''.
        return korva::sql::Valor(QStringLiteral("SELECT coalesce(string_agg(t.moeda::text, ';'), '') "
                                                "FROM korva_fin.temp_moeda_liquidacao t "
                                                "JOIN korva_fin.transacao_recebimento r ON r.sequencial_titulo_receber = t.chave "
                                                "WHERE r.id_transacao_tipo_baixa = :T"),
                                 {{"T", tipoBaixa_}})
            .toString();
    }
    // Closing the dialog with changes: they are dropped.
    ModalResult Descarta()
    {
        // The answer must be waiting before the handler returns, since the question about unsaved
        // changes comes while the dialog is closing with mrCancel.
        dialogos_->Answer(mrNo);
        return mrCancel;
    }
    // Wants the exact text and the error type, so the same words shown as a warning do not count.
    // It looks at everything shown since the last ClearShown.
    bool Mostrou(const QString& texto)
    {
        for (const auto& s : dialogos_->Shown())
            if (s.text == texto && s.type == mtError)
                return true;
        return false;
    }

    // Declared before janela_, hence destroyed after it: the window is built with a reference to
    // this object.
    OrigemConversao origem_;
    std::unique_ptr<TF_Liquidacao_Titulo_Detalhe> janela_;
    platform::ui::testing::ScriptedDialogs dialogos_;
    qint64 tipoBaixa_ = 0;
};

}  // namespace

// Saves 1,000.00 of the 1,530.00 typed for the kind and opens the dialog again: the first proposal
// is the whole amount, the second what the stored titles leave over, 1530 - 1000 = 530.
TEST_F(ConversoesTeste, NovoTituloPropoeChaveComoNumeroEOQueFaltaEGravaNaHora)
{
    // With an id of 0 the queries would match no row, and checks that expect an empty result would
    // pass without proving anything.
    ASSERT_NE(tipoBaixa_, 0);
    ASSERT_TRUE(janela_->Conversoes->B_Adiciona->isEnabled()) << "the kind has an amount: the list is open";
    Adiciona([this](TF_Liquidacao_Titulo_Detalhe_Conversao& d) {
        auto campo = [&](const char* nome) { return d.MainTable->FieldByName(QLatin1String(nome))->AsString(); };
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Detalhes do Título de Conversão"));
        // expandedTo takes the larger width and the larger height of the two sizes, so the check
        // covers both the layout's own minimum and an explicitly set one against a 1366 x 768
        // screen.
        const QSize minima = d.minimumSizeHint().expandedTo(d.minimumSize());
        EXPECT_LE(minima.width(), 1366);
        EXPECT_LE(minima.height(), 768);
        EXPECT_LE(d.frameGeometry().width(), 1366);
        EXPECT_LE(d.frameGeometry().height(), 768);
        EXPECT_EQ(campo("NUMERO_TITULO"), campo("SEQUENCIAL_TITULO_RECEBER"));
        EXPECT_EQ(d.MainTable->FieldByName("VALOR")->AsDecimal(), Decimal::Parse(u"1530.00"));
        EXPECT_EQ(campo("CODIGO_ESPECIE"), QStringLiteral("DP"));
        EXPECT_EQ(campo("DESCRICAO_ESPECIE_TITULO"), QStringLiteral("Duplicata"));
        EXPECT_EQ(campo("DESCRICAO_INDICE"), QStringLiteral("Real")) << "the currency's exit ran at show";
        EXPECT_EQ(d.Label_Empenho->text(), QStringLiteral("Empenho"));
        EXPECT_FALSE(d.B_Pesquisa_Moeda->isEnabled());
        EXPECT_TRUE(d.DBEdit_Moeda->ReadOnly());
        // Lower than the proposed 1,530.00 on purpose, so that something remains for the second
        // dialog to propose.
        d.MainTable->FieldByName("VALOR")->SetAsDecimal(Decimal::Parse(u"1000.00"));
        d.MainTable->FieldByName("CODIGO_BANCO_PORTADOR")->SetAsInteger(341);
        d.B_GravaClick();
        return mrOk;
    });
    // In order: number equal to key, amount, species 2, the three companies, origin D, currency 1,
    // the base date, commitment 3101, collection species 1, bank title number '.', bank 341, then
    // fine and discount at zero. Apart from the amount and the bank, the test typed none of these;
    // they are what the dialog proposes.
    EXPECT_EQ(Conversoes(), QStringLiteral("t|1000.00|2|1|1|1|D|1|2024-05-10|3101|1|.|341|0.00|0.00"));
    EXPECT_EQ(janela_->Lista_Conversoes->ValorTotal(), Decimal::Parse(u"1000.00"));
    EXPECT_EQ(MoedasDaSessao(), QStringLiteral("1")) << "the new title's settlement currency";

    Adiciona([this](TF_Liquidacao_Titulo_Detalhe_Conversao& d) {
        EXPECT_EQ(d.MainTable->FieldByName("VALOR")->AsDecimal(), Decimal::Parse(u"530.00")) << "what is still missing";
        return Descarta();
    });
    // The discarded second title adds no row: the one saved before is still alone.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.transacao_recebimento WHERE id_transacao_tipo_baixa = %1")
                        .arg(tipoBaixa_)),
              QStringLiteral("1"));
}

TEST_F(ConversoesTeste, EmpenhoVazioOuDeDespesaRecusaENadaGrava)
{
    for (const char* empenho : {"", "4101"}) {
        SCOPED_TRACE(empenho);
        // Both passes expect the same message, so without clearing, the one from the first pass
        // would satisfy the check in the second.
        dialogos_->ClearShown();
        Adiciona([&](TF_Liquidacao_Titulo_Detalhe_Conversao& d) {
            d.MainTable->FieldByName("CODIGO_EMPENHO")->SetAsString(QString::fromLatin1(empenho));
            // The reason has already been shown in a dialog when EAbort is thrown; the exception
            // just stops the save. That is why the text is looked for in Mostrou and not in the
            // exception.
            EXPECT_THROW(d.B_GravaClick(), platform::EAbort);
            EXPECT_NE(d.MainTable->State(), platform::db::DataSetState::Browse) << "the row stays in edit";
            return Descarta();
        });
        EXPECT_TRUE(Mostrou(QString::fromUtf8(kMensagemEmpenho)));
        EXPECT_EQ(Conversoes(), QString());
    }
}

TEST_F(ConversoesTeste, FalhaNaGravacaoNaoDeixaNadaEMostraOErro)
{
    Adiciona([this](TF_Liquidacao_Titulo_Detalhe_Conversao& d) {
        // Makes writes to the currency table fail for as long as the object lives, here until the
        // handler ends. The save therefore breaks on the currency, and the title must not remain
        // without it.
        korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.temp_moeda_liquidacao"));
        EXPECT_ANY_THROW(d.B_GravaClick());
        return Descarta();
    });
    EXPECT_EQ(Conversoes(), QString()) << "the row and the currency go together";
    EXPECT_EQ(MoedasDaSessao(), QString());
}

// With the unified chart of accounts the same field holds a ledger account instead of a
// commitment. The proposed 3101 was taken out of the chart by the fixture, so it is refused first
// and accepted once the account exists.
TEST_F(ConversoesTeste, PlanoUnificadoPedeContaFolhaDaEmpresa)
{
    Executa(QStringLiteral("UPDATE korva.config_korva SET plano_contas_unificado = 1"));
    Adiciona([this](TF_Liquidacao_Titulo_Detalhe_Conversao& d) {
        EXPECT_EQ(d.Label_Empenho->text(), QStringLiteral("Conta Contábil"));
        EXPECT_THROW(d.B_GravaClick(), platform::EAbort) << "3101 is no account of the chart";
        return Descarta();
    });
    // The trailing space belongs to the text, as Mostrou compares the whole string.
    EXPECT_TRUE(Mostrou(QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo "
                                       "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! ")));
    EXPECT_EQ(Conversoes(), QString());

    // A leaf account of the company's chart is accepted.
    Executa(QStringLiteral("INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, ativa) "
                           "VALUES (77001, 1, '3101', 'Venda de carnes', 1)"));
    // Saves with nothing typed: the proposed values are enough once the account is known.
    Adiciona([this](TF_Liquidacao_Titulo_Detalhe_Conversao& d) {
        d.B_GravaClick();
        return mrOk;
    });
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.transacao_recebimento WHERE id_transacao_tipo_baixa = %1")
                        .arg(tipoBaixa_)),
              QStringLiteral("1"));
}

TEST_F(ConversoesTeste, VencimentoOriginalCopiaETravaEDescontoZeroLimpaSuaData)
{
    Adiciona([this](TF_Liquidacao_Titulo_Detalhe_Conversao& d) {
        auto* q = d.MainTable;
        q->FieldByName("DATA_VENCIMENTO_ORIGINAL")->SetAsDateTime(QDate(2024, 7, 15).startOfDay());
        // Fields set from code move no focus, so the handlers for entering and leaving an edit are
        // called by hand here and below.
        d.VencimentoOriginalExit();
        EXPECT_EQ(q->FieldByName("DATA_VENCIMENTO")->AsDateTime().date(), QDate(2024, 7, 15));
        EXPECT_FALSE(d.DBDate_Vencimento->isEnabled());

        q->FieldByName("DATA_DESCONTO")->SetAsDateTime(QDate(2024, 7, 1).startOfDay());
        // The discount is still zero, so entering its date clears the 01/07 just set and locks the
        // edit. DescontoEnter opens it again, and with a discount of 2.00 the same call leaves the
        // date alone.
        d.DataDescontoEnter();
        EXPECT_TRUE(q->FieldByName("DATA_DESCONTO")->IsNull());
        EXPECT_FALSE(d.DBDate_Data_Desconto->isEnabled());
        d.DescontoEnter();
        EXPECT_TRUE(d.DBDate_Data_Desconto->isEnabled());
        q->FieldByName("DESCONTO")->SetAsDecimal(Decimal::Parse(u"2.00"));
        q->FieldByName("DATA_DESCONTO")->SetAsDateTime(QDate(2024, 7, 1).startOfDay());
        d.DataDescontoEnter();
        EXPECT_EQ(q->FieldByName("DATA_DESCONTO")->AsDateTime().date(), QDate(2024, 7, 1));
        return Descarta();
    });
}

TEST_F(ConversoesTeste, ModificaEExcluiOTituloGravado)
{
    Adiciona([this](TF_Liquidacao_Titulo_Detalhe_Conversao& d) {
        d.B_GravaClick();
        return mrOk;
    });
    // Queued for the click on B_Modifica further down, which opens the same dialog on the stored
    // title.
    dialogos_->AnswerModal<TF_Liquidacao_Titulo_Detalhe_Conversao>([](TF_Liquidacao_Titulo_Detalhe_Conversao& d) {
        d.MainTable->FieldByName("MULTA")->SetAsDecimal(Decimal::Parse(u"2.50"));
        d.MainTable->FieldByName("CODIGO_CLIENTE_EMITENTE")->SetAsInteger(102);
        d.EmitenteExit();
        EXPECT_EQ(d.MainTable->FieldByName("RAZAO_SOCIAL_EMITENTE")->AsString(), QStringLiteral("MERCADO DA SILVA"));
        d.B_GravaClick();
        return mrOk;
    });
    janela_->Conversoes->B_Modifica->click();
    EXPECT_EQ(Valor(QStringLiteral("SELECT multa || '|' || codigo_cliente_emitente FROM korva_fin.transacao_recebimento "
                                   "WHERE id_transacao_tipo_baixa = %1")
                        .arg(tipoBaixa_)),
              QStringLiteral("2.50|102"));

    // Answers the confirmation that B_Exclui asks before it deletes.
    dialogos_->Answer(mrYes);
    janela_->Conversoes->B_Exclui->click();
    EXPECT_EQ(Conversoes(), QString());
    EXPECT_EQ(janela_->Lista_Conversoes->ValorTotal(), Decimal());
}

TEST_F(ConversoesTeste, PesquisasDosCamposListamOQuePodemEscolher)
{
    namespace csql = korva::liquidacao::conversao::sql;
    // Runs a lookup's SQL and joins one column in row order, so the expected strings also prove
    // the sorting. coluna counts from 1 while Fields counts from 0, hence the subtraction.
    auto codigos = [](const QString& texto, std::initializer_list<std::pair<const char*, QVariant>> valores, int coluna) {
        auto q = korva::sql::Abre(texto, valores);
        QStringList lidos;
        for (; !q->Eof(); q->Next())
            lidos << q->Fields(coluna - 1)->AsString();
        return lidos.join(QLatin1Char(','));
    };
    EXPECT_EQ(codigos(csql::TextoPesquisaEmpenhos(false), {{"WordSearch", "%"}}, 2), QStringLiteral("3101"))
        << "only revenue or non-operating commitments";
    EXPECT_EQ(codigos(csql::TextoPesquisaEmpenhos(true), {{"WordSearch", "%"}, {"empresa", 1}}, 2), QString())
        << "no account of the chart";
    Executa(QStringLiteral("INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, ativa) "
                           "VALUES (77001, 1, '3101', 1)"));
    EXPECT_EQ(codigos(csql::TextoPesquisaEmpenhos(true), {{"WordSearch", "%"}, {"empresa", 1}}, 2), QStringLiteral("3101"));
    // The account was inserted for company 1, so the same search for company 2 finds nothing.
    EXPECT_EQ(codigos(csql::TextoPesquisaEmpenhos(true), {{"WordSearch", "%"}, {"empresa", 2}}, 2), QString());
    EXPECT_EQ(codigos(csql::TextoPesquisaEspeciesCobranca(), {{"WordSearch", "%Itaú%"}}, 1), QStringLiteral("1"));
    EXPECT_EQ(codigos(csql::TextoPesquisaBancos(), {{"WordSearch", "Ita%"}}, 2), QStringLiteral("341"));
    EXPECT_EQ(codigos(csql::TextoPesquisaClientes(), {{"WordSearch", "MERCADO%"}}, 2), QStringLiteral("102"));
    EXPECT_EQ(codigos(csql::TextoPesquisaRepresentantes(), {{"WordSearch", "%"}}, 2), QStringLiteral("200"));
    // DP before DM is not the order of the codes, so the result shows that the rows are sorted by
    // something else.
    EXPECT_EQ(codigos(csql::TextoPesquisaEspecies(), {}, 2), QStringLiteral("DP,DM")) << "by description";
    EXPECT_FALSE(codigos(csql::TextoPesquisaEmpresas(), {{"WordSearch", "%"}}, 2).isEmpty());
}

TEST_F(ConversoesTeste, NotaPromissoriaTomaAEspecieDePromissoria)
{
    Executa(QStringLiteral("INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) "
                           "VALUES (11, 'Promissórias', 'P', 1)"));
    // The kind was inserted after the fixture's window had read its list, so a new window is
    // needed to show it.
    janela_.reset(CreateForm<TF_Liquidacao_Titulo_Detalhe>(nullptr, origem_));
    janela_->validarTitulos();
    auto* painel = janela_->Painel_Tipos_Baixa;
    const int promissoria = painel->Tipos().Procura(11);
    ASSERT_GE(promissoria, 0);
    painel->Seleciona(promissoria);
    painel->DigitaValor(promissoria, QStringLiteral("250,00"));
    Adiciona([this](TF_Liquidacao_Titulo_Detalhe_Conversao& d) {
        // The fixture sets species 1 for promissory notes and 2 for conversions; DM here shows
        // that a kind of type 'P' takes the first of them.
        EXPECT_EQ(d.MainTable->FieldByName("CODIGO_ESPECIE")->AsString(), QStringLiteral("DM"));
        EXPECT_EQ(d.MainTable->FieldByName("VALOR")->AsDecimal(), Decimal::Parse(u"250.00"));
        return Descarta();
    });
}

TEST_F(ConversoesTeste, NoCancelamentoAMoedaDoNovoTituloNaoERegistrada)
{
    std::unique_ptr<TF_Liquidacao_Titulo_Detalhe> espelho(CreateForm<TF_Liquidacao_Titulo_Detalhe>(nullptr, origem_));
    // Giving the transaction before validarTitulos is what puts the window in cancellation mode;
    // it then shows that transaction instead of generating one.
    espelho->Set_ID_TRANSACAO_LIQUIDACAO(janela_->IdTransacao());
    espelho->validarTitulos();
    ASSERT_TRUE(espelho->Cancelamento());
    auto* painel = espelho->Painel_Tipos_Baixa;
    // Nothing is typed here: the kind already carries the 1,530.00 stored through the fixture's
    // window, which is enough to add a title.
    painel->Seleciona(painel->Tipos().Procura(10));
    dialogos_->AnswerModal<TF_Liquidacao_Titulo_Detalhe_Conversao>([](TF_Liquidacao_Titulo_Detalhe_Conversao& d) {
        d.B_GravaClick();
        return mrOk;
    });
    espelho->Conversoes->B_Adiciona->click();
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.transacao_recebimento WHERE id_transacao_tipo_baixa = %1")
                        .arg(tipoBaixa_)),
              QStringLiteral("1"));
    EXPECT_EQ(MoedasDaSessao(), QString());
}

TEST_F(ConversoesTeste, PesquisaPeloBotaoGravaOCodigoEMostraSeuNome)
{
    // Queues the answer for the next search window. A search with a wordsearch parameter is
    // closed, given '%' so that it lists everything, and opened again; one without it is used as
    // it stands. The row is then located by the column's caption.
    auto escolhe = [this](const char* coluna, const QVariant& valor) {
        dialogos_->AnswerModal<TF_PesquisaGlobal>([coluna, valor](TF_PesquisaGlobal& p) {
            if (platform::db::Param* palavra = p.Query.Params().FindParam(QStringLiteral("wordsearch"))) {
                p.Query.Close();
                palavra->SetAsString(QStringLiteral("%"));
            }
            if (!p.Query.Active())
                p.Query.Open();
            EXPECT_TRUE(p.Query.Locate(QString::fromUtf8(coluna), valor)) << coluna;
            return mrOk;
        });
    };
    Adiciona([&](TF_Liquidacao_Titulo_Detalhe_Conversao& d) {
        // One answer is queued right before each click, so that every search window meets the
        // choice meant for it, while the outer dialog is still open.
        escolhe("Código", 341);
        d.B_Pesquisa_Banco->click();
        escolhe("Código", 2);
        d.B_Pesquisa_Especie_Cobranca->click();
        escolhe("Código", 200);
        d.B_Pesquisa_Agente->click();
        auto campo = [&](const char* nome) { return d.MainTable->FieldByName(QLatin1String(nome))->AsString(); };
        EXPECT_EQ(campo("CODIGO_BANCO_PORTADOR") + '|' + campo("NOME_BANCO_PORTADOR"), QStringLiteral("341|Itaú"));
        EXPECT_EQ(campo("ID_ESPECIE_COBRANCA") + '|' + campo("DESCRICAO_ESPECIE_COBRANCA"), QStringLiteral("2|Carteira"));
        EXPECT_EQ(campo("CODIGO_REPRESENTANTE") + '|' + campo("RAZAO_SOCIAL_REPRESENTANTE"),
                  QStringLiteral("200|Agente Ativo"));
        return Descarta();
    });
}

TEST_F(ConversoesTeste, EscolaPedeOEmitente)
{
    Executa(QStringLiteral("UPDATE korva_fis.empresa SET ramo_atividade = 'ESCO' WHERE codigo_empresa = 1"));
    Adiciona([this](TF_Liquidacao_Titulo_Detalhe_Conversao& d) {
        // The refused save leaves the dialog usable: the issuer is filled in the same row and the
        // second save goes through.
        EXPECT_THROW(d.B_GravaClick(), platform::EAbort);
        EXPECT_TRUE(Mostrou(QStringLiteral("O emitente deve ser preenchido !")));
        d.MainTable->FieldByName("CODIGO_CLIENTE_EMITENTE")->SetAsInteger(100);
        d.B_GravaClick();
        return mrOk;
    });
    EXPECT_EQ(Valor(QStringLiteral("SELECT codigo_cliente_emitente FROM korva_fin.transacao_recebimento "
                                   "WHERE id_transacao_tipo_baixa = %1")
                        .arg(tipoBaixa_)),
              QStringLiteral("100"));
}

// A negative amount or a date outside the years the system holds is refused
// before the conversion title is stored, naming what is wrong.
TEST_F(ConversoesTeste, ValorNegativoOuDataForaDoIntervaloRecusaENadaGrava)
{
    // One bad value for one field, with the message it must bring. The variant's type decides how
    // it is written: dates as dates, numbers through their text, so -0.01 becomes the decimal
    // -0.01. 01/01/2100 is the first day past the upper limit.
    struct Caso {
        const char* campo;
        QVariant valor;
        const char* mensagem;
    } casos[] = {
        {"VALOR", -100, "O valor do título não pode ser negativo!"},
        {"MULTA", -1, "O valor da multa não pode ser negativo!"},
        {"DESPESAS", -0.01, "O valor das despesas não pode ser negativo!"},
        {"DATA_VENCIMENTO", QDate(2100, 1, 1), "Data inválida! Informe uma data entre 01/01/1900 e 31/12/2099."},
        {"DATA_VENCIMENTO_ORIGINAL", QDate(1, 1, 1), "Data inválida! Informe uma data entre 01/01/1900 e 31/12/2099."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        // Two date cases share one message, so what an earlier case showed must not be left to
        // satisfy a later one.
        dialogos_->ClearShown();
        Adiciona([&](TF_Liquidacao_Titulo_Detalhe_Conversao& d) {
            // A valid commitment, so that the bad value is the one thing left to refuse.
            d.MainTable->FieldByName("CODIGO_EMPENHO")->SetAsString(QStringLiteral("3101"));
            auto* campo = d.MainTable->FieldByName(QLatin1String(c.campo));
            if (c.valor.typeId() == QMetaType::QDate)
                campo->SetAsDateTime(c.valor.toDate().startOfDay());
            else
                campo->SetAsDecimal(platform::Decimal::Parse(c.valor.toString()));
            EXPECT_THROW(d.B_GravaClick(), platform::EAbort);
            EXPECT_NE(d.MainTable->State(), platform::db::DataSetState::Browse) << "the row stays in edit";
            return Descarta();
        });
        EXPECT_TRUE(Mostrou(QString::fromUtf8(c.mensagem))) << dialogos_->Texts().join('|').toStdString();
        EXPECT_EQ(Conversoes(), QString());
    }
}
