/*
 * Checks three pieces of the incoming-document work: sending recipient manifests to e-Doc, writing
 * invoice XML to month folders, and importing Multi CT-e rows. The manifest tests read the
 * coloured lines collected in a QuadroTeste and the history rows left in the database, with the
 * service's reply supplied through a session setting. The Multi CT-e tests start from one row in
 * each of two tables, run the import against an ImportadorTeste that records what is loaded and
 * saved, and then read the row's error column. Transactions, the import flag and the application's
 * exception handler are shared state, so several tests also check what is left after a failure.
 */
#include "tests/invoice_entry/DocumentosDestinadosFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Application.h"
#include "src/invoice_entry/ExportacaoXmlNotas.h"
#include "src/invoice_entry/ImportacaoMultiCte.h"
#include "src/invoice_entry/ManifestoDestinatario.h"

#include <QDir>
#include <QTemporaryDir>

using namespace teste_nota_entrada;
using namespace korva::nota_entrada;

namespace {
// Appends n, padded with zeros to 19 digits, to a 25-digit prefix, which gives the 44 digits of an
// access key. The last digit is simply that of n, not a computed check digit. CT-e rows use the
// same prefix, so the species always has to be given separately.
QString Chave(int n) { return QStringLiteral("5126032233344400019055001%1").arg(n, 19, 10, QLatin1Char('0')); }
}  // namespace

// --- manifest -----------------------------------------------------------------------------

TEST(ConfereLoteManifesto, LimitsAndMixedSpecies)
{
    // Collects the messages as pairs of text and colour. It keeps growing across calls, so a test
    // clears it before counting new lines.
    QuadroTeste quadro;
    std::vector<ChaveMarcada> marcadas;
    for (int i = 0; i < 50; ++i)
        marcadas.push_back({Chave(i), QStringLiteral("NFE")});
    // Fifty is still accepted: the result is the species shared by the batch, and nothing is
    // written to the frame.
    EXPECT_EQ(ConfereLoteManifesto(marcadas, quadro), std::optional<QString>(QStringLiteral("NFE")));
    EXPECT_TRUE(quadro.linhas.isEmpty());

    // The 51st key takes the batch over the limit. The empty batch after it gets the same message,
    // so two equal lines are expected.
    marcadas.push_back({Chave(50), QStringLiteral("NFE")});
    EXPECT_EQ(ConfereLoteManifesto(marcadas, quadro), std::nullopt);
    EXPECT_EQ(ConfereLoteManifesto({}, quadro), std::nullopt);
    EXPECT_EQ(quadro.Textos(), (QStringList{"Selecione no mímino 1 chave e no máximo 50 chaves.",
                                            "Selecione no mímino 1 chave e no máximo 50 chaves."}));

    // "Selecionar Todos" can mark both kinds: such a batch is refused before anything is sent.
    quadro.linhas.clear();
    EXPECT_EQ(ConfereLoteManifesto({{Chave(1), "NFE"}, {Chave(2), "CTE"}}, quadro), std::nullopt);
    // An assert, since first() on an empty list is not allowed.
    ASSERT_EQ(quadro.linhas.size(), 1);
    EXPECT_EQ(quadro.linhas.first().first, QStringLiteral("Não é permitido selecionar NF-e e CTe simultaneamente!"));
    EXPECT_EQ(quadro.linhas.first().second, CorMensagem::Vermelho);
    EXPECT_EQ(ConfereLoteManifesto({{Chave(1), "CTE"}}, quadro), std::optional<QString>(QStringLiteral("CTE")));
}

