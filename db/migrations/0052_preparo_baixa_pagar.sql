-- Preparing a payment of titles payable: the charge and discount accounts
-- and flags of the financial parameters, the kinds' default accounts, the
-- transaction header and its title rows (the session's work rows take the
-- values of each title, keyed by id_transacao_titulo_pagar).
SELECT korva.cria_esquema('pkg_transacao_pagamento');

ALTER TABLE korva_fin.parametros
    ADD COLUMN pag_acrescimo1 numeric,
    ADD COLUMN pag_acrescimo2 numeric,
    ADD COLUMN pag_desconto1 numeric,
    ADD COLUMN pag_desconto2 numeric,
    ADD COLUMN pag_acrescimo1_multa numeric(1) DEFAULT 0,
    ADD COLUMN pag_acrescimo1_mora numeric(1) DEFAULT 0,
    ADD COLUMN pag_acrescimo1_outros numeric(1) DEFAULT 0,
    ADD COLUMN pag_desconto1_desconto_ate numeric(1) DEFAULT 0,
    ADD COLUMN pag_desconto1_abatimento numeric(1) DEFAULT 0,
    ADD COLUMN pag_desconto1_desconto_diario numeric(1) DEFAULT 0,
    ADD COLUMN pag_acrescimo2_multa numeric(1) DEFAULT 0,
    ADD COLUMN pag_acrescimo2_mora numeric(1) DEFAULT 0,
    ADD COLUMN pag_acrescimo2_outros numeric(1) DEFAULT 0,
    ADD COLUMN pag_desconto2_desconto_ate numeric(1) DEFAULT 0,
    ADD COLUMN pag_desconto2_abatimento numeric(1) DEFAULT 0,
    ADD COLUMN pag_desconto2_desconto_diario numeric(1) DEFAULT 0,
    ADD COLUMN pag_acrescimo1_permite_valor numeric(1) DEFAULT 0,
    ADD COLUMN pag_acrescimo2_permite_valor numeric(1) DEFAULT 0,
    ADD COLUMN pag_desconto1_permite_valor numeric(1) DEFAULT 0,
    ADD COLUMN pag_desconto2_permite_valor numeric(1) DEFAULT 0,
    ADD COLUMN pag_acrescimo1_permite_conta numeric(1) DEFAULT 0,
    ADD COLUMN pag_acrescimo2_permite_conta numeric(1) DEFAULT 0,
    ADD COLUMN pag_desconto1_permite_conta numeric(1) DEFAULT 0,
    ADD COLUMN pag_desconto2_permite_conta numeric(1) DEFAULT 0,
    ADD COLUMN agrupar_fornecedor_liquidacao numeric(1) DEFAULT 0,
    ADD COLUMN emite_aviso_saldo_adiantamento numeric(1) DEFAULT 0,
    ADD COLUMN aprovacao_liq_cancel_pagar numeric(1) DEFAULT 0;

ALTER TABLE korva.config_korva
    ADD COLUMN obrigatorio_banco_pagar numeric(1) DEFAULT 0,
    ADD COLUMN permite_alterar_data_baixa numeric(1) DEFAULT 0,
    ADD COLUMN imprime_recibo_liq_pagar numeric(1) DEFAULT 0;

ALTER TABLE korva_fin.conta_corrente ADD COLUMN codigo_indice numeric;

CREATE TABLE korva_fin.tipo_baixa_conta_default (
    codigo_tipo_baixa          numeric NOT NULL,
    codigo_empresa             numeric,
    sequencial_conta_corrente  numeric NOT NULL
);

CREATE INDEX tipo_baixa_conta_default_tipo ON korva_fin.tipo_baixa_conta_default (codigo_tipo_baixa);

CREATE TABLE korva_fin.transacao_pagamento (
    id_transacao_pagamento     numeric PRIMARY KEY,
    codigo_empresa             numeric,
    codigo_empresa_local       numeric,
    usuario                    varchar(60),
    data                       timestamp(0),
    codigo_tipo_baixa          numeric,
    sequencial_conta_corrente  numeric,
    data_baixa                 timestamp(0),
    codigo_historico_bancario  numeric,
    codigo_especie_movimento   numeric,
    documento                  varchar(30),
    nominal                    varchar(100),
    valor_limite_cobranca      numeric(15,2),
    data_vencimento            date,
    numero_recibo              numeric,
    tc_valor                   numeric(18,6)
);

CREATE SEQUENCE korva_fin.sq_transacao_pagamento;

