-- The receipt of a settlement of titles receivable: whether it is offered,
-- its layout, the company's fax it prints and the package joining a
-- client's title numbers and dates.
ALTER TABLE korva.config_korva
    ADD COLUMN IF NOT EXISTS imprime_recibo_receber numeric(1) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS layout_recibo varchar(10);

ALTER TABLE korva_fis.empresa ADD COLUMN IF NOT EXISTS fax varchar(20);

SELECT korva.cria_esquema('pkg_transacao_titulo_receber');
