-- IPI tax situations.
CREATE TABLE korva_fis.situacao_tributaria_ipi (
    codigo_situacao_ipi      varchar(3) PRIMARY KEY,
    codigo_tipo_tributacao   numeric,
    -- 'E' entry, 'S' exit.
    operacao                 varchar(1),
    tributado_aliquota_zero  numeric(1),
    descricao                varchar(150)
);
