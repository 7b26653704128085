/*
 * Checks how fiscal documents addressed to the company are coloured, listed, searched and
 * imported, and how the e-document button behaves. The listing tests store documents, XML and
 * events through the fixture, open the listing's SQL and look rows up by access key. The import
 * tests hand marked documents to ImportaDocumentosMarcados together with a message board and an
 * importer that record what reaches them. A refusal before the run returns false, a skipped
 * document writes lines and lets the run go on, and a refusal inside a document raises EAbort. The
 * manager registered for the button test is global state and is unregistered before that test
 * ends.
 */
#include "tests/invoice_entry/DocumentosDestinadosFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/invoice_entry/GerenciadorEDoc.h"
#include "src/invoice_entry/ImportacaoDocumentosDestinados.h"
#include "src/invoice_entry/SQLNotaEntrada.h"

using namespace teste_nota_entrada;
using namespace korva::nota_entrada;

namespace {

const QString kChaveCteMultimodal = QStringLiteral("35190602427026001207570040000522031000522035");
const QString kChaveCteRodoviario = QStringLiteral("43120178408960000182570010000000041000000047");
const QString kChaveNfe = QStringLiteral("41170706117473000150550010000463202612756525");

// A key of 44 digits ending in n.
QString Chave(int n) { return QStringLiteral("5126032233344400019055001%1").arg(n, 19, 10, QLatin1Char('0')); }

}  // namespace

// --- row colours ----------------------------------------------------------------------

TEST(AparenciaDocumentoDestinado, SevenRulesInOrderAndStrikeOut)
{
    // The first five members are the inputs in the order of the table's columns; riscado and
    // legenda are the expected outcome.
    struct Caso {
        const char* situacao;
        const char* mde;
        const char* xml;
        const char* evento;
        const char* ciencia;
        bool riscado;
        LegendaDocumento legenda;
    };
    // The rows also fix which condition outweighs another. With event "2" and ciencia "S", a
    // stored XML turns Manifestado into XmlBaixado. The same row with ciencia "N" is Pendente,
    // although its XML is stored. A status of "autorizada" in lower case still counts as
    // authorised, while CANCELADA and DENEGADA are struck out and get no legend, whatever their
    // events.
    const Caso casos[] = {
        {"AUTORIZADA", "Não", "Não", "", "N", false, LegendaDocumento::Pendente},
        {"AUTORIZADA", "Sim", "Não", "2", "S", false, LegendaDocumento::Manifestado},
        {"AUTORIZADA", "Sim", "Não", "CC", "S", false, LegendaDocumento::Manifestado},
        {"AUTORIZADA", "Sim/Confirmado", "Não", "1", "S", false, LegendaDocumento::ManifestadoConfirmado},
        {"AUTORIZADA", "Sim/Confirmado", "Não", "CO", "S", false, LegendaDocumento::ManifestadoConfirmado},
        {"AUTORIZADA", "Sim", "Não", "3", "S", false, LegendaDocumento::Desconhecimento},
        {"AUTORIZADA", "Sim", "Não", "OR", "S", false, LegendaDocumento::Desconhecimento},
        {"AUTORIZADA", "Sim", "Sim", "2", "S", false, LegendaDocumento::XmlBaixado},
        {"AUTORIZADA", "Sim/Confirmado", "Sim", "1", "S", false, LegendaDocumento::XmlBaixado},
        {"AUTORIZADA", "Sim", "Sim", "2", "N", false, LegendaDocumento::Pendente},
        // Event codes compare with case: "cc" is no acknowledgement.
        {"AUTORIZADA", "Sim", "Não", "cc", "S", false, LegendaDocumento::Nenhuma},
        // No history but acknowledged: no rule holds.
        {"AUTORIZADA", "Não", "Sim", "", "S", false, LegendaDocumento::Nenhuma},
        {"autorizada", "Não", "Não", "", "N", false, LegendaDocumento::Pendente},
        {"CANCELADA", "Sim/Confirmado", "Sim", "1", "S", true, LegendaDocumento::Nenhuma},
        {"DENEGADA", "Não", "Não", "", "N", true, LegendaDocumento::Nenhuma},
    };
    for (const Caso& c : casos) {
        // The fourth value is the same "Não" for all rows, so the outcome does not depend on it
        // here. The texts go through fromUtf8 because the table holds accented words as plain
        // bytes.
        const AparenciaDocumento a = AparenciaDocumentoDestinado(
            {QString::fromUtf8(c.situacao), QString::fromUtf8(c.mde), QString::fromUtf8(c.xml), QStringLiteral("Não"),
             QString::fromUtf8(c.evento), QString::fromUtf8(c.ciencia)});
        // The row's inputs are added to the message, because a failure inside the loop would
        // otherwise not tell which row it came from.
        EXPECT_EQ(a.riscado, c.riscado) << c.situacao << " " << c.mde << " " << c.evento;
        EXPECT_EQ(a.legenda, c.legenda) << c.situacao << " " << c.mde << " " << c.xml << " " << c.evento << " "
                                        << c.ciencia;
    }
}

