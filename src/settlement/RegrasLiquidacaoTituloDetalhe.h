#pragma once

#include "platform/core/Decimal.h"
#include "src/settlement/SelecaoTitulos.h"

#include <QString>

#include <optional>
#include <vector>

// The rules of the settlement detail window apart from it: the values and
// accounts of one title row, the totals and the currency mode.
namespace korva::liquidacao {

// The four surcharge and discount slots of a title row, in this order.
enum class SlotConta { Acrescimo1 = 0, Acrescimo2 = 1, Desconto1 = 2, Desconto2 = 3 };

// A title row as typed: its values and the ledger account numbers of each
// slot (null or 0: none).
struct LinhaTituloLiquidacao {
    platform::Decimal acrescimo1, acrescimo2, desconto1, desconto2;
    std::optional<qint64> contaAcrescimo1, contaAcrescimo2, contaDesconto1, contaDesconto2;
    platform::Decimal valorBruto;
};

platform::Decimal Acrescimos(const LinhaTituloLiquidacao& linha);
platform::Decimal Descontos(const LinhaTituloLiquidacao& linha);

const std::optional<qint64>& ContaDoSlot(const LinhaTituloLiquidacao& linha, SlotConta slot);
const platform::Decimal& ValorDoSlot(const LinhaTituloLiquidacao& linha, SlotConta slot);

// Whether a slot names an account (null and 0 name none).
bool TemConta(const std::optional<qint64>& conta);

// "Falta Conta Acréscimo 1 !" … "Falta Conta Desconto 2 !": the first slot
// with a value above 0 and no account.
std::optional<QString> RecusaFaltaConta(const LinhaTituloLiquidacao& linha);

// "ATENÇÃO: Conta Acréscimo 1 não está ativa. Por Favor, selecione outra." for the slot.
QString MensagemContaInativa(SlotConta slot);

// "Conta Acréscimo não é de último nível !" or "Conta Desconto não é de último nível !".
QString MensagemContaNaoAnalitica(SlotConta slot);

// The gross value may not grow: in country "55" to the cent; elsewhere the
// two values are compared rounded to whole units (ties to even), so 100.40
// may become 100.49 but 100.49 may not become 100.51.
// "Total de Valor Bruto maior que Valor do Título!" when it grew.
std::optional<QString> RecusaValorBruto(const QString& codigoPais, const platform::Decimal& novo,
                                        const platform::Decimal& gravado);

// The sum of the rows' net values (the "Total" under the titles).
platform::Decimal TotalTitulos(const std::vector<platform::Decimal>& valoresLiquidos);

// The account's balance of the day: the earlier balance less debits plus credits.
platform::Decimal SaldoAtual(const platform::Decimal& anterior, const platform::Decimal& debito,
                             const platform::Decimal& credito);

// The currencies configured: national, the two foreign ones (null: none) and
// whether foreign-currency accounts settle abroad.
struct ConfiguracaoMoedas {
    qint64 nacional = 0;
    std::optional<qint64> estrangeira1, estrangeira2;
    bool contaMoedaInternacional = false;
};

// International-currency mode of a title's currency: not the national one,
// and either the accounts settle abroad or it is none of the two foreign
// currencies (with none configured, any currency but the national one).
bool ModoMoedaInternacional(const ConfiguracaoMoedas& moedas, qint64 indiceTitulo);

// The text that replaces "/*FILTRO*/" in the receipt-kind list: bank kinds
// only, or the kinds a settlement of titles receivable takes.
QString FiltroTiposBaixa(const ConfiguracaoMoedas& moedas, qint64 indiceTitulo);

// What decides the header's currency controls and exchange rate: the
// currencies configured, the title's (the last one's) and the transaction's
// currency, the number of distinct cifras among the titles, the mode, and
// the rate of the selection window's current title.
struct ContextoMoeda {
    ConfiguracaoMoedas moedas;
    qint64 indiceTitulo = 0;
    qint64 indiceTransacao = 0;
    int cifrasSelecionadas = 0;
    bool cancelamento = false;
    platform::Decimal tcValorSelecao;
};

// Which currency controls show ("Moeda Recebimento" label; its edit, lookup
// button and description; "Valor Câmbio" with its edit) and the rate the
// header takes (none: the stored rate stays).
struct ControlesMoeda {
    bool rotuloMoeda = true;
    bool camposMoeda = true;
    bool cambio = true;
    std::optional<platform::Decimal> tcValor;
};
ControlesMoeda ControlesDaMoeda(const ContextoMoeda& contexto);

// A title of the transaction as the offer of titles payable sees it.
struct TituloDaCompensacao {
    qint64 cliente = 0, empresa = 0, indice = 0;
};

// "Operação não permitida! Os Títulos selecionados não são do mesmo
// Cliente!" (then "…da mesma Empresa!", "…da mesma Moeda!") when a title
// differs from the first in client, company or currency.
std::optional<QString> RecusaCompensacao(const std::vector<TituloDaCompensacao>& titulos);

// "Identificamos que o Cliente 100 - SILVA CARNES possui Títulos a Pagar
// abertos. Deseja compensá-los?"
QString PerguntaCompensacao(qint64 cliente, const QString& descricao);

// The header as it is about to be stored: whether its account was found
// among the receiving accounts, and what the receipt kinds hold.
struct CabecalhoAConferir {
    bool contaEncontrada = false;
    bool caixaEmUso = false;
    int tiposChequeOuConversao = 0;  // kinds 'C' or 'P' with an amount
    bool compensacao = false;        // an offset kind 'CD' with an amount
    int titulosPagar = 0;            // titles payable selected for the offset
    int notaDevolucao = 0;           // of the first of them: above 0, a return
    platform::Decimal totalTitulosPagar, totalTitulos;
};

// "Número de Conta Corrente Inválido !" (error) without an account when the
// cash register is in use or cheques or conversion titles came in; with an
// offset, "Não existe Titulos a Pagar selecionados, verifique!" (warning)
// without titles payable, and the return's totals that must agree (warning).
std::optional<Recusa> RecusaCabecalho(const CabecalhoAConferir& cabecalho);

}  // namespace korva::liquidacao
