-- What a physical reception counted and weighed per sales product (a box or
-- piece read by its label), beside its material items.
CREATE TABLE korva_ven.item_recepcao_produto_venda (
    id_item_recepcao_produto_venda  numeric PRIMARY KEY,
    id_recepcao_produto             numeric NOT NULL,
    sequencial_produto              numeric NOT NULL,
    numero_caixa                    numeric,
    quantidade                      numeric(15,4),
    peso                            numeric(15,4)
);

CREATE INDEX item_recepcao_produto_venda_recepcao ON korva_ven.item_recepcao_produto_venda (id_recepcao_produto);
