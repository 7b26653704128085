// The return order's dataset without a window: the defaults of a new order
// and its checks before a post.
#include "tests/receivables/PedidoDevolucaoFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/receivables/PedidoDevolucao.h"
#include "tests/support/FalhaInjetada.h"

#include <functional>
#include <memory>

using namespace teste_pedido_devolucao;
using korva::devolucao::JanelaPedido;
using korva::devolucao::TPedidoDevolucao;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Plays the part of the order window, so the order's checks can ask their questions without one.
// The starting values let the order typed by NovoPedido through; a test changes just the answer
// its case is about, such as filtro "R" in place of "E".
struct JanelaDupla : JanelaPedido {
    QString filtro = QStringLiteral("E");
    // With 0 the order's own payment kind passes; setting 1 makes the order check it against the
    // customer, as the case EspecieDoClienteAusente does.
    int especieCliente = 0;
    bool tabelaHabilitada = true;
    int visualizar = 0;
    int focouEquipe = 0;
    QString FiltroDigitacaoPedido() const override { return filtro; }
    int EspeciePagamentoCliente() const override { return especieCliente; }
    bool TabelaPrecoHabilitada() const override { return tabelaHabilitada; }
    int VisualizarPedidos() const override { return visualizar; }
    void FocaEquipeVenda() override { ++focouEquipe; }
};

// The order holds a plain pointer to janela_, so the double has to outlive it. Declaring janela_
// before pedido_ gives that order of destruction, and TearDown drops the order earlier still.
class PedidoDevolucaoTest : public PedidoDevolucaoFixture {
protected:
    void SetUp() override
    {
        // The fixture comes up first because the order is built on Data_Base(); TearDown undoes
        // the two in the opposite order.
        PedidoDevolucaoFixture::SetUp();
        pedido_ = std::make_unique<TPedidoDevolucao>(Data_Base());
        // Has to be set before Insert, which copies it to CODIGO_EMPRESA. Tests that need another
        // company overwrite it before they call Abre.
        pedido_->empresaDevolucao = 1;
        // Only the address is handed over, so a test may still change janela_ after SetUp and the
        // order will see the new answers.
        pedido_->janela = &janela_;
    }
    void TearDown() override
    {
        // Releases the order and its dataset while the fixture's database is still there.
        pedido_.reset();
        PedidoDevolucaoFixture::TearDown();
    }

    platform::db::Field* Campo(const char* nome) { return pedido_->Q_Pedido.FieldByName(QLatin1String(nome)); }

