#include "src/foundation/core/Numeros.h"

#include "src/foundation/core/EConvertError.h"
#include "src/foundation/core/Formatacao.h"

#include "platform/core/Decimal.h"

#include <QStringList>

#include <cmath>

namespace korva {

namespace {

bool ParaLogico(const QVariant& valor)
{
    if (!valor.isNull()) {
        switch (valor.metaType().id()) {
        case QMetaType::Bool:
            return valor.toBool();
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Double:
        case QMetaType::Float:
            return valor.toDouble() != 0;
        case QMetaType::QString: {
            const QString texto = valor.toString().trimmed();
            if (texto.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
                return true;
            if (texto.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
                return false;
            double numero = 0;
            if (TryStrToFloat(texto, numero))
                return numero != 0;
            break;
        }
        default:
            break;
        }
    }
    throw EConvertError(QStringLiteral("Não foi possível converter o valor '%1' em lógico")
                            .arg(valor.isNull() ? QStringLiteral("Null") : valor.toString()));
}

}  // namespace

double TextoParaValor(const QString& Texto, double Padrao)
{
    QString texto = Texto;
    return StrToFloatDef(texto.remove(u'.'), Padrao);
}

double Arredonda(std::uint8_t Casas, double Valor)
{
    // long double is the x87 extended type here, as on the original platform.
    const long double escala = std::pow(10.0L, static_cast<long double>(Casas));
    const long double inteiro = std::nearbyintl(static_cast<long double>(Valor) * escala);
    return static_cast<double>(inteiro / escala);
}

std::optional<qint64> CodigoDigitado(const QString& Texto)
{
    const auto numero = platform::Decimal::TryParse(Texto.trimmed());
    if (!numero)
        return std::nullopt;
    bool inteiro = false;
    const qint64 codigo = numero->Normalized().ToString().toLongLong(&inteiro);
    return inteiro ? std::optional<qint64>(codigo) : std::nullopt;
}

QVariant Nvl(const QVariant& Valor, const QVariant& Padrao) { return Valor.isNull() ? Padrao : Valor; }

QVariant EscolheValor(const QVariant& Condicao, const QVariant& SeVerdadeiro, const QVariant& SeFalso)
{
    return ParaLogico(Condicao) ? SeVerdadeiro : SeFalso;
}

void DecodificaDataHora(TPartesDataHora& Partes, const QDateTime& DataHora)
{
    const QDateTime momento = DataHora.isValid() ? DataHora : QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    const QDate data = momento.date();
    const QTime hora = momento.time();
    Partes.Ano = static_cast<std::uint16_t>(data.year());
    Partes.Mes = static_cast<std::uint16_t>(data.month());
    Partes.Dia = static_cast<std::uint16_t>(data.day());
    Partes.Hora = static_cast<std::uint16_t>(hora.hour());
    Partes.Minuto = static_cast<std::uint16_t>(hora.minute());
    Partes.Segundo = static_cast<std::uint16_t>(hora.second());
    Partes.Milissegundo = static_cast<std::uint16_t>(hora.msec());
}

QString RetornaNomeMes(int Mes)
{
    static const QStringList nomes{"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho", "Julho",
                                   "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"};
    return Mes >= 1 && Mes <= 12 ? nomes[Mes - 1] : QString();
}

QString NomeMes(int Mes) { return RetornaNomeMes(Mes); }

}  // namespace korva
