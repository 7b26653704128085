-- Payment receipts (layout choice, the transaction lists they read), the
-- currency panels of the payment history, the ledger account of a commitment
-- and the apportionment tables of a title's cost distribution.
ALTER TABLE korva.config_korva
    ADD COLUMN imprime_recibo_pagar      varchar(10),
    ADD COLUMN conta_moeda_internacional numeric(1) DEFAULT 0;

ALTER TABLE korva_fis.empresa
    ADD COLUMN fone               varchar(20),
    ADD COLUMN inscricao_estadual varchar(20);

ALTER TABLE korva_ger.empenho_conta ADD COLUMN codigo_conta_contabil numeric;

CREATE UNLOGGED TABLE korva_fin.temp_transacao_titulo_pagar_dados (
    pid                      integer NOT NULL DEFAULT pg_backend_pid(),
    id_transacao_titulo      numeric NOT NULL,
    sequencial_titulo_pagar  numeric NOT NULL,
    valor_liquido            numeric(15,2)
);

CREATE INDEX temp_transacao_titulo_pagar_pid ON korva_fin.temp_transacao_titulo_pagar_dados (pid, id_transacao_titulo);

CREATE TABLE korva_fin.transacao_pagar_efetuada (
    id_transacao_pagamento         numeric NOT NULL,
    sequencial_titulo_pagar        numeric NOT NULL,
    sequencial_movimento_bancario  numeric,
    id_pagamento_fatura            numeric
);

CREATE INDEX transacao_pagar_efetuada_transacao ON korva_fin.transacao_pagar_efetuada (id_transacao_pagamento);

CREATE TABLE korva_ger.tabela_rateio (
    id_tabela_rateio  numeric PRIMARY KEY,
    descricao         varchar(150)
);

CREATE TABLE korva_ger.tabela_rateio_item (
    id_tabela_rateio_item  numeric PRIMARY KEY,
    id_tabela_rateio       numeric NOT NULL REFERENCES korva_ger.tabela_rateio,
    codigo_empenho         numeric NOT NULL,
    codigo_objeto_custo    numeric,
    id_historico           numeric,
    percentual             numeric(9,4) NOT NULL
);

CREATE INDEX tabela_rateio_item_tabela ON korva_ger.tabela_rateio_item (id_tabela_rateio);

SELECT korva.cria_esquema('pkg_tabela_rateio_item');
