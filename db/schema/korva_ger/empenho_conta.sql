-- The commitments a company may use on a cost object.
CREATE TABLE korva_ger.empenho_conta (
    codigo_empresa       numeric NOT NULL,
    codigo_empenho       varchar(30) NOT NULL,
    codigo_objeto_custo  numeric NOT NULL,
    -- The ledger account the commitment posts to for that company and cost object.
    codigo_conta_contabil  numeric
);

CREATE INDEX empenho_conta_empenho ON korva_ger.empenho_conta (codigo_empenho, codigo_empresa);
