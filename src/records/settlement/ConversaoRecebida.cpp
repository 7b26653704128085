/*
 * Sets up an UpdateSQL to write the conversion list to korva_fin.transacao_recebimento, from a
 * profile of the columns to insert and change and a description of the table.
 */
#include "src/records/settlement/ConversaoRecebida.h"

#include "platform/db/UpdateSQL.h"
#include "src/records/tabela/TabelaRegistro.h"

namespace korva::registros::liquidacao {

void PreparaConversoes(platform::db::UpdateSQL& atualizacao)
{
    PerfilAtualizacao perfil;
    perfil.alteracao = Nomes({"ID_TRANSACAO_TIPO_BAIXA", "SEQUENCIAL_TITULO_RECEBER", "SEQUENCIAL_ESPECIE_TITULO",
                              "CODIGO_EMPRESA", "CODIGO_EMPRESA_LOCAL", "CODIGO_EMPRESA_ORIGEM", "NUMERO_TITULO",
                              "CODIGO_REPRESENTANTE", "CODIGO_EMPENHO", "ID_ESPECIE_COBRANCA", "CODIGO_BANCO",
                              "DATA_EMISSAO", "DATA_VENCIMENTO_ORIGINAL", "DATA_VENCIMENTO", "CODIGO_INDICE", "VALOR",
                              "MULTA", "MORA_DIARIA", "DESCONTO", "DATA_DESCONTO", "DESPESAS", "OBSERVACAO",
                              "NUMERO_TITULO_BANCO", "ORIGEM", "CODIGO_CLIENTE_EMITENTE"});
    // Copied only after the change list is filled, so both operations write the same columns.
    perfil.insercao = perfil.alteracao;
    // The list shows the bearer bank under its own name.
    perfil.expressoes.emplace_back(QStringLiteral("CODIGO_BANCO"), QStringLiteral(":CODIGO_BANCO_PORTADOR"));
    // Built once, on the first call, from that call's column list; later calls reuse it, which
    // works because the list is the same every time.
    static const EsquemaTabela conversoes(QStringLiteral("KORVA_FIN.TRANSACAO_RECEBIMENTO"),
                                          QStringLiteral("ID_TRANSACAO_RECEBIMENTO"), perfil.insercao);
    conversoes.Prepara(atualizacao, perfil);
}

}  // namespace korva::registros::liquidacao
