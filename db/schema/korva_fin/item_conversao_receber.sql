-- Conversions of titles receivable into other titles: each item links one
-- origin title to one destination title of the conversion.
CREATE TABLE korva_fin.item_conversao_receber (
    sequencial_item_conversao  numeric PRIMARY KEY,
    sequencial_conversao       numeric NOT NULL,
    sequencial_titulo_origem   numeric,
    sequencial_titulo_destino  numeric,
    -- Write-off type of the origin title (KORVA_FIN.TIPO_BAIXA).
    tipo_baixa                 numeric,
    -- 'B': the destination is the substitute or complementary boleto's title.
    origem                     varchar(1)
);
CREATE INDEX item_conversao_receber_origem ON korva_fin.item_conversao_receber (sequencial_titulo_origem);
CREATE INDEX item_conversao_receber_destino ON korva_fin.item_conversao_receber (sequencial_titulo_destino);
CREATE SEQUENCE korva_fin.sq_item_conversao_receber;
CREATE SEQUENCE korva_fin.sq_conversao_receber;
