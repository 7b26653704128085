-- Purchase orders an incoming invoice delivered, with the order's own columns.
CREATE OR REPLACE VIEW korva_mat.v_ordem_compra_entregue AS
    SELECT e.sequencial_ordem_compra, e.sequencial_nota_entrada, o.codigo_empresa, o.data_emissao,
           e.ano_ordem_compra, e.numero_ordem_compra, o.numero_ordem, o.codigo_empenho, o.valor_total,
           o.ano_processo, o.numero_processo, o.codigo_fornecedor
      FROM korva_mat.ordem_compra_entregue e
      JOIN korva_mat.ordem_compra o ON o.sequencial_ordem_compra = e.sequencial_ordem_compra;
