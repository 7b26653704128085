/*
 * Reads the warehouse and supplier of a receipt kind and checks that the two belong together. The
 * three Texto functions return SQL to be bound and opened elsewhere, while the other three run
 * their query at once. The link between the two is codigo_fornecedor on armazem, which the
 * statements here join or compare.
 */
#include "src/settlement/SQLRecebimentoGraos.h"

#include "src/foundation/data/ConsultaSql.h"

namespace korva::liquidacao::graos::sql {

QString TextoRecebimentoGraos()
{
    // A kind's row without a warehouse gives no row at all, because armazem comes in by an inner
    // join; a warehouse without a supplier still appears, with a null razao_social.
    return QStringLiteral(R"SQL(SELECT a.id_armazem, a.nome, a.cidade, a.capacidade_armazenamento, a.unidade_medida,
       a.codigo_fornecedor, f.razao_social
  FROM korva_fin.transacao_tipo_baixa tr
  JOIN korva_mat.armazem a ON a.id_armazem = tr.id_armazem
  LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = a.codigo_fornecedor
 WHERE tr.id_transacao_tipo_baixa = CAST(:ID_TRANSACAO_TIPO_BAIXA AS numeric))SQL");
}

QString TextoPesquisaFornecedores()
{
    // A supplier with three warehouses joins to three rows; DISTINCT leaves one.
    return QStringLiteral(R"SQL(SELECT DISTINCT f.codigo_fornecedor "Código", f.razao_social "Nome"
  FROM korva_mat.fornecedor f
  JOIN korva_mat.armazem a ON a.codigo_fornecedor = f.codigo_fornecedor
 WHERE f.razao_social LIKE :WordSearch
 ORDER BY 2)SQL");
}

QString TextoPesquisaArmazens()
{
    return QStringLiteral(R"SQL(SELECT a.id_armazem "Código", a.nome "Nome"
  FROM korva_mat.armazem a
 WHERE a.codigo_fornecedor = CAST(:FORNECEDOR AS numeric)
   AND a.nome LIKE :WordSearch
 ORDER BY 2)SQL");
}

std::optional<QString> FornecedorComArmazem(qint64 fornecedor)
{
    // None covers both an unknown supplier and one without a warehouse; the result does not tell
    // them apart.
    auto q = korva::sql::Abre(QStringLiteral(R"SQL(SELECT f.razao_social
  FROM korva_mat.fornecedor f
 WHERE f.codigo_fornecedor = CAST(:F AS numeric)
   AND EXISTS (SELECT 1 FROM korva_mat.armazem a WHERE a.codigo_fornecedor = f.codigo_fornecedor))SQL"),
                              {{"F", fornecedor}});
    if (q->Eof())
        return std::nullopt;
    return q->FieldByName("RAZAO_SOCIAL")->AsString();
}

bool ArmazemDoFornecedor(qint64 armazem, qint64 fornecedor)
{
    return korva::sql::Existe(QStringLiteral("SELECT 1 FROM korva_mat.armazem WHERE id_armazem = CAST(:A AS numeric) "
                                             "AND codigo_fornecedor = CAST(:F AS numeric)"),
                              {{"A", armazem}, {"F", fornecedor}});
}

bool ArmazemDoTipoDoFornecedor(qint64 idTransacaoTipoBaixa, qint64 fornecedor)
{
    // Tests the warehouse already stored, not one passed in as in ArmazemDoFornecedor; a row whose
    // id_armazem is null joins nothing and gives false.
    return korva::sql::Existe(QStringLiteral("SELECT 1 FROM korva_fin.transacao_tipo_baixa tr "
                                             "JOIN korva_mat.armazem a ON a.id_armazem = tr.id_armazem "
                                             "WHERE tr.id_transacao_tipo_baixa = CAST(:T AS numeric) "
                                             "AND a.codigo_fornecedor = CAST(:F AS numeric)"),
                              {{"T", idTransacaoTipoBaixa}, {"F", fornecedor}});
}

}  // namespace korva::liquidacao::graos::sql
