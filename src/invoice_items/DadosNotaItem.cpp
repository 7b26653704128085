/*
 * Loads in one query the header data the item rules work from, and returns it as a plain record.
 * The query itself decides whether supplier or customer is the partner, so the relief and DIFAL
 * calculations can use the partner's state, SUFRAMA data and regime without knowing which of the
 * two it was. The record is a snapshot: a header changed afterwards has to be read again.
 */
#include "src/invoice_items/DadosNotaItem.h"

#include "platform/db/Field.h"
#include "src/foundation/data/ConsultaSql.h"

namespace korva::itens_entrada {

// The left joins keep the invoice's row when its company, partner or category is missing. With a
// codigo_fornecedor, the state, SUFRAMA and public-body columns come from the supplier, otherwise
// from the customer; a null state falls back to that partner's entity.
DadosNotaItem LeDadosNotaItem(const QVariant& SequencialNotaEntrada)
{
    DadosNotaItem n;
    // Enquadramento is 2 when simples_nacional is 1 and 0 otherwise, the supplier's entity being
    // asked before the customer's. Transferencia is a row count, so three transfer rows give 3,
    // not 1.
    const auto q = korva::sql::Abre(QStringLiteral(R"SQL(SELECT ne.sequencial_nota_entrada, ne.codigo_empresa, ne.codigo_fornecedor,
       ne.codigo_cliente, ne.sequencial_categoria_entrada, ne.data_entrada, ne.situacao,
       (SELECT count(*) FROM korva_mat.entrada_transferencia et
         WHERE et.sequencial_nota_entrada = ne.sequencial_nota_entrada) transferencia, e.uf uf_empresa,
       CASE WHEN ne.codigo_fornecedor IS NOT NULL THEN coalesce(f.uf, ef.uf) ELSE coalesce(c.uf, ec.uf) END uf_cliente_fornecedor,
       nvl(f.natureza_estabelecimento, 0) natureza_estabelecimento,
       CASE WHEN nvl(coalesce(ef.simples_nacional, ec.simples_nacional), 0) = 1 THEN 2 ELSE 0 END enquadramento,
       coalesce(ef.id_entidade, ec.id_entidade, 0) id_entidade,
       CASE WHEN ne.codigo_fornecedor IS NOT NULL THEN f.suframa ELSE c.suframa END suframa,
       CASE WHEN ne.codigo_fornecedor IS NOT NULL THEN f.data_validade_suframa ELSE c.data_validade_suframa END
           data_validade_suframa,
       nvl(CASE WHEN ne.codigo_fornecedor IS NOT NULL THEN f.orgao_publico ELSE c.orgao_publico END, 0) orgao_publico,
       nvl(cat.devolucao, 0) devolucao, nvl(cat.eh_frete, 0) eh_frete,
       nvl(cat.solicitar_boletim_ocorrencia, 0) solicitar_boletim_ocorrencia
  FROM korva_mat.nota_entrada ne
  LEFT JOIN korva_fis.empresa e ON e.codigo_empresa = ne.codigo_empresa
  LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = ne.codigo_fornecedor
  LEFT JOIN korva_ven.entidade ef ON ef.id_entidade = f.id_entidade
  LEFT JOIN korva_fin.cliente c ON c.codigo_cliente = ne.codigo_cliente
  LEFT JOIN korva_ven.entidade ec ON ec.id_entidade = c.id_entidade
  LEFT JOIN korva_mat.categoria_nota_entrada cat ON cat.sequencial_categoria_entrada = ne.sequencial_categoria_entrada
 WHERE ne.sequencial_nota_entrada = :sequencial_nota_entrada)SQL"),
                                {{"sequencial_nota_entrada", SequencialNotaEntrada}});
    // Without a row the defaults of the struct stand: null keys, empty texts, zeros and an invalid
    // DataEntrada.
    if (q->IsEmpty())
        return n;
    const auto f = [&q](const char* campo) { return q->FieldByName(QLatin1String(campo)); };
    n.SequencialNotaEntrada = f("SEQUENCIAL_NOTA_ENTRADA")->Value();
    n.CodigoEmpresa = f("CODIGO_EMPRESA")->Value();
    n.CodigoFornecedor = f("CODIGO_FORNECEDOR")->Value();
    n.CodigoCliente = f("CODIGO_CLIENTE")->Value();
    n.Categoria = f("SEQUENCIAL_CATEGORIA_ENTRADA")->Value();
    // The time of day is dropped, because the rules compare whole days.
    n.DataEntrada = f("DATA_ENTRADA")->AsDateTime().date();
    n.Situacao = f("SITUACAO")->AsString();
    n.Transferencia = f("TRANSFERENCIA")->AsInteger();
    n.UfEmpresa = f("UF_EMPRESA")->AsString();
    n.UfClienteFornecedor = f("UF_CLIENTE_FORNECEDOR")->AsString();
    n.NaturezaEstabelecimento = f("NATUREZA_ESTABELECIMENTO")->AsInteger();
    n.Enquadramento = f("ENQUADRAMENTO")->AsInteger();
    n.IdEntidade = f("ID_ENTIDADE")->AsLargeInt();
    n.Suframa = f("SUFRAMA")->AsString();
    n.DataValidadeSuframa = f("DATA_VALIDADE_SUFRAMA")->Value();
    n.OrgaoPublico = f("ORGAO_PUBLICO")->AsInteger();
    n.Devolucao = f("DEVOLUCAO")->AsInteger();
    n.EhFrete = f("EH_FRETE")->AsInteger();
    n.SolicitarBoletimOcorrencia = f("SOLICITAR_BOLETIM_OCORRENCIA")->AsInteger();
    return n;
}

}  // namespace korva::itens_entrada
