-- The account lookup lists active accounts by their place in the chart.
ALTER TABLE korva_fis.conta_contabil ADD COLUMN classificacao varchar(40);
ALTER TABLE korva_fis.conta_contabil ADD COLUMN ativa numeric(1) DEFAULT 1;

-- Payment terms that suggest a manual title's due date.
CREATE TABLE korva_mat.forma_pagamento (
    id_forma_pagamento  numeric PRIMARY KEY,
    descricao           varchar(100),
    dias                numeric
);
CREATE TABLE korva_mat.pagamento_compra (
    id_pagamento_compra  numeric PRIMARY KEY,
    ano_processo         numeric,
    numero_processo      numeric,
    codigo_fornecedor    numeric,
    id_forma_pagamento   numeric REFERENCES korva_mat.forma_pagamento,
    data_vencimento      date
);
CREATE INDEX pagamento_compra_processo ON korva_mat.pagamento_compra (ano_processo, numero_processo);
CREATE TABLE korva_ven.condicao_pagamento (
    codigo_condicao_pagamento  numeric PRIMARY KEY,
    descricao                  varchar(100)
);
CREATE TABLE korva_ven.parcela_condicao (
    codigo_condicao_pagamento  numeric NOT NULL REFERENCES korva_ven.condicao_pagamento,
    parcela                    numeric NOT NULL,
    quantidade_dias            numeric,
    PRIMARY KEY (codigo_condicao_pagamento, parcela)
);
ALTER TABLE korva_ven.pedido ADD COLUMN codigo_condicao_pagamento numeric;

-- The commercial agreement's discount of a manual title.
ALTER TABLE korva_ven.parametros ADD COLUMN gera_desc_tit_acordo_comercial numeric(1) DEFAULT 0;
ALTER TABLE korva_ven.item_pedido ADD COLUMN sequencial_produto numeric;

-- What the settlement of an offset received, shown beside the invoice's offsets.
CREATE TABLE korva_fin.transacao_receber_pagar (
    id_transacao_liquidacao  numeric PRIMARY KEY,
    data_transacao           date
);
CREATE TABLE korva_fin.transacao_titulo_receber (
    id_transacao_titulo_receber  numeric PRIMARY KEY,
    id_transacao_liquidacao      numeric NOT NULL REFERENCES korva_fin.transacao_receber_pagar,
    sequencial_titulo_receber    numeric NOT NULL
);
CREATE INDEX transacao_titulo_receber_liquidacao ON korva_fin.transacao_titulo_receber (id_transacao_liquidacao);
CREATE TABLE korva_fin.recebimento_fatura (
    id_recebimento_fatura      numeric PRIMARY KEY,
    sequencial_titulo_receber  numeric NOT NULL,
    valor_liquido              numeric(15,2)
);
CREATE INDEX recebimento_fatura_titulo ON korva_fin.recebimento_fatura (sequencial_titulo_receber);
CREATE TABLE korva_fin.transacao_baixas_efetuadas (
    id_transacao_baixas_efetuadas  numeric PRIMARY KEY,
    id_transacao_titulo_receber    numeric NOT NULL REFERENCES korva_fin.transacao_titulo_receber,
    id_recebimento_fatura          numeric NOT NULL REFERENCES korva_fin.recebimento_fatura
);
CREATE INDEX transacao_baixas_efetuadas_transacao ON korva_fin.transacao_baixas_efetuadas (id_transacao_titulo_receber);
