#pragma once

#include "src/payments/DadosConfirmacaoBaixa.h"

#include <QDate>
#include <QDateTime>

#include <optional>
#include <vector>

// The settlement of a write-off of kind 'T': the titles are paid with
// cheques received from customers. Each title gets its posted row
// (korva_fin.transacao_titulo_pagar), its payment (pagamento_fatura) and the
// row that ties them to the payment transaction without a bank movement;
// then one cheque write-off covers every chosen cheque with their total and
// no change. All of it is one transaction.
namespace korva::pagamento {

struct TituloPagoComCheques {
    TituloConfirmacao titulo;
    QDateTime data;  // the title row's DATA
};

struct PagamentoComCheques {
    qint64 idTransacaoPagamento = 0;
    qint64 empresa = 0;       // CODIGO_EMPRESA of the window's Q_Empresa (0: any)
    qint64 empresaLocal = 0;  // of its Q_Local
    std::vector<TituloPagoComCheques> titulos;
    std::vector<qint64> cheques;  // SEQUENCIAL_CHEQUE_PRE of the chosen cheques
    platform::Decimal totalValor; // their TOTAL_VALOR (updated values)
    std::optional<qint64> codigoTipoBaixa;  // of the title row the list stands on
    QDate dataBase;                          // the server's date
};

// Writes it all in one transaction and returns the cheque write-off's key.
// A failure writes nothing, empties key lists 2 and 10 and raises.
qint64 LiquidaComChequesRecebidos(const PagamentoComCheques& pagamento);

// The same for the dialog: a failure is shown in ".:: Advertência ::.";
// true when settled.
bool ConfirmaComChequesRecebidos(const PagamentoComCheques& pagamento);

}  // namespace korva::pagamento
