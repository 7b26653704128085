-- Point-of-sale coupons (NFC-e) of a company, with the order category of the
-- sale, their situation with the e-document manager and their logs.
CREATE TABLE korva_pdv.cupom (
    id_cupom                       numeric PRIMARY KEY,
    codigo_empresa                 numeric NOT NULL,
    sequencial_categoria_pedido    numeric,
    -- 44 digits; a CF-e SAT key as its manager gives it carries "CFe" first.
    chave_acesso                   varchar(47),
    sequencial_pdv                 numeric,
    numero_cupom                   numeric,
    criacao_user                   varchar(30),
    -- D typing, P processing, A authorised, G denied, C cancelled,
    -- B not transmitted, I ignored.
    situacao                       varchar(1) DEFAULT 'D',
    tipo_emissao_nfce              numeric(2),
    -- "N": the coupon counts; an ignored coupon the manager does not know
    -- becomes B on a resend.
    situacao_cupom_ignorado        varchar(1),
    -- 1: to be resolved after an offline contingency.
    resolver_contingencia_offline  numeric(1) DEFAULT 0,
    numero_protocolo               varchar(60),
    data_autorizacao               timestamp(0),
    cancelamento_data              timestamp(0),
    cancelamento_motivo            varchar(255),
    cancelamento_user              varchar(30),
    situacao_ws_offline            varchar(1),
    -- The tape as the point of sale reads it, and the last line logged
    -- without a tape.
    log_operacao_venda             text,
    log_operacao_envio             text,
    id_transmitido                numeric,
    data_emissao                  timestamp(0),
    xml_sefaz                     text,
    retorno_sefaz                 text,
    id_modelo_documento_efd       numeric,
    tipo_nota                     varchar(4),
    senha_chave_acesso            varchar(8),
    serie                         numeric,
    serie_nfe                     numeric,
    numero_documento              numeric,
    sequencial_cliente            numeric,
    id_propriedade_rural          numeric,
    cpf                           varchar(14),
    inscricao_estadual            varchar(20),
    observacoes                   varchar(4000),
    valor_troco                   numeric(15,2),
    desc_meio_pagamento_sefaz     varchar(60),
    email                         varchar(500),
    txt2                          text,
    -- The taxes the coupon's law-12741 total shows.
    valor_aproximado_tributos     numeric(15,2),
    valor_total_tributos          numeric(15,2),
    -- When the till made the coupon (a cash closing at or after it forbids
    -- its cancellation) and the protocol of its cancellation event.
    criacao_data                  timestamp(0) DEFAULT localtimestamp(0),
    cancelamento_protocolo        varchar(60)
);

-- Batch numbers of the coupons sent as NFC-e and as NF-e.
CREATE SEQUENCE korva_pdv.sq_numero_lote_nfce;
CREATE SEQUENCE korva_pdv.sq_numero_lote_nfe;