// Number and letter codes share the same words, and an unknown or empty code gives an empty text.
// "OR" has words of its own here, "Operação não Realizada", although the colour rules above put it
// under the Desconhecimento legend. Case counts: "co" is not "CO".
TEST(DescricaoEventoManifesto, CodesAndWords)
{
    const std::pair<const char*, const char*> casos[] = {
        {"1", "Confirmação da Operação"}, {"CO", "Confirmação da Operação"}, {"2", "Ciência da Operação"},
        {"CC", "Ciência da Operação"},    {"3", "Desconhecimento"},          {"DO", "Desconhecimento"},
        {"4", "Operação não Realizada"},  {"OR", "Operação não Realizada"},  {"X", "Desacordo"},
        {"", ""},                         {"co", ""},
    };
    for (const auto& [codigo, palavras] : casos)
        EXPECT_EQ(DescricaoEventoManifesto(QString::fromUtf8(codigo)), QString::fromUtf8(palavras)) << codigo;
}

// --- listing ------------------------------------------------------------------------------

class ListagemDestinadosTest : public DocumentosDestinadosFixture {
protected:
    // Opens the listing for company 1. With the defaults it shows documents not marked as ignored
    // within the period; ignorados = 1 shows the ignored ones instead, and eliminarData = 1
    // switches the period off. The caller owns the open query.
    std::unique_ptr<platform::db::Query> Lista(int ignorados = 0, int eliminarData = 0)
    {
        auto q = std::make_unique<platform::db::Query>(&Data_Base());
        q->SQL().SetText(SQLDocumentosDestinados());
        q->SetCachedUpdates(true);
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(1);
        // Start and end name the same day, 10 March 2026. A document emitted on 5 January
        // therefore drops out unless ELIMINAR_FILTRO_DATA is 1.
        q->ParamByName(QStringLiteral("DATA_INICIAL"))->SetAsDateTime(QDateTime(QDate(2026, 3, 10), QTime()));
        q->ParamByName(QStringLiteral("DATA_FINAL"))->SetAsDateTime(QDateTime(QDate(2026, 3, 10), QTime()));
        q->ParamByName(QStringLiteral("ELIMINAR_FILTRO_DATA"))->SetAsInteger(eliminarData);
        q->ParamByName(QStringLiteral("IGNORAR_IMPORTACAO"))->SetAsInteger(ignorados);
        q->Open();
        return q;
    }
    // Leaves the query on the row it found, so a caller may go on reading fields of that document
    // directly. A key that is not listed gives a marker text and not an empty string, which keeps
    // a missing row apart from an empty field.
    static QString Campo(platform::db::Query& q, const QString& chave, const char* campo)
    {
        if (!q.Locate(QStringLiteral("CHAVE"), chave, {}))
            return QStringLiteral("<não listado>");
        return q.FieldByName(QLatin1String(campo))->AsString();
    }
};

