#pragma once

#include <QList>
#include <QString>

#include <set>
#include <vector>

#include "platform/core/Decimal.h"
#include "src/xml_import/CargaImportacao.h"

namespace korva::xml {

// One use of "Adiciona no Vencimento" in the advance picker: which of the
// selected advances become titles of the invoice, each capped by the
// invoice total, and the message that stopped it, if any.
struct AdicaoAdiantamentos {
    enum class Caixa { Nenhuma, Erro, Aviso };
    std::vector<TituloAdiantamento> adicionados;
    Caixa caixa = Caixa::Nenhuma;
    QString mensagem;
    // The walk over the list ran (the list is read again after it).
    bool percorrida = false;
};

// lista: the advances in the order listed; selecionadas: their positions;
// naNota: advances already among the invoice's titles (skipped silently).
AdicaoAdiantamentos AdicionaAdiantamentosSelecionados(const std::vector<TituloAdiantamento>& lista,
                                                     const QList<int>& selecionadas,
                                                     const platform::Decimal& valorTotalNota,
                                                     const std::set<qint64>& naNota);

}  // namespace korva::xml
