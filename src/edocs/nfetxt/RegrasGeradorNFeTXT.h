#pragma once

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

// The window-free rules of the NF-e text-file generator: numbering, the
// references heading, the batch file's name and text, and the invoices that
// got no text.
namespace korva::edoc::nfetxt {

// The seven invoice kinds the generator knows.
bool TipoNotaConhecido(const QString& Tipo);
// Incoming kinds keep their text in ARQUIVO_TEXTO_NFE_ENTRADA.
bool TipoNotaEntrada(const QString& Tipo);

// A requested invoice that exists: [key, number (9 digits), series (3), recipient].
struct NotaSolicitada {
    QString sequencial;
    QString numero;
    QString serie;
    QString destinatario;
};
NotaSolicitada MontaNotaSolicitada(qint64 Sequencial, qint64 Numero, const QString& Serie,
                                   const QString& Codigo, const QString& Nome);

// Kind "F" in homologation (environment 2) with a first number above -1 gets
// that number and the next ones, in reading order; everything else keeps nNF.
class NumeracaoNFe {
public:
    NumeracaoNFe(const QString& Tipo, double PrimeiroNumero, int Ambiente)
        : forcada_(Tipo == QLatin1String("F") && PrimeiroNumero > -1 && Ambiente == 2),
          proximo_(static_cast<qint64>(PrimeiroNumero)) {}
    qint64 numero(qint64 NumeroDaNota) { return forcada_ ? proximo_++ : NumeroDaNota; }

private:
    bool forcada_;
    qint64 proximo_;
};

// The extra information text with the referenced documents' heading
// ("DE", "DS" and "A"), cut to 4344 characters.
QString InformacaoComReferencias(const QString& Extra, const QString& Tipo,
                                 const QList<QVariantMap>& Referenciadas);
QString CortaInformacaoExtra(const QString& Texto);

// Drops \ / : * ? " < > | so a user name or suffix never makes a path.
QString LimpaNomeArquivo(const QString& Texto);
QString NomeArquivoLote(qint64 Minimo, qint64 Maximo, const QString& Usuario, const QDateTime& Momento,
                        const QString& Sufixo);
// "NOTA FISCAL|" + count + "|" + CR, then the invoice texts.
QString TextoLote(const QStringList& TextosNotas);

// Requested invoices whose key was not read, in request order.
QList<NotaSolicitada> NotasNaoGeradas(const QList<NotaSolicitada>& Solicitadas, const QSet<QString>& Lidas);
// Rows for the message grid: ["Nota: " + number, "Série: " + series, "Destinatário: " + recipient].
QList<QStringList> LinhasMensagem(const QList<NotaSolicitada>& NaoGeradas);

// The web emitter's page http://<ip>:<port>/korva-nfe/, built only from a
// host name or address (trimmed) and a port 1..65535; an empty QUrl when
// either is not one, so a setting can never change the scheme or the path.
QUrl EnderecoEmissorWeb(const QString& Ip, const QString& Porta);

}  // namespace korva::edoc::nfetxt