TEST(CodigoEventoManifesto, ItemsAndCodes)
{
    EXPECT_EQ(EventosManifesto(), (QStringList{"Conhecimento da Operação", "Confirmação da Operação",
                                               "Desconhecimento da Operação", "Operação não realizada", "Desacordo"}));
    // The position in the event list is not the code: index 0 sends "2" and index 1 sends "1".
    // Indexes 1 and 4 share "1", so the code alone doesn't tell a confirmation from a
    // disagreement. Reordering the items without the codes would send the wrong event.
    const char* const codigos[] = {"2", "1", "3", "4", "1"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(CodigoEventoManifesto(i), QLatin1String(codigos[i])) << i;
}

TEST(AvaliaRespostaManifesto, EveryTestThatHoldsWritesItsLine)
{
    struct Caso {
        const char* resposta;
        const char* delimitador;
        QList<QPair<QString, CorMensagem>> linhas;
    };
    const QString sucesso = QStringLiteral("Operação executada com sucesso!");
    const QString duplicado = QStringLiteral("Essa operação já foi executada!");
    // The tests on a reply are independent, not alternatives. The first reply satisfies both the
    // success and the duplicate test and gives two green lines; the last satisfies two failure
    // tests and gives the same red line twice. The delimiter matters as well: "EVENTO
    // AUTORIZADA;protocolo" counts as success with ";" but writes nothing with "|".
    const Caso casos[] = {
        {"135,AUTORIZADA,Duplicidade de evento", "", {{sucesso, CorMensagem::Verde}, {duplicado, CorMensagem::Verde}}},
        {"EVENTO AUTORIZADA;protocolo", ";", {{sucesso, CorMensagem::Verde}}},
        {"EVENTO AUTORIZADA;protocolo", "|", {}},
        {"REJEITADA: chave inexistente", "|",
         {{QStringLiteral("REJEITADA: chave inexistente"), CorMensagem::Vermelho}}},
        {"EXCEPTION REJEITADA", "|",
         {{QStringLiteral("EXCEPTION REJEITADA"), CorMensagem::Vermelho},
          {QStringLiteral("EXCEPTION REJEITADA"), CorMensagem::Vermelho}}},
    };
    for (const Caso& c : casos) {
        QuadroTeste quadro;
        AvaliaRespostaManifesto(QString::fromUtf8(c.resposta), QString::fromUtf8(c.delimitador), quadro);
        // Compares text, colour and order together.
        EXPECT_EQ(quadro.linhas, c.linhas) << c.resposta;
    }
}

class ManifestoTest : public DocumentosDestinadosFixture {
protected:
    // Both arguments are pasted in as SQL literals, so callers supply the inner quotes, as in
    // "'edoc'". The two-argument arg() fills both places in one pass, so a percent sign inside the
    // host is not expanded again.
    void Parametros(const QString& host, const QString& delimitador = QStringLiteral("'|'"))
    {
        Executa(QStringLiteral("INSERT INTO korva_nfe.parametros (codigo_empresa, xml_host, xml_porta, xml_grupo, "
                               "xml_usuario, xml_senha, edoc_delimitador) VALUES (1, %1, '8080', 'G', 'u', 's', %2)")
                    .arg(host, delimitador));
    }
    QuadroTeste quadro;
};

TEST_F(ManifestoTest, ConnectionUrlFromTheStoredHost)
{
    const std::pair<const char*, const char*> casos[] = {
        {"'  https://edoc.exemplo  '", "https://edoc.exemplo:8080"},
        {"'EDOC.Exemplo'", "http://edoc.exemplo:8080"},
    };
    for (const auto& [host, url] : casos) {
        // Leaves a single settings row for company 1, so that each round reads its own host.
        Executa("DELETE FROM korva_nfe.parametros");
        Parametros(QString::fromUtf8(host));
        quadro.linhas.clear();
        EXPECT_EQ(ConectaEDoc(LeParametrosEDoc(1), quadro).serverUrl, QString::fromUtf8(url));
        EXPECT_EQ(quadro.Textos(), QStringList{"Conectado no e-Doc (" + QString::fromUtf8(url)
                                               + "). CNPJ: 11222333000181"});
    }
}

TEST_F(ManifestoTest, MissingSettingsGiveOneRedLineEachThenTheError)
{
    // Host, group, password and delimiter are left null, while port and user are filled and must
    // give no line.
    Executa("INSERT INTO korva_nfe.parametros (codigo_empresa, xml_porta, xml_usuario) VALUES (1, '8080', 'u')");
    try {
        ConectaEDoc(LeParametrosEDoc(1), quadro);
        // Reached only if no exception is thrown; it records the failure and leaves the test.
        FAIL() << "no error";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Atenção! Host não configurado para CNPJ 11222333000181"));
    }
    // Four lines show that checking goes on past the first missing setting. The exception comes
    // after them and names just the host, together with the company's tax number.
    EXPECT_EQ(quadro.Textos(),
              (QStringList{"Atenção! Host não configurado!", "Atenção! Grupo não configurado!",
                           "Atenção! Senha não configurada!", "Atenção! Delimitador não configurado!"}));
}

TEST_F(ManifestoTest, NfeBatchSendsEachKeyAndReadsItsReplyJustificationOnlyForRefusals)
{
    Parametros(QStringLiteral("'edoc'"));
    // Supplies the reply that both sends will get. It is session-wide, so it has to be set on the
    // connection the manifest code uses.
    NaSessao("SELECT set_config('korva.mde_resposta', '135,AUTORIZADA,Duplicidade de evento', false)");
    // The empty key in the middle stands for a row with nothing to send. Index 0 is expected to go
    // out as code "2".
    PedidoManifesto pedido{{Chave(1), QString(), Chave(2)}, QStringLiteral("NFE"), 0, QStringLiteral("texto"), 1};
    QList<int> progresso;
    EnviaManifesto(pedido, quadro, [&](int linha) { progresso << linha; });
    // The callback receives the position in the request, not a count of sends: the empty key at 1
    // is skipped, so 0 is followed by 2.
    EXPECT_EQ(progresso, (QList<int>{0, 2}));
    EXPECT_EQ(quadro.Textos(),
              (QStringList{"Conectado no e-Doc (http://edoc:8080). CNPJ: 11222333000181", "Chave: " + Chave(1),
                           "Enviando MDe a Sefaz...", "Operação executada com sucesso!", "Essa operação já foi executada!",
                           "Chave: " + Chave(2), "Enviando MDe a Sefaz...", "Operação executada com sucesso!",
                           "Essa operação já foi executada!"}));
    // The coalesce is needed because joining text with null gives null, and string_agg leaves
    // nulls out, so a row without justification would vanish from the result. The '-' proves that
    // "texto" was not stored for this event.
    EXPECT_EQ(Valor("SELECT string_agg(chave || ':' || evento || ':' || coalesce(justificativa, '-'), ' ' ORDER BY "
                    "id_historico_manifesto) FROM korva_nfe.historico_manifesto"),
              Chave(1) + ":2:- " + Chave(2) + ":2:-");

    // Empties the history so that the next query finds just the row of the second send.
    Executa("TRUNCATE korva_nfe.historico_manifesto");
    // Index 3 maps to code "4", the refusal that does carry the justification. This call also
    // leaves out the progress callback, which is optional.
    pedido.indiceEvento = 3;
    pedido.chaves = QStringList{Chave(1)};
    EnviaManifesto(pedido, quadro);
    EXPECT_EQ(Valor("SELECT evento || ':' || justificativa FROM korva_nfe.historico_manifesto"), "4:texto");
}

TEST_F(ManifestoTest, CteDisagreementGoesAsCodeOneWithItsJustificationAndNoKeyLines)
{
    Parametros(QStringLiteral("'edoc'"));
    NaSessao("SELECT set_config('korva.mde_resposta', 'Rejeicao: REJEITADA', false)");
    // The disagreement shares code "1" with the confirmation of an NF-e, but here the
    // justification is stored. The frame gets the connection line and then the reply itself,
    // without the "Chave:" and "Enviando" lines of the NF-e path.
    EnviaManifesto({{Chave(7)}, QStringLiteral("CTE"), kIndiceDesacordo, QStringLiteral("não contratei"), 1}, quadro);
    EXPECT_EQ(Valor("SELECT evento || ':' || justificativa FROM korva_nfe.historico_manifesto"), "1:não contratei");
    EXPECT_EQ(quadro.Textos(), (QStringList{"Conectado no e-Doc (http://edoc:8080). CNPJ: 11222333000181",
                                            "Rejeicao: REJEITADA"}));
    EXPECT_EQ(quadro.linhas.last().second, CorMensagem::Vermelho);
}

// --- XML export ---------------------------------------------------------------------------

TEST(ExportacaoXmlNotas, MonthFoldersOfTheTaxNumbersDigits)
{
    const QString base = QStringLiteral("/srv/xml");
    // The punctuation of the tax number is dropped and the date is cut to year and month, so 31
    // January and 1 February land in neighbouring folders.
    EXPECT_EQ(PastaExportacaoXml(base, "11.222.333/0001-81", QDate(2026, 1, 31)), "/srv/xml/11222333000181/2026-01");
    EXPECT_EQ(PastaExportacaoXml(base, "11.222.333/0001-81", QDate(2026, 2, 1)), "/srv/xml/11222333000181/2026-02");
    // A stored value cannot climb out of the base folder.
    EXPECT_EQ(PastaExportacaoXml(base, "../../etc", QDate(2026, 2, 1)), "/srv/xml//2026-02");
    EXPECT_EQ(ArquivoExportacaoXml("/srv/xml/1/2026-02", Chave(1)), "/srv/xml/1/2026-02/NF" + Chave(1) + ".xml");
    // The file name is built from digits as well: "../x" has none, which leaves just the "NF"
    // prefix and the extension.
    EXPECT_EQ(ArquivoExportacaoXml("/p", "../x"), "/p/NF.xml");
}

TEST(ExportacaoXmlNotas, WritesTheStoredBytesAndLeavesAnExistingFile)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    QTemporaryDir temporaria;
    const QByteArray xml = Amostra(kCteMultimodal);
    // Neither the "1" folder nor the month folder exists yet in the new temporary directory, so
    // the write has to create both.
    const QString arquivo = ArquivoExportacaoXml(PastaExportacaoXml(temporaria.path(), "1", QDate(2026, 1, 31)), Chave(1));
    EXPECT_TRUE(GravaXmlExportado(arquivo, xml));
    QFile lido(arquivo);
    ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
    EXPECT_EQ(lido.readAll(), xml);
    // Closed so that the same QFile can be opened again below; opening one that is already open
    // fails.
    lido.close();
    // An existing file is reported with false, not with an exception, and its content must stay as
    // first written.
    EXPECT_FALSE(GravaXmlExportado(arquivo, "outro"));
    ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
    EXPECT_EQ(lido.readAll(), xml);
    // A folder that cannot be made is an error with its name.
    QFile(temporaria.filePath("bloqueio")).open(QIODevice::WriteOnly);
    EXPECT_THROW(GravaXmlExportado(temporaria.filePath("bloqueio/NF1.xml"), xml), platform::Exception);
}

