-- The CT-e an MDF-e carries.
CREATE TABLE korva_fis.mdfe_documento (
    id_mdfe_documento  numeric PRIMARY KEY,
    id_mdfe            numeric NOT NULL,
    id_cte             numeric
);

CREATE INDEX mdfe_documento_cte ON korva_fis.mdfe_documento (id_cte);,
    modelo_tipo       numeric(1) NOT NULL,
    municipio_descarregamento_id numeric NOT NULL,
    id_nota_fiscal    numeric,
    chave_acesso      varchar(44),
    numero_documento  numeric,
    serie             varchar(3),
    data_emissao      date,
    valor             numeric(15,2),
    cnpj              varchar(18),
    pin_suframa       varchar(9)