    // A new order typed as the window would: codes, not keys.
    void NovoPedido()
    {
        // Key 0 opens the dataset with no stored order, and Insert then starts a new one. Insert
        // already draws the key, so pedido_->pedido can be read as soon as this method returns.
        pedido_->Abre(0);
        pedido_->Q_Pedido.Insert();
        Campo("CODIGO_CLIENTE")->SetAsInteger(100);
        Campo("CODIGO_ENTIDADE_CLIENTE")->SetAsInteger(510);
        Campo("CODIGO_REPRESENTANTE")->SetAsInteger(200);
        Campo("CODIGO_ENTIDADE_REPRESENTANTE")->SetAsInteger(620);
        Campo("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsInteger(1);
        // Table number 10 and, below, condition code 30 are what a user types. The checks at the
        // post turn both into the keys that are stored, which are 1 and 1 in the test data.
        Campo("NUMERO_TABELA")->SetAsInteger(10);
        Campo("CODIGO_CONDICAO_PAGAMENTO")->SetAsInteger(30);
        Campo("ID_ESPECIE_COBRANCA")->SetAsInteger(1);
    }

    // Saves in two stages: Post runs the order's checks and keeps the row in the dataset,
    // ApplyUpdates writes it to the database. An exception from either one leaves before Commit,
    // and the transaction goes out of scope uncommitted.
    void Grava()
    {
        platform::db::Transaction transacao(Data_Base());
        pedido_->Q_Pedido.Post();
        pedido_->Q_Pedido.ApplyUpdates();
        transacao.Commit();
        // Comes after Commit on purpose: it drops the dataset's pending changes, which are still
        // needed for another try if the commit fails.
        pedido_->Q_Pedido.CommitUpdates();
    }

    // Posts expecting a refusal; returns what was shown.
    QStringList Recusado()
    {
        // Must exist before the post, since it takes the place of the real dialogs and collects
        // their texts.
        ScriptedDialogs dialogos;
        // EAbort carries no message of its own for the user; the reason has already been shown in
        // a dialog, which is why the texts are returned for comparison.
        EXPECT_THROW(pedido_->Q_Pedido.Post(), platform::EAbort);
        // A refused post leaves the row in Insert, so what was typed can be corrected and posted
        // again.
        EXPECT_EQ(pedido_->Q_Pedido.State(), platform::db::DataSetState::Insert);
        return dialogos->Texts();
    }

    JanelaDupla janela_;
    std::unique_ptr<TPedidoDevolucao> pedido_;
};

TEST_F(PedidoDevolucaoTest, NovoPedidoTomaChaveDaSequenciaPadraoEGravaUmaOcorrencia)
{
    // After setval the sequence's next value is one higher, hence the 4001 expected below.
    NaSessao("SELECT setval('korva_ven.sq_pedido', 4000)");
    pedido_->Abre(0);
    pedido_->Q_Pedido.Insert();
    // One drawn value appears in three places: the pedido member, the key field and, as text, the
    // order's number.
    EXPECT_EQ(pedido_->pedido, 4001);
    EXPECT_EQ(Campo("SEQUENCIAL_PEDIDO")->AsInteger(), 4001);
    EXPECT_EQ(Campo("NUMERO_PEDIDO")->AsString(), QStringLiteral("4001"));
    EXPECT_EQ(Campo("CODIGO_EMPRESA")->AsInteger(), 1);
    EXPECT_EQ(Campo("MERCADO")->AsString(), QStringLiteral("I"));
    EXPECT_EQ(Campo("SITUACAO")->AsString(), QStringLiteral("A"));
    EXPECT_EQ(Campo("USUARIO_DIGITACAO")->AsString(), QStringLiteral("POSTGRES"));
    // Emission and arrival both start on the same day; only the date part is compared, so a time
    // of day in the field does not matter.
    EXPECT_EQ(Campo("DATA_EMISSAO")->AsDateTime().date(), QDate(2024, 5, 10));
    EXPECT_EQ(Campo("DATA_CHEGADA")->AsDateTime().date(), QDate(2024, 5, 10));
    EXPECT_EQ(Campo("ORDEM_CARREGAMENTO")->AsInteger(), 0);
    // The occurrence is written at the insert, before the order is saved.
    EXPECT_EQ(Conta("SELECT count(*) FROM korva_ven.ocorrencia_pedido WHERE sequencial_pedido = 4001 "
                    "AND codigo_empresa = 1 AND status_pedido = 0 AND status_faturamento = 0 "
                    "AND usuario_ult_alt_pedido = 'POSTGRES'"),
              1);
}

TEST_F(PedidoDevolucaoTest, SequenciaNomeadaNosParametrosESemControleDeNumeracaoNenhumaOcorrencia)
{
    // Turned off before Insert because that is the moment the occurrence would be written;
    // afterwards the change would come too late for this order.
    Executa("UPDATE korva.config_korva SET controla_numeracao_pedido = 0");
    pedido_->empresaDevolucao = 2;
    pedido_->Abre(0);
    pedido_->Q_Pedido.Insert();
    // Company 2 takes its key from a different sequence than company 1, whose keys come from
    // sq_pedido.
    EXPECT_EQ(pedido_->pedido, 7000);
    EXPECT_EQ(Campo("CODIGO_EMPRESA")->AsInteger(), 2);
    EXPECT_EQ(Conta("SELECT count(*) FROM korva_ven.ocorrencia_pedido"), 0);
}

TEST_F(PedidoDevolucaoTest, PedidoValidoGravaComEquipeRegiaoFormaEChaveNaLista0)
{
    NovoPedido();
    // The key exists since Insert, so it can be kept before the save and used to find the row
    // afterwards.
    const qint64 chave = pedido_->pedido;
    Grava();
    // Nobody typed the last keys: region 5 comes from the customer, team 1 is the only one the
    // user belongs to, and VP and S/N are filled in by the order. Table 10 and condition 30 appear
    // as their keys 1 and 1.
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws('|', codigo_cliente, codigo_representante, sequencial_tabela_preco, "
                                   "sequencial_condicao_pagamento, sequencial_regiao_venda, id_equipe_venda, "
                                   "forma_pedido, numero_pedido, situacao, mercado, pedido_cliente) "
                                   "FROM korva_ven.pedido WHERE sequencial_pedido = %1")
                        .arg(chave)),
              QStringLiteral("100|200|1|1|5|1|VP|%1|A|I|S/N").arg(chave));
    // The team found by the check is also put back into the dataset, code and description, so the
    // user sees which one was chosen.
    EXPECT_EQ(Campo("CODIGO_EQUIPE_VENDA")->AsInteger(), 11);
    EXPECT_EQ(Campo("DESCRICAO_EQUIPE_VENDA")->AsString(), QStringLiteral("Equipe Sul"));
    // The session's own list.
    EXPECT_EQ(korva::sql::Valor(QStringLiteral("SELECT string_agg(DISTINCT numero::text, ',') FROM korva.clausula_in "
                                               "WHERE chave = 0"))
                  .toString(),
              QString::number(chave));
}

