/*
 * Fills an UpdateSQL with the statements that write a cheque list's cached changes to the cheque
 * table; nothing is executed here. A profile names the columns and the exceptions to plain
 * binding, and a schema turns it into statements.
 */
#include "src/records/receivables/ChequeRecebimento.h"

#include "platform/db/UpdateSQL.h"
#include "src/records/tabela/TabelaRegistro.h"

namespace korva::registros {

void PreparaChequesRecebimento(platform::db::UpdateSQL& atualizacao)
{
    PerfilAtualizacao perfil;
    perfil.alteracao = QStringList{"NUMERO_CHEQUE",    "CODIGO_BANCO",        "CODIGO_AGENCIA",
                                   "CONTA",            "VALOR",               "DATA_VENCIMENTO",
                                   "DATA_VENCIMENTO_ORIGINAL", "PORTADOR",    "CODIGO_EMPRESA",
                                   "CODIGO_EMPRESA_LOCAL", "CODIGO_CLIENTE",  "CODIGO_BARRA",
                                   "CODIGO_EMPENHO",   "CODIGO_TIPO_BAIXA",   "SEQUENCIAL_CONTA_CORRENTE",
                                   "NUMERO_COBRANCA",  "CODIGO_REPRESENTANTE", "SEQUENCIAL_ESPECIE_TITULO"};
    perfil.insercao = perfil.alteracao;
    // These three columns take their value from dataset fields of other names, so the parameter
    // must follow the field, not the column.
    perfil.expressoes.emplace_back(QStringLiteral("CONTA"), QStringLiteral(":NUMERO_CONTA"));
    perfil.expressoes.emplace_back(QStringLiteral("DATA_VENCIMENTO"), QStringLiteral(":VENCIMENTO"));
    perfil.expressoes.emplace_back(QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), QStringLiteral(":VENCIMENTO_ORIGINAL"));
    // Built from the first call's column list and reused, which works because that list is the
    // same on every call.
    static const EsquemaTabela cheques(QStringLiteral("KORVA_FIN.CHEQUE_PRE"), QStringLiteral("SEQUENCIAL_CHEQUE_PRE"),
                                       perfil.insercao);
    cheques.Prepara(atualizacao, perfil);
}

}  // namespace korva::registros
