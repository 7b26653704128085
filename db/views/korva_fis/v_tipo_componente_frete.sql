-- The component types of a freight payment the published MDF-e layout knows.
CREATE OR REPLACE VIEW korva_fis.v_tipo_componente_frete AS
    SELECT t.codigo::numeric(2) AS codigo, t.descricao::varchar(60) AS descricao
      FROM (VALUES (1, 'Vale Pedágio'), (2, 'Impostos, taxas e contribuições'),
                   (3, 'Despesas (bancárias, meios de pagamento, outras)'), (4, 'Frete'),
                   (99, 'Outros')) AS t (codigo, descricao);

GRANT SELECT ON korva_fis.v_tipo_componente_frete TO korva_user;
