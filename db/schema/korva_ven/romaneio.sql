-- Loads (romaneios) whose invoices the duplicate printer may fall back on; a
-- transshipped load (transbordo_carga = 1) belongs to its master load.
CREATE TABLE korva_ven.romaneio (
    sequencial_romaneio         numeric PRIMARY KEY,
    sequencial_romaneio_mestre  numeric,
    transbordo_carga            numeric(1) DEFAULT 0,
    data_romaneio               date,
    placa                       varchar(10),
    uf                          varchar(2),
    sequencial_transportadora   numeric
);
