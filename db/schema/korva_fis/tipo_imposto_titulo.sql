-- How a withheld tax becomes a title payable, per company.
CREATE TABLE korva_fis.tipo_imposto_titulo (
    codigo_tipo_imposto  numeric NOT NULL,
    codigo_empresa       numeric NOT NULL,
    codigo_fornecedor    numeric,
    dias_vencimento      numeric,
    PRIMARY KEY (codigo_tipo_imposto, codigo_empresa)
);