// --- Multi CT-e --------------------------------------------------------------------------

class MultiCteTest : public DocumentosDestinadosFixture {
protected:
    // Leaves one importable row in each table: protocol 501 with Chave(1) and an old error, and
    // the complementary 601 with Chave(2). Their emission date is the activation day itself, which
    // is still accepted. Categories 1 and 5 differ so that a test can tell which setting was used.
    void SetUp() override
    {
        DocumentosDestinadosFixture::SetUp();
        Executa("UPDATE korva.config_korva SET inicio_imposto_entrada_auto = DATE '2026-03-01'");
        Executa("INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, "
                "possui_centro_custo) VALUES (900, 1, '31101', 'Fretes', 0)");
        Executa("UPDATE korva_ven.parametros SET multicte_categoria = 1, multicte_comp_categoria = 5, "
                "multicte_conta_contabil = '31101' WHERE codigo_empresa = 1");
        Executa("INSERT INTO korva_nfe.parametros (codigo_empresa) VALUES (1)");
        Executa(QStringLiteral("INSERT INTO korva_ven.item_multicte (id_item_multicte, protocolo_integracao, "
                               "cte_chave_acesso, cte_data_emissao, cte_log_erros) VALUES (1, 501, '%1', "
                               "TIMESTAMP '2026-03-01 08:00', 'erro antigo')")
                    .arg(Chave(1)));
        Executa(QStringLiteral("INSERT INTO korva_ven.multicte_complementar (id_multicte_complementar, "
                               "protocolo_integracao, cte_chave_acesso, cte_data_emissao) VALUES (1, 601, '%1', "
                               "TIMESTAMP '2026-03-01 08:00')")
                    .arg(Chave(2)));
    }

