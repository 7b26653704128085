#include "src/records/invoice/RegistroCustosNotaEntrada.h"

namespace korva::registros {

ComandosAtualizacao ComandosCustoNota()
{
    return {QStringLiteral(R"SQL(INSERT INTO KORVA_MAT.NOTA_ENTRADA_CUSTO
  (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, CODIGO_CONTA_CONTABIL, VALOR, ORIGEM)
VALUES (:ID_NOTA_ENTRADA_CUSTO, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_EMPENHO, :CODIGO_OBJETO_CUSTO,
        :CODIGO_CONTA_CONTABIL, :VALOR, :ORIGEM))SQL"),
            QStringLiteral(R"SQL(UPDATE KORVA_MAT.NOTA_ENTRADA_CUSTO
   SET CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO = :CODIGO_EMPENHO,
       CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL, VALOR = :VALOR
 WHERE ID_NOTA_ENTRADA_CUSTO = :OLD_ID_NOTA_ENTRADA_CUSTO)SQL"),
            QStringLiteral("DELETE FROM KORVA_MAT.NOTA_ENTRADA_CUSTO WHERE ID_NOTA_ENTRADA_CUSTO = :OLD_ID_NOTA_ENTRADA_CUSTO")};
}

ComandosAtualizacao ComandosCustoItem()
{
    return {QStringLiteral(R"SQL(INSERT INTO korva_mat.objeto_custo_item_entrada
       (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, codigo_empenho,
        codigo_objeto_custo, valor, id_bem, quantidade_combustivel, km_atual, num_os_manutencao_industrial,
        quantidade_os_manutencao, num_os_frotas)
VALUES (:id_objeto_custo_item_entrada, :sequencial_nota_entrada, :codigo_material, :codigo_almoxarifado,
        :codigo_empenho, :codigo_objeto_custo, :valor, :id_bem, :quantidade_combustivel, :km_atual,
        :num_os_manutencao_industrial, :quantidade_os_manutencao, :num_os_frotas))SQL"),
            QStringLiteral(R"SQL(UPDATE korva_mat.objeto_custo_item_entrada
   SET codigo_empenho = :codigo_empenho, codigo_objeto_custo = :codigo_objeto_custo, valor = :valor, id_bem = :id_bem,
       quantidade_combustivel = :quantidade_combustivel, km_atual = :km_atual,
       num_os_manutencao_industrial = :num_os_manutencao_industrial,
       quantidade_os_manutencao = :quantidade_os_manutencao, num_os_frotas = :num_os_frotas
 WHERE id_objeto_custo_item_entrada = :OLD_id_objeto_custo_item_entrada)SQL"),
            QStringLiteral("DELETE FROM korva_mat.objeto_custo_item_entrada "
                           "WHERE id_objeto_custo_item_entrada = :OLD_id_objeto_custo_item_entrada")};
}

void InsereCustoDeDespesa(platform::db::Transaction& transacao, const CustoDeDespesa& custo)
{
    Comando(QStringLiteral(R"SQL(INSERT INTO korva_mat.objeto_custo_item_entrada
    (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
     codigo_objeto_custo, codigo_empenho, valor, id_bem, quantidade_combustivel)
SELECT :id, :sequencial_nota_entrada, :codigo_material, :codigo_almoxarifado, d.codigo_objeto_custo,
       (SELECT min(e.codigo_empenho) FROM korva_ger.empenho e WHERE e.codigo_conta_contabil = d.codigo_conta_contabil),
       d.despesa_valor, d.id_bem, d.quantidade
  FROM korva_fis.cte_viagem_despesa d
 WHERE d.id_cte_viagem_despesa = :despesa)SQL"))
        .Inteiro(QStringLiteral("id"), custo.idObjetoCustoItemEntrada)
        .Inteiro(QStringLiteral("sequencial_nota_entrada"), custo.sequencialNotaEntrada)
        .Inteiro(QStringLiteral("codigo_material"), custo.codigoMaterial)
        .Inteiro(QStringLiteral("codigo_almoxarifado"), custo.codigoAlmoxarifado)
        .Inteiro(QStringLiteral("despesa"), custo.idCteViagemDespesa)
        .Executa(transacao);
}

void InsereCustoItemImportado(platform::db::Transaction& transacao, const CustoItemImportado& custo)
{
    Comando(QStringLiteral(R"SQL(INSERT INTO korva_mat.objeto_custo_item_entrada
    (id_objeto_custo_item_entrada, codigo_material, codigo_almoxarifado, sequencial_nota_entrada, codigo_objeto_custo,
     codigo_empenho, valor)
VALUES (:id, :codigo_material, :codigo_almoxarifado, :sequencial_nota_entrada, :codigo_objeto_custo, :codigo_empenho,
        :valor))SQL"))
        .Inteiro(QStringLiteral("id"), custo.idObjetoCustoItemEntrada)
        .Numero(QStringLiteral("codigo_material"), custo.codigoMaterial)
        .Numero(QStringLiteral("codigo_almoxarifado"), custo.codigoAlmoxarifado)
        .Inteiro(QStringLiteral("sequencial_nota_entrada"), custo.sequencialNotaEntrada)
        .Numero(QStringLiteral("codigo_objeto_custo"), custo.codigoObjetoCusto)
        .Texto(QStringLiteral("codigo_empenho"), custo.codigoEmpenho)
        .Numero(QStringLiteral("valor"), custo.valor)
        .Executa(transacao);
}

void ExcluiCustosItem(platform::db::Transaction& transacao, qint64 sequencialNotaEntrada, qint64 codigoMaterial,
                      qint64 codigoAlmoxarifado)
{
    Comando(QStringLiteral(R"SQL(DELETE FROM korva_mat.objeto_custo_item_entrada
 WHERE sequencial_nota_entrada = :nota AND codigo_material = :material AND codigo_almoxarifado = :almoxarifado)SQL"))
        .Inteiro(QStringLiteral("nota"), sequencialNotaEntrada)
        .Inteiro(QStringLiteral("material"), codigoMaterial)
        .Inteiro(QStringLiteral("almoxarifado"), codigoAlmoxarifado)
        .Executa(transacao);
}

void SomaAoCustoItem(platform::db::Transaction& transacao, qint64 idObjetoCustoItemEntrada,
                     const platform::Decimal& diferenca)
{
    Comando(QStringLiteral(R"SQL(UPDATE KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA o
   SET valor = o.valor + :diferenca
 WHERE o.id_objeto_custo_item_entrada = :id_objeto_custo_item_entrada)SQL"))
        .Numero(QStringLiteral("diferenca"), diferenca)
        .Inteiro(QStringLiteral("id_objeto_custo_item_entrada"), idObjetoCustoItemEntrada)
        .Executa(transacao);
}

}  // namespace korva::registros
