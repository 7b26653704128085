-- Batches with validity of an incoming item; ETIQUETA_IMPRESSA 1 once their
-- labels were printed.
CREATE TABLE korva_mat.lote_validade (
    id_lote_validade         numeric PRIMARY KEY,
    sequencial_item_entrada  numeric NOT NULL,
    quantidade               numeric(15,4),
    etiqueta_impressa        numeric(1),
    sequencial_produto             numeric,
    data_validade                  date,
    numero_lote_fabrica            varchar(30),
    documento                      varchar(30),
    referencia                     varchar(30),
    referencia2                    varchar(30),
    id_item_compra                 numeric,
    id_devolucao_cliente_item      numeric
);

CREATE INDEX lote_validade_item ON korva_mat.lote_validade (sequencial_item_entrada);

CREATE SEQUENCE korva_mat.sq_lote_validade;
