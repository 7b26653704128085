-- Advances paid to suppliers, each behind a title payable of origin 'A'.
CREATE TABLE korva_fin.adiantamento_fornecedor (
    id_adiantamento_fornecedor  numeric PRIMARY KEY,
    sequencial_titulo_pagar     numeric,
    -- What the supplier has already given back of the advance.
    valor_ressarcido            numeric(15,2) DEFAULT 0
);

CREATE INDEX adiantamento_fornecedor_titulo ON korva_fin.adiantamento_fornecedor (sequencial_titulo_pagar);
