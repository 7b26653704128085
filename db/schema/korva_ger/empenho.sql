-- Financial commitments.
CREATE TABLE korva_ger.empenho (
    codigo_empenho           varchar(30) PRIMARY KEY,
    descricao                varchar(150),
    ativo                    numeric(1),
    tipo_empenho_financeiro  numeric(1),
    codigo_grupo_empenho     numeric,
    -- The ledger account the commitment stands for.
    codigo_conta_contabil          numeric
);
