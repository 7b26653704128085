/*
 * Decides which selected advances join the invoice: checks on the whole selection come first and
 * add nothing when they refuse, then a walk in list order handles each title. The selected
 * positions must be valid for the list.
 */
#include "src/xml_import/SelecaoAdiantamentos.h"

namespace korva::xml {

using platform::Decimal;

AdicaoAdiantamentos AdicionaAdiantamentosSelecionados(const std::vector<TituloAdiantamento>& lista,
                                                     const QList<int>& selecionadas, const Decimal& valorTotalNota,
                                                     const std::set<qint64>& naNota)
{
    AdicaoAdiantamentos r;
    if (selecionadas.isEmpty()) {
        r.caixa = AdicaoAdiantamentos::Caixa::Erro;
        r.mensagem = QStringLiteral("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !");
        return r;
    }
    // Several titles are refused when they exceed the total, while a single one is capped later:
    // for an invoice of 100, titles of 60 and 50 are refused, but one of 150 enters as 100.
    if (selecionadas.size() > 1) {
        Decimal soma;
        for (int i : selecionadas)
            soma += lista.at(static_cast<size_t>(i)).valorAberto;
        // Needed because a zero sum would pass the next test.
        if (soma == Decimal() && valorTotalNota == Decimal()) {
            r.caixa = AdicaoAdiantamentos::Caixa::Aviso;
            r.mensagem = QStringLiteral(
                "Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!");
            return r;
        }
        if (soma > valorTotalNota) {
            r.caixa = AdicaoAdiantamentos::Caixa::Aviso;
            r.mensagem = QStringLiteral(
                "Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da "
                "nota!");
            return r;
        }
    }
    r.percorrida = true;
    for (size_t i = 0; i < lista.size(); ++i) {
        if (!selecionadas.contains(static_cast<int>(i)))
            continue;
        const TituloAdiantamento& titulo = lista[i];
        if (naNota.count(titulo.sequencialTituloPagar))
            continue;
        // The first unsettled title ends the walk, yet titles added before it stay in the result.
        if (titulo.dataBaixa.isNull()) {
            r.caixa = AdicaoAdiantamentos::Caixa::Erro;
            r.mensagem = QStringLiteral("O adiantamento não está liquidado! Efetue a liquidação deste título (")
                + titulo.numeroTitulo + QStringLiteral(") para poder inclui-lo nos Vencimentos desta Nota!");
            return r;
        }
        // The cap changes this copy, not the list.
        TituloAdiantamento& adicionado = r.adicionados.emplace_back(titulo);
        if (adicionado.valorAberto > valorTotalNota)
            adicionado.valorAberto = valorTotalNota;
    }
    return r;
}

}  // namespace korva::xml