TEST_F(ListagemDestinadosTest, CteIssuerAndValueComeFromTheStoredXmlInTheCteNamespace)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    GravaDocumento(1, kChaveCteMultimodal, QStringLiteral("CTE"));
    GuardaXml(kChaveCteMultimodal, Amostra(kCteMultimodal));  // starts with a byte-order mark
    // The stored total differs on purpose from what the sample XML holds, so the check below can
    // tell which of the two the listing took.
    GravaDocumento(2, kChaveCteRodoviario, QStringLiteral("CTE"), QStringLiteral("valor_total = 999.10"));
    GuardaXml(kChaveCteRodoviario, Amostra(kCteRodoviario));
    // No XML is stored for this key and the column says so; the listing has to answer "Não" in its
    // XML column.
    GravaDocumento(3, Chave(3), QStringLiteral("CTE"), QStringLiteral("xml_download = 'N'"));
    GravaDocumento(4, Chave(4), QStringLiteral("CTE"));
    // The text ends inside the infCte tag, so it is not well-formed XML although its namespace is
    // right.
    GuardaXml(Chave(4), "<CTe xmlns=\"http://www.portalfiscal.inf.br/cte\"><infCte");  // broken

    auto q = Lista();
    EXPECT_EQ(Campo(*q, kChaveCteMultimodal, "CNPJ"), QStringLiteral("11111111111111"));
    EXPECT_EQ(Campo(*q, kChaveCteMultimodal, "NOMEEMITENTE"), QStringLiteral("XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"));
    // Reads the row on which the preceding Campo call left the query, the multimodal CT-e.
    EXPECT_EQ(q->FieldByName("VALORTOTAL")->AsDecimal(), platform::Decimal::Parse(u"11807.75"));
    // A stored total wins over the XML's.
    EXPECT_EQ(Campo(*q, kChaveCteRodoviario, "VALORTOTAL"), QStringLiteral("999.10"));
    // No XML, or XML that does not parse: empty, and the listing still opens.
    EXPECT_EQ(Campo(*q, Chave(3), "CNPJ"), QString());
    EXPECT_EQ(Campo(*q, Chave(3), "XML"), QStringLiteral("Não"));
    // A null QString compares equal to an empty one, so this holds whether the listing gives null
    // or an empty text. An unlisted key would give the marker text and fail.
    EXPECT_EQ(Campo(*q, Chave(4), "NOMEEMITENTE"), QString());
    // Newest first.
    q->First();
    EXPECT_EQ(q->FieldByName("ID_MDECONSULTARETORNO")->AsInteger(), 4);
}

