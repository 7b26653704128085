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
    num_os_frotas                  numeric,
    -- The row's version: one more at every change (trigger <table>_versao),
    -- with the session and user that made it; a save checks it against the
    -- version it read (korva.confere_versao).
    versao_registro               bigint NOT NULL DEFAULT 0,
    sessao_versao                 varchar(40),
    base_versao_sessao            bigint,
    usuario_versao                varchar(60)
);

CREATE INDEX objeto_custo_item_entrada_nota
    ON korva_mat.objeto_custo_item_entrada (sequencial_nota_entrada, codigo_material, codigo_almoxarifado);

CREATE SEQUENCE korva_mat.sq_objeto_custo_item_entrada;
