-- Goods-return invoices.
CREATE TABLE korva_mat.nota_devolucao (
    sequencial_nota_devolucao  numeric PRIMARY KEY,
    numero_nota                varchar(20),
    -- The outgoing note that returns the goods.
    sequencial_nota_saida      numeric,
    -- What its NF-e text reads: the supplier, carrier, freight, volumes and plate.
    codigo_fornecedor          numeric,
    sequencial_transportadora  numeric,
    tipo_frete                 varchar(1),
    quantidade_volumes         numeric(15,4),
    especie_volumes            varchar(30),
    placa_veiculo              varchar(10),
    uf_placa                   varchar(2)
);
