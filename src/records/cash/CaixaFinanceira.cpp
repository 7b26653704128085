#include "src/records/cash/CaixaFinanceira.h"

#include "src/records/tabela/TabelaRegistro.h"

namespace korva::registros {

namespace {

using L = LinhaCaixaFinanceira;
using C = Coluna<L>;

const Tabela<L>& Linhas()
{
    static const Tabela<L> tabela("korva_fin.caixa_financeira", {
        C{"ID_CAIXA_FINANCEIRA", &L::idCaixaFinanceira}.Chave(),
        C{"SEQUENCIAL_CONTA_CORRENTE", &L::sequencialContaCorrente},
        C{"VALOR", &L::valor}.Zero(),
        C{"TIPO", &L::tipo},
        C{"LINHA_IMPRESSA", &L::linhaImpressa},
        C{"SEQUENCIAL", &L::sequencial}.Zero(),
        C{"USUARIO", &L::usuario}.DoServidor("korva.usuario()"),
        C{"DATA", &L::data}.DoServidor("korva.agora()"),
        C{"VERSAO_REGISTRO", &L::versaoRegistro}.Versao(),
    });
    return tabela;
}

}  // namespace

void CaixaFinanceira::Insere(platform::db::Transaction& transacao, const LinhaCaixaFinanceira& linha)
{
    Linhas().Insere(banco_, transacao, linha);
}

void CaixaFinanceira::Atualiza(platform::db::Transaction& transacao, const LinhaCaixaFinanceira& comoLida,
                               const LinhaCaixaFinanceira& nova)
{
    Linhas().Atualiza(banco_, transacao, comoLida, nova);
}

void CaixaFinanceira::Exclui(platform::db::Transaction& transacao, const LinhaCaixaFinanceira& comoLida)
{
    Linhas().Exclui(banco_, transacao, comoLida);
}

std::optional<LinhaCaixaFinanceira> CaixaFinanceira::Le(qint64 idCaixaFinanceira)
{
    LinhaCaixaFinanceira chave;
    chave.idCaixaFinanceira = idCaixaFinanceira;
    return Linhas().Le(banco_, chave);
}

}  // namespace korva::registros