    // Builds the row that the import receives, matching the protocol and key stored by SetUp. Any
    // type other than "MultiCTe" is treated as complementary. A null byte array becomes a null
    // variant, which stands for a CT-e whose XML was not found.
    LinhaMultiCte Linha(const QByteArray& xml, const QString& tipo = QStringLiteral("MultiCTe"))
    {
        const bool complementar = tipo != QLatin1String("MultiCTe");
        return {tipo, complementar ? 601 : 501, complementar ? Chave(2) : Chave(1),
                QDateTime(QDate(2026, 3, 1), QTime(8, 0)), xml.isNull() ? QVariant() : QVariant(QString::fromUtf8(xml))};
    }
    // Has no WHERE because SetUp puts a single row in each table; a test that adds rows can't rely
    // on it.
    QString Erro(const char* tabela = "item_multicte")
    {
        return Valor(QStringLiteral("SELECT cte_log_erros FROM korva_ven.%1").arg(QLatin1String(tabela)));
    }

    ImportadorTeste importador;
};

TEST_F(MultiCteTest, RefusalsLandInTheRowsErrorColumn)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    const QString categoria = QStringLiteral(
        "Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi Cte!\rVerifique em: Parâmetros "
        "Módulo de Vendas -> Aba \"Multi CTe\" -> \"Categoria CTe\".");
    QByteArray cte200 = Amostra(kCteRodoviario);
    // Turns the 3.00 sample into a layout that is refused. Further down the same sample is
    // imported both as 3.00 and as 4.00.
    cte200.replace("versao=\"3.00\"", "versao=\"2.00\"");
    // An invalid emissao keeps the date given by Linha, and "SELECT 1" is a preparation that
    // changes nothing.
    struct Caso {
        const char* preparo;
        QByteArray xml;
        QDate emissao;
        QString erro;
    };
    const Caso casos[] = {
        {"UPDATE korva.config_korva SET inicio_imposto_entrada_auto = NULL", Amostra(kCteRodoviario), {},
         "É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi Cte"},
        {"SELECT 1", Amostra(kCteRodoviario), QDate(2026, 2, 28),
         "Data de Emissão é \"anterior\" a data de ativação das Regras de Imposto Automático"},
        {"UPDATE korva_ven.parametros SET multicte_categoria = NULL", Amostra(kCteRodoviario), {}, categoria},
        // An account of neither the company nor its head company: no parameter row.
        {"UPDATE korva_fis.conta_contabil SET codigo_empresa = 2", Amostra(kCteRodoviario), {}, categoria},
        {"UPDATE korva_fis.conta_contabil SET possui_centro_custo = 1", Amostra(kCteRodoviario), {},
         "Não foi configurado um \"Objeto de Custo\" para a importação do Multi Cte!\rVerifique em: Parâmetros Módulo "
         "de Vendas -> Aba \"Multi CTe\" -> Distribuição Financeira -> \"Objeto de Custo\"."},
        {"SELECT 1", QByteArray(), {}, "Erro ao importar XML do CTe: Chave de Acesso: " + Chave(1) + " não encontrada!"},
        {"SELECT 1", cte200, {},
         "Erro ao importar XML: Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe! - Chave "
         "de Acesso: "
             + Chave(1)},
    };
    for (const Caso& c : casos) {
        // Each case runs inside an open transaction, so its preparation and the error it writes
        // are undone by the ROLLBACK and the next case starts again from SetUp. The error has to
        // be read before that.
        NaSessao("BEGIN");
        NaSessao(c.preparo);
        LinhaMultiCte linha = Linha(c.xml);
        if (c.emissao.isValid())
            linha.dataEmissao = QDateTime(c.emissao, QTime(23, 0));
        ImportaLinhaMultiCte(linha, 1, importador);
        EXPECT_EQ(Erro(), c.erro) << c.preparo;
        EXPECT_TRUE(importador.gravadas.isEmpty()) << c.preparo;
        NaSessao("ROLLBACK");
    }
}

