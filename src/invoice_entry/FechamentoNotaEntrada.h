#pragma once

#include "src/invoice_entry/GravacaoNotaEntrada.h"
#include "src/invoice_entry/LotesDevolucaoNotaEntrada.h"

#include <QString>
#include <array>
#include <vector>
#include <QVariant>

namespace platform::db {
class Query;
}

// Closing and reopening an incoming invoice: the validation that decides
// 'D', 'V' or 'F', the checks of "&Fechar Nota" / "&Reabrir Nota" in their
// order, and the save that ends them.
namespace korva::nota_entrada {

// What closing asks of the detail window.
class TelaFechamento {
public:
    virtual ~TelaFechamento() = default;
    virtual platform::db::Query& Cabecalho() = 0;
    // The base save (with the commit hook), the header left in edit state.
    virtual void GravaCabecalho() = 0;
    // The divergence dialog over the invoice's open divergences.
    virtual void ExibeDivergencias(const QVariant& SequencialNota) = 0;
    // The conference tab's divergence list and reception comparison.
    virtual void ReabreConferencia() = 0;
    // "Processar" of the tax lines (an imported invoice regenerates them).
    virtual void ReprocessaTributacao() = 0;
    // The average unit cost of the items of an imported invoice; may raise.
    virtual void AtualizaCustoMedio() = 0;
    // The financial rule of the header (refuses by itself).
    virtual void ValidaRegraFinanceira() = 0;
    // The group "Boletim Ocorrência" is shown (the category asks for bulletins).
    virtual bool BoletimOcorrenciaVisivel() { return false; }
    // The transport fields of a transport document follow the category for
    // the situation the invoice is left in.
    virtual void ConfiguraTransporteModelo() {}
};

// Recomputes the invoice's divergences in the database.
void ValidaNotaNoBanco(const QVariant& SequencialNota);

// The text after the last "|" of the tax authority's answer (empty without one).
QString SituacaoNaSefaz(const QString& Resposta);

// "Atenção! Não é possível <operação> a Nota pois existe o Inventário ..."
// when a finished inventory counted an item of the invoice after its entry;
// Operacao is "Fechar" or "Reabrir". Empty when nothing forbids it.
QString InventarioImpede(const QVariant& SequencialNota, const QString& Operacao);

// The message of a closed ICMS/IPI and/or PIS/COFINS assessment of the
// invoice's entry date; empty when none is closed.
QString ApuracaoImpede(const QVariant& SequencialNota);

// Whether the titles' financial approval forbids reopening (the rule of the
// configuration aprovacao_pagamento and the financial parameters).
bool AprovacaoImpedeReabertura(const QVariant& SequencialNota, const QVariant& CodigoEmpresa);

// Whether the connected user holds an approval level of the kind of a
// species of the titles in list 10 of KORVA.CLAUSULA_IN.
bool UsuarioAprovaTitulos();

// A returned sale whose goods do not come back physically, for a reason that
// is a weight loss, closes only within the company's weight-loss limit: true
// when the reception comparison shows a difference of 1 or more.
bool QuebraPesoImpede(const QVariant& SequencialNota, const QVariant& CodigoEmpresa);

// Refreshes the unit cost of the items of an invoice from their value after
// the invoice discount.
void AtualizaCustoMedioItens(const QVariant& SequencialNota);

class TFechamentoNotaEntrada {
public:
    TFechamentoNotaEntrada(TelaFechamento& Tela, TWebhookReclassificacao& Webhook);

    // The key of the invoice an XML import has just written (used while
    // NotaImportadaXML is set).
    QVariant SequenceNotaEntradaImportacao;
    // Divergences found while closing an imported invoice (shown later).
    bool encontrouDivergencia = false;

    // The validation of the invoice, at every save and at closing.
    void Verifica_Divergencia();
    // "&Fechar Nota" (Fechar true) or "&Reabrir Nota".
    void ConferirNota(bool Fechar);

private:
    QVariant Chave() const;
    // Refuses a key the tax authority does not hold as authorized; true when
    // the confirmation of the operation is still to be sent.
    bool VerificaSituacaoSefaz();
    void ManifestaConfirmacao();
    void Recusa(const QString& Mensagem, int Tipo);
    using SituacaoGuardada = std::array<QVariant, 5>;
    static SituacaoGuardada Guarda(platform::db::Query& nota);
    void Devolve(const SituacaoGuardada& antes);

    // Reopening clears the finish of the invoice's receptions, inside the
    // closing's transaction.
    void ReabreRecepcoes();

    TelaFechamento& tela_;
    TWebhookReclassificacao& webhook_;
    TLotesDevolucao lotes_;
};

}  // namespace korva::nota_entrada
