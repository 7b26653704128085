#pragma once

#include "src/bankfiles/retorno/ArquivoRetorno.h"
#include "src/bankfiles/retorno/LocalizadorItens.h"
#include "src/bankfiles/retorno/ResultadoLeitura.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace korva::host {
class TF_Processar_Retorno;
}

namespace korva::retorno {

// The payment number of a modality through the host's Q_LocalizaPagamento
// (Bradesco PagFor lines of modality "30").
class PagamentoDaModalidade {
public:
    virtual ~PagamentoDaModalidade() = default;
    // The first SEQUENCIAL_ITEM_PAGAMENTO as text, "0" when there is none.
    virtual QString NumeroPagamento(const QVariant& idTituloPagarModalidade) = 0;
};

// What a reader works with: the file, the lookups and the window state it reads.
struct ContextoLeitura {
    const ArquivoRetorno& arquivo;
    LocalizadorItens& itens;
    PagamentoDaModalidade& pagamentos;
    int confirmacaoAgendamento;  // as the host or an earlier reading left it
    // Where the result's rows take their blocks from; none: new ones.
    std::shared_ptr<ReservaLinhas> reserva = nullptr;

    // A share of the file goes with the result: its rows may keep views of the lines.
    ResultadoLeitura NovoResultado() const { return ResultadoLeitura::ComReserva(reserva, arquivo.Partilha()); }
};

// A reader: the whole file into a result, raising on a bad file. It runs twice
// (once to gather the keys, once with them looked up), so it holds no state.
using Leitor = std::function<ResultadoLeitura(ContextoLeitura&)>;

// Reads the file named in the window with the reader and fills the window; a
// refused or bad file leaves the window as it was.
void ProcessaRetorno(host::TF_Processar_Retorno*& FormRetorno, const Leitor& leitor);

// Copies a result into the window: the rows replace the previous ones.
void PreencheJanela(host::TF_Processar_Retorno& form, ResultadoLeitura resultado);

}  // namespace korva::retorno
