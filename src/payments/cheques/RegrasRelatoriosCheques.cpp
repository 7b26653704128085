/*
 * Builds the fixed texts around the fields of a cheque receipt. Upper-casing and amounts in words
 * come from the cheque printing rules, so a receipt spells an amount as those rules do.
 */
#include "src/payments/cheques/RegrasRelatoriosCheques.h"

#include "src/payments/cheques/RegrasChequeCliente.h"

namespace korva::cheques {

QString NomeMesMaiusculo(int mes)
{
    static const char* const kMeses[] = {"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
                                         "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
    if (mes < 1 || mes > 12)
        return {};
    return QString::fromUtf8(kMeses[mes - 1]);
}

// 5 March 2024 is written "05/03/2024": positions 0, 3 and 6 give "05", month 3 ("MARÇO") and
// "2024". An invalid date gives an empty text, so the month reads as 0 and day, month name and
// year stay blank.
QString LocalEData(const QString& cidadeEmpresa, const QDate& data)
{
    // Day, month and year are cut from the date written dd/mm/yyyy.
    const QString texto = data.toString(QStringLiteral("dd/MM/yyyy"));
    return pagamento::cheques::MaiusculaAZ(cidadeEmpresa) + QStringLiteral(", ") + texto.mid(0, 2) + QStringLiteral(" de ")
           + NomeMesMaiusculo(texto.mid(3, 2).toInt()) + QStringLiteral(" de ") + texto.mid(6, 4);
}

QString RecebemosDe(const QString& razaoSocialEmpresa)
{
    return QStringLiteral("Recebemos de ") + pagamento::cheques::MaiusculaAZ(razaoSocialEmpresa);
}

QString ImportanciaPorExtenso(const platform::Decimal& valor) { return pagamento::cheques::PalavrasDoValor(valor); }

QString LinhaBanco(const QString& nomeBanco) { return QStringLiteral("Banco: ") + nomeBanco; }

}  // namespace korva::cheques
