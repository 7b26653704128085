#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <exception>

// The e-document manager as the window reaches it: plain HTTP to the
// company's host and port, one cookie line of credentials, replies read as
// text by their charset. Window-free, so it is tested against a fake server.
namespace korva::edoc {

// The company's settings as read from its parameter row (a Null is a
// missing setting).
struct ConfiguracaoManager {
    QVariant host, porta, grupo, usuario, senha, delimitador, cnpj;
};

// The encoding the callers apply to request values: letters, digits and
// ! $ ' ( ) * - . @ _ as they are, a blank as "+", anything else as %XX of
// its UTF-8 bytes.
QString CodificaUrl(const QString& Texto);

// The cookie's value ("ManagerAPIWeb=cnpj=…;"); each value is encoded, so a
// password with "&" or ";" cannot split it.
QByteArray CabecalhoAutenticacao(const QString& Cnpj, const QString& Grupo, const QString& Usuario,
                                 const QString& Senha);

// The body decoded by the reply's declared charset (UTF-8 when none or unknown).
QString DecodificaResposta(const QByteArray& Corpo, const QByteArray& TipoConteudo);

// Raises when the reply holds "EXCEPTION" (any case): the class after the
// first delimiter, a blank and the rest.
void validaException(const QString& Retorno, const QString& Delimitador);
bool validaExceptionSemRetornarExcecao(const QString& Retorno);
// What validaException raises for an exception reply, as text: the class, a
// blank and the message (what the user reads, never the raw "EXCEPTION|").
QString MensagemDaExcecao(const QString& Retorno, const QString& Delimitador);

// The text of an error as the user reads it.
QString TextoDoErro(const std::exception& Erro);

// The value of Nome in a reply of name=value lines (compared without case);
// empty when absent.
QString ValorDaLinha(const QString& Resposta, const QString& Nome);

class ClienteManager {
public:
    // Bounds every exchange: a silent manager ends in the transport error.
    static constexpr int kTempoLimiteMs = 30000;
    // Sending, settling and voiding wait on the tax authority.
    static constexpr int kTempoLimiteLongoMs = 180000;
    // Every time limit is multiplied by this (tests shorten them; 1 otherwise).
    static void DefineFatorTempoLimite(double Fator);
    // The largest reply taken, as a PDF download's: a longer one is refused
    // while it arrives.
    static constexpr qint64 kTamanhoMaximoResposta = 50LL * 1024 * 1024;

    // Checks the six settings in order (the first missing raises its
    // "Atenção! … não configurad…!"), then takes the address, the
    // credentials and the delimiter; Cnpj (when not Null) replaces the
    // company's. A refusal keeps what was configured before.
    void Configura(const ConfiguracaoManager& Config, const QVariant& Cnpj);

    bool Configurado() const { return !cookie_.isEmpty(); }
    const QString& ServerURL() const { return serverUrl_; }
    const QString& Delimitador() const { return delimitador_; }
    // The cookie as sent (tests and the fake read it; never shown or logged).
    const QByteArray& Cookie() const { return cookie_; }

    // ServerURL + Caminho; an error status or no reply raises, and so does a
    // reply above kTamanhoMaximoResposta or holding a NUL.
    QString Get(const QString& Caminho, int TempoLimiteMs = kTempoLimiteMs) const;
    // Linhas joined with "&", posted as a form; values go as the caller
    // encoded them.
    QString Post(const QString& Caminho, const QStringList& Linhas, int TempoLimiteMs = kTempoLimiteMs) const;

private:
    QString serverUrl_;
    QString delimitador_;
    QByteArray cookie_;
};

}  // namespace korva::edoc