TEST_F(MultiCteTest, ImportRunsUnshownWithTheFlagSetAndClearsItAfter)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    QByteArray cte400 = Amostra(kCteRodoviario);
    // The attribute is changed in place, so the later comparison with the loaded bytes uses this
    // 4.00 version.
    cte400.replace("versao=\"3.00\"", "versao=\"4.00\"");
    ImportaLinhaMultiCte(Linha(cte400), 1, importador);
    EXPECT_EQ(Erro(), QString());  // the old error is cleared
    ASSERT_EQ(importador.gravadas.size(), 1);
    // The importer notes the flag while it saves. Seeing it true there and false after the call
    // shows that it covers the save and doesn't leak out.
    EXPECT_TRUE(importador.flagDuranteGravacao);
    EXPECT_FALSE(ImportacaoMultiCTeAtiva);
    EXPECT_EQ(importador.gravadas[0].categoria, 1);
    EXPECT_EQ(importador.gravadas[0].conta, QStringLiteral("31101"));
    // The settings hold just the account number; the description comes from the matching
    // conta_contabil row.
    EXPECT_EQ(importador.gravadas[0].descricaoConta, QStringLiteral("Fretes"));
    EXPECT_EQ(importador.carregados[0].especie, QStringLiteral("CTE"));
    EXPECT_EQ(importador.carregados[0].xml, cte400);

    // A complementary CT-e takes its own category.
    ImportaLinhaMultiCte(Linha(Amostra(kCteRodoviario), QStringLiteral("MultiCTe Complementar")), 1, importador);
    // The importer keeps the earlier save, so the complementary one is at index 1. Its 5 comes
    // from multicte_comp_categoria.
    ASSERT_EQ(importador.gravadas.size(), 2);
    EXPECT_EQ(importador.gravadas[1].categoria, 5);
}