TEST_F(PedidoDevolucaoTest, MesmoClienteNaMesmaDataPerguntaSoAoIncluir)
{
    // Order 900 was issued at 08:00 on the day the new order gets, so the question has to depend
    // on the date and not on the exact time.
    Executa("INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_cliente, codigo_representante, codigo_empresa, "
            "data_emissao, situacao, sequencial_tabela_preco, sequencial_condicao_pagamento, "
            "sequencial_categoria_pedido, id_especie_cobranca, sequencial_regiao_venda) "
            "VALUES (900, 100, 200, 1, TIMESTAMP '2024-05-10 08:00', 'A', 1, 1, 1, 1, 5)");
    NovoPedido();
    {
        ScriptedDialogs dialogos;
        // Answering No turns the question into a refusal: the post aborts without a second dialog.
        dialogos->Answer(platform::ui::mrNo);
        EXPECT_THROW(pedido_->Q_Pedido.Post(), platform::EAbort);
        EXPECT_EQ(dialogos->Texts(),
                  QStringList{QStringLiteral("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?")});
    }
    {
        // The aborted post left the row in Insert, so the very same order is posted again, this
        // time with Yes.
        ScriptedDialogs dialogos;
        dialogos->Answer(platform::ui::mrYes);
        Grava();
    }
    // Editing an order asks nothing; the condition's code comes back with it.
    pedido_->Abre(900);
    ASSERT_FALSE(pedido_->Q_Pedido.IsEmpty());
    // Order 900 was stored with condition key 1 only; the code 30 is looked up when the order is
    // opened.
    EXPECT_EQ(Campo("CODIGO_CONDICAO_PAGAMENTO")->AsInteger(), 30);
    pedido_->Q_Pedido.Edit();
    Campo("OBSERVACAO")->SetAsString(QStringLiteral("editado"));
    // By now two orders of customer 100 share the date, so the question would appear here if it
    // were also asked on an edit. No answer is scripted, because none should be needed.
    ScriptedDialogs dialogos;
    Grava();
    EXPECT_TRUE(dialogos->Texts().isEmpty());
}

// One way to break an otherwise valid order. The SQL and the window's answers are applied before
// NovoPedido, the fields after it, so that they replace a valid value already typed.
struct CasoRecusa {
    // Becomes part of the test's name, so it must be unique in the list and made of letters,
    // digits or underscores.
    const char* nome;
    // An empty string means there is nothing to run; it must not be null, because the test looks
    // at its first character.
    const char* preparo;                            // SQL run before the post
    std::function<void(JanelaDupla&)> janela;       // the window's members
    std::function<void(TPedidoDevolucao&)> campos;  // fields typed
    // Compared in full, line breaks and blanks included, so a change of wording in the order has
    // to be repeated here.
    QString mensagem;
};

