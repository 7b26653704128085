// A save of a shared row checks that it is still the row the window read: a
// row another session changed since is refused, named, and nothing is
// written. The other clerk is a session of its own (its name and user set on
// the test's connection), so the whole test rolls back.
#include "src/records/invoice/RegistroCustosNotaEntrada.h"
#include "src/records/invoice/RegistroItemEntrada.h"
#include "src/records/invoice/RegistroNotaEntrada.h"
#include "src/records/invoice/RegistroTributacaoEntrada.h"
#include "src/records/invoice/VinculosNotaEntrada.h"
#include "src/records/payables/CustoTituloPagar.h"
#include "src/records/payables/ModalidadeTituloPagar.h"
#include "src/records/payables/OcorrenciaTituloPagar.h"
#include "src/records/tabela/TabelaRegistro.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "tests/records/RegistroFixture.h"

#include <functional>

using namespace korva::registros;

namespace {

const QString kAlterado = QStringLiteral("O registro foi alterado por outro usuário. Feche e abra novamente.");

class VersaoRegistroTest : public RegistroFixture {
protected:
    void SetUp() override
    {
        RegistroFixture::SetUp();
        Sql(QStringLiteral(R"SQL(
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, situacao,
    observacoes, quantidade_volumes, placa_veiculo, valor_total) VALUES (700, 98, 700, '1', 'A', 'original', 1, 'AAA1111', 100);
CREATE ROLE teste_versao_joana;
GRANT korva_user TO teste_versao_joana
)SQL"));
        PreparaAtualizacaoNotaEntrada(atualizacao_);
        notas_.UpdateObject = &atualizacao_;
        notas_.SetCachedUpdates(true);
        Sessao(QStringLiteral("A"));
    }

    // Which clerk the next statements come from: the session's name (and,
    // for the other clerk, the user).
    void Sessao(const QString& nome)
    {
        Executa(QStringLiteral("SELECT set_config('korva.id_sessao', '%1', false)").arg(nome));
    }

    // The other clerk's statement, committed as far as this session can tell.
    void OutroUsuario(const QString& sql)
    {
        Sessao(QStringLiteral("B"));
        Executa(QStringLiteral("SET SESSION AUTHORIZATION teste_versao_joana"));
        Executa(sql);
        Executa(QStringLiteral("RESET SESSION AUTHORIZATION"));
        Sessao(QStringLiteral("A"));
    }

    void Abre()
    {
        notas_.Close();
        notas_.SQL().SetText(QStringLiteral("SELECT N.*, CAST(0 AS numeric(1)) IMPRIME_NOTA FROM korva_mat.nota_entrada N "
                                            "WHERE N.sequencial_nota_entrada = 700"));
        notas_.Open();
    }

    void Altera(const char* campo, const QString& valor)
    {
        notas_.Edit();
        notas_.FieldByName(QLatin1String(campo))->SetAsString(valor);
        notas_.Post();
    }

    // The window's save: the apply in a transaction, the cache settled after.
    void Grava()
    {
        platform::db::Transaction transacao(banco_);
        notas_.ApplyUpdates();
        transacao.Commit();
        notas_.CommitUpdates();
    }

    QString Recusa()
    {
        try {
            Grava();
        } catch (const platform::Exception& e) {
            return e.Message();
        }
        return {};
    }

    QString Gravada(const char* colunas)
    {
        return Valor(QStringLiteral("SELECT concat_ws('|', %1) FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 700")
                         .arg(QLatin1String(colunas)));
    }