TEST_F(MultiCteTest, TheSavesErrorSurvivesTheRolledBackInvoiceAndTheFlagIsReset)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    // Runs in place of the save. The throw leaves the block before any commit, so destroying the
    // local transaction rolls the inserted invoice back.
    importador.gravacao = [this] {
        // The save wrote the invoice under its transaction, then refused.
        platform::db::Transaction gravacao(Data_Base());
        NaSessao("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa) VALUES (71, 1)");
        throw platform::Exception(QStringLiteral("Multi CTe importado com inconsistências"));
    };
    ImportaLinhaMultiCte(Linha(Amostra(kCteRodoviario), QStringLiteral("MultiCTe Complementar")), 1, importador);
    // The text has to be written after that rollback, or it would be lost together with invoice
    // 71.
    EXPECT_EQ(Erro("multicte_complementar"), QStringLiteral("Multi CTe importado com inconsistências"));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 71"), "0");
    EXPECT_FALSE(ImportacaoMultiCTeAtiva);
    EXPECT_EQ(Erro(), QStringLiteral("erro antigo"));  // the other table's row is untouched
}

TEST_F(MultiCteTest, ListingShowsOpenRowsOfBothTables)
{
    // Gives complementary row 1 the recipient document it needs to be listed. Row 2, with
    // Chave(3), gets none and must stay out.
    Executa(QStringLiteral("INSERT INTO korva_fis.mde_consultaretorno (id_mdeconsultaretorno, chave, codigo_empresa, "
                           "situacao_nfe, tipo_consulta) VALUES (1, '%1', 1, 'AUTORIZADA', 'CTE')")
                .arg(Chave(2)));
    Executa(QStringLiteral("INSERT INTO korva_ven.multicte_complementar (id_multicte_complementar, cte_chave_acesso, "
                           "cte_data_emissao) VALUES (2, '%1', TIMESTAMP '2026-03-01 08:00')")
                .arg(Chave(3)));
    // Has a date inside the period, so cte_finalizado = 1 is what keeps it out.
    Executa("INSERT INTO korva_ven.item_multicte (id_item_multicte, cte_chave_acesso, cte_data_emissao, cte_finalizado, "
            "cte_situacao) VALUES (2, 'x', TIMESTAMP '2026-03-01 08:00', 1, 'A')");
    // The letter 'G' is expected to come back as "Denegada" in the description column.
    Executa("UPDATE korva_ven.item_multicte SET cte_situacao = 'G' WHERE id_item_multicte = 1");
    platform::db::Query q(&Data_Base());
    q.SQL().SetText(SQLMultiCte());
    q.ParamByName(QStringLiteral("ELIMINAR_FILTRO_DATA"))->SetAsInteger(0);
    // With an empty QTime, Qt uses midnight, so both ends are 1 March 00:00. The rows are stamped
    // 08:00 and must still be found, so the final date has to cover its whole day.
    q.ParamByName(QStringLiteral("DATA_INICIAL"))->SetAsDateTime(QDateTime(QDate(2026, 3, 1), QTime()));
    q.ParamByName(QStringLiteral("DATA_FINAL"))->SetAsDateTime(QDateTime(QDate(2026, 3, 1), QTime()));
    q.Open();
    // The finished row and the complementary row without a recipient document stay out.
    ASSERT_EQ(q.RecordCount(), 2);
    // Looked up by key, so the order of the two rows doesn't matter.
    ASSERT_TRUE(q.Locate(QStringLiteral("CTE_CHAVE_ACESSO"), Chave(1), {}));
    EXPECT_EQ(q.FieldByName("TIPO")->AsString(), QStringLiteral("MultiCTe"));
    EXPECT_EQ(q.FieldByName("DESCRICAO_CTE_SITUACAO")->AsString(), QStringLiteral("Denegada"));
    ASSERT_TRUE(q.Locate(QStringLiteral("CTE_CHAVE_ACESSO"), Chave(2), {}));
    EXPECT_EQ(q.FieldByName("TIPO")->AsString(), QStringLiteral("MultiCTe Complementar"));
}

