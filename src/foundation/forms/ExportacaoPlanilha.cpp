/*
 * Copies a dataset into a workbook through one shared loop, Grava(), which takes the function that
 * turns a field into a cell. One export chooses the cell by the field's declared type, the other
 * by what its text looks like. Both move the dataset's own cursor.
 */
#include "src/foundation/forms/ExportacaoPlanilha.h"

#include "platform/db/DataSet.h"
#include "platform/sheet/XlsxWriter.h"
#include "platform/ui/data/FieldText.h"

using platform::db::DataSet;
using platform::db::Field;
using platform::db::FieldType;
using platform::sheet::Cell;

namespace korva {

namespace {

QStringList Cabecalho(const DataSet& dados, int colunas)
{
    QStringList nomes;
    for (int i = 0; i < colunas; ++i)
        nomes << dados.Fields(i)->DisplayLabel();
    return nomes;
}

Cell CelulaPorCampo(const Field& campo)
{
    if (campo.IsNull())
        return {};
    switch (campo.DataType()) {
    case FieldType::Float:
    case FieldType::BCD: return campo.AsFloat();
    case FieldType::Integer:
    case FieldType::LargeInt: return qint64(campo.AsLargeInt());
    case FieldType::Date: return campo.AsDateTime().date();
    case FieldType::DateTime: return campo.AsDateTime();
    default: return platform::ui::DisplayText(campo);
    }
}

Cell CelulaPorTexto(const Field& campo)
{
    if (campo.IsNull())
        return {};
    const QString texto = campo.AsString();
    bool numero = false;
    const double valor = texto.trimmed().toDouble(&numero);
    if (numero)
        return valor;
    // fromString() must match the whole text, so each format takes only its own length. An
    // impossible date such as "31/02/2024" fails all three and stays text.
    for (const char* formato : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy"}) {
        const QDateTime momento = QDateTime::fromString(texto.trimmed(), QLatin1String(formato));
        // Midnight counts as no time: "05/03/2024 00:00:00" gives a date cell, "05/03/2024 08:30"
        // a date with time.
        if (momento.isValid())
            return momento.time() == QTime(0, 0) ? Cell(momento.date()) : Cell(momento);
    }
    return texto;
}

// Header and rows use the same `colunas`, which keeps them aligned. Save() comes last, so an
// exception while reading rows never reaches it.
template <class Celula>
void Grava(DataSet& dados, platform::sheet::XlsxWriter& planilha, int colunas, Celula celula)
{
    planilha.WriteHeader(Cabecalho(dados, colunas));
    for (dados.First(); !dados.Eof(); dados.Next()) {
        std::vector<Cell> linha;
        linha.reserve(colunas);
        for (int i = 0; i < colunas; ++i)
            linha.push_back(celula(*dados.Fields(i)));
        planilha.AppendRow(linha);
    }
    planilha.Save();
}

}  // namespace

void GravaPlanilhaPorCampo(DataSet& dados, const QString& caminho)
{
    platform::sheet::XlsxWriter planilha(caminho, QStringLiteral("Relatório"));
    planilha.AddEmptySheet(QStringLiteral("Sheet2"));
    Grava(dados, planilha, dados.FieldCount(), CelulaPorCampo);
}

void GravaPlanilhaPorTexto(DataSet& dados, const QString& caminho, int colunas)
{
    // Asking for 5 columns of a 3-field dataset gives 3; zero or a negative number gives all.
    const int total = colunas > 0 ? std::min(colunas, dados.FieldCount()) : dados.FieldCount();
    platform::sheet::XlsxWriter planilha(caminho, QStringLiteral("Sheet1"));
    Grava(dados, planilha, total, CelulaPorTexto);
}

}  // namespace korva
