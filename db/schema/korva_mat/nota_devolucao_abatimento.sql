-- Invoice offsets of titles payable made with a goods-return invoice.
CREATE TABLE korva_mat.nota_devolucao_abatimento (
    id_pagamento_fatura        numeric NOT NULL,
    sequencial_nota_devolucao  numeric NOT NULL
);