TEST_F(ListagemDestinadosTest, NfeNameManifestStateAndWhatIsNotListed)
{
    // The document stores a tax number but no name. The listing has to find the name and the code
    // 100 through the registered entity with that number.
    GravaDocumento(1, Chave(1), QStringLiteral("NFE"), QStringLiteral("cnpj_emitente = '22333444000190'"));
    // Two events on one document, "2" and after it "1". The listing must show one row for it, with
    // the state and the words of "1".
    Evento(Chave(1), QStringLiteral("2"));
    Evento(Chave(1), QStringLiteral("1"));
    // No entity is registered with this tax number, so the name column falls back to the text for
    // an unidentified issuer.
    GravaDocumento(2, Chave(2), QStringLiteral("NFE"), QStringLiteral("cnpj_emitente = '99999999000199'"));
    GravaDocumento(3, Chave(3), QStringLiteral("NFE"), QStringLiteral("nome_emitente = 'Emitente do XML'"));
    Evento(Chave(3), QStringLiteral("CC"));
    // Has an invoice already; ignored; emitted outside the period.
    GravaDocumento(4, Chave(4), QStringLiteral("NFE"));
    // The second argument is a list of further columns and the third the matching SQL values,
    // which is why the key is passed with its own quotes.
    GravaNota(40, QStringLiteral("chave_acesso_nfe"), QStringLiteral("'%1'").arg(Chave(4)));
    GravaDocumento(5, Chave(5), QStringLiteral("NFE"), QStringLiteral("ignorar_importacao = 1"));
    GravaDocumento(6, Chave(6), QStringLiteral("NFE"), QStringLiteral("dhemi = TIMESTAMP '2026-01-05 10:00'"));
    Executa(QStringLiteral("INSERT INTO korva_ven.item_multicte (id_item_multicte, cte_chave_acesso) VALUES (1, '%1')")
                .arg(Chave(2)));

    auto q = Lista();
    // Of the six documents 1, 2 and 3 are left: 4 already has an invoice, 5 is marked as ignored
    // and 6 was emitted in January.
    EXPECT_EQ(q->RecordCount(), 3);
    EXPECT_EQ(Campo(*q, Chave(1), "NOMEEMITENTE"), QStringLiteral("Fazenda Boa Vista"));
    EXPECT_EQ(Campo(*q, Chave(1), "CODIGO_CLIENTE_FORNECEDOR"), QStringLiteral("100"));
    EXPECT_EQ(Campo(*q, Chave(1), "MDe"), QStringLiteral("Sim/Confirmado"));
    EXPECT_EQ(Campo(*q, Chave(1), "MdeDescricao"), QStringLiteral("Confirmação da Operação"));
    EXPECT_EQ(Campo(*q, Chave(2), "NOMEEMITENTE"), QStringLiteral("<NÃO IDENTIFICADO>"));
    EXPECT_EQ(Campo(*q, Chave(2), "MDe"), QStringLiteral("Não"));
    EXPECT_EQ(Campo(*q, Chave(2), "MultiCte"), QStringLiteral("Sim"));
    EXPECT_EQ(Campo(*q, Chave(3), "NOMEEMITENTE"), QStringLiteral("Emitente do XML"));
    EXPECT_EQ(Campo(*q, Chave(3), "MDe"), QStringLiteral("Sim"));
    EXPECT_EQ(Campo(*q, Chave(4), "CHAVE"), QStringLiteral("<não listado>"));

    // Asking for the ignored documents replaces the normal list and does not extend it: document 5
    // is the single row.
    auto ignorados = Lista(1);
    EXPECT_EQ(ignorados->RecordCount(), 1);
    EXPECT_EQ(Campo(*ignorados, Chave(5), "IGNORAR_IMPORTACAO"), QStringLiteral("1"));
    // A key search ignores the period (the invoice's key stays out).
    auto todos = Lista(0, 1);
    EXPECT_EQ(Campo(*todos, Chave(6), "ID_MDECONSULTARETORNO"), QStringLiteral("6"));
    EXPECT_EQ(Campo(*todos, Chave(4), "CHAVE"), QStringLiteral("<não listado>"));
}

