-- Observation texts of tax lines per nature, tax type and taxation type; a
-- null company applies to every company.
CREATE TABLE korva_mat.observacao_imposto (
    id_observacao_imposto         numeric PRIMARY KEY,
    sequencial_natureza_operacao  numeric,
    codigo_tipo_imposto           numeric,
    codigo_tipo_tributacao        numeric,
    codigo_empresa                numeric,
    observacao                    varchar(500),
    aliquota                      numeric(9,4)
);
