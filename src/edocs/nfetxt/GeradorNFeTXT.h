#pragma once

#include "src/edocs/nfetxt/RegrasGeradorNFeTXT.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace platform::db {
class Database;
}

// Turns a list of the company's own invoices into NF-e text for the outside
// emitter: the texts kept per invoice and one batch file in the company's
// folder (emitter type 2), or only the NF-e record ids for the conference
// print (type 1). Every failure raises its step's message + CR + the cause.
namespace korva::edoc::nfetxt {

// The kind's queries, one call per step.
class FonteNFeTXT {
public:
    virtual ~FonteNFeTXT() = default;
    // The requested invoice as listed in the message window; none when it does not exist.
    virtual std::optional<NotaSolicitada> NotaSolicitada_(const QString& Tipo, qint64 Sequencial) = 0;
    // Header rows of the requested invoices, by invoice number.
    virtual QList<QVariantMap> Cabecalhos(const QString& Tipo, const QList<qint64>& Sequenciais) = 0;
    virtual QList<QVariantMap> Itens(const QString& Tipo, const QVariantMap& Cabecalho) = 0;
    virtual QList<QVariantMap> Referenciadas(const QString& Tipo, const QVariantMap& Cabecalho) = 0;
    virtual QList<QVariantMap> Titulos(const QString& Tipo, qint64 Numero, const QVariantMap& Cabecalho) = 0;
    virtual QString InformacaoExtra(const QString& Tipo, const QVariantMap& Cabecalho) = 0;
};

struct ConfiguracaoEmissor {
    QString pasta;        // PASTA_DESTINO_NFE
    int ambiente = 2;     // IDENTIFICACAO_AMBIENTE_NFE
    int tipoEmissor = 2;  // TIPO_EMISSOR
};

struct ResultadoGeracaoNFe {
    QList<qint64> idsNotaFiscal;          // key 2, for the conference print
    QString arquivo;                      // the batch file's name; empty when none
    QString caminho;                      // its full path
    QString mensagem;                     // "Arquivo ... gerado com sucesso!..."
    QList<NotaSolicitada> naoGeradas;     // for the message window
};

class GeradorNFeTXT {
public:
    GeradorNFeTXT(platform::db::Database& Banco, FonteNFeTXT& Fonte) : banco_(Banco), fonte_(Fonte) {}

    // Called once when the header query has rows, before the first invoice.
    std::function<void()> AoAbrirNotas;
    // Called once per invoice read (not for the web emitter), for the gauge.
    std::function<void()> AoLerNota;
    // Called once after the last invoice was read, before the texts are
    // stored and the batch file written (only when the header query has rows).
    std::function<void()> AoGravar;

    ResultadoGeracaoNFe Gera(const QList<qint64>& Notas, const QString& Tipo, double PrimeiroNumero,
                             const ConfiguracaoEmissor& Emissor, const QString& Usuario,
                             const QDateTime& Momento);

private:
    platform::db::Database& banco_;
    FonteNFeTXT& fonte_;
};

// The kind's stored text: inserted, or replaced with its date and user.
void ArmazenaTextoNFe(platform::db::Database& Banco, const QString& Tipo, qint64 Sequencial,
                      const QString& Texto, const QString& Usuario);

// Writes the batch as Windows-1252 into Pasta/Nome, never through a link.
void GravaArquivoLote(const QString& Pasta, const QString& Nome, const QString& Texto);

}  // namespace korva::edoc::nfetxt