TEST_F(ListagemDestinadosTest, SearchBoxConditionsRunOnTheTabsColumns)
{
    GravaDocumento(1, Chave(1), QStringLiteral("NFE"), QStringLiteral("cnpj_emitente = '22333444000190'"));
    GravaDocumento(2, Chave(2), QStringLiteral("NFE"), QStringLiteral("cnpj_emitente = '99999999000199'"));
    // Four kinds of search, each of which must leave one of the two documents. The tax number is
    // searched with a dot, "99.999", while document 2 stores bare digits, so the condition has to
    // compare without punctuation. The "x" of the key search is a placeholder that is replaced by
    // Chave(1) below.
    for (const auto& [campo, operador, texto] :
         {std::tuple{CampoPesquisa::Documento, "=", "2"}, std::tuple{CampoPesquisa::ChaveAcesso, "=", "x"},
          std::tuple{CampoPesquisa::CodigoEmitente, "=", "100"},
          std::tuple{CampoPesquisa::CpfCnpjEmitente, "Contendo", "99.999"}}) {
        auto condicao = MontaCondicaoPesquisa(campo, QString::fromUtf8(operador),
                                              campo == CampoPesquisa::ChaveAcesso ? Chave(1) : QString::fromUtf8(texto),
                                              ColunasPesquisaDocumentosDestinados());
        // Stops here when no condition was built, because the next lines dereference it.
        ASSERT_TRUE(condicao);
        platform::db::Query q(&Data_Base());
        // The condition must be in the text before the parameters are filled: VALOR_PESQUISA
        // belongs to the condition, and the plain listing opened by Lista does not need it.
        q.SQL().SetText(SQLDocumentosDestinados().replace(QLatin1String(kMarcadorFiltro), condicao->sql));
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(1);
        q.ParamByName(QStringLiteral("DATA_INICIAL"))->SetAsDateTime(QDateTime(QDate(2026, 3, 10), QTime()));
        q.ParamByName(QStringLiteral("DATA_FINAL"))->SetAsDateTime(QDateTime(QDate(2026, 3, 10), QTime()));
        q.ParamByName(QStringLiteral("ELIMINAR_FILTRO_DATA"))->SetAsInteger(0);
        q.ParamByName(QStringLiteral("IGNORAR_IMPORTACAO"))->SetAsInteger(0);
        q.ParamByName(QStringLiteral("VALOR_PESQUISA"))->SetValue(condicao->valor);
        q.Open();
        EXPECT_EQ(q.RecordCount(), 1) << int(campo);
    }
}

// --- import run ---------------------------------------------------------------------------

class ImportacaoDestinadosTest : public DocumentosDestinadosFixture {
protected:
    void SetUp() override
    {
        DocumentosDestinadosFixture::SetUp();
        // Gives entity 10 the tax number that the supplier lookup of the import is to find. The
        // successful runs below expect supplier code 100 from it.
        Executa("UPDATE korva_ven.entidade SET cpf_cnpj = '22333444000190' WHERE id_entidade = 10");
        Executa("INSERT INTO korva_nfe.parametros (codigo_empresa) VALUES (1)");
    }

    // Builds an authorised, marked document whose XML column says "Sim". That column is a claim of
    // the list: whether an XML is really stored depends on GuardaXml, and the tests use the
    // difference between the two.
    static DocumentoDestinadoMarcado Marcado(const QString& chave, const QString& especie = QStringLiteral("NFE"),
                                             const QString& evento = {})
    {
        return {chave, QStringLiteral("AUTORIZADA"), QStringLiteral("Sim"), evento, especie, true};
    }

    // Both objects record what they are given and keep it between calls. A test that runs the
    // import more than once has to clear them in between.
    QuadroTeste quadro;
    ImportadorTeste importador;
};

TEST_F(ImportacaoDestinadosTest, ElevenMarkedAreRefusedTenAreHandledAndNonAuthorisedAreNotCounted)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    std::vector<DocumentoDestinadoMarcado> documentos;
    for (int i = 1; i <= 11; ++i) {
        documentos.push_back(Marcado(Chave(i)));
        GuardaXml(Chave(i), Amostra(kNfeProc));
    }
    // Eleven authorised and marked documents are one over the limit. The whole run is refused
    // before anything is loaded, which the empty carregados below confirms.
    EXPECT_FALSE(ImportaDocumentosMarcados(documentos, 1, quadro, importador));
    EXPECT_EQ(quadro.Textos(), QStringList{"Não é permitido selecionar mais que 10 notas simultaneamente!"});
    EXPECT_TRUE(importador.carregados.isEmpty());

    // The eleventh is cancelled: neither counted nor handled, and no line.
    documentos.back().situacao = QStringLiteral("CANCELADA");
    quadro.linhas.clear();
    EXPECT_TRUE(ImportaDocumentosMarcados(documentos, 1, quadro, importador));
    EXPECT_TRUE(quadro.linhas.isEmpty());
    ASSERT_EQ(importador.mostradas.size(), 10);
    // Each entry pairs the access key with the supplier code found for the issuer, here 100.
    EXPECT_EQ(importador.mostradas.first(), (QPair<QString, qint64>{Chave(1), 100}));
    EXPECT_EQ(importador.carregados.first().xml, Amostra(kNfeProc));
    EXPECT_EQ(importador.carregados.first().especie, QStringLiteral("NFE"));

    documentos.assign(1, Marcado(Chave(1)));
    // An unmarked document does not count as chosen, so a list that holds nothing else is refused
    // just as an empty choice would be.
    documentos.front().marcado = false;
    quadro.linhas.clear();
    EXPECT_FALSE(ImportaDocumentosMarcados(documentos, 1, quadro, importador));
    EXPECT_EQ(quadro.Textos(), QStringList{"Nenhuma nota foi selecionada para gerar a entrada!"});
}

