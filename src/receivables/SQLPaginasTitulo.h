#pragma once

#include "src/receivables/RegrasPaginasTitulo.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

// The database side of the detail window's further pages: the NF-e guard of
// the boleto operations and the title's follow-up comments.
namespace korva::titulo_receber {

// The sources of the title's receipt history found in this database: the
// title itself and its invoice receipts (RECEBIMENTO_FATURA).
FontesHistorico FontesDoHistorico(const QVariant& chave);

// The currency summary of the receipt history: the configuration and the
// title's receipt currencies, and the net received amounts.
struct ResumoMoedasTitulo {
    ConfigResumo config;
    QString cifraNacional, cifraTitulo;
    bool outraMoeda = false;  // the title's index differs from MOEDA_NACIONAL
    platform::Decimal liquidoN, liquidoE1, liquidoE2, liquidoDolar;
};
ResumoMoedasTitulo ResumoDoTitulo(const QVariant& chave);

// The rates shown for a title (the rate query): the exchange rate of the
// title and today's rate of its index, both on its issue date. An invoice
// title ("F") keeps the exchange rate it came with; today's rate falls back
// to the day before today when the index has none on the issue date.
struct CotacaoTitulo {
    QVariant valorCambio, cotacaoHoje;  // Null: no rate known
};
CotacaoTitulo CotacaoDoTitulo(const QDate& emissao, const QString& origem, const QVariant& valorCambio,
                              const QVariant& indice);

// The NF-e of the outgoing invoice linked to the title; only the first row
// counts. Empty when the title has none.
std::optional<NotaDoTitulo> NotaDoTituloReceber(const QVariant& chave);

// Guard of the boleto operations: passes when the title's NF-e is absent or
// authorised. Otherwise, without a screen (batch boleto run), raises the
// refusal as an error; with one, shows it in an error box and aborts.
void VerificaSituacaoNota(double chave, bool semTela);

struct Comentario {
    QVariant id;  // Null: not stored yet
    QVariant titulo;
    QString comentario;
    QDateTime dataOcorrencia;
    QDate dataProxOcorrencia;  // null: no next follow-up
    QString usuario;
    QVariant idOcorrencia;
    QVariant sequencialChequePre;
};

// The title's comments, newest first.
std::vector<Comentario> ComentariosDoTitulo(const QVariant& chave);
// A new comment of the connected user, dated now (workstation clock).
Comentario NovoComentario(const QVariant& chave);
// Stores the comment (a new one gets its key from the sequence) in one
// transaction; returns it as stored.
Comentario GravaComentario(Comentario c);

// The sales parameters of the company for deleting comments.
ParametrosExclusaoComentario ParametrosDeExclusao(const QVariant& empresa, const QString& usuario);

// "Modifica": false, after the refusal box, when the user did not write it.
bool ConfereAlteracaoComentario(const Comentario& c);
// "Exclui": false, after the refusal box, when the parameters forbid it.
bool ConfereExclusaoComentario(const Comentario& c, const QVariant& empresa);
// Deletes the comment in one transaction.
void ExcluiComentario(const QVariant& id);

}  // namespace korva::titulo_receber
