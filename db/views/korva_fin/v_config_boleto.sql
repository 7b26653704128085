-- The fields of the bar-code layouts with the name of the text they cut.
CREATE OR REPLACE VIEW korva_fin.v_config_boleto AS
SELECT c.sequencial_config_boleto,
       c.id_tipo_codbar,
       c.codigo_banco,
       c.ordem,
       c.nome_campo,
       c.descricao,
       c.posicao,
       c.tamanho,
       c.tipo,
       CASE c.tipo WHEN 0 THEN 'Código Barra' WHEN 1 THEN 'Linha Digitável' END AS descricao_tipo
  FROM korva_fin.config_boleto c;

