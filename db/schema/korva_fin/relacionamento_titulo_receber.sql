-- What a title comes from: an outgoing invoice, an order or a point-of-sale sale.
CREATE TABLE korva_fin.relacionamento_titulo_receber (
    id_relacionamento_titulo_receber  numeric PRIMARY KEY,
    sequencial_titulo_receber         numeric,
    sequencial_nota_saida             numeric,
    sequencial_pedido                 numeric,
    id_venda_pdv                      numeric
);

CREATE INDEX relacionamento_titulo_receber_titulo
    ON korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber);
-- The titles of an invoice or of an order (instalment numbers, duplicates).
CREATE INDEX relacionamento_titulo_receber_nota
    ON korva_fin.relacionamento_titulo_receber (sequencial_nota_saida);
CREATE INDEX relacionamento_titulo_receber_pedido
    ON korva_fin.relacionamento_titulo_receber (sequencial_pedido);
