-- Supplier advances: the title payable that carries each one.
CREATE TABLE korva_fin.adiantamento_fornecedor (
    id_adiantamento_fornecedor  numeric PRIMARY KEY,
    sequencial_titulo_pagar     numeric NOT NULL,
    valor_adiantamento          numeric(15,2),
    data_criacao                date
);

CREATE INDEX adiantamento_fornecedor_titulo ON korva_fin.adiantamento_fornecedor (sequencial_titulo_pagar);