TEST_F(ImportacaoDestinadosTest, APendingTransactionIsLeftToItsOwnerNotCommittedByTheRun)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    {
        // The outer transaction is opened on the same database object the import works with. It is
        // not committed, so leaving the block rolls back the XML stored in it.
        platform::db::Transaction pendente(Data_Base());
        GuardaXml(Chave(1), Amostra(kNfeProc));
        EXPECT_TRUE(ImportaDocumentosMarcados({Marcado(Chave(1))}, 1, quadro, importador));
        EXPECT_EQ(importador.mostradas.size(), 1);
        // The run neither committed nor rolled back: the transaction it found is still open when
        // it returns.
        EXPECT_TRUE(Data_Base().InTransaction());
    }
    // The owner gave up its work: nothing of it was stored by the run.
    EXPECT_EQ(korva::test::QueryValue("SELECT count(*) FROM korva_fis.mde_xmlnfe"), "0");
}

TEST_F(ImportacaoDestinadosTest, MissingXmlOrRefusingEventSkipsTheRowWithTwoLines)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    // Only the last document gets a stored XML. Documents 2 and 3 have none either, yet their
    // lines name the event, so the event is judged before the XML is fetched.
    GuardaXml(Chave(9), Amostra(kNfeProc));
    std::vector<DocumentoDestinadoMarcado> documentos{Marcado(Chave(1)), Marcado(Chave(2), QStringLiteral("NFE"), "4"),
                                                      Marcado(Chave(3), QStringLiteral("CTE"), "X"),
                                                      Marcado(Chave(9), QStringLiteral("NFE"), "CC")};
    // The list itself says there is no XML. That skips the row with a message, whereas a list that
    // says "Sim" for an XML that cannot be found ends the run, as the next test shows.
    documentos[0].xml = QStringLiteral("Não");
    EXPECT_TRUE(ImportaDocumentosMarcados(documentos, 1, quadro, importador));
    const QString evento = QStringLiteral(
        "Não é permitido gerar entrada quando o evento do Manifesto é \"Desconhecimento da Operação\", \"Operação não "
        "realizada\" ou \"Desacordo(CTe)\"! Chave de acesso: ");
    EXPECT_EQ(quadro.Textos(), (QStringList{"XML não encontrado! Chave de acesso: " + Chave(1),
                                            "Não foi gerado Entrada para a Chave de acesso: " + Chave(1),
                                            evento + Chave(2),
                                            "Não foi gerado Entrada para a Chave de acesso: " + Chave(2),
                                            evento + Chave(3),
                                            "Não foi gerado Entrada para a Chave de acesso: " + Chave(3)}));
    for (const auto& [texto, cor] : quadro.linhas)
        EXPECT_EQ(cor, CorMensagem::Vermelho) << texto.toStdString();
    // The acknowledged one after them is imported.
    ASSERT_EQ(importador.mostradas.size(), 1);
    EXPECT_EQ(importador.mostradas.first().first, Chave(9));
}