class RecusasPedido : public PedidoDevolucaoTest, public ::testing::WithParamInterface<CasoRecusa> {};

TEST_P(RecusasPedido, RecusaComSuaMensagemEDeixaOPedidoSemGravar)
{
    const CasoRecusa& caso = GetParam();
    // Data is changed before the order is opened, so both the defaults of Insert and the checks of
    // Post see it.
    if (*caso.preparo)
        Executa(QString::fromUtf8(caso.preparo));
    // A case given {} holds an empty std::function, and calling that would throw
    // std::bad_function_call.
    if (caso.janela)
        caso.janela(janela_);
    NovoPedido();
    if (caso.campos)
        caso.campos(*pedido_);
    // The list has exactly one text: the first check that fails stops the post, and no second
    // message follows.
    EXPECT_EQ(Recusado(), QStringList{caso.mensagem});
    EXPECT_EQ(Conta("SELECT count(*) FROM korva_ven.pedido"), 0);
}

// Lets the cases' lambdas type a field, since they are not members of the fixture. Inside the
// fixture's own tests the member function of the same name hides this one.
void Campo(TPedidoDevolucao& p, const char* nome, qint64 valor)
{
    p.Q_Pedido.FieldByName(QLatin1String(nome))->SetAsInteger(valor);
}

const QString kSemEquipe = QStringLiteral(
    "O usuário \"POSTGRES\" não possui permissão de cadastro de pedidos\n"
    "em nenhuma Equipe de Venda. Complemente o cadastro de Equipe de Vendas por usuários.");

