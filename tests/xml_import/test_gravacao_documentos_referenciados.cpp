/*
 * Checks how referenced documents of an incoming invoice are turned into rows of
 * korva_mat.nota_entrada_documentos, and how they are read back from the in-memory grid. The two
 * database tests share one seeded fixture: each writes documents inside a transaction, commits,
 * and compares the stored rows, flattened to one string, with the expected text. The last test
 * uses only a MemTable and checks reading from a cursor that is not on the first row.
 */
#include "platform/db/Transaction.h"
#include "src/xml_import/DocumentosReferenciadosGravacao.h"
#include "src/xml_import/TabelasImportacao.h"
#include "tests/foundation/BancoDeTeste.h"
#include "tests/xml_import/ScriptSql.h"

using namespace korva::xml;
using namespace korva::xml::teste;

namespace {

const QString kSaida = QStringLiteral("35240111000000000100550010000085001000085001");
const QString kEntrada = QStringLiteral("35240111000000000100550010000085021000085021");
// Matches no seeded row, so it exercises the unresolved path.
const QString kOutra = QStringLiteral("35240199999999999999550010000000011000000011");

DocumentoRelacionado Chave(const QString& chave)
{
    DocumentoRelacionado d;
    d.chaveAcesso = chave;
    return d;
}

// Series, species and date are fixed to the values of the seeded producer invoices (03/01/2024 is
// day first, 3 January), so only model, number and value decide which invoice a document finds.
DocumentoRelacionado Papel(const char* mod, const char* nota, const char* valor)
{
    DocumentoRelacionado d;
    d.mod = QString::fromLatin1(mod);
    d.nota = QString::fromLatin1(nota);
    d.valor = QString::fromLatin1(valor);
    d.serie = QStringLiteral("1");
    d.especie = QStringLiteral("NFP");
    d.dataEmissao = QStringLiteral("03/01/2024");
    return d;
}

}  // namespace

// The company's outgoing (8500) and incoming (8502) e-documents, another
// company's document with the first key, and two producer invoices of the
// same number told apart by value.
class GravacaoDocumentosTest : public BancoDeTeste {
protected:
    void SetUp() override
    {
        // The base setup comes first because the script runs on banco_.
        BancoDeTeste::SetUp();
        ExecutaScript(banco_, QStringLiteral(R"SQL(
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, sequencial_nota, chave_acesso) VALUES
  (8500, 1, '1', 8500, '%1'), (8501, 2, '0', 8501, '%1'), (8502, 1, '0', 8502, '%2');
INSERT INTO korva_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, numero, serie, especie, data_emissao, valor_total,
  chave_acesso) VALUES
  (8500, 77, '1', 'NFP', DATE '2024-01-03', 100.00, NULL), (8501, 77, '1', 'NFP', DATE '2024-01-03', 250.00, NULL),
  (8502, 78, '1', 'NFP', DATE '2024-01-03', 90.00, '35240100000000000000040010000000781000000789');
)SQL")
                                   .arg(kSaida, kEntrada));
    }

    // concat_ws drops NULL columns, so a row shows just what was filled in: a resolved one ends in
    // its id, an unresolved one in its key or number, series and date. Type and model are
    // coalesced to '-' so that their NULLs stay visible. Ordering by id makes the text follow
    // insertion order.
    QString Linhas()
    {
        return Valor(QStringLiteral(
            "SELECT string_agg(concat_ws('|', coalesce(tipo, '-'), coalesce(modelo, '-'), nota_entrada_relacionada, "
            "nota_saida_relacionada, id_nota_fiscal_produtor, chave_acesso, numero_documento, serie, "
            "to_char(data_emissao, 'DD/MM/YYYY')), ', ' ORDER BY id_nota_entrada_documentos) "
            "FROM korva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 8590"));
    }
};

TEST_F(GravacaoDocumentosTest, KeyedDocumentsResolveToTheCompanysEDocuments)
{
    struct Caso {
        VersaoImportacao versao;
        QString linhas;
    };
    // The versions differ only for the key that resolves to nothing: V3 leaves the model NULL, V2
    // stores NFE.
    const Caso casos[] = {
        {VersaoImportacao::V3,
         QStringLiteral("S|NFE|8500|%1, E|NFE|8502|%2, I|-|%3").arg(kSaida, kEntrada, kOutra)},
        {VersaoImportacao::V2,
         QStringLiteral("S|NFE|8500|%1, E|NFE|8502|%2, I|NFE|%3").arg(kSaida, kEntrada, kOutra)},
    };
    for (const Caso& caso : casos) {
        // Both cases write to entry 8590, so rows left by the first would show up in the second's
        // result.
        Executa(QStringLiteral("DELETE FROM korva_mat.nota_entrada_documentos"));
        platform::db::Transaction transacao(banco_);
        GravaDocumentosRelacionados(transacao, caso.versao, 8590, 1, {Chave(kSaida), Chave(kEntrada), Chave(kOutra)});
        transacao.Commit();
        EXPECT_EQ(Linhas(), caso.linhas);
    }
}

TEST_F(GravacaoDocumentosTest, PaperDocumentsResolveToProducerInvoicesByTheirOwnValue)
{
    platform::db::Transaction transacao(banco_);
    // Models "04" and "4" both reach the producer invoices: 250.00 picks 8501 and 100.00 picks
    // 8500. Model "1" is stored as NF although its species says NFP.
    GravaDocumentosRelacionados(transacao, VersaoImportacao::V3, 8590, 1,
                                {Papel("04", "77", "250.00"), Papel("4", "77", "100.00"), Papel("1", "77", "999.00"),
                                 Papel("04", "77", "0"), Papel("04", "78", "0"), Papel("55", "77", "0")});
    transacao.Commit();
    EXPECT_EQ(Linhas(), QStringLiteral("R|NFP|8501, R|NFP|8500, I|NF|77|1|03/01/2024, R|NFP|8501, I|NFP|78|1|03/01/2024, -|-"))
        << "value 0 searches without the value (the last match wins); an electronic producer invoice is not a paper one; "
           "another model keeps only its keys";
}

TEST_F(GravacaoDocumentosTest, TheGridIsReadWhole)
{
    platform::db::MemTable t;
    DefineTabelaDocumentos(t);
    PreencheDocumentos(t, {Papel("04", "77", "0"), Chave(kSaida)});
    // Moves the cursor to row 2, so a reader that started at the current row would miss the first
    // document.
    t.Last();
    const auto documentos = LeDocumentosGravacao(t);
    ASSERT_EQ(documentos.size(), 2u);
    EXPECT_EQ(documentos[0].nota, QStringLiteral("77"));
    EXPECT_EQ(documentos[0].mod, QStringLiteral("04"));
    EXPECT_EQ(documentos[1].chaveAcesso, kSaida);
    EXPECT_EQ(t.RecNo(), 2) << "the grid's row is kept";
}
