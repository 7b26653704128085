-- Stock counts; situation 2 is finished.
CREATE TABLE korva_pcp.inventario (
    id_inventario      numeric PRIMARY KEY,
    codigo_empresa     numeric,
    situacao           numeric(1),
    data_base_estoque  timestamp(0),
    data_fim_contagem  timestamp(0)
);
