-- Production parameters per company.
CREATE TABLE korva_pcp.parametros (
    codigo_empresa                numeric PRIMARY KEY,
    -- 1: inventories are dated by their stock base date, else by the end of the count.
    utiliza_data_base_inventario  numeric(1) DEFAULT 0
);