TEST_F(ImportacaoDestinadosTest, RefusalsInsideOneDocumentEndTheRun)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    // The unsupported version is made from the valid sample by changing the version attribute, so
    // nothing but the version can be the reason for the refusal.
    QByteArray nfe310 = Amostra(kNfeProc);
    nfe310.replace("versao=\"4.00\"", "versao=\"3.10\"");
    GuardaXml(Chave(1), nfe310);
    GuardaXml(Chave(2), Amostra(kNfeProc));
    // An invoice with the same access key is already there. It gets the number 777 so that the
    // message can be seen to quote the document number and not the key 50 of its row.
    GravaNota(50, QStringLiteral("chave_acesso_nfe"), QStringLiteral("'%1'").arg(Chave(2)));
    Executa(QStringLiteral("UPDATE korva_mat.nota_entrada SET nota_entrada = 777 WHERE sequencial_nota_entrada = 50"));
    GuardaXml(Chave(3), Amostra(kNfeProc));
    QByteArray cte200 = Amostra(kCteRodoviario);
    cte200.replace("versao=\"3.00\"", "versao=\"2.00\"");
    GuardaXml(Chave(5), cte200);

    struct Caso {
        QString chave;
        QString especie;
        QString cnpj;
        QString linha;
    };
    const QString versao = QStringLiteral("Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe!");
    // Chave(4) has no stored XML although Marcado says "Sim". The CT-e line is the bare version
    // text without the access key, unlike the NF-e line of the first case. The issuer number
    // 00000000000000 belongs to no registered supplier.
    const Caso casos[] = {
        {Chave(1), "NFE", "22333444000190", versao + " Chave de Acesso: " + Chave(1)},
        {Chave(2), "NFE", "22333444000190",
         "Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\rDocumento: 777\rData de "
         "Entrada: 01/03/2026\rChave de Acesso: "
             + Chave(2)},
        {Chave(3), "NFE", "00000000000000", "Fornecedor não cadastrado! Chave de Acesso: " + Chave(3)},
        {Chave(4), "NFE", "22333444000190", "Erro ao importar XML da Chave de Acesso: " + Chave(4) + " não encontrada!"},
        {Chave(5), "CTE", "", versao},
    };
    for (const Caso& c : casos) {
        quadro.linhas.clear();
        importador.mostradas.clear();
        importador.cnpjEmitente = c.cnpj;
        // The second document could be imported without trouble. It is there to show that the run
        // does not go on to it after the first one is refused.
        std::vector<DocumentoDestinadoMarcado> documentos{Marcado(c.chave, c.especie), Marcado(Chave(9))};
        GuardaXml(Chave(9), Amostra(kNfeProc));
        // EAbort leaves the import with its line already on the board: one line per refusal, and
        // not the two lines that a skipped document gets.
        EXPECT_THROW(ImportaDocumentosMarcados(documentos, 1, quadro, importador), platform::EAbort) << c.linha.toStdString();
        ASSERT_EQ(quadro.linhas.size(), 1) << c.linha.toStdString();
        EXPECT_EQ(quadro.linhas.first().first, c.linha);
        EXPECT_EQ(quadro.linhas.first().second, CorMensagem::Vermelho);
        // The run stops at that document.
        EXPECT_TRUE(importador.mostradas.isEmpty());
    }
}