// Most cases differ from the valid order in a single point, and pairs show where a rule turns. A
// block history of D in January and B in March refuses, because the latest row decides. The
// category filter chooses whose categories count: the agent's as the fixture sets it, the
// customer's with 1, both with 2. With filter "R" an agent outside the region is refused, and so
// is one whose region is assigned to another user only.
INSTANTIATE_TEST_SUITE_P(
    Checagens, RecusasPedido,
    ::testing::Values(
        CasoRecusa{"BloqueadoPelaUltimaLinha",
                   "INSERT INTO korva_fin.historico_bloqueio_cliente VALUES (1, 100, '2024-01-01', 'D'), "
                   "(2, 100, '2024-03-01', 'B')",
                   {}, {}, QStringLiteral("Não é possível realizar esta operação com um Cliente Bloqueado!")},
        CasoRecusa{"ClienteDeOutroAgente", "", {}, [](TPedidoDevolucao& p) { Campo(p, "CODIGO_REPRESENTANTE", 201); },
                   QStringLiteral("Esse Cliente não é desse Representante!")},
        CasoRecusa{"ClienteSemRegiao", "UPDATE korva_fin.cliente SET sequencial_regiao_venda = NULL", {}, {},
                   QStringLiteral(" Este cliente não tem uma região de venda cadastrada.\n"
                                  " Cadastre uma região para o cliente ou informe uma região \n"
                                  " na tela de seleção de pedidos.")},
        CasoRecusa{"UsuarioSemEquipe", "DELETE FROM korva_ven.equipe_venda_usuario", {}, {}, kSemEquipe},
        CasoRecusa{"UsuarioEmDuasEquipes", "INSERT INTO korva_ven.equipe_venda_usuario VALUES (2, 'POSTGRES')", {}, {},
                   QStringLiteral("O usuário \"POSTGRES\" possui permissão de cadastro de pedidos \n"
                                  "em várias Equipes de Vendas. Informe a Equipe de Vendas para continuar.")},
        CasoRecusa{"EquipeDigitadaDeOutros", "", {}, [](TPedidoDevolucao& p) { Campo(p, "CODIGO_EQUIPE_VENDA", 12); },
                   QStringLiteral("O usuário \"POSTGRES\" não possui permissão de cadastro de pedidos\n"
                                  "na Equipe de Venda informada ou a equipe de venda não existe.\n\n"
                                  "Informe uma Equipe de Venda válida!")},
        CasoRecusa{"CategoriaDoAgente", "", {}, [](TPedidoDevolucao& p) { Campo(p, "SEQUENCIAL_CATEGORIA_PEDIDO", 2); },
                   QStringLiteral("Esta não é uma Categoria válida para o Agente, ou não permitida para a Empresa do "
                                  "Pedido!")},
        CasoRecusa{"CategoriaDoCliente", "UPDATE korva_ven.parametros SET filtro_categoria_pedido = 1", {}, {},
                   QStringLiteral("Esta não é uma Categoria válida para o Cliente, ou não permitida para a Empresa do "
                                  "Pedido!!")},
        CasoRecusa{"CategoriaDeAmbosSemPermissaoNaEmpresa",
                   "UPDATE korva_ven.parametros SET filtro_categoria_pedido = 2; "
                   "UPDATE korva_ven.categoria_pedido SET permissao_empresa = 1",
                   {}, {},
                   QStringLiteral("Esta não é uma Categoria válida para o Agente/Cliente, ou não permitida para a "
                                  "Empresa do Pedido!!")},
        CasoRecusa{"TabelaDeOutroAgente", "", {}, [](TPedidoDevolucao& p) { Campo(p, "NUMERO_TABELA", 20); },
                   QStringLiteral("Essa Tabela de Preço não pertence a este Representante!")},
        CasoRecusa{"CondicaoNaoAutorizada", "", {},
                   [](TPedidoDevolucao& p) { Campo(p, "CODIGO_CONDICAO_PAGAMENTO", 60); },
                   QStringLiteral("Esta Condição de Pagamento não é autorizada para este Cliente!")},
        CasoRecusa{"EspecieDeOutroAgente", "", {}, [](TPedidoDevolucao& p) { Campo(p, "ID_ESPECIE_COBRANCA", 2); },
                   QStringLiteral("Essa Espécie de Pagamento não é desse Representante!")},
        CasoRecusa{"EspecieDoClienteAusente", "", [](JanelaDupla& j) { j.especieCliente = 1; }, {},
                   QStringLiteral("Essa Espécie de Pagamento não é autorizada para este Cliente!")},
        CasoRecusa{"AgenteForaDaRegiao", "", [](JanelaDupla& j) { j.filtro = QStringLiteral("R"); }, {},
                   QStringLiteral("Este não é um agente válido! ")},
        CasoRecusa{"RegiaoSoDeOutroUsuario",
                   "INSERT INTO korva_fin.regiao_representante VALUES (5, 200); "
                   "INSERT INTO korva_fin.regiao_usuario VALUES (5, 'OUTRO')",
                   [](JanelaDupla& j) { j.filtro = QStringLiteral("R"); }, {},
                   QStringLiteral("Este não é um agente válido! ")},
        CasoRecusa{"SecaoDeOutroCliente",
                   "INSERT INTO korva_ven.secao_comercial VALUES (1, 'Açougues'), (2, 'Mercados'); "
                   "INSERT INTO korva_ven.secao_comercial_cliente VALUES (1, 100, 1)",
                   {}, [](TPedidoDevolucao& p) { Campo(p, "ID_SECAO_COMERCIAL", 2); },
                   QStringLiteral("Seção inválida para o cliente informado !")}),
    [](const ::testing::TestParamInfo<CasoRecusa>& info) { return std::string(info.param.nome); });

// What the window allows passes checks that would refuse it otherwise.
struct CasoAceito {
    // Used for the test's name, under the same rules as in CasoRecusa.
    const char* nome;
    // Unlike in CasoRecusa, the three steps run without a check for emptiness. A case with nothing
    // to do therefore gives a harmless statement such as "SELECT 1" or a lambda with an empty
    // body, not {}.
    const char* preparo;
    std::function<void(JanelaDupla&)> janela;
    std::function<void(TPedidoDevolucao&)> campos;
};

class AceitesPedido : public PedidoDevolucaoTest, public ::testing::WithParamInterface<CasoAceito> {};

