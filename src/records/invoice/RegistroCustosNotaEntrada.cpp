/*
 * Writes the rows that split an incoming invoice's cost, at two levels: the invoice as a whole and
 * its items. The two Prepara methods describe a table and its writable columns, from which the
 * statements of a form's update object are made. The remaining methods run one statement each on
 * the shared connection inside the caller's transaction. For a trip expense two of them belong
 * together: InsereCustoDeDespesa creates the cost row and MarcaDespesaViagem ties the expense to
 * its key, both with the same id and in one transaction.
 */
#include "src/records/invoice/RegistroCustosNotaEntrada.h"

#include "platform/core/Exceptions.h"
#include "platform/db/UpdateSQL.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/records/tabela/TabelaRegistro.h"

namespace korva::registros {

void PreparaAtualizacaoCustoNota(platform::db::UpdateSQL& atualizacao)
{
    PerfilAtualizacao perfil;
    perfil.alteracao = Nomes({"CODIGO_OBJETO_CUSTO", "CODIGO_EMPENHO", "CODIGO_CONTA_CONTABIL", "VALOR"});
    // Built on top of the change list, so a column added there is inserted as well. The two
    // columns named here are written at insertion and left out of changes.
    perfil.insercao = Nomes({"SEQUENCIAL_NOTA_ENTRADA", "ORIGEM"}) + perfil.alteracao;
    // Made once, from the first call's profile; this holds because the lists are the same literals
    // on later calls.
    static const EsquemaTabela custos =
        EsquemaTabela(QStringLiteral("KORVA_MAT.NOTA_ENTRADA_CUSTO"), QStringLiteral("ID_NOTA_ENTRADA_CUSTO"),
                      perfil.insercao)
            .ComVersao();
    custos.Prepara(atualizacao, perfil);
}

void PreparaAtualizacaoCustoItem(platform::db::UpdateSQL& atualizacao)
{
    PerfilAtualizacao perfil;
    perfil.alteracao = Nomes({"codigo_empenho", "codigo_objeto_custo", "valor", "id_bem", "quantidade_combustivel",
                              "km_atual", "num_os_manutencao_industrial", "quantidade_os_manutencao", "num_os_frotas"});
    // As with the invoice's rows, the columns that tie the split to its item are written once, and
    // the change list is reused for the rest.
    perfil.insercao = Nomes({"sequencial_nota_entrada", "codigo_material", "codigo_almoxarifado"}) + perfil.alteracao;
    static const EsquemaTabela custos =
        EsquemaTabela(QStringLiteral("korva_mat.objeto_custo_item_entrada"),
                      QStringLiteral("id_objeto_custo_item_entrada"), perfil.insercao)
            .ComVersao();
    custos.Prepara(atualizacao, perfil);
}

// Copies the expense on the server, so its value, asset and quantity are those stored at that
// moment. An id that matches no expense selects nothing and inserts no row. An account may have
// several commitments: min picks the lowest code, which keeps the subquery to one value, and gives
// null when there is none.
void InsereCustoDeDespesa(platform::db::Transaction& transacao, const CustoDeDespesa& custo)
{
    Comando(BancoCompartilhado(), QStringLiteral(R"SQL(INSERT INTO korva_mat.objeto_custo_item_entrada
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

// The IS NULL condition settles a race between two clerks. The second update waits for the first
// one's row lock, then finds the column filled and changes 0 rows.
void MarcaDespesaViagem(platform::db::Transaction& transacao, qint64 idCteViagemDespesa,
                        qint64 idObjetoCustoItemEntrada)
{
    const int marcadas = Comando(BancoCompartilhado(), QStringLiteral(R"SQL(UPDATE korva_fis.cte_viagem_despesa
   SET id_objeto_custo_item_entrada = :id
 WHERE id_cte_viagem_despesa = :despesa
   AND id_objeto_custo_item_entrada IS NULL)SQL"))
                             .Inteiro(QStringLiteral("id"), idObjetoCustoItemEntrada)
                             .Inteiro(QStringLiteral("despesa"), idCteViagemDespesa)
                             .Executa(transacao);
    // The exception does not undo a cost row already inserted for the expense; that takes the
    // caller's rollback. A key with no expense also ends up here, since it changes 0 rows too.
    if (marcadas != 1)
        throw platform::Exception(QStringLiteral("A despesa de viagem %1 já foi distribuída por outro usuário. Nenhuma "
                                                 "despesa foi gravada.")
                                      .arg(idCteViagemDespesa));
}

// Unlike the row made from a trip expense, the values here all come from the caller. Material,
// warehouse and cost object are optional and may go in without a value.
void InsereCustoItemImportado(platform::db::Transaction& transacao, const CustoItemImportado& custo)
{
    Comando(BancoCompartilhado(), QStringLiteral(R"SQL(INSERT INTO korva_mat.objeto_custo_item_entrada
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

// Takes out all splits of the item at once, whatever their cost object. An item without splits is
// no error. The statement does not touch the mark that MarcaDespesaViagem sets on a trip expense.
void ExcluiCustosItem(platform::db::Transaction& transacao, qint64 sequencialNotaEntrada, qint64 codigoMaterial,
                      qint64 codigoAlmoxarifado)
{
    Comando(BancoCompartilhado(), QStringLiteral(R"SQL(DELETE FROM korva_mat.objeto_custo_item_entrada
 WHERE sequencial_nota_entrada = :nota AND codigo_material = :material AND codigo_almoxarifado = :almoxarifado)SQL"))
        .Inteiro(QStringLiteral("nota"), sequencialNotaEntrada)
        .Inteiro(QStringLiteral("material"), codigoMaterial)
        .Inteiro(QStringLiteral("almoxarifado"), codigoAlmoxarifado)
        .Executa(transacao);
}

// The sum is made on the stored value, not on one read earlier, so a change made in between is
// kept. It suits rounding remainders: 100.00 split in three rows of 33.33 lacks 0.01, and adding
// it to one row makes 33.34. A negative difference lowers the value.
void SomaAoCustoItem(platform::db::Transaction& transacao, qint64 idObjetoCustoItemEntrada,
                     const platform::Decimal& diferenca)
{
    Comando(BancoCompartilhado(), QStringLiteral(R"SQL(UPDATE KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA o
   SET valor = o.valor + :diferenca
 WHERE o.id_objeto_custo_item_entrada = :id_objeto_custo_item_entrada)SQL"))
        .Numero(QStringLiteral("diferenca"), diferenca)
        .Inteiro(QStringLiteral("id_objeto_custo_item_entrada"), idObjetoCustoItemEntrada)
        .Executa(transacao);
}

}  // namespace korva::registros
