-- Supplier credits from returns and the payments identified with them.
ALTER TABLE korva_mat.nota_saida ADD COLUMN codigo_indice numeric;

CREATE TABLE korva_fin.credito_pagar (
    id_credito_pagar       numeric PRIMARY KEY,
    codigo_fornecedor      numeric NOT NULL,
    data                   date NOT NULL,
    valor                  numeric(15,2) NOT NULL,
    codigo_tipo_baixa      numeric,
    id_nota_devolucao      numeric,
    data_identificacao     date,
    usuario_identificacao  varchar(60)
);
CREATE SEQUENCE korva_fin.sq_credito_pagar;
CREATE INDEX credito_pagar_data ON korva_fin.credito_pagar (data, codigo_fornecedor);

CREATE TABLE korva_fin.credito_pagar_identificado (
    id_credito_pagar_identificado  numeric PRIMARY KEY,
    id_credito_pagar               numeric NOT NULL REFERENCES korva_fin.credito_pagar (id_credito_pagar),
    id_pagamento_fatura            numeric NOT NULL REFERENCES korva_fin.pagamento_fatura (id_pagamento_fatura)
);
CREATE SEQUENCE korva_fin.sq_credito_pagar_identificado;
CREATE INDEX credito_pagar_identificado_credito ON korva_fin.credito_pagar_identificado (id_credito_pagar);
CREATE UNIQUE INDEX credito_pagar_identificado_pagamento ON korva_fin.credito_pagar_identificado (id_pagamento_fatura);
