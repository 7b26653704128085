#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>

// Number, variant and date helpers shared by both libraries.
namespace korva {

// A typed amount: "." thousands separators are dropped and "," is the decimal
// separator; Padrao when the text is no number.
double TextoParaValor(const QString& Texto, double Padrao);

// Valor x 10^Casas rounded to the nearest integer, an exact half to the even
// neighbour, divided by 10^Casas. As on the original platform the scaling is
// done in extended precision on the binary value, so Arredonda(2, 2.675) is
// 2.67 (the double nearest 2.675 lies below it) and Arredonda(2, 0.125) 0.12.
double Arredonda(std::uint8_t Casas, double Valor);

// The whole number a typed code holds ("0077", " 12 ", "12.0"); none for an
// empty text, a fraction or what is no number, which no register holds.
std::optional<qint64> CodigoDigitado(const QString& Texto);

// Valor, or Padrao when Valor is Null (a null or invalid QVariant).
QVariant Nvl(const QVariant& Valor, const QVariant& Padrao);
// SeVerdadeiro when Condicao converts to true, else SeFalso. Numbers are true
// when not 0; texts "true"/"false" (any case) or a number; anything else
// (Null included) raises EConvertError.
QVariant EscolheValor(const QVariant& Condicao, const QVariant& SeVerdadeiro, const QVariant& SeFalso);

struct TPartesDataHora {
    std::uint16_t Ano = 0;
    std::uint16_t Mes = 0;
    std::uint16_t Dia = 0;
    std::uint16_t Hora = 0;
    std::uint16_t Minuto = 0;
    std::uint16_t Segundo = 0;
    std::uint16_t Milissegundo = 0;
};
void DecodificaDataHora(TPartesDataHora& Partes, const QDateTime& DataHora);

// "Janeiro" .. "Dezembro"; empty outside 1 to 12.
QString RetornaNomeMes(int Mes);
QString NomeMes(int Mes);

}  // namespace korva
