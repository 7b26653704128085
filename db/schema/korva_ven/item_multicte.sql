-- Multi CT-e items, found by the access key of their CT-e.
CREATE TABLE korva_ven.item_multicte (
    id_item_multicte  numeric PRIMARY KEY,
    cte_chave_acesso  varchar(44)
);

CREATE INDEX item_multicte_chave ON korva_ven.item_multicte (cte_chave_acesso);
