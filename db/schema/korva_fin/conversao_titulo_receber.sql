-- A receipt by conversion: the titles of one customer replaced by new ones
-- (origin and destination titles in KORVA_FIN.ITEM_CONVERSAO_RECEBER, keyed
-- from korva_fin.sq_conversao_receber).
CREATE TABLE korva_fin.conversao_titulo_receber (
    sequencial_conversao  numeric PRIMARY KEY,
    data                  date,
    codigo_cliente        numeric,
    usuario               varchar(60),
    data_criacao          timestamp(0)
);
