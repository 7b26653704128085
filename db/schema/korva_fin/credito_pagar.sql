-- Credits held against a supplier, born of a return of goods; they pay the
-- supplier's open titles through payments linked in credito_pagar_identificado.
CREATE TABLE korva_fin.credito_pagar (
    id_credito_pagar       numeric PRIMARY KEY,
    codigo_fornecedor      numeric NOT NULL,
    data                   date NOT NULL,
    valor                  numeric(15,2) NOT NULL,
    codigo_tipo_baixa      numeric,
    -- The return; its outgoing invoice gives the document, company and currency.
    id_nota_devolucao      numeric,
    -- Stamped while the linked net equals the value to the cent.
    data_identificacao     date,
    usuario_identificacao  varchar(60)
);

CREATE SEQUENCE korva_fin.sq_credito_pagar;

CREATE INDEX credito_pagar_data ON korva_fin.credito_pagar (data, codigo_fornecedor);
