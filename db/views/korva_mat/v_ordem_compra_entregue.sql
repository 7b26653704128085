-- Purchase orders an incoming invoice delivered, with their company and issue date.
CREATE OR REPLACE VIEW korva_mat.v_ordem_compra_entregue AS
    SELECT e.sequencial_ordem_compra, e.sequencial_nota_entrada, o.codigo_empresa, o.data_emissao
      FROM korva_mat.ordem_compra_entregue e
      JOIN korva_mat.ordem_compra o ON o.sequencial_ordem_compra = e.sequencial_ordem_compra;
