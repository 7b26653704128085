-- The milk reception composition of a cooperative member's incoming invoice:
-- product, quantity and price; IMPRIME_NOTA 1: printed on the invoice.
CREATE TABLE korva_coop.composicao_recepcao_leite (
    id_composicao_recepcao_leite numeric PRIMARY KEY,
    sequencial_nota_entrada      numeric NOT NULL,
    codigo_material              numeric NOT NULL,
    unidade                      varchar(6),
    quantidade                   numeric(15,4),
    valor_unitario               numeric(15,6),
    imprime_nota                 numeric(1) DEFAULT 1
);
CREATE INDEX composicao_recepcao_leite_nota ON korva_coop.composicao_recepcao_leite (sequencial_nota_entrada);
