-- Purchase orders.
CREATE TABLE korva_mat.ordem_compra (
    sequencial_ordem_compra  numeric PRIMARY KEY,
    codigo_empresa           numeric,
    data_emissao             date,
    frete                    numeric(15,2)
);
