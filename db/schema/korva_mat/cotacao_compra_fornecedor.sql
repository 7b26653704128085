-- A supplier's answer to a quotation, with the payment condition it offered.
CREATE TABLE korva_mat.cotacao_compra_fornecedor (
    id_cotacao_compra             numeric NOT NULL REFERENCES korva_mat.cotacao_compra,
    codigo_fornecedor             numeric NOT NULL,
    id_condicao_pagamento_compra  numeric REFERENCES korva_mat.condicao_pagamento_compra,
    PRIMARY KEY (id_cotacao_compra, codigo_fornecedor)
);
