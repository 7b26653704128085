-- Reasons of sales returns; QUEBRA_PESO 1: a loss of weight in transit;
-- CONFIRMAR_MOTIVO 1: confirmed at the physical reception of the goods.
CREATE TABLE korva_ven.motivo_devolucao_venda (
    codigo_motivo_devolucao_venda  numeric PRIMARY KEY,
    descricao                      varchar(100),
    quebra_peso                    numeric(1) DEFAULT 0,
    gera_entrada_estoque           numeric(1),
    efetua_abatimento_titulo       numeric(1),
    codigo_baixa_devolucao         numeric,
    deduzir_cota_venda             numeric(1),
    gera_debito_comissao_agente    numeric(1),
    instrucao_cobranca_com_envio   numeric,
    instrucao_cobranca_sem_envio   numeric,
    confirmar_motivo               numeric(1) DEFAULT 1,
    id_setor_ocorrencia_devolucao  numeric,
    ativo                          numeric(1) DEFAULT 1
);

CREATE SEQUENCE korva_ven.sq_motivo_devolucao_venda START 100;
