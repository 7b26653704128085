-- The split of an incoming item's cost by cost object (and asset).
CREATE TABLE korva_mat.objeto_custo_item_entrada (
    id_objeto_custo_item_entrada  numeric PRIMARY KEY,
    sequencial_nota_entrada       numeric NOT NULL,
    codigo_material               numeric,
    codigo_almoxarifado           numeric,
    codigo_objeto_custo           numeric,
    id_bem                        numeric,
    valor                         numeric(15,2),
    codigo_empenho                varchar(30),
    quantidade_os_manutencao      numeric(15,4),
    quantidade_combustivel         numeric(15,2),
    km_atual                       numeric(15),
    num_os_manutencao_industrial   numeric,
    num_os_frotas                  numeric
);

CREATE INDEX objeto_custo_item_entrada_nota
    ON korva_mat.objeto_custo_item_entrada (sequencial_nota_entrada, codigo_material, codigo_almoxarifado);

CREATE SEQUENCE korva_mat.sq_objeto_custo_item_entrada;
