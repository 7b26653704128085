-- A settlement transaction of titles receivable: the account that receives,
-- the settlement date, the currency and its rate. Its titles are in
-- transacao_titulo_receber, its receipt kinds in transacao_tipo_baixa.
-- LIQUIDADA: 1 once the titles were settled from it (older settlements come
-- in settled); an unsettled one is only the cashier's work in progress.
CREATE TABLE korva_fin.transacao_liquidacao (
    id_transacao_liquidacao    numeric PRIMARY KEY,
    usuario                    varchar(60),
    data                       timestamp(0),
    codigo_empresa             numeric,
    codigo_empresa_local       numeric,
    sequencial_conta_corrente  numeric,
    data_baixa                 timestamp(0),
    codigo_indice              numeric,
    tc_valor                   numeric(18,6),
    liquidada                  numeric(1) NOT NULL DEFAULT 0,
    -- The settled transaction a partial cancellation's mirror was modelled on.
    id_transacao_liquidacao_modelo numeric,
    -- Filled by the cash register when the settlement goes through it.
    id_caixa_abertura          numeric,
    id_caixa_fechamento        numeric,
    origem_lancamento          varchar(3)
);

CREATE SEQUENCE korva_fin.sq_transacao_liquidacao;
