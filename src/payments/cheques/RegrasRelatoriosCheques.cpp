#include "src/payments/cheques/RegrasRelatoriosCheques.h"

#include "platform/core/Extenso.h"

namespace korva::cheques {

QString NomeMesMaiusculo(int mes)
{
    static const char* const kMeses[] = {"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
                                         "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
    if (mes < 1 || mes > 12)
        return {};
    return QString::fromUtf8(kMeses[mes - 1]);
}

QString MaiusculasAZ(const QString& texto)
{
    QString resultado = texto;
    for (QChar& c : resultado)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return resultado;
}

QString LocalEData(const QString& cidadeEmpresa, const QDate& data)
{
    // Day, month and year are cut from the date written dd/mm/yyyy.
    const QString texto = data.toString(QStringLiteral("dd/MM/yyyy"));
    return MaiusculasAZ(cidadeEmpresa) + QStringLiteral(", ") + texto.mid(0, 2) + QStringLiteral(" de ")
           + NomeMesMaiusculo(texto.mid(3, 2).toInt()) + QStringLiteral(" de ") + texto.mid(6, 4);
}

QString RecebemosDe(const QString& razaoSocialEmpresa)
{
    return QStringLiteral("Recebemos de ") + MaiusculasAZ(razaoSocialEmpresa);
}

QString ImportanciaPorExtenso(const platform::Decimal& valor)
{
    platform::TExtenso extenso;
    extenso.SetMoeda(QStringLiteral("real"), QStringLiteral("reais"));
    extenso.SetCentavos(QStringLiteral("centavo"), QStringLiteral("centavos"));
    return MaiusculasAZ(extenso.GetExtenso(valor.ToDouble()));
}

QString LinhaBanco(const QString& nomeBanco) { return QStringLiteral("Banco: ") + nomeBanco; }

}  // namespace korva::cheques
