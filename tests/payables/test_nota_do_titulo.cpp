// What the title's invoice tab lists: the invoice's titles and files.
#include "tests/payables/ComplementosFixture.h"

#include "src/foundation/data/ConsultaSql.h"
#include "src/payables/NotaDoTitulo.h"

#include <QFile>

namespace {

using namespace korva::titulo_pagar;

// Invoice 50 has instalment rows (title 41) besides its own titles 40 and
// 42 (42 is an instalment of invoice 51); invoice 52 has none: its title 43
// counts, 44 only as the payment form of a livestock settlement of it.
const char* const kNotas = R"SQL(
TRUNCATE korva_mat.vencimentos_nota, korva_mat.nota_entrada_anexos, korva_fin.titulo_pagar_anexos,
         korva_pec.acerto_forma_pagamento, korva_pec.acerto_nota_fiscal;
INSERT INTO korva_mat.vencimentos_nota VALUES (50, 41), (51, 42);
INSERT INTO korva_pec.acerto_nota_fiscal VALUES (1, 52);
INSERT INTO korva_pec.acerto_forma_pagamento VALUES (1, 44);
INSERT INTO korva_mat.nota_entrada_anexos VALUES (1, 50, 'Pedido', 'pedido.txt', 'pedido'::bytea);
INSERT INTO korva_fin.titulo_pagar_anexos VALUES
    (1, 40, 'Boleto 40', 'b40.txt', 'x'), (2, 41, 'Boleto 41', 'b41.txt', 'x'),
    (3, 43, 'Boleto 43', 'b43.txt', 'x'), (4, 44, 'Boleto 44', 'b44.txt', 'x');
)SQL";

// Puts five titles in place first and then runs kNotas, so the link and attachment rows that name
// titles 41 to 44 refer to titles that already exist.
class NotaDoTituloTest : public teste_titulo_pagar::ComplementosFixture {
protected:
    void SetUp() override
    {
        ComplementosFixture::SetUp();
        Titulo(40, QStringLiteral("N-40"), QStringLiteral("100"), QStringLiteral("sequencial_nota_entrada = 50, origem = 'M'"));
        // Nothing in this row names an invoice; only the pair (50, 41) in vencimentos_nota ties
        // the title to invoice 50.
        Titulo(41, QStringLiteral("N-41"), QStringLiteral("200"), QStringLiteral("data_emissao = DATE '2024-04-01'"));
        Titulo(42, QStringLiteral("N-42"), QStringLiteral("300"), QStringLiteral("sequencial_nota_entrada = 50"));
        Titulo(43, QStringLiteral("N-43"), QStringLiteral("400"), QStringLiteral("sequencial_nota_entrada = 52"));
        Titulo(44, QStringLiteral("N-44"), QStringLiteral("500"), QStringLiteral("sequencial_nota_entrada = 52"));
        Executa(QString::fromUtf8(kNotas));
    }

    // Binds the invoice to the query's one parameter and joins a single column in row order, so
    // the expected texts also pin the sorting. No rows gives an empty text.
    static QString Lista(const QString& sql, const char* parametro, int nota, const char* coluna)
    {
        const auto q = korva::sql::Abre(sql, {{parametro, nota}});
        QStringList linhas;
        for (q->First(); !q->Eof(); q->Next())
            linhas << q->FieldByName(QLatin1String(coluna))->AsString();
        return linhas.join(QStringLiteral("; "));
    }
};

TEST_F(NotaDoTituloTest, VencimentosDaNota)
{
    EXPECT_EQ(Lista(SQLVencimentosNotaEntrada(), "pb_Sequencial_Nota_Entrada", 50, "NUMERO_TITULO"),
              QStringLiteral("N-41; N-40"));
    EXPECT_EQ(Lista(SQLVencimentosNotaEntrada(), "pb_Sequencial_Nota_Entrada", 50, "ORIGEM"),
              QStringLiteral("Outras Despesas; Notas de Entradas"));
}

TEST_F(NotaDoTituloTest, ArquivosDaNotaEDosSeusTitulos)
{
    // Title 40 names invoice 50 and has a file too, yet "Boleto 40" is not expected: with
    // instalment rows present, the files come from the titles in those rows.
    EXPECT_EQ(Lista(SQLAnexosNotaEntrada(), "SEQUENCIAL_NOTA_ENTRADA", 50, "ORIGEM"),
              QStringLiteral("Nota Entrada; Título - N-41"));
    EXPECT_EQ(Lista(SQLAnexosNotaEntrada(), "SEQUENCIAL_NOTA_ENTRADA", 52, "NOME_ARQUIVO"),
              QStringLiteral("b43.txt; b44.txt"));
    // Invoice 53 occurs in no table, so no row is expected.
    EXPECT_EQ(Lista(SQLAnexosNotaEntrada(), "SEQUENCIAL_NOTA_ENTRADA", 53, "NOME_ARQUIVO"), QString());

    // Attachment id 1 exists for an invoice and for a title. Reading "pedido" and not "x" proves
    // that 'N' chose the invoice's table. The callback merely answers true, leaving the test to
    // read the file at the returned path.
    QFile aberto(AbreAnexoDaNota(u'N', 1, [](const QString&) { return true; }));
    ASSERT_TRUE(aberto.open(QIODevice::ReadOnly));
    EXPECT_EQ(aberto.readAll(), QByteArray("pedido"));
}

}  // namespace
