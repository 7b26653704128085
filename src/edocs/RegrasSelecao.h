#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The refusals of the NF-e actions over the selected invoices, window-free:
// each answers the warnings to show in order (empty: the action goes on).
namespace korva::edoc {

struct NotaSelecionada {
    QString numero;
    QString situacao;
    QString tipo_documento;
    int forma_emissao = 1;
    bool ocorrenciaDevolucao = false;  // VerificaBO
    bool pedidoFaturado = false;
    bool cteImportadoTerceiro = false;
    bool reentrega = false;
};

enum class PaginaSelecao { NFe, CTe, MDFe };

struct ResultadoCancelamento {
    QStringList informacoes;  // return-occurrence invoices, shown first
    QString aviso;            // the refusal (empty: passes)
    bool notaDeSaida = false;  // the text handed to the cancellation dialog ("1")
};

ResultadoCancelamento SelecaoCancelamento(const std::vector<NotaSelecionada>& Notas, int FormaEscolhida,
                                          bool SigSifFechada, bool ExisteGuia);
// The CT-e cancellation: not authorised, none selected, SCAN while the mode is not SCAN.
QString SelecaoCancelamentoCTe(const std::vector<NotaSelecionada>& CTes, int FormaEscolhida);
QString SelecaoReenviarEmail(const std::vector<NotaSelecionada>& Notas);
QString SelecaoAutorizada(const std::vector<NotaSelecionada>& Notas);
QString SelecaoFaturamento(const std::vector<NotaSelecionada>& Notas, PaginaSelecao Pagina);
QString SelecaoObservacoes(const std::vector<NotaSelecionada>& Notas);

}  // namespace korva::edoc
