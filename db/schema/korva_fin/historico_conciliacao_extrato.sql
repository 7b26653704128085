-- Which bank history a bank's statement text is booked under, for credits
-- and for debits.
CREATE TABLE korva_fin.historico_conciliacao_extrato (
    id_histor_conciliacao_extrato  numeric PRIMARY KEY,
    codigo_banco                   numeric NOT NULL,
    historico_correspondente       varchar(100) NOT NULL,
    -- 0: the statement text is matched exactly; 1: it starts with it.
    forma_busca_hist_bancario      numeric(1) NOT NULL DEFAULT 0,
    codigo_historico_bancario      numeric,
    codigo_historico_bancario_deb  numeric,
    atualiza_extrato               numeric(1) DEFAULT 1
);

CREATE INDEX historico_conciliacao_extrato_banco ON korva_fin.historico_conciliacao_extrato (codigo_banco);
CREATE SEQUENCE korva_fin.sq_histor_conciliacao_extrato;
