-- Collection instructions given to a title receivable.
CREATE TABLE korva_fin.instrucao_titulo (
    sequencial_instrucao_receber  numeric PRIMARY KEY,
    sequencial_titulo_receber     numeric,
    codigo_instrucao_cobranca     numeric
);
