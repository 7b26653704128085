/*
 * Loads a workstation's reader settings as stored and translates them into QSerialPort settings.
 * LeParametroLeitor does no checking beyond trimming the reader type; AjustaPorta does the
 * interpreting, so the accepted values are decided there. Speed, data bits and flow control are
 * left alone when not recognised, whereas port name, stop bits and parity are set on each call.
 */
#include "src/foundation/data/ParametroLeitor.h"

#include "src/foundation/data/ConsultaSql.h"

#include <QSerialPort>

namespace korva {

std::optional<ParametroLeitor> LeParametroLeitor(const QVariant& empresa, const QString& estacao)
{
    // Only the parameter is upper-cased, so a row is found when its station name is stored in
    // upper case.
    const auto q = sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG #6018 */ * FROM korva_pcp.parametro_balanca
 WHERE codigo_empresa = :codigo_empresa
   AND estacao = :estacao)SQL"),
                             {{"codigo_empresa", empresa}, {"estacao", estacao.toUpper()}});
    if (q->Eof())
        return std::nullopt;
    const auto texto = [&q](const char* coluna) { return q->FieldByName(QLatin1String(coluna))->AsString(); };
    // A null column stays a null QVariant instead of becoming a stored 0. In AjustaPorta its
    // toInt() gives 0, which is neither an accepted speed nor an accepted number of data bits.
    const auto numero = [&q](const char* coluna) {
        platform::db::Field* campo = q->FieldByName(QLatin1String(coluna));
        return campo->IsNull() ? QVariant() : QVariant(campo->AsInteger());
    };
    return ParametroLeitor{texto("PORTA_LEITOR"),       numero("BITS_SEGUNDOS_LEITOR"),
                           numero("BITS_DADOS_LEITOR"), texto("BITS_PARADA_LEITOR"),
                           texto("PARIDADE_LEITOR"),    texto("CONTROLE_FLUXO_LEITOR"),
                           texto("TIPO_LEITOR").trimmed()};
}

namespace {

// `bits_parada_leitor` is a text read as a number in either decimal writing:
// "1.5" as the set-up dialog writes it, "1,5" or "1.0" as others may.
QSerialPort::StopBits BitsParada(const QString& armazenado)
{
    bool numero = false;
    // "1,5" becomes "1.5" and gives one and a half stop bits. "2", an empty text and a text that
    // is no number all end in TwoStop below.
    const double bits = QString(armazenado).trimmed().replace(u',', u'.').toDouble(&numero);
    if (numero && bits == 1.0)
        return QSerialPort::OneStop;
    if (numero && bits == 1.5)
        return QSerialPort::OneAndHalfStop;
    return QSerialPort::TwoStop;
}

}  // namespace

void AjustaPorta(QSerialPort& porta, const ParametroLeitor& parametro)
{
    porta.setPortName(parametro.porta);
    const int velocidade = parametro.bitsSegundos.toInt();
    // A speed outside this list, such as 115200, leaves the port at its current speed.
    for (int aceita : {2400, 4800, 9600, 14400, 19200, 38400})
        if (velocidade == aceita)
            porta.setBaudRate(velocidade);
    const int dados = parametro.bitsDados.toInt();
    // The DataBits values of QSerialPort are the numbers 5 to 8 themselves, so the cast is valid
    // only within this range.
    if (dados >= 5 && dados <= 8)
        porta.setDataBits(QSerialPort::DataBits(dados));
    porta.setStopBits(BitsParada(parametro.bitsParada));
    const QString paridade = parametro.paridade.trimmed();
    // The last branch takes every other text, the empty one included, as space parity.
    porta.setParity(paridade == u"Nenhum"  ? QSerialPort::NoParity
                    : paridade == u"Par"   ? QSerialPort::EvenParity
                    : paridade == u"Ímpar" ? QSerialPort::OddParity
                    : paridade == u"Marca" ? QSerialPort::MarkParity
                                           : QSerialPort::SpaceParity);
    const QString fluxo = parametro.controleFluxo.trimmed();
    if (fluxo == u"Nenhum")
        porta.setFlowControl(QSerialPort::NoFlowControl);
    else if (fluxo == u"Hardware")
        porta.setFlowControl(QSerialPort::HardwareControl);
    else if (fluxo == u"Software")
        porta.setFlowControl(QSerialPort::SoftwareControl);
}

}  // namespace korva
