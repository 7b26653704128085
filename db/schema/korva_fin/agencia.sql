-- Bank agencies.
CREATE TABLE korva_fin.agencia (
    sequencial_agencia  numeric PRIMARY KEY,
    codigo_banco        numeric,
    codigo_agencia      varchar(10),
    digito_agencia      varchar(2),
    nome                varchar(40)
);
