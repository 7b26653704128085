/*
 * Writes a dataset of titles to a CSV file chosen by the user. ExportaTitulos asks for the name,
 * checks it and the list, opens the file and hands it to GravaExportacao, which writes the heading
 * and then walks the dataset by its cursor. Each row passes through one CamposLinha, which turns
 * fields into text with Texto and Valor and quotes the text ones with CampoCsv. The heading and
 * Linha must keep the same fifteen columns in the same order.
 */
#include "src/receivables/ExportacaoTitulosReceber.h"

#include "platform/core/Exceptions.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"

#include <QFile>
#include <QIODevice>

#include <cstdint>
#include <vector>

namespace korva::titulo_receber {

namespace {

// A null field becomes empty text, so its column stays in the line with nothing between the
// commas.
QString Texto(const platform::db::Field& campo)
{
    if (campo.IsNull())
        return {};
    switch (campo.DataType()) {
    case platform::db::FieldType::Date:
        return campo.AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    case platform::db::FieldType::DateTime: {
        const QDateTime momento = campo.AsDateTime();
        // A time of exactly midnight counts as no time: 05/03/2024 00:00:00 is written 05/03/2024,
        // while 05/03/2024 14:30:00 keeps its time.
        if (momento.time() == QTime(0, 0))
            return momento.date().toString(QStringLiteral("dd/MM/yyyy"));
        return momento.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    default:
        return campo.AsString();
    }
}

// "0.00" whatever the decimal separator of the place.
QString Valor(const platform::db::Field& campo)
{
    // Works in whole cents, so no locale takes part. The sign is set apart because the integer
    // part loses it: -5 cents gives 0 and 5, padded to 05, written as -0.05.
    const std::int64_t centavos = campo.AsDecimal().ToCents();
    const std::int64_t absoluto = centavos < 0 ? -centavos : centavos;
    return (centavos < 0 ? QStringLiteral("-") : QString()) + QString::number(absoluto / 100) + QLatin1Char('.') +
           QString::number(absoluto % 100).rightJustified(2, QLatin1Char('0'));
}

}  // namespace

QString CabecalhoExportacao()
{
    // The spaces around the names are part of the heading as written. Ten columns match the list
    // in CamposLinha, the other five the fields it holds by name.
    return QStringLiteral("Empresa ,Chave ,Espécie ,Titulo ,Descrição ,Cliente ,Empenho ,Emissão ,Vencimento ,"
                          "Vencimento Original ,Valor ,Data Baixa ,Valor Baixa ,Tipo Baixa, Espécie Cobrança ");
}

QString CampoCsv(const QString& texto)
{
    if (!texto.contains(QLatin1Char(',')) && !texto.contains(QLatin1Char('"')) && !texto.contains(QLatin1Char('\n'))
        && !texto.contains(QLatin1Char('\r')))
        return texto;
    QString citado = texto;
    // Inner quotes are doubled before the outer ones are added, or the outer pair would be doubled
    // too: A "B", C becomes "A ""B"", C".
    citado.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + citado + QLatin1Char('"');
}

namespace {

// The fields of a line, looked up once per export.
struct CamposLinha {
    // Keeps pointers to the dataset's fields, not values: Linha reads whatever row the cursor is
    // on, and the dataset must outlive this object.
    explicit CamposLinha(const platform::db::DataSet& t)
    {
        for (const char* nome : {"CODIGO_EMPRESA", "CHAVE", "CODIGO_ESPECIE", "NUMERO_TITULO", "DESCRICAO_TITULO",
                                 "CODIGO_CLIENTE", "CODIGO_EMPENHO", "DATA_EMISSAO", "DATA_VENCIMENTO",
                                 "DATA_VENCIMENTO_ORIGINAL"})
            inicio.push_back(t.FieldByName(nome));
        valor = t.FieldByName("VALOR");
        baixa = t.FieldByName("DATA_BAIXA");
        recebido = t.FieldByName("VALOR_RECEBIDO");
        tipoBaixa = t.FieldByName("CODIGO_TIPO_BAIXA");
        especieCobranca = t.FieldByName("DESCRICAO_ESPECIE_COBRANCA");
    }

    QString Linha() const
    {
        QString linha;
        linha.reserve(160);
        for (const platform::db::Field* campo : inicio)
            linha += CampoCsv(Texto(*campo)) + QLatin1Char(',');
        // Amounts skip CampoCsv because Valor yields just digits, a point and perhaps a minus
        // sign, none of which needs quoting.
        linha += Valor(*valor) + QLatin1Char(',');
        linha += CampoCsv(Texto(*baixa)) + QLatin1Char(',');
        linha += Valor(*recebido) + QLatin1Char(',');
        linha += CampoCsv(Texto(*tipoBaixa)) + QStringLiteral(", ");
        linha += CampoCsv(Texto(*especieCobranca));
        return linha;
    }

    std::vector<const platform::db::Field*> inicio;
    const platform::db::Field *valor, *baixa, *recebido, *tipoBaixa, *especieCobranca;
};

}  // namespace

QString LinhaExportacao(const platform::db::DataSet& t) { return CamposLinha(t).Linha(); }

void GravaExportacao(platform::db::DataSet& titulos, QIODevice& saida)
{
    auto grava = [&saida](const QString& linha) {
        const QByteArray bytes = (linha + QStringLiteral("\r\n")).toUtf8();
        // QIODevice::write returns the bytes accepted, or -1 on error; a partial write differs
        // from the size as well and ends the export.
        if (saida.write(bytes) != bytes.size())
            throw platform::Exception(saida.errorString());
    };
    grava(CabecalhoExportacao());
    // Looked up before DisableControls, so an exception here leaves no disabled controls behind.
    const CamposLinha campos(titulos);
    // The grid is not redrawn on every row.
    titulos.DisableControls();
    try {
        for (titulos.First(); !titulos.Eof(); titulos.Next())
            grava(campos.Linha());
    } catch (...) {
        // DisableControls needs its EnableControls on the failing path too, or the grid would stay
        // frozen after a write error.
        titulos.EnableControls();
        throw;
    }
    titulos.EnableControls();
}

// The name is not inspected: titulos gives titulos.csv and titulos.csv gives titulos.csv.csv.
QString ArquivoExportacao(const QString& escolhido) { return escolhido + QStringLiteral(".csv"); }

void ExportaTitulos(platform::db::DataSet& titulos)
{
    platform::ui::FileDialogRequest pedido;
    const QString escolhido = platform::ui::SaveFileName(pedido);
    if (escolhido.isEmpty())
        return;
    if (escolhido.trimmed().isEmpty()) {
        platform::ui::MessageDlg(QStringLiteral("ATENÇÃO: Escolha um arquivo de saída válido !"),
                                 platform::ui::mtError, {platform::ui::mbOK});
        return;
    }
    // Checked before the file is opened, since Truncate would already have emptied an existing
    // file of that name.
    if (titulos.IsEmpty()) {
        platform::ui::MessageDlg(QStringLiteral("Não há dados para serem gerados !"), platform::ui::mtInformation,
                                 {platform::ui::mbOK});
        return;
    }
    QFile arquivo(ArquivoExportacao(escolhido));
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw platform::Exception(arquivo.errorString());
    GravaExportacao(titulos, arquivo);
    arquivo.close();
    platform::ui::MessageDlg(QStringLiteral("Arquivo gerado !"), platform::ui::mtInformation, {platform::ui::mbOK});
}

}  // namespace korva::titulo_receber
