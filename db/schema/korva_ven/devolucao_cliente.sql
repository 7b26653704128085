-- Customer returns an incoming invoice is linked to.
CREATE TABLE korva_ven.devolucao_cliente (
    id_devolucao_cliente     numeric PRIMARY KEY,
    sequencial_nota_entrada  numeric,
    -- the carrier and freight ("C" the company's) of the goods coming back
    sequencial_transportadora numeric,
    tipo_frete               varchar(1)
);

CREATE INDEX devolucao_cliente_entrada ON korva_ven.devolucao_cliente (sequencial_nota_entrada);
