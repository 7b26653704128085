-- The species of conversion titles and promissory notes a settlement receives
-- are financial parameters of the company: they move from the sales
-- parameters, where an earlier upgrade put them, keeping their values.
ALTER TABLE korva_fin.parametros
    ADD COLUMN IF NOT EXISTS especie_titulo_conversao numeric,
    ADD COLUMN IF NOT EXISTS especie_titulo_promissoria numeric;

INSERT INTO korva_fin.parametros (codigo_empresa, especie_titulo_conversao, especie_titulo_promissoria)
SELECT v.codigo_empresa, v.especie_titulo_conversao, v.especie_titulo_promissoria
  FROM korva_ven.parametros v
 WHERE v.especie_titulo_conversao IS NOT NULL OR v.especie_titulo_promissoria IS NOT NULL
ON CONFLICT (codigo_empresa) DO UPDATE
   SET especie_titulo_conversao = EXCLUDED.especie_titulo_conversao,
       especie_titulo_promissoria = EXCLUDED.especie_titulo_promissoria;

ALTER TABLE korva_ven.parametros
    DROP COLUMN IF EXISTS especie_titulo_conversao,
    DROP COLUMN IF EXISTS especie_titulo_promissoria;
