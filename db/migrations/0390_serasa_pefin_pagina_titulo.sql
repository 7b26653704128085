-- The title's credit-bureau page: the batch, the item's boleto data and the
-- titles each item covers.
CREATE TABLE IF NOT EXISTS korva_fin.serasa_pefin (
    id_serasa_pefin     numeric PRIMARY KEY,
    numero_remessa      numeric,
    data_fechamento     timestamp(0),
    usuario_fechamento  varchar(30)
);
ALTER TABLE korva_fin.serasa_pefin_item
    ADD COLUMN IF NOT EXISTS id_serasa_pefin numeric,
    ADD COLUMN IF NOT EXISTS indicador_tipo_comunicado varchar(1),
    ADD COLUMN IF NOT EXISTS codigo_empresa numeric,
    ADD COLUMN IF NOT EXISTS numero_titulo varchar(30),
    ADD COLUMN IF NOT EXISTS numero_titulo_banco varchar(30),
    ADD COLUMN IF NOT EXISTS data_emissao date,
    ADD COLUMN IF NOT EXISTS data_vencimento date,
    ADD COLUMN IF NOT EXISTS data_base date,
    ADD COLUMN IF NOT EXISTS valor_boleto numeric(15,2),
    ADD COLUMN IF NOT EXISTS id_especie_cobranca numeric,
    ADD COLUMN IF NOT EXISTS sequencial_titulo_gerado numeric;
CREATE INDEX IF NOT EXISTS serasa_pefin_item_lote ON korva_fin.serasa_pefin_item (id_serasa_pefin);
CREATE TABLE IF NOT EXISTS korva_fin.serasa_pefin_item_documento (
    id_serasa_pefin_item_documento  numeric PRIMARY KEY,
    id_serasa_pefin_item            numeric NOT NULL,
    sequencial_titulo_receber       numeric NOT NULL,
    UNIQUE (id_serasa_pefin_item, sequencial_titulo_receber)
);
CREATE INDEX IF NOT EXISTS serasa_pefin_item_documento_titulo
    ON korva_fin.serasa_pefin_item_documento (sequencial_titulo_receber);
