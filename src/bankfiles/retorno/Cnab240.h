#pragma once

#include "src/bankfiles/retorno/LinhaResultado.h"
#include "src/bankfiles/retorno/ResultadoLeitura.h"

#include <QString>

#include <optional>

namespace korva::retorno {
class ArquivoRetorno;
class Registro;
class RegistroDeBytes;
}  // namespace korva::retorno

// What every FEBRABAN CNAB 240 return reader shares.
namespace korva::retorno::cnab240 {

inline constexpr int kTamanhoRegistro = 240;

inline constexpr QChar kHeaderArquivo = u'0';
inline constexpr QChar kHeaderLote = u'1';
inline constexpr QChar kDetalhe = u'3';

// Record type (position 8) and segment (position 14) of a line.
QChar Tipo(const Registro& registro);
QString Segmento(const Registro& registro);
// The segment as its letter, without making a text of it: position 14 as it
// stands (a blank is no segment letter).
QChar LetraDoSegmento(const Registro& registro);
// The same over a line's bytes.
QChar Tipo(const RegistroDeBytes& registro);
QChar LetraDoSegmento(const RegistroDeBytes& registro);

// Segment J carrying the J-52 supplement: position 15 blank and 18-19 "52".
bool EhJ52(const Registro& registro);
bool EhJ52(const RegistroDeBytes& registro);

// Occurrence code n (1 to 5) at 231-240.
QString Ocorrencia(const Registro& registro, int n);
bool AlgumaOcorrencia(const Registro& registro, const QString& codigo);
// IR1 to IR5 from the line.
void EscreveOcorrencias(const Registro& registro, LinhaResultado& linha);
void EscreveOcorrencias(const RegistroDeBytes& registro, LinhaResultado& linha);

// Checks the file before anything is read: the file header (first line) must
// be a CNAB 240 file header, of `banco` when one is given; otherwise the
// refusal warning. Every line must then be a 240-position record of a known
// type, or ErroArquivoRetorno is raised naming it. An empty file passes.
std::optional<QString> ConfereArquivo(const ArquivoRetorno& arquivo, const QString& banco = {});
// The same over the file's bytes, without decoding it: the same warnings and errors.
std::optional<QString> ConfereBytesDoArquivo(const ArquivoRetorno& arquivo, const QString& banco = {});

}  // namespace korva::retorno::cnab240
