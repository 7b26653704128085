/*
 * Pins the text rules around document models: type words to control and SQL type, list text to
 * entries, stored file names to plain names, and values to printed text. Each test calls free
 * functions with literal input and shares no state with the others.
 */
#include "src/printing/documents/RegrasModeloDocumento.h"

#include <QDate>
#include <QDateTime>

#include <gtest/gtest.h>

using namespace korva::impressao;

namespace {

TEST(TiposParametro, ControlByUpperCaseWordSqlTypeOnlyByTheExactWord)
{
    struct Caso {
        const char* tipo;
        ControleParametro controle;
        TipoSqlParametro sql;
    };
    // Case matters for the SQL type but not for the control: "CARACTER" still gets Edicao, yet its
    // SQL type is NaoDefinido. "Lista de Valores" has no SQL type even when spelled exactly.
    const Caso casos[] = {
        {"Caracter", ControleParametro::Edicao, TipoSqlParametro::Texto},
        {"CARACTER", ControleParametro::Edicao, TipoSqlParametro::NaoDefinido},
        {"Numérico", ControleParametro::Edicao, TipoSqlParametro::Numero},
        {"NUMÉRICO", ControleParametro::Edicao, TipoSqlParametro::NaoDefinido},
        {"Data", ControleParametro::Data, TipoSqlParametro::Data},
        {"data", ControleParametro::Data, TipoSqlParametro::NaoDefinido},
        {"Lista de Valores", ControleParametro::Lista, TipoSqlParametro::NaoDefinido},
        {"Moeda", ControleParametro::Nenhum, TipoSqlParametro::NaoDefinido},
        {"", ControleParametro::Nenhum, TipoSqlParametro::NaoDefinido},
    };
    for (const Caso& c : casos) {
        // Decoded as UTF-8 because some type words hold accented letters.
        const TipoParametro t = ClassificaTipo(QString::fromUtf8(c.tipo));
        EXPECT_EQ(t.controle, c.controle) << c.tipo;
        EXPECT_EQ(t.tipoSql, c.sql) << c.tipo;
    }
}

TEST(ListaParametro, OneEntryPerLineBlankLinesNone)
{
    EXPECT_EQ(LinhasLista("101\r\n102\r\n103"), (QStringList{"101", "102", "103"}));
    // The empty line gives no entry, and " 8 \r" is trimmed to "8".
    EXPECT_EQ(LinhasLista("7\n\n 8 \r"), (QStringList{"7", "8"}));
    EXPECT_TRUE(LinhasLista("").isEmpty());
    // The type is checked because text "123" would look the same when printed.
    EXPECT_EQ(ValorLista("123").typeId(), QMetaType::Double);
    // A decimal comma is accepted; left as text, "12,5" would convert to 0.
    EXPECT_EQ(ValorLista("12,5").toDouble(), 12.5);
    EXPECT_EQ(ValorLista("ABC").toString(), QString("ABC"));
}

TEST(NomesArquivo, StoredNamesBecomePlainNames)
{
    struct Caso {
        const char* guardado;
        const char* seguro;
    };
    // Both slash kinds end a folder, leading dots go, forbidden characters are dropped, and a name
    // with nothing left becomes "modelo".
    const Caso casos[] = {
        {"contrato.docx", "contrato.docx"},
        {"../../etc/passwd", "passwd"},
        {"C:\\Modelos\\termo.odt", "termo.odt"},
        {"..", "modelo"},
        {"", "modelo"},
        {".docx", "docx"},
        {"a<b>|c?.docx", "abc.docx"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(NomeArquivoSeguro(QString::fromUtf8(c.guardado)), QString::fromUtf8(c.seguro)) << c.guardado;
    // The index counts from zero but the printed number from one, placed before the extension.
    EXPECT_EQ(NomeDocumentoPreenchido("contrato.docx", 0), QString("contrato_1.docx"));
    EXPECT_EQ(NomeDocumentoPreenchido("contrato.docx", 2), QString("contrato_3.docx"));
}

TEST(TextoValores, NullEmptyDatesBrazilian)
{
    EXPECT_EQ(TextoValor(QVariant()), QString());
    EXPECT_EQ(TextoValor(QVariant(QMetaType(QMetaType::QString))), QString());
    EXPECT_EQ(TextoValor(QDate(2026, 12, 19)), QString("19/12/2026"));
    // A time of exactly midnight is left out, so such a value prints like a plain date.
    EXPECT_EQ(TextoValor(QDateTime(QDate(2026, 12, 19), QTime(0, 0))), QString("19/12/2026"));
    EXPECT_EQ(TextoValor(QDateTime(QDate(2026, 12, 19), QTime(8, 5, 1))), QString("19/12/2026 08:05:01"));
    EXPECT_EQ(TextoValor(42), QString("42"));
}

}  // namespace
