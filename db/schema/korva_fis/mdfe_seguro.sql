-- Cargo insurance of a manifest. RESPONSAVEL_SEGURO: 1 or 4 the issuer,
-- 2 or 5 the contracting party.
CREATE TABLE korva_fis.mdfe_seguro (
    id_mdfe_seguro     numeric PRIMARY KEY,
    id_mdfe            numeric NOT NULL,
    responsavel_seguro numeric(1),
    cnpj_responsavel   varchar(18),
    nome_seguradora    varchar(30),
    cnpj_seguradora    varchar(18),
    numero_apolice     varchar(20)
);
CREATE INDEX mdfe_seguro_mdfe ON korva_fis.mdfe_seguro (id_mdfe);
