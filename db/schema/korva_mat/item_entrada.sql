-- Items of an incoming invoice, as far as the ICMS apportionment reads them.
CREATE TABLE korva_mat.item_entrada (
    sequencial_item_entrada  numeric PRIMARY KEY,
    sequencial_nota_entrada  numeric,
    valor_total              numeric(15,2),
    desconto_nota            numeric(15,2),
    despesas_acessorias      numeric(15,2)
);

CREATE INDEX item_entrada_nota ON korva_mat.item_entrada (sequencial_nota_entrada);
