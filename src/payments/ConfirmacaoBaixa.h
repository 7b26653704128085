#pragma once

#include "src/payments/DadosConfirmacaoBaixa.h"

#include <QString>

#include <functional>

// "&OK" and "&Cancela" of the write-off dialog, apart from the window: the
// checks in their order, the choice between offset only and an ordinary
// payment, and the settlement (header, withholding receipt, title rows,
// liquidation, receipt link) written in one transaction. Messages go through
// the dialog service; what only the window can do comes in as services.
namespace korva::pagamento {

struct ChequesRecebidosSelecionados {
    int quantidade = 0;
    platform::Decimal totalValor;  // TOTAL_VALOR
};

// What the window does for the confirmation. An empty service is skipped
// (the checks then pass).
struct ServicosConfirmacaoBaixa {
    std::function<bool()> validaHistorico;      // shows its own message
    std::function<bool()> validaEspecie;        // shows its own message
    std::function<bool()> confereTotalCheques;  // cheque mode; shows its own message
    std::function<void(qint64 movimento)> imprimeCheque;
    // Each title is settled in the paying account's currency (temp_moeda_liquidacao).
    std::function<void(qint64 sequencialTitulo, qint64 moeda)> atualizaMoeda;
    std::function<void()> imprimeReciboBaixa;
    std::function<void()> imprimeComprovanteRetencao;
    std::function<void()> armazenaPropriedades; // keeps the attempted account and history
    std::function<void(const QString& campo)> foco;
    // Advance mode: the applied advances' total, read at its check (fills
    // dados.totalAdiantamento).
    std::function<platform::Decimal()> totalAdiantamentos;
    // Kind 'T': the selected received cheques, read at their check (fills
    // dados.chequesSelecionados and dados.totalValorCheques).
    std::function<ChequesRecebidosSelecionados()> chequesSelecionados;
    // Kind 'T': the settlement with received cheques, continued elsewhere.
    std::function<void(DadosConfirmacaoBaixa& dados)> liquidaChequesRecebidos;
};

enum class DesfechoConfirmacao {
    Recusada,  // a check or the settlement refused: the dialog stays open
    Parada,    // the own cheques do not add up: stays open, nothing more said
    Fechada,   // settled, or the confirmation answered: the dialog closes
};

struct ResultadoConfirmacao {
    DesfechoConfirmacao desfecho = DesfechoConfirmacao::Recusada;
    bool sucesso = false;  // a settlement completed
};

class ConfirmacaoBaixa {
public:
    explicit ConfirmacaoBaixa(ServicosConfirmacaoBaixa servicos = {});

    // "&OK". Never throws: a refusal is shown and returned.
    ResultadoConfirmacao Confirma(DadosConfirmacaoBaixa& dados);
    // "&Cancela": drops the unsettled transaction on the server.
    void Cancela(const DadosConfirmacaoBaixa& dados);

    // Caption of Label9 / lblLiquidoValor ("1.234.567,89") as a number.
    static platform::Decimal LeCaption(const QString& caption);

private:
    ResultadoConfirmacao Verifica(DadosConfirmacaoBaixa& dados);
    ResultadoConfirmacao SomenteCompensacao(DadosConfirmacaoBaixa& dados);
    ResultadoConfirmacao PagamentoComum(DadosConfirmacaoBaixa& dados);
    void Finaliza(const DadosConfirmacaoBaixa& dados, const ResultadoConfirmacao& resultado);
    void Foco(const QString& campo) const;

    ServicosConfirmacaoBaixa servicos_;
};

}  // namespace korva::pagamento