TEST_F(MultiCteTest, AFailureThatReachesTheApplicationDuringTheImportIsWrittenIntoTheRow)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    auto& aplicacao = platform::ui::Application::Instance();
    // The application object is shared by the whole process, so its handler is kept here and put
    // back at the end.
    const auto anterior = aplicacao.OnException;
    QStringList mostrados;
    aplicacao.OnException = [&](QObject*, const std::exception& e) { mostrados << QString::fromUtf8(e.what()); };
    // The failure is handed to the application instead of being thrown, so the import sees the
    // save return normally. It can learn of the error only by holding the application's handler
    // while it runs.
    importador.gravacao = [&] {
        // A guarded handler of the window failed: the failure stops there.
        aplicacao.HandleException(nullptr, platform::Exception(QStringLiteral("Falha no campo da janela")));
    };
    ImportaLinhaMultiCte(Linha(Amostra(kCteRodoviario), QStringLiteral("MultiCTe Complementar")), 1, importador);
    EXPECT_EQ(Erro("multicte_complementar"), QStringLiteral("Falha no campo da janela"));
    // The test's own handler must not have been called: during the import the message goes to the
    // row, not to the user.
    EXPECT_TRUE(mostrados.isEmpty());

    // Afterwards the application's own handler is back.
    aplicacao.HandleException(nullptr, platform::Exception(QStringLiteral("depois")));
    EXPECT_EQ(mostrados, QStringList{QStringLiteral("depois")});
    // The handler captures the local list by reference, so it must not stay installed after the
    // test ends.
    aplicacao.OnException = anterior;
}
