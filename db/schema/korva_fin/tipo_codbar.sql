-- Bar-code layouts of a bank: how the digits of a boleto it issues map onto
-- the payment modality row. At most one per bank is its default.
CREATE TABLE korva_fin.tipo_codbar (
    id_tipo_codbar       numeric PRIMARY KEY,
    codigo_banco         numeric NOT NULL,
    descricao            varchar(60),
    codigo_barra_padrao  numeric(1) NOT NULL DEFAULT 0
);

CREATE INDEX tipo_codbar_banco ON korva_fin.tipo_codbar (codigo_banco);
CREATE SEQUENCE korva_fin.sq_tipo_codbar;
