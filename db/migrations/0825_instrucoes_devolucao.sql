-- The instructions of a goods return: the proposed codes per company, the
-- electronic collection of a kind, and the link of each instruction to its return.
SELECT korva.cria_esquema('pkg_devolucao_pedido');
ALTER TABLE korva_fin.parametros
    ADD COLUMN IF NOT EXISTS codigo_instrucao_cobranca numeric,
    ADD COLUMN IF NOT EXISTS codigo_instrucao_parcial numeric,
    ADD COLUMN IF NOT EXISTS codigo_instrucao_integral numeric,
    ADD COLUMN IF NOT EXISTS instrucao_parcial_deposito numeric,
    ADD COLUMN IF NOT EXISTS instrucao_integral_deposito numeric,
    ADD COLUMN IF NOT EXISTS classificacao_sem_envio numeric,
    ADD COLUMN IF NOT EXISTS classificacao_com_envio numeric,
    ADD COLUMN IF NOT EXISTS devolucao_outra_venda_c_envio numeric,
    ADD COLUMN IF NOT EXISTS devolucao_outra_venda_s_envio numeric,
    ADD COLUMN IF NOT EXISTS codigo_bonificacao numeric;
ALTER TABLE korva_fin.especie_cobranca ADD COLUMN IF NOT EXISTS cobranca_eletronica numeric(1) DEFAULT 0;
CREATE TABLE IF NOT EXISTS korva_ven.devolucao_pedido_instrucao (
    id_devolucao_pedido           numeric NOT NULL,
    sequencial_instrucao_receber  numeric NOT NULL,
    PRIMARY KEY (id_devolucao_pedido, sequencial_instrucao_receber)
);
CREATE INDEX IF NOT EXISTS devolucao_pedido_instrucao_instrucao
    ON korva_ven.devolucao_pedido_instrucao (sequencial_instrucao_receber);
