#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// What the write-off dialog hands to its confirmation ("&OK" / "&Cancela"):
// the dialog's state as plain values, so the confirmation runs without the
// window. The confirmation writes back only the fields marked "out".
namespace korva::pagamento {

// The header of the payment transaction as the dialog edited it
// (korva_fin.transacao_pagamento).
struct CabecalhoConfirmacao {
    qint64 idTransacaoPagamento = 0;
    qint64 codigoEmpresa = 0;
    qint64 codigoEmpresaLocal = 0;
    QString usuario;
    QDateTime data;
    std::optional<qint64> sequencialContaCorrente;
    QString numeroConta;                    // the account field's NUMERO_CONTA
    QDateTime dataBaixa;                    // dbdDataBaixa; invalid: not set
    std::optional<qint64> codigoHistoricoBancario;
    QString textoHistorico;                 // the text of dbHistBanc
    QString codigoEspecieMovimento;         // the species code; empty: none
    QString siglaEspecie;                   // the species' own code ("CHE" for a cheque)
    QString documento;
    QString nominal;
    std::optional<platform::Decimal> valorLimiteCobranca;
    std::optional<QDate> dataVencimento;
    std::optional<qint64> numeroRecibo;
    std::optional<platform::Decimal> tcValor;
};

// One title of the payment (a row of the payment window's title list).
struct TituloConfirmacao {
    qint64 idTransacaoTituloPagar = 0;
    qint64 sequencialTituloPagar = 0;
    QString numeroTitulo;
    qint64 codigoIndice = 0;                // the title's currency
    qint64 codigoEmpresa = 0;
    qint64 codigoEmpresaLocal = 0;
    std::optional<qint64> codigoTipoBaixa;
    platform::Decimal valorBruto, valorLiquido;
    // A charge left empty (nullopt) counts as an amount that needs its account.
    std::optional<platform::Decimal> acrescimo1, acrescimo2, desconto1, desconto2;
    std::optional<qint64> contaAcrescimo1, contaAcrescimo2, contaDesconto1, contaDesconto2;
    platform::Decimal descontos;            // its IVA withholding in country 5860
    std::optional<qint64> moedaPagamento;
    std::optional<platform::Decimal> valorCotacao;
    platform::Decimal valorAberto, valorBruto2;
    std::optional<qint64> numeroRecibo;
    QString observacao;
};

// The withholding receipt being filled in the dialog (korva_fis.comprovante_retencao_iva).
struct ComprovanteConfirmacao {
    qint64 idRelacionamentoRetencaoIva = 0;
    QString numero;                         // the text of dbComprovanteRetencao
    bool novo = false;                      // in insert state: written by the confirmation
    qint64 codigoEmpresa = 0;
    std::optional<qint64> codigoIndice;
    std::optional<QDate> dataPagamentoFatura;
    platform::Decimal valorTransacao;       // out: the withholding counted by the press
    std::optional<qint64> codigoFornecedor; // out
};

struct DadosConfirmacaoBaixa {
    QString tipoBaixa;                      // TIPO of the settlement kind: 'B', 'CD', 'T', 'A', ...
    bool modoAdiantamento = false;          // gbAdiantamentos visible
    bool modoCheque = false;                // grpCheques visible
    bool retencao = false;                  // pnlComprovanteRetencao visible
    bool painelCompensacao = false;         // Pn_CompensacaoFinanceira visible

    QString label9;                         // caption of Label9: the titles' net total
    QString lblLiquidoValor;                // caption of lblLiquidoValor: net after offsets
    bool chequePreDatado = false;           // "Cheque Pré-Datado Para" ticked
    bool numeroReciboMarcado = false;       // "Número Recibo" ticked
    QString textoNumeroRecibo;              // the text of dbNumeroRecibo

    CabecalhoConfirmacao cabecalho;
    std::vector<TituloConfirmacao> titulos;
    std::optional<ComprovanteConfirmacao> comprovante;

    // Advance mode: the applied advances' TOTAL_ADIANTAMENTO and RetornaTotalLiquido.
    platform::Decimal totalAdiantamento, totalLiquido;
    // Kind 'T': the selected received cheques.
    int chequesSelecionados = 0;
    platform::Decimal totalValorCheques;
    // Offsets: RetornaTotalCompensar and the receivables of Q_Titulo_Compensacao.
    platform::Decimal totalCompensar;
    std::vector<qint64> titulosReceberCompensacao;

    // Of the payment window.
    QDate dataBase;                         // DateEdit3
    qint64 indiceContaDefault = 0;
    qint64 moedaEstrangeira1 = 0;
    platform::Decimal valorIndiceConta{1};  // ValorIndice of indiceContaDefault at dataBase
    int imprimeChequeAvulso = 0;
    qint64 codigoFornecedor = 0;
    int utilizaEmpresaLocalConformeContaCorrente = 0;
    qint64 empresaQEmpresa = 0;             // CODIGO_EMPRESA of Q_Empresa
    qint64 empresaQLocal = 0;               // codigo_empresa of Q_Local

    // out
    platform::Decimal totalCompensacao;
    platform::Decimal valorRetencao;
    bool compensouTitulosReceber = false;
    bool verificaExcecao = true;
};

}  // namespace korva::pagamento