    platform::db::Query notas_{&banco_};
    platform::db::UpdateSQL atualizacao_;
};

// Clerk B saves observation and volumes, then A saves the plate from its
// stale read: refused with B named, B's values stay, nothing of A's written,
// and A's edit is still in the window to keep.
TEST_F(VersaoRegistroTest, StaleHeaderIsRefusedNamingWhoChangedIt)
{
    Abre();
    OutroUsuario(QStringLiteral("UPDATE korva_mat.nota_entrada SET observacoes = 'de B', quantidade_volumes = 9 "
                                "WHERE sequencial_nota_entrada = 700"));
    Altera("PLACA_VEICULO", QStringLiteral("BBB2222"));
    EXPECT_EQ(Recusa(), kAlterado + QStringLiteral(" Alterado por: TESTE_VERSAO_JOANA."));
    EXPECT_EQ(Gravada("observacoes, quantidade_volumes, placa_veiculo"), "de B|9.000|AAA1111");
    EXPECT_TRUE(notas_.UpdatesPending());
    EXPECT_EQ(notas_.FieldByName("PLACA_VEICULO")->AsString(), "BBB2222");
}

// A stale save never reopens a closed invoice nor clears who wrote its
// divergences off; the same for an invoice reopened meanwhile.
TEST_F(VersaoRegistroTest, StaleSaveNeverReopensOrClosesTheInvoice)
{
    const struct {
        const char* nome;
        const char* inicial;
        const char* outro;
        const char* esperado;
    } casos[] = {
        {"closed by B", "situacao = 'A', usuario_baixa_divergencia = NULL",
         "situacao = 'F', usuario_baixa_divergencia = 'JOANA'", "F|JOANA"},
        {"reopened by B", "situacao = 'F', usuario_baixa_divergencia = 'MARIA'",
         "situacao = 'A', usuario_baixa_divergencia = NULL", "A"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Executa(QStringLiteral("UPDATE korva_mat.nota_entrada SET %1").arg(QLatin1String(caso.inicial)));
        Abre();
        OutroUsuario(QStringLiteral("UPDATE korva_mat.nota_entrada SET %1 WHERE sequencial_nota_entrada = 700")
                         .arg(QLatin1String(caso.outro)));
        Altera("PLACA_VEICULO", QStringLiteral("CCC3333"));
        EXPECT_TRUE(Recusa().startsWith(kAlterado));
        EXPECT_EQ(Gravada("situacao, usuario_baixa_divergencia"), QLatin1String(caso.esperado));
        EXPECT_EQ(Gravada("placa_veiculo"), "AAA1111");
        notas_.CancelUpdates();
    }
}

// The window's own saves follow one another without a new read; another
// clerk's change between them still stops the next one, even when this
// session changed the row again after it.
TEST_F(VersaoRegistroTest, OwnLaterSavesPassButNotOverAnotherClerksChange)
{
    Abre();
    Altera("PLACA_VEICULO", QStringLiteral("DDD4444"));
    Grava();
    Altera("OBSERVACOES", QStringLiteral("segunda"));
    Grava();
    EXPECT_EQ(Gravada("placa_veiculo, observacoes"), "DDD4444|segunda");

    OutroUsuario(QStringLiteral("UPDATE korva_mat.nota_entrada SET quantidade_volumes = 5 WHERE sequencial_nota_entrada = 700"));
    Executa(QStringLiteral("UPDATE korva_mat.nota_entrada SET valor_total = 200 WHERE sequencial_nota_entrada = 700"));
    Altera("OBSERVACOES", QStringLiteral("terceira"));
    EXPECT_TRUE(Recusa().startsWith(kAlterado));
    EXPECT_EQ(Gravada("observacoes, quantidade_volumes"), "segunda|5.000");

    // Read again, the save goes through.
    notas_.CancelUpdates();
    Abre();
    Altera("OBSERVACOES", QStringLiteral("terceira"));
    Grava();
    EXPECT_EQ(Gravada("observacoes, quantidade_volumes"), "terceira|5.000");
}

// An update that changes nothing is no change: it leaves the version alone.
TEST_F(VersaoRegistroTest, UpdateThatChangesNothingKeepsTheVersion)
{
    Abre();
    OutroUsuario(QStringLiteral("UPDATE korva_mat.nota_entrada SET observacoes = observacoes WHERE sequencial_nota_entrada = 700"));
    Altera("PLACA_VEICULO", QStringLiteral("EEE5555"));
    Grava();
    EXPECT_EQ(Gravada("placa_veiculo, versao_registro, usuario_versao"), "EEE5555|1|POSTGRES");
}

// The windows' update objects over the invoice's and the title's child rows:
// another clerk changed the row after this window read it, so the window's
// save of its edit and its delete of the row are each refused, naming the
// other clerk; nothing of this window's is written and its edit stays.
TEST_F(VersaoRegistroTest, StaleChildRowsOfEveryWindowAreRefused)
{
    Sql(QStringLiteral(R"SQL(
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_empresa, valor) VALUES (7001, 'T-7001', 98, 100)
)SQL"));
    const struct {
        const char* tabela;
        std::function<void(platform::db::UpdateSQL&)> prepara;
        const char* linha;    // the row, inserted
        const char* leitura;  // the window's dataset
        const char* campo;    // what this window edits
        const char* outro;    // what the other clerk changed
        // How the window deletes the row, when not through its update object.
        std::function<void(platform::db::Transaction&, platform::db::Query&)> exclui = nullptr;
    } casos[] = {
        {"korva_mat.item_entrada", &PreparaAtualizacaoItemEntrada,
         "INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, valor_mercadoria) "
         "VALUES (7101, 700, 10)",
         "SELECT I.*, 0 LIBERADO_VALOR_ICMS_NFE1, 0 LIBERADO_VALOR_IPI_NFE1, 0 LIBERADO_VALOR_PIS_NFE1, "
         "0 LIBERADO_VALOR_COFINS_NFE1, 0 LIBERADO_VALOR_ISS1 FROM korva_mat.item_entrada I "
         "WHERE sequencial_item_entrada = 7101",
         "VALOR_MERCADORIA", "valor_frete = 3"},
        {"korva_mat.tributacao_entrada", &PreparaAtualizacaoTributacaoManual,
         "INSERT INTO korva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
         "codigo_tipo_imposto, base_calculo) VALUES (7201, 700, 1, 10)",
         "SELECT * FROM korva_mat.v_tributacao_entrada WHERE sequencial_tributacao_entrada = 7201", "BASE_CALCULO",
         "aliquota = 12"},
        {"korva_mat.nota_entrada_custo", &PreparaAtualizacaoCustoNota,
         "INSERT INTO korva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, valor) "
         "VALUES (7301, 700, 10)",
         "SELECT * FROM korva_mat.nota_entrada_custo WHERE id_nota_entrada_custo = 7301", "VALOR",
         "codigo_conta_contabil = 5"},
        {"korva_mat.objeto_custo_item_entrada", &PreparaAtualizacaoCustoItem,
         "INSERT INTO korva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, "
         "codigo_material, codigo_almoxarifado, valor) VALUES (7401, 700, 1, 1, 10)",
         "SELECT * FROM korva_mat.objeto_custo_item_entrada WHERE id_objeto_custo_item_entrada = 7401", "VALOR",
         "km_atual = 5"},
        {"korva_mat.nota_entrada_documentos", &PreparaAtualizacaoDocumentosNota,
         "INSERT INTO korva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo, "
         "valor_rateio) VALUES (7501, 700, 'E', 10)",
         "SELECT d.*, CAST(NULL AS varchar) ESPECIE FROM korva_mat.nota_entrada_documentos d "
         "WHERE id_nota_entrada_documentos = 7501",
         "VALOR_RATEIO", "modelo = '55'",
         [](platform::db::Transaction& transacao, platform::db::Query& linhas) {
             ExcluiDocumentoReferenciado(transacao, 7501, linhas.FieldByName(QStringLiteral("VERSAO_REGISTRO"))->AsLargeInt());
         }},
        {"korva_fin.custo_titulo_pagar",
         [](platform::db::UpdateSQL& u) { pagar::PreparaAtualizacaoCusto(u, QStringLiteral("PRG #4044")); },
         "INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, valor) "
         "VALUES (7601, 7001, 10)",
         "SELECT * FROM korva_fin.custo_titulo_pagar WHERE id_custo_titulo_pagar = 7601", "VALOR",
         "observacao = 'de B'"},
        {"korva_fin.titulo_pagar_modalidade",
         [](platform::db::UpdateSQL& u) { pagar::PreparaAtualizacaoModalidade(u, QStringLiteral("PRG #4044")); },
         "INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor) "
         "VALUES (7701, 7001, 10)",
         "SELECT * FROM korva_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = 7701", "VALOR",
         "nosso_numero = '99'"},
        {"korva_fin.historico_ocorrencia",
         [](platform::db::UpdateSQL& u) { pagar::PreparaAtualizacaoOcorrencia(u, QStringLiteral("PRG #4044")); },
         "INSERT INTO korva_fin.historico_ocorrencia (id_historico_ocorrencia, sequencial_titulo_pagar, "
         "codigo_ocorrencia, observacao) VALUES (7801, 7001, 1, 'primeira')",
         "SELECT * FROM korva_fin.historico_ocorrencia WHERE id_historico_ocorrencia = 7801", "OBSERVACAO",
         "complemento = 'de B'"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tabela);
        Executa(QString::fromLatin1(caso.linha));
        platform::db::Query linhas(&banco_);
        platform::db::UpdateSQL atualizacao;
        caso.prepara(atualizacao);
        linhas.UpdateObject = &atualizacao;
        linhas.SetCachedUpdates(true);
        linhas.SQL().SetText(QString::fromLatin1(caso.leitura));
        linhas.Open();
        const QString leitura = QString::fromLatin1(caso.leitura);
        const QString onde = leitura.mid(leitura.lastIndexOf(QStringLiteral(" WHERE ")));
        const QString gravado = QStringLiteral("SELECT CAST(%1 AS text) FROM %2%3")
                                    .arg(QLatin1String(caso.campo), QLatin1String(caso.tabela), onde);
        const QString antes = Valor(gravado);

        OutroUsuario(QStringLiteral("UPDATE %1 SET %2%3").arg(QLatin1String(caso.tabela), QLatin1String(caso.outro), onde));
        linhas.Edit();
        linhas.FieldByName(QLatin1String(caso.campo))->SetAsString(QStringLiteral("77"));
        linhas.Post();
        const auto aplica = [&](bool exclusaoDaJanela = false) {
            try {
                platform::db::Transaction transacao(banco_);
                if (exclusaoDaJanela)
                    caso.exclui(transacao, linhas);
                else
                    linhas.ApplyUpdates();
                transacao.Commit();
            } catch (const platform::Exception& e) {
                return e.Message();
            }
            return QString();
        };
        EXPECT_EQ(aplica(), kAlterado + QStringLiteral(" Alterado por: TESTE_VERSAO_JOANA."));
        EXPECT_EQ(Valor(gravado), antes);
        EXPECT_TRUE(linhas.UpdatesPending());
        EXPECT_EQ(linhas.FieldByName(QLatin1String(caso.campo))->AsString(), QStringLiteral("77"));
        linhas.CancelUpdates();

        if (!caso.exclui)
            linhas.Delete();
        EXPECT_EQ(aplica(static_cast<bool>(caso.exclui)), kAlterado + QStringLiteral(" Alterado por: TESTE_VERSAO_JOANA."));
        EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM %1%2").arg(QLatin1String(caso.tabela), onde)), "1");
        linhas.CancelUpdates();
    }
}

// The machinery: every update of a versioned table carries the check, the
// insert and the read-back leave the version to the server.
TEST(EsquemaVersionado, UpdateCarriesTheCheckInsertDoesNotWriteTheVersion)
{
    EsquemaTabela esquema(QStringLiteral("korva_x.t"), QStringLiteral("ID"), Nomes({"A"}));
    EXPECT_FALSE(esquema.Versionada());
    EXPECT_FALSE(esquema.TextoAlteracao(Nomes({"A"})).contains(QLatin1String("confere_versao")));
    esquema.ComVersao();
    EXPECT_TRUE(esquema.Versionada());
    EXPECT_TRUE(esquema.TextoAlteracao(Nomes({"A"})).contains(
        QLatin1String("AND korva.confere_versao(VERSAO_REGISTRO, sessao_versao, base_versao_sessao, usuario_versao, "
                      "CAST(:OLD_VERSAO_REGISTRO AS bigint))")));
    EXPECT_FALSE(esquema.TextoInsercao().contains(QLatin1String("VERSAO_REGISTRO")));
    EXPECT_THROW(esquema.TextoAlteracao(Nomes({"VERSAO_REGISTRO"})), platform::Exception);
}

}  // namespace
