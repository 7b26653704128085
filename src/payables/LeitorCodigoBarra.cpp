#include "src/payables/LeitorCodigoBarra.h"

#include "platform/ui/EventRouting.h"
#include "src/foundation/data/ConsultaSql.h"

namespace korva::titulo_pagar {

std::optional<ParametroLeitor> LeParametroLeitor(const QVariant& empresa, const QString& estacao)
{
    const auto q = sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG #6018 */ * FROM korva_pcp.parametro_balanca
 WHERE codigo_empresa = :codigo_empresa
   AND estacao = :estacao)SQL"),
                             {{"codigo_empresa", empresa}, {"estacao", estacao.toUpper()}});
    if (q->Eof())
        return std::nullopt;
    const auto texto = [&q](const char* coluna) { return q->FieldByName(QLatin1String(coluna))->AsString(); };
    const auto numero = [&q](const char* coluna) {
        platform::db::Field* campo = q->FieldByName(QLatin1String(coluna));
        return campo->IsNull() ? QVariant() : QVariant(campo->AsInteger());
    };
    return ParametroLeitor{texto("PORTA_LEITOR"),       numero("BITS_SEGUNDOS_LEITOR"),
                           numero("BITS_DADOS_LEITOR"), texto("BITS_PARADA_LEITOR"),
                           texto("PARIDADE_LEITOR"),    texto("CONTROLE_FLUXO_LEITOR")};
}

void AjustaPorta(QSerialPort& porta, const ParametroLeitor& parametro)
{
    porta.setPortName(parametro.porta);
    const int velocidade = parametro.bitsSegundos.toInt();
    for (int aceita : {2400, 4800, 9600, 14400, 19200, 38400})
        if (velocidade == aceita)
            porta.setBaudRate(velocidade);
    const int dados = parametro.bitsDados.toInt();
    if (dados >= 5 && dados <= 8)
        porta.setDataBits(QSerialPort::DataBits(dados));
    const QString parada = parametro.bitsParada.trimmed();
    porta.setStopBits(parada == u"1"     ? QSerialPort::OneStop
                      : parada == u"1.5" ? QSerialPort::OneAndHalfStop
                                         : QSerialPort::TwoStop);
    const QString paridade = parametro.paridade.trimmed();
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

DestinoLeitura DestinoDoCodigoLido(int bancoPagador, bool bradescoCnab240, const QString& modalidade)
{
    const bool temPaginaConta =
        bancoPagador == 33 || bancoPagador == 41 || (bancoPagador == 237 && bradescoCnab240) || bancoPagador == 637 ||
        bancoPagador == 756;
    switch (bancoPagador) {
    case 1: case 33: case 41: case 237: case 341: case 356: case 399: case 409: case 422: case 637: case 745: case 756:
        return modalidade == u"11" && temPaginaConta ? DestinoLeitura::Conta : DestinoLeitura::Boleto;
    default:
        return DestinoLeitura::Nenhum;
    }
}

LeitorCodigoBarra::LeitorCodigoBarra(QObject* parent) : QObject(parent)
{
    porta_.setPortName(QStringLiteral("COM2"));
    porta_.setBaudRate(QSerialPort::Baud9600);
    porta_.setDataBits(QSerialPort::Data8);
    porta_.setStopBits(QSerialPort::OneStop);
    porta_.setParity(QSerialPort::NoParity);
    platform::ui::On(&porta_, &QSerialPort::readyRead, this, &LeitorCodigoBarra::Le);
}

bool LeitorCodigoBarra::Abre(const ParametroLeitor& parametro)
{
    Fecha();
    AjustaPorta(porta_, parametro);
    return Abre();
}

bool LeitorCodigoBarra::Abre()
{
    if (porta_.isOpen())
        return true;
    pendente_.clear();
    descartando_ = false;
    if (!porta_.open(QIODevice::ReadOnly))
        return false;
    emit Conexao(true);
    return true;
}

void LeitorCodigoBarra::Fecha()
{
    if (!porta_.isOpen())
        return;
    porta_.close();
    emit Conexao(false);
}

void LeitorCodigoBarra::Le()
{
    // Read in pieces no longer than a line may be, so that a device that
    // never ends its line costs a bounded buffer.
    while (porta_.bytesAvailable() > 0) {
        const QByteArray lido = porta_.read(kTamanhoMaximoLinhaLeitor + 2);
        if (lido.isEmpty())
            break;
        pendente_ += lido;
        for (qsizetype fim = pendente_.indexOf("\r\n"); fim >= 0; fim = pendente_.indexOf("\r\n")) {
            const QByteArray linha = pendente_.left(fim);
            pendente_.remove(0, fim + 2);
            if (descartando_)
                descartando_ = false;  // the end of the line already refused
            else
                emit Pacote(QString::fromLatin1(linha).trimmed());
        }
        // One more byte than a line: a CR that may still get its LF.
        if (pendente_.size() > kTamanhoMaximoLinhaLeitor + 1) {
            if (!descartando_)
                emit LinhaRecusada(QStringLiteral("O leitor enviou mais de %1 caracteres sem fim de linha (CR LF): "
                                                  "a leitura foi descartada. Leia o código novamente.")
                                       .arg(kTamanhoMaximoLinhaLeitor));
            descartando_ = true;
            pendente_ = pendente_.endsWith('\r') ? QByteArray("\r") : QByteArray();
        }
    }
}

}  // namespace korva::titulo_pagar
