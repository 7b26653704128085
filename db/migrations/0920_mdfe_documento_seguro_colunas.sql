-- The manifest documents and insurances as the manifest text, its page and its
-- e-mail need them. The insurance change made both tables small, so the later
-- CREATE TABLE IF NOT EXISTS left an upgraded database without these columns.
ALTER TABLE korva_fis.mdfe_documento
    ADD COLUMN IF NOT EXISTS modelo_tipo                  numeric(1),
    ADD COLUMN IF NOT EXISTS municipio_descarregamento_id numeric,
    ADD COLUMN IF NOT EXISTS id_nota_fiscal               numeric,
    ADD COLUMN IF NOT EXISTS chave_acesso                 varchar(44),
    ADD COLUMN IF NOT EXISTS numero_documento             numeric,
    ADD COLUMN IF NOT EXISTS serie                        varchar(3),
    ADD COLUMN IF NOT EXISTS data_emissao                 date,
    ADD COLUMN IF NOT EXISTS valor                        numeric(15,2),
    ADD COLUMN IF NOT EXISTS cnpj                         varchar(18),
    ADD COLUMN IF NOT EXISTS pin_suframa                  varchar(9),
    ADD COLUMN IF NOT EXISTS destinatario_id_entidade     numeric;
-- Rows written by the insurance work name only a CT-e: model 1, unloaded where
-- that CT-e ends (its city by IBGE code), else at the issuer's city.
UPDATE korva_fis.mdfe_documento d
   SET modelo_tipo = CASE WHEN d.id_cte IS NOT NULL THEN 1 WHEN d.id_nota_fiscal IS NOT NULL THEN 3 ELSE 2 END
 WHERE d.modelo_tipo IS NULL;
UPDATE korva_fis.mdfe_documento d
   SET municipio_descarregamento_id = coalesce(
           (SELECT min(ci.id_cidade) FROM korva_fis.cte c JOIN korva_fin.cidade ci
                ON ci.codigo_municipio_ibge = c.codigo_municipio_fim::text
             WHERE c.id_cte = d.id_cte),
           (SELECT min(ci.id_cidade) FROM korva_fis.mdfe m
              JOIN korva_fis.empresa e ON e.codigo_empresa = m.codigo_empresa
              JOIN korva_fin.cidade ci ON upper(ci.descricao) = upper(e.cidade) AND ci.uf = e.uf
             WHERE m.id_mdfe = d.id_mdfe),
           0)
 WHERE d.municipio_descarregamento_id IS NULL;
ALTER TABLE korva_fis.mdfe_documento
    ALTER COLUMN modelo_tipo SET NOT NULL,
    ALTER COLUMN municipio_descarregamento_id SET NOT NULL;
CREATE INDEX IF NOT EXISTS mdfe_documento_mdfe ON korva_fis.mdfe_documento (id_mdfe, municipio_descarregamento_id);

ALTER TABLE korva_fis.mdfe_seguro
    ADD COLUMN IF NOT EXISTS responsavel_seguro numeric(1),
    ADD COLUMN IF NOT EXISTS cnpj_responsavel   varchar(18),
    ADD COLUMN IF NOT EXISTS nome_seguradora    varchar(30),
    ADD COLUMN IF NOT EXISTS cnpj_seguradora    varchar(18),
    ADD COLUMN IF NOT EXISTS numero_apolice     varchar(20);

-- The technical responsible: one contact column (the CT-e text's name goes)
-- and the widest CNPJ and phone.
DO $$
BEGIN
    IF EXISTS (SELECT 1 FROM information_schema.columns
                WHERE table_schema = 'korva_nfe' AND table_name = 'parametros' AND column_name = 'nome_resp_tecnico') THEN
        UPDATE korva_nfe.parametros SET contato_resp_tecnico = nome_resp_tecnico
         WHERE contato_resp_tecnico IS NULL;
        ALTER TABLE korva_nfe.parametros DROP COLUMN nome_resp_tecnico;
    END IF;
END $$;
ALTER TABLE korva_nfe.parametros
    ALTER COLUMN cnpj_resp_tecnico TYPE varchar(18),
    ALTER COLUMN fone_resp_tecnico TYPE varchar(20);

CREATE SEQUENCE IF NOT EXISTS korva_fis.sq_mdfe_numero_lote;
