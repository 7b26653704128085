-- Physical-reception adjustments of the stock of a material by invoice.
CREATE TABLE korva_mat.conta_corrente_estoque_ajuste (
    id_conta_corrente_estoque_ajuste  numeric PRIMARY KEY,
    sequencial_nota_entrada           numeric NOT NULL,
    codigo_material                   numeric NOT NULL,
    quantidade                        numeric(15,4),
    -- 'E' adjustment in, 'S' adjustment out.
    operacao                          varchar(1)
);
