-- Production tables (OPERACAO 'C': reclassification of products).
CREATE TABLE korva_pcp.tabela_pcp (
    id_tabela_pcp   numeric PRIMARY KEY,
    codigo_empresa  numeric,
    operacao        varchar(1),
    data_criacao    timestamp(0),
    id_familia     numeric
);