TEST_P(AceitesPedido, GravaSemMensagem)
{
    const CasoAceito& caso = GetParam();
    Executa(caso.preparo);
    caso.janela(janela_);
    NovoPedido();
    caso.campos(*pedido_);
    // No answer is scripted: an accepted order must get through without a question, and any text
    // shown is printed with the failure.
    ScriptedDialogs dialogos;
    Grava();
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Conta("SELECT count(*) FROM korva_ven.pedido"), 1);
}

// Both cases repeat a refusal from the list above and change one answer of the window. Table 20 is
// refused for this agent while the table is enabled and passes once it is locked; region 5 of user
// OUTRO is refused until visualizar is 1.
INSTANTIATE_TEST_SUITE_P(
    Janela, AceitesPedido,
    ::testing::Values(
        // A locked price table (the customer's own) is not checked against the agent.
        CasoAceito{"TabelaTravadaNaoEConferidaComOAgente", "SELECT 1",
                   [](JanelaDupla& j) { j.tabelaHabilitada = false; },
                   [](TPedidoDevolucao& p) { Campo(p, "NUMERO_TABELA", 20); }},
        // A user who sees every order may use a region of any user.
        CasoAceito{"QuemVeTodosOsPedidosUsaRegiaoDeOutroUsuario",
                   "INSERT INTO korva_fin.regiao_representante VALUES (5, 200); "
                   "INSERT INTO korva_fin.regiao_usuario VALUES (5, 'OUTRO')",
                   [](JanelaDupla& j) {
                       // Filter "R" brings in the check of the agent's region, without which
                       // visualizar would make no difference here.
                       j.filtro = QStringLiteral("R");
                       j.visualizar = 1;
                   },
                   [](TPedidoDevolucao&) {}}),
    [](const ::testing::TestParamInfo<CasoAceito>& info) { return std::string(info.param.nome); });

// A wrong setting is not the user's mistake, so it is reported differently from the refusals
// above: as an exception with its own message, not as a dialog followed by EAbort.
TEST_F(PedidoDevolucaoTest, FiltroDeCategoriaForaDe0a3RecusaSemGravar)
{
    Executa("UPDATE korva_ven.parametros SET filtro_categoria_pedido = 4");
    NovoPedido();
    // EAbort has its own handler ahead of the general one, so that a silent abort fails the test
    // instead of being compared as if it carried a message. ADD_FAILURE does not leave the test,
    // so the state and the row count are still checked.
    try {
        pedido_->Q_Pedido.Post();
        ADD_FAILURE() << "post accepted";
    } catch (const platform::EAbort&) {
        ADD_FAILURE() << "silent abort";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Filtro de categoria de pedido inválido nos parâmetros de venda: 4"));
    }
    EXPECT_EQ(pedido_->Q_Pedido.State(), platform::db::DataSetState::Insert);
    EXPECT_EQ(Conta("SELECT count(*) FROM korva_ven.pedido"), 0);
}

TEST_F(PedidoDevolucaoTest, DesbloqueioMaisRecentePassaEEquipeSoComFiltroE)
{
    // The same history as in BloqueadoPelaUltimaLinha with the letters swapped: B in January, D in
    // March. The later D lifts the block.
    Executa("INSERT INTO korva_fin.historico_bloqueio_cliente VALUES (1, 100, '2024-01-01', 'B'), "
            "(2, 100, '2024-03-01', 'D')");
    // Region 5 now belongs to both agent 200 and the session's user, which is what filter "R" asks
    // for.
    Executa("INSERT INTO korva_fin.regiao_representante VALUES (5, 200); "
            "INSERT INTO korva_fin.regiao_usuario VALUES (5, 'POSTGRES')");
    janela_.filtro = QStringLiteral("R");
    NovoPedido();
    // Team 2 is typed to show that it is dropped: under filter "R" the order is saved without a
    // team, whereas "E" would store one.
    Campo("ID_EQUIPE_VENDA")->SetAsInteger(2);
    ScriptedDialogs dialogos;
    Grava();
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    // The coalesce turns a null into the word nulo, so an empty column cannot be confused with a
    // query that found no row.
    EXPECT_EQ(Valor(QStringLiteral("SELECT coalesce(id_equipe_venda::text, 'nulo') FROM korva_ven.pedido")),
              QStringLiteral("nulo"));
}