TEST_F(ImportacaoDestinadosTest, CteOfBothLayoutsOpensTheImportWithoutSupplierLookup)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    QByteArray cte400 = Amostra(kCteRodoviario);
    cte400.replace("versao=\"3.00\"", "versao=\"4.00\"");
    GuardaXml(kChaveCteMultimodal, Amostra(kCteMultimodal));
    GuardaXml(kChaveCteRodoviario, cte400);
    // This number would stop an NF-e for want of a registered supplier. A CT-e has to pass
    // regardless, and the 0 in the expected pair shows that no supplier code was looked up for it.
    importador.cnpjEmitente = QStringLiteral("00000000000000");
    EXPECT_TRUE(ImportaDocumentosMarcados({Marcado(kChaveCteMultimodal, "CTE"), Marcado(kChaveCteRodoviario, "CTE")}, 1,
                                          quadro, importador));
    EXPECT_TRUE(quadro.linhas.isEmpty());
    ASSERT_EQ(importador.mostradas.size(), 2);
    EXPECT_EQ(importador.mostradas[0], (QPair<QString, qint64>{kChaveCteMultimodal, 0}));
    EXPECT_EQ(importador.carregados[1].xml, cte400);
    // Byte for byte, the multimodal sample's byte-order mark included.
    EXPECT_EQ(importador.carregados[0].xml, Amostra(kCteMultimodal));
}

TEST(RetornaVersaoXML, NfeByTextCteByItsDocument)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    // For an NF-e the version comes from the text and not from the root element. Both inputs carry
    // 4.00 on the inner element: next to 3.10 it is returned, next to 2.00 it is not.
    EXPECT_EQ(RetornaVersaoXML("<nfeProc versao=\"3.10\"><x versao=\"4.00\"/></nfeProc>", "NFE"), "4.00");
    EXPECT_EQ(RetornaVersaoXML("<nfeProc versao=\"2.00\"><x versao=\"4.00\"/></nfeProc>", "NFE"), "2.00");
    EXPECT_EQ(RetornaVersaoXML("<nfeProc/>", "NFE"), "");
    // A CT-e is parsed, and the version of the outer cteProc counts: 4.00 here, although infCte
    // inside it says 3.00.
    EXPECT_EQ(RetornaVersaoXML("<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><CTe><infCte "
                               "versao=\"3.00\"/></CTe></cteProc>",
                               "CTE"),
              "4.00");
    EXPECT_EQ(RetornaVersaoXML(Amostra(kCteMultimodal), "CTE"), "3.00");
    // Well-formed XML of the wrong kind raises an exception when it is read as a CT-e, just as the
    // cut-off text in the next check does.
    EXPECT_THROW(RetornaVersaoXML("<nfeProc versao=\"4.00\"/>", "CTE"), platform::Exception);
    EXPECT_THROW(RetornaVersaoXML("<CTe", "CTE"), platform::Exception);
}

// --- e-document button -------------------------------------------------------------------

namespace {
// Records the calls instead of opening a window, so the test can see which caller name and which
// NF-e id arrive.
struct GerenciadorTeste : GerenciadorEDoc {
    QList<QPair<QString, int>> chamadas;
    void gerenciarNFe(const QString& identificador, int id) override { chamadas.append({identificador, id}); }
};
}  // namespace

TEST(AbreGerenciadorEDoc, WithoutNfeTheBoxOtherwiseTheManagerOnThatNfe)
{
    GerenciadorTeste gerenciador;
    // The registration keeps a plain pointer to this local object. It is taken back near the end
    // of the test, since the pointer would otherwise outlive the object.
    RegistraGerenciadorEDoc(&gerenciador);
    {
        platform::ui::testing::ScriptedDialogs dialogos;
        EXPECT_FALSE(AbreGerenciadorEDoc(QVariant()));
        EXPECT_EQ(dialogos->Texts(),
                  QStringList{"Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!"});
    }
    EXPECT_TRUE(gerenciador.chamadas.isEmpty());
    // The id comes as a floating-point value and has to reach the manager as the integer 4711.
    EXPECT_TRUE(AbreGerenciadorEDoc(QVariant(4711.0)));
    EXPECT_EQ(gerenciador.chamadas, (QList<QPair<QString, int>>{{"Ex_F_Nota_Entrada_Novo", 4711}}));
    RegistraGerenciadorEDoc(nullptr);
    // With no manager registered a usable id raises an exception. The missing id above is answered
    // with a message box and no exception.
    EXPECT_THROW(AbreGerenciadorEDoc(QVariant(1)), platform::Exception);
}
