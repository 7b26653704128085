#pragma once

#include "src/bankfiles/retorno/BlocosLinhas.h"
#include "src/bankfiles/retorno/LinhaResultado.h"

#include <QString>

#include <memory>
#include <optional>

namespace korva::retorno {

// The free row blocks a reading keeps between its passes (see BlocosLinhas).
using ReservaLinhas = BlocosLinhas<LinhaResultado>::Reserva;

inline const QString kLegendaPagamentos = QStringLiteral("Confirmação de Pagamentos");
inline const QString kLegendaAgendamento = QStringLiteral("Confirmação de Agendamento");
inline const QString kLegendaConsistencia = QStringLiteral("Consistência de Arquivo");
inline const QString kAvisoRemessa = QStringLiteral("Atenção! Não pode ser processado no Retorno um arquivo de Remessa!");

// What reading a whole file gives the host window. Members left empty are
// not touched.
struct ResultadoLeitura {
    // The file is refused with this warning; the window keeps everything.
    std::optional<QString> recusa;
    // A share of the file read (its bytes and its text): rows keep views of
    // its lines (LinhaResultado::TextoSemCopia), valid while the result is.
    std::shared_ptr<const void> arquivo;
    // Rows of a long file are never moved once read.
    BlocosLinhas<LinhaResultado> linhas;
    std::optional<int> confirmacaoAgendamento;
    std::optional<QString> legenda;  // caption of Label8
    std::optional<bool> processaHabilitado;  // b_processa

    // A result whose rows take their blocks from the reserve, when one is
    // given, and may keep views of the file `arquivo` shares.
    static ResultadoLeitura ComReserva(std::shared_ptr<ReservaLinhas> reserva, std::shared_ptr<const void> arquivo = {})
    {
        ResultadoLeitura resultado;
        resultado.arquivo = std::move(arquivo);
        resultado.linhas = BlocosLinhas<LinhaResultado>(std::move(reserva));
        return resultado;
    }

    static ResultadoLeitura Recusado(const QString& aviso)
    {
        ResultadoLeitura resultado;
        resultado.recusa = aviso;
        return resultado;
    }
};

}  // namespace korva::retorno