TEST_F(PedidoDevolucaoTest, ClienteSemSecaoPerdeASecaoDigitada)
{
    // The section exists, but no section at all is linked to customer 100. The typed 1 is then
    // cleared without a message; the refusal in SecaoDeOutroCliente needs a customer who has
    // sections, just not this one.
    Executa("INSERT INTO korva_ven.secao_comercial VALUES (1, 'Açougues')");
    NovoPedido();
    Campo("ID_SECAO_COMERCIAL")->SetAsInteger(1);
    Grava();
    EXPECT_EQ(Valor(QStringLiteral("SELECT coalesce(id_secao_comercial::text, 'nulo') FROM korva_ven.pedido")),
              QStringLiteral("nulo"));
}

TEST_F(PedidoDevolucaoTest, FalhaAoGravarOCabecalhoNaoDeixaPedido)
{
    NovoPedido();
    // While this object lives, writes to the order table fail; the checks of Post are not
    // affected, so the error comes from ApplyUpdates.
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_ven.pedido"));
    {
        // Left without Commit, so the end of the block rolls back whatever the failed save had
        // done before the rows are counted.
        platform::db::Transaction transacao(Data_Base());
        pedido_->Q_Pedido.Post();
        EXPECT_ANY_THROW(pedido_->Q_Pedido.ApplyUpdates());
    }
    EXPECT_EQ(Conta("SELECT count(*) FROM korva_ven.pedido"), 0);
    // The order is still waiting in the dataset after the failure, so the save can be repeated
    // without typing it again.
    EXPECT_TRUE(pedido_->Q_Pedido.UpdatesPending());
}

TEST_F(PedidoDevolucaoTest, PedidoGravadoReabreComDescricoesETotais)
{
    NovoPedido();
    const qint64 chave = pedido_->pedido;
    Grava();
    // Two items of one product weighing 2.5, one sold by unit (U) and one by weight (P), because
    // the totals treat the two differently.
    Executa(QStringLiteral("INSERT INTO korva_ven.produto (sequencial_produto, peso_liquido) VALUES (1, 2.5); "
                           "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, "
                           "sequencial_produto, quantidade, valor_unitario, tipo_unidade_medida) VALUES "
                           "(1, %1, 1, 4, 10, 'U'), (2, %1, 1, 3, 5, 'P')")
                .arg(chave));
    pedido_->Abre(chave);
    ASSERT_FALSE(pedido_->Q_Pedido.IsEmpty());
    EXPECT_EQ(Campo("CODIGO_ENTIDADE_CLIENTE")->AsInteger(), 510);
    EXPECT_EQ(Campo("CODIGO_ENTIDADE_REPRESENTANTE")->AsInteger(), 620);
    EXPECT_EQ(Campo("DESCRICAO_TABELA_PRECO")->AsString(), QStringLiteral("Tabela Sul"));
    EXPECT_EQ(Campo("REGIAO_VENDA")->AsString(), QStringLiteral("Sul"));
    // For U the price applies to the weight: 4 x 2.5 x 10 = 100. For P the quantity is already a
    // weight: 3 x 5 = 15. Together they make 115.
    EXPECT_EQ(Campo("VALOR_TOTAL")->AsDecimal(), platform::Decimal::Parse(QStringLiteral("115")));
    // The U item weighs 4 x 2.5 = 10 and the P item counts its quantity of 3 as it stands, giving
    // 13.
    EXPECT_EQ(Campo("PESO")->AsDecimal(), platform::Decimal::Parse(QStringLiteral("13")));
    EXPECT_EQ(Campo("QUANTIA_ITENS")->AsInteger(), 2);
    EXPECT_EQ(Campo("SITUACAO_PEDIDO")->AsString(), QStringLiteral("C"));
    EXPECT_EQ(Campo("CONDICAO_PEDIDO")->AsString(), QStringLiteral("ABERTO"));
    EXPECT_EQ(Campo("VALOR_TOTAL")->DisplayFormat, QStringLiteral(",0.00"));
}

}  // namespace
