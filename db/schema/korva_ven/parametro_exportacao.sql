-- Export parameters of a company.
CREATE TABLE korva_ven.parametro_exportacao (
    codigo_empresa                 numeric PRIMARY KEY,
    -- 1: payment orders are controlled financially (a credit from one of
    -- their items keeps the currency of each title it identifies).
    ativa_controle_financeiro_op   numeric(1) DEFAULT 0
);
