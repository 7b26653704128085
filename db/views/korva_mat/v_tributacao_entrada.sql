-- Tax lines of incoming invoices with the nature's name, the taxation
-- type's text and the withholding code.
CREATE OR REPLACE VIEW korva_mat.v_tributacao_entrada AS
SELECT t.sequencial_tributacao_entrada,
       t.sequencial_nota_entrada,
       t.codigo_tipo_imposto,
       t.codigo_tipo_tributacao,
       t.codigo_natureza_operacao,
       t.base_calculo,
       t.aliquota,
       t.imposto_creditado,
       t.reducao_base_icms,
       t.imposto_calculado,
       t.aliquota_icms_corresp,
       t.diferencial_aliquota,
       t.id_tributacao_base,
       t.observacoes,
       t.origem,
       t.destacado,
       t.id_tipo_retencao_irrf,
       t.liberado_imposto_creditado,
       n.nome AS descricao_natureza_operacao,
       tt.descricao AS tributacao,
       r.codigo_retencao,
       r.descricao AS descricao_codigo_retencao,
       t.versao_registro
  FROM korva_mat.tributacao_entrada t
  LEFT JOIN korva_mat.natureza_operacao n ON n.codigo_natureza_operacao = t.codigo_natureza_operacao
  LEFT JOIN korva_fis.tipo_tributacao tt ON tt.codigo_tipo_tributacao = t.codigo_tipo_tributacao
  LEFT JOIN korva_fis.tipo_retencao_irrf r ON r.id_tipo_retencao_irrf = t.id_tipo_retencao_irrf;

GRANT SELECT ON korva_mat.v_tributacao_entrada TO korva_user;
