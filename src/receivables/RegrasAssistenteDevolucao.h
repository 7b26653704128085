#pragma once

#include <QString>

#include <optional>

// The rules of the returns-of-goods wizard that need no window: the kind of
// return, the first page, the instruction each step proposes and the table of
// page transitions.
namespace korva::devolucao {

inline const QString kConcluir = QStringLiteral("&Concluir");
inline const QString kAvancar = QStringLiteral("&Avançar >");

// What the pages read of the return.
struct SituacaoDevolucao {
    int tipo = 0;           // return type, 0-8
    bool integral = false;  // extent "Integral" (else "Parcial")
    bool quebraPeso = false;
    // Type 4: the returned order's category has operation "B".
    bool categoriaBonificacao = false;
    // Page 11: "Título a Pagar" chosen (else "Instrução").
    bool radioTituloPagar = false;
};

// The letter handed to the return packages: "Q" weight break; else by type
// 1 "R", 3 and 4 "B", 8 "O", others "D".
QString TipoDevolucao(int tipo, bool quebraPeso);

enum class BotaoBarra { Voltar, Avancar, Cancelar };

// What a bar button leads to.
struct Transicao {
    enum class Acao {
        Nada,            // the button does nothing for this return
        Pagina,          // go to `pagina`, setting its bar buttons as given
        Finaliza,        // concluded := 1 and the wizard closes
        TituloPagar,     // the title-payable step of the current page
        Cancela,         // empty the returned items, concluded := 0, close
        PerguntaCancela  // the same after "Todo processo já realizado será desfeito!..."
    };
    Acao acao = Acao::Nada;
    int pagina = -1;
    std::optional<bool> voltar, avancar, cancelar;
    // Both step buttons of page 9 on.
    bool botoesPasso = false;
    std::optional<QString> legendaAvancar;
    // assistente_ativo := 0 after finishing.
    bool desativaAssistente = false;

    bool operator==(const Transicao&) const = default;
};

// The bar button `botao` of page `pagina` pressed while the button reads
// `legenda` (the captions of the forward and finish buttons carry state).
Transicao ProximoPasso(int pagina, BotaoBarra botao, const QString& legenda, const SituacaoDevolucao& s);

// The page the wizard opens on, with the buttons it sets there.
struct PaginaInicial {
    int pagina = 6;
    bool voltar = true;
    bool avancar = false;
    std::optional<QString> legendaAvancar;
};
PaginaInicial PaginaDeAbertura(int tipo);

// The column of the context's parameter row whose code an instruction step
// pre-fills (empty: none). `integralStep`: the full-return step of page 2.
QString ColunaInstrucaoProposta(const SituacaoDevolucao& s, bool passoIntegral);

// The order whose titles an instruction step lists.
double PedidoDasInstrucoes(const QString& tipoDevolucao, double pedidoAbatimento, bool agrupado,
                           std::optional<double> pedidoPrincipalAgrupado, double pedidoDevolvido);

}  // namespace korva::devolucao
