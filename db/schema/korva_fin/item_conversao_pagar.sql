-- The origin and destination titles of a conversion.
CREATE TABLE korva_fin.item_conversao_pagar (
    sequencial_conversao       numeric NOT NULL REFERENCES korva_fin.conversao_titulo_pagar (sequencial_conversao),
    sequencial_titulo_origem   numeric,
    sequencial_titulo_destino  numeric,
    valor                      numeric(15,2)
);
