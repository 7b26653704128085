-- The titles one credit-bureau item covers, one row per title.
CREATE TABLE korva_fin.serasa_pefin_item_documento (
    id_serasa_pefin_item_documento  numeric PRIMARY KEY,
    id_serasa_pefin_item            numeric NOT NULL,
    sequencial_titulo_receber       numeric NOT NULL,
    UNIQUE (id_serasa_pefin_item, sequencial_titulo_receber)
);
CREATE INDEX serasa_pefin_item_documento_titulo
    ON korva_fin.serasa_pefin_item_documento (sequencial_titulo_receber);