CREATE TABLE korva_fin.transacao_titulo_pagar (
    id_transacao_titulo_pagar  numeric PRIMARY KEY,
    id_transacao_pagamento     numeric NOT NULL,
    sequencial_titulo_pagar    numeric NOT NULL,
    codigo_tipo_baixa          numeric,
    valor_bruto                numeric(15,2),
    valor_liquido              numeric(15,2),
    acrescimo1                 numeric(15,2),
    acrescimo2                 numeric(15,2),
    desconto1                  numeric(15,2),
    desconto2                  numeric(15,2),
    conta_acrescimo1           numeric,
    conta_acrescimo2           numeric,
    conta_desconto1            numeric,
    conta_desconto2            numeric,
    data                       timestamp(0),
    moeda_pagamento            numeric,
    valor_cotacao              numeric(18,6),
    valor_aberto               numeric(15,2),
    valor_bruto2               numeric(15,2),
    numero_recibo              numeric,
    observacao                 varchar(128)
);

CREATE INDEX transacao_titulo_pagar_transacao ON korva_fin.transacao_titulo_pagar (id_transacao_pagamento);

DROP VIEW korva_fin.temp_transacao_titulo_pagar;

ALTER TABLE korva_fin.temp_transacao_titulo_pagar_dados RENAME COLUMN id_transacao_titulo TO id_transacao_titulo_pagar;

ALTER TABLE korva_fin.temp_transacao_titulo_pagar_dados
    ADD COLUMN id_transacao_pagamento numeric,
    ADD COLUMN codigo_tipo_baixa numeric,
    ADD COLUMN valor_bruto numeric(15,2),
    ADD COLUMN acrescimo1 numeric(15,2),
    ADD COLUMN acrescimo2 numeric(15,2),
    ADD COLUMN desconto1 numeric(15,2),
    ADD COLUMN desconto2 numeric(15,2),
    ADD COLUMN conta_acrescimo1 numeric,
    ADD COLUMN conta_acrescimo2 numeric,
    ADD COLUMN conta_desconto1 numeric,
    ADD COLUMN conta_desconto2 numeric,
    ADD COLUMN data timestamp(0),
    ADD COLUMN moeda_pagamento numeric,
    ADD COLUMN valor_cotacao numeric(18,6),
    ADD COLUMN valor_aberto numeric(15,2),
    ADD COLUMN valor_bruto2 numeric(15,2),
    ADD COLUMN numero_recibo numeric,
    ADD COLUMN observacao varchar(128);

CREATE SEQUENCE korva_fin.sq_transacao_titulo_pagar;

ALTER TABLE korva_fin.pagamento_fatura
    ADD COLUMN conta_acrescimo1 numeric,
    ADD COLUMN conta_acrescimo2 numeric,
    ADD COLUMN conta_desconto1 numeric,
    ADD COLUMN conta_desconto2 numeric,
    ADD COLUMN acrescimo1 numeric(15,2),
    ADD COLUMN acrescimo2 numeric(15,2),
    ADD COLUMN desconto1 numeric(15,2),
    ADD COLUMN desconto2 numeric(15,2),
    ADD COLUMN valor_liquido numeric(15,2),
    ADD COLUMN numero_recibo numeric;

CREATE SEQUENCE korva_fin.sq_pagamento_titulo;

ALTER TABLE korva_fin.transacao_pagar_efetuada
    ADD COLUMN id_transacao_pagar_efetuada numeric,
    ADD COLUMN id_transacao_titulo_pagar numeric;

CREATE SEQUENCE korva_fin.sq_transacao_pagar_efetuada;

ALTER TABLE korva_ger.pagamento_fatura_wf
    ADD COLUMN conta_acrescimo1 numeric,
    ADD COLUMN conta_acrescimo2 numeric,
    ADD COLUMN conta_desconto1 numeric,
    ADD COLUMN conta_desconto2 numeric,
    ADD COLUMN acrescimo1 numeric(15,2),
    ADD COLUMN acrescimo2 numeric(15,2),
    ADD COLUMN desconto1 numeric(15,2),
    ADD COLUMN desconto2 numeric(15,2),
    ADD COLUMN valor_liquido numeric(15,2),
    ADD COLUMN data_base timestamp(0),
    ADD COLUMN numero_recibo numeric,
    ADD COLUMN usuario_criacao varchar(60),
    ADD COLUMN relatorio_liquidacao bytea;

CREATE SEQUENCE korva_ger.sq_pagamento_fatura_wf;
