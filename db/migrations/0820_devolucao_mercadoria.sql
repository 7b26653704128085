-- Returns of goods: the return row, its title payable, the order
-- distributions, the reasons' register and the instructions a return proposes.
CREATE TABLE IF NOT EXISTS korva_ven.devolucao_pedido (
    id_devolucao_pedido             numeric PRIMARY KEY,
    sequencial_pedido               numeric NOT NULL,
    sequencial_nota_saida           numeric,
    codigo_motivo_devolucao         numeric,
    tipo_devolucao                  varchar(1),
    sequencial_pedido_abatimento    numeric,
    usuario                         varchar(30),
    data_devolucao                  timestamp(0)
);
CREATE INDEX IF NOT EXISTS devolucao_pedido_pedido ON korva_ven.devolucao_pedido (sequencial_pedido);
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_devolucao_pedido;

CREATE TABLE IF NOT EXISTS korva_ven.devolucao_pedido_pagar (
    id_devolucao_pedido_pagar  numeric PRIMARY KEY,
    id_devolucao_pedido        numeric REFERENCES korva_ven.devolucao_pedido (id_devolucao_pedido),
    sequencial_titulo_pagar    numeric
);
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_devolucao_pedido_pagar;

CREATE TABLE IF NOT EXISTS korva_ven.setor_ocorrencia_devolucao (
    id_setor_ocorrencia_devolucao  numeric PRIMARY KEY,
    descricao                      varchar(100)
);

CREATE TABLE IF NOT EXISTS korva_ven.distribuicao_pedido (
    id_distribuicao_pedido  numeric PRIMARY KEY,
    sequencial_pedido       numeric
);
CREATE TABLE IF NOT EXISTS korva_ven.item_distribuicao_pedido (
    id_item_distribuicao_pedido  numeric PRIMARY KEY,
    id_distribuicao_pedido       numeric REFERENCES korva_ven.distribuicao_pedido (id_distribuicao_pedido),
    sequencial_pedido            numeric
);
CREATE INDEX IF NOT EXISTS item_distribuicao_pedido_pedido ON korva_ven.item_distribuicao_pedido (sequencial_pedido);

ALTER TABLE korva_ven.motivo_devolucao_venda
    ADD COLUMN IF NOT EXISTS gera_entrada_estoque           numeric(1),
    ADD COLUMN IF NOT EXISTS efetua_abatimento_titulo       numeric(1),
    ADD COLUMN IF NOT EXISTS codigo_baixa_devolucao         numeric,
    ADD COLUMN IF NOT EXISTS deduzir_cota_venda             numeric(1),
    ADD COLUMN IF NOT EXISTS gera_debito_comissao_agente    numeric(1),
    ADD COLUMN IF NOT EXISTS instrucao_cobranca_com_envio   numeric,
    ADD COLUMN IF NOT EXISTS instrucao_cobranca_sem_envio   numeric,
    ADD COLUMN IF NOT EXISTS confirmar_motivo               numeric(1) DEFAULT 1,
    ADD COLUMN IF NOT EXISTS id_setor_ocorrencia_devolucao  numeric,
    ADD COLUMN IF NOT EXISTS ativo                          numeric(1) DEFAULT 1;
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_motivo_devolucao_venda START 100;

ALTER TABLE korva_ven.categoria_pedido ADD COLUMN IF NOT EXISTS operacao varchar(1);

ALTER TABLE korva_fin.parametros
    ADD COLUMN IF NOT EXISTS codigo_instrucao_parcial       numeric,
    ADD COLUMN IF NOT EXISTS codigo_instrucao_integral      numeric,
    ADD COLUMN IF NOT EXISTS codigo_bonificacao             numeric,
    ADD COLUMN IF NOT EXISTS classificacao_sem_envio        numeric,
    ADD COLUMN IF NOT EXISTS devolucao_outra_venda_s_envio  numeric;

SELECT korva.cria_esquema('pkg_devolucao_pedido');
