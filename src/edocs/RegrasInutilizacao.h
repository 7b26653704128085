#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// What the number-range voiding dialogs decide without their window: the
// checks of the range entered, the form sent to the manager and the reading
// of its reply.
namespace korva::edoc::inutilizacao {

// The range as typed (texts of the edits).
struct FaixaDigitada {
    QString serie, faixaInicial, faixaFinal, motivo;
};

// A refusal of the entry: the text and whether it is a warning (else an error).
struct Recusa {
    QString texto;
    bool aviso = false;
};

// Reason length the authority asks for (at least; the edit takes at most 60).
constexpr int kMotivoMinimo = 15;
constexpr int kMotivoMaximo = 60;

// The checks in order; the first failing one. ExigeEmitente adds the CT-e
// emitter check after the series.
std::optional<Recusa> ConfereFaixa(const FaixaDigitada& Faixa, bool ExigeEmitente = false, bool TemEmitente = true);

// Raises the refusal's message when the reply is not an accepted voiding
// (no "EXCEPTION", no rejection word, holds "|102|"); a manager exception
// without commas is read with the manager's delimiter (class and message).
void validaException(const QString& Retorno, const QString& Delimitador = QStringLiteral("|"));

struct RetornoAceito {
    QString protocolo, mensagem;
};
// The protocol (first word) and the message after the first ",".
RetornoAceito LeRetornoNFe(const QString& Retorno);
// The protocol, then the message after the reply code (the next word).
RetornoAceito LeRetornoCTe(const QString& Retorno);

using Campos = QList<QPair<QString, QString>>;
// Name=value pairs joined with "&", names and values encoded as form data
// (letters, digits and * - . _ kept, blank "+", other bytes %XX).
QString CodificaFormulario(const Campos& Lista);
QString CodificaFormularioValor(const QString& Texto);

struct Pedido {
    QString ano, cnpj, serie, inicial, final_, motivo, grupo;
};
// Grupo, CNPJ, Ano, Serie, NFIni, NFFin, Justificativa.
Campos CamposNFe(const Pedido& P);
// Ano, cnpj, Serie, CTIni, CTFin, Justificativa and arquivo (those lines as
// name=value CR LF); empty values are left out.
Campos CamposCTe(const Pedido& P);

}  // namespace korva::edoc::inutilizacao
