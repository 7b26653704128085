-- Price quotations of a purchase process.
CREATE TABLE korva_mat.cotacao_compra (
    id_cotacao_compra  numeric PRIMARY KEY,
    ano_processo       numeric,
    numero_processo    numeric
);

CREATE INDEX cotacao_compra_processo ON korva_mat.cotacao_compra (ano_processo, numero_processo);
