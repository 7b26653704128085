-- Conversions of titles payable into others.
CREATE TABLE korva_fin.conversao_titulo_pagar (
    sequencial_conversao  numeric PRIMARY KEY,
    data                  date,
    usuario               varchar(60)
);
