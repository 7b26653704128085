-- The documents a manifest carries, per unloading municipality. MODELO_TIPO:
-- 1 CT-e, 2 paper CT, 3 NF-e, 4 paper NF.
CREATE TABLE korva_fis.mdfe_documento (
    id_mdfe_documento            numeric PRIMARY KEY,
    id_mdfe                      numeric NOT NULL,
    modelo_tipo                  numeric(1) NOT NULL,
    -- korva_fin.cidade.id_cidade
    municipio_descarregamento_id numeric NOT NULL,
    id_cte                       numeric,
    id_nota_fiscal               numeric,
    -- The key typed on the row (a document of another issuer).
    chave_acesso                 varchar(44),
    numero_documento             numeric,
    serie                        varchar(3),
    data_emissao                 date,
    valor                        numeric(15,2),
    -- Paper NF: the issuer's CNPJ and SUFRAMA PIN.
    cnpj                         varchar(18),
    pin_suframa                  varchar(9),
    -- The party of a typed document: its invoicing e-mail gets the manifest.
    destinatario_id_entidade     numeric
);
CREATE INDEX mdfe_documento_mdfe ON korva_fis.mdfe_documento (id_mdfe, municipio_descarregamento_id);
CREATE INDEX mdfe_documento_cte ON korva_fis.mdfe_documento (id_cte);
