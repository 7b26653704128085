#include "src/receivables/ExportacaoTitulosReceber.h"

#include "platform/core/Exceptions.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/core/Formatacao.h"

#include <QFile>
#include <QIODevice>

namespace korva::titulo_receber {

namespace {

QString Texto(const platform::db::Field& campo)
{
    if (campo.IsNull())
        return {};
    switch (campo.DataType()) {
    case platform::db::FieldType::Date:
        return campo.AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    case platform::db::FieldType::DateTime: {
        const QDateTime momento = campo.AsDateTime();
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
    return FormatFloat(QStringLiteral("0.00"), campo.AsDecimal()).replace(QLatin1Char(','), QLatin1Char('.'));
}

}  // namespace

QString CabecalhoExportacao()
{
    return QStringLiteral("Empresa ,Chave ,Espécie ,Titulo ,Descrição ,Cliente ,Empenho ,Emissão ,Vencimento ,"
                          "Vencimento Original ,Valor ,Data Baixa ,Valor Baixa ,Tipo Baixa, Espécie Cobrança ");
}

QString CampoCsv(const QString& texto)
{
    if (!texto.contains(QLatin1Char(',')) && !texto.contains(QLatin1Char('"')) && !texto.contains(QLatin1Char('\n'))
        && !texto.contains(QLatin1Char('\r')))
        return texto;
    QString citado = texto;
    citado.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + citado + QLatin1Char('"');
}

QString LinhaExportacao(const platform::db::DataSet& t)
{
    auto campo = [&t](const char* nome) { return CampoCsv(Texto(*t.FieldByName(nome))); };
    QString linha;
    for (const char* nome : {"CODIGO_EMPRESA", "CHAVE", "CODIGO_ESPECIE", "NUMERO_TITULO", "DESCRICAO_TITULO",
                             "CODIGO_CLIENTE", "CODIGO_EMPENHO", "DATA_EMISSAO", "DATA_VENCIMENTO",
                             "DATA_VENCIMENTO_ORIGINAL"})
        linha += campo(nome) + QLatin1Char(',');
    linha += Valor(*t.FieldByName("VALOR")) + QLatin1Char(',');
    linha += campo("DATA_BAIXA") + QLatin1Char(',');
    linha += Valor(*t.FieldByName("VALOR_RECEBIDO")) + QLatin1Char(',');
    linha += campo("CODIGO_TIPO_BAIXA") + QStringLiteral(", ");
    linha += campo("DESCRICAO_ESPECIE_COBRANCA");
    return linha;
}

void GravaExportacao(platform::db::DataSet& titulos, QIODevice& saida)
{
    auto grava = [&saida](const QString& linha) {
        const QByteArray bytes = (linha + QStringLiteral("\r\n")).toUtf8();
        if (saida.write(bytes) != bytes.size())
            throw platform::Exception(saida.errorString());
    };
    grava(CabecalhoExportacao());
    for (titulos.First(); !titulos.Eof(); titulos.Next())
        grava(LinhaExportacao(titulos));
}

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
    if (titulos.IsEmpty()) {
        platform::ui::MessageDlg(QStringLiteral("Não há dados para serem gerados !"), platform::ui::mtInformation,
                                 {platform::ui::mbOK});
        return;
    }
    QFile arquivo(ArquivoExportacao(escolhido));
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw platform::Exception(arquivo.errorString());
    titulos.DisableControls();
    try {
        GravaExportacao(titulos, arquivo);
    } catch (...) {
        titulos.EnableControls();
        throw;
    }
    titulos.EnableControls();
    arquivo.close();
    platform::ui::MessageDlg(QStringLiteral("Arquivo gerado !"), platform::ui::mtInformation, {platform::ui::mbOK});
}

}  // namespace korva::titulo_receber
