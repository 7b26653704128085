-- ICMS groups of products with the observation their invoices carry, by the
-- order category and the recipient's state.
CREATE TABLE IF NOT EXISTS korva_fis.grupo_icms (
    id_grupo_icms numeric PRIMARY KEY,
    descricao     varchar(100),
    observacao    varchar(255)
);
CREATE TABLE IF NOT EXISTS korva_fis.grupo_icms_produto (
    id_grupo_icms_produto       numeric PRIMARY KEY,
    sequencial_produto          numeric NOT NULL,
    sequencial_categoria_pedido numeric,
    uf                          varchar(2) NOT NULL,
    id_grupo_icms               numeric NOT NULL
);
CREATE INDEX IF NOT EXISTS grupo_icms_produto_produto ON korva_fis.grupo_icms_produto (sequencial_produto);
