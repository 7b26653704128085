-- The bank registry and its bar-code layouts as the payment modality window
-- opens them: the bank's remaining columns, statement mapping, financial
-- products, and the audit of a supplier's account rewritten from a modality.
ALTER TABLE korva_fin.banco
    ADD COLUMN IF NOT EXISTS home_page varchar(100),
    ADD COLUMN IF NOT EXISTS banco_correspondente numeric(1) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS retorno_pagamento_eletronico varchar(30),
    ADD COLUMN IF NOT EXISTS numero_inicial_remessa_pagfor varchar(5) DEFAULT '1',
    ADD COLUMN IF NOT EXISTS quantidade_cheques numeric DEFAULT 0,
    ADD COLUMN IF NOT EXISTS quantidade_linhas numeric DEFAULT 0,
    ADD COLUMN IF NOT EXISTS largura numeric DEFAULT 0,
    ADD COLUMN IF NOT EXISTS digito_impressora_cheque varchar(5),
    ADD COLUMN IF NOT EXISTS linha_valor numeric DEFAULT 0,
    ADD COLUMN IF NOT EXISTS coluna_valor numeric DEFAULT 0,
    ADD COLUMN IF NOT EXISTS linha_extenso1 numeric DEFAULT 0,
    ADD COLUMN IF NOT EXISTS coluna_extenso1 numeric DEFAULT 0,
    ADD COLUMN IF NOT EXISTS linha_extenso2 numeric DEFAULT 0,
    ADD COLUMN IF NOT EXISTS coluna_extenso2 numeric DEFAULT 0,
    ADD COLUMN IF NOT EXISTS linha_nominal numeric DEFAULT 0,
    ADD COLUMN IF NOT EXISTS coluna_nominal numeric DEFAULT 0,
    ADD COLUMN IF NOT EXISTS linha_data numeric DEFAULT 0,
    ADD COLUMN IF NOT EXISTS coluna_data numeric DEFAULT 0,
    ADD COLUMN IF NOT EXISTS linha_ano numeric DEFAULT 0,
    ADD COLUMN IF NOT EXISTS coluna_ano numeric DEFAULT 0,
    ADD COLUMN IF NOT EXISTS ano_quantidade_casas numeric DEFAULT 4,
    ADD COLUMN IF NOT EXISTS linha_vencimento numeric,
    ADD COLUMN IF NOT EXISTS coluna_vencimento numeric,
    ADD COLUMN IF NOT EXISTS descricao_vencimento varchar(30) DEFAULT 'BOM PARA ',
    ADD COLUMN IF NOT EXISTS coluna_valor_cheque2 numeric DEFAULT 0,
    ADD COLUMN IF NOT EXISTS coluna_extenso1_cheque2 numeric DEFAULT 0,
    ADD COLUMN IF NOT EXISTS coluna_extenso2_cheque2 numeric DEFAULT 0,
    ADD COLUMN IF NOT EXISTS coluna_nominal_cheque2 numeric DEFAULT 0,
    ADD COLUMN IF NOT EXISTS coluna_data_cheque2 numeric DEFAULT 0,
    ADD COLUMN IF NOT EXISTS coluna_ano_cheque2 numeric DEFAULT 0,
    ADD COLUMN IF NOT EXISTS coluna_valor_cheque3 numeric DEFAULT 0,
    ADD COLUMN IF NOT EXISTS coluna_extenso1_cheque3 numeric DEFAULT 0,
    ADD COLUMN IF NOT EXISTS coluna_extenso2_cheque3 numeric DEFAULT 0,
    ADD COLUMN IF NOT EXISTS coluna_nominal_cheque3 numeric DEFAULT 0,
    ADD COLUMN IF NOT EXISTS coluna_data_cheque3 numeric DEFAULT 0,
    ADD COLUMN IF NOT EXISTS coluna_ano_cheque3 numeric DEFAULT 0,
    ADD COLUMN IF NOT EXISTS impressao_oitavos numeric(1) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS tipo_numeracao_boleto varchar(1) DEFAULT 'B',
    ADD COLUMN IF NOT EXISTS numero_documento_boleto varchar(1) DEFAULT 'T',
    ADD COLUMN IF NOT EXISTS taxa numeric,
    ADD COLUMN IF NOT EXISTS endereco varchar(100),
    ADD COLUMN IF NOT EXISTS cidade varchar(60),
    ADD COLUMN IF NOT EXISTS cep varchar(10),
    ADD COLUMN IF NOT EXISTS sequencial_conta_garantida numeric,
    ADD COLUMN IF NOT EXISTS incide_fluxo numeric(1),
    ADD COLUMN IF NOT EXISTS sequencial_conta_cobranca numeric,
    ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric,
    ADD COLUMN IF NOT EXISTS procedure_imprime_boleto varchar(100),
    ADD COLUMN IF NOT EXISTS codigo_empresa_banco varchar(20),
    ADD COLUMN IF NOT EXISTS digito_empresa_banco varchar(2),
    ADD COLUMN IF NOT EXISTS pos_id_titulo_codigo_barra numeric,
    ADD COLUMN IF NOT EXISTS tam_id_titulo_codigo_barra numeric,
    ADD COLUMN IF NOT EXISTS observacao_boleto varchar(400),
    ADD COLUMN IF NOT EXISTS numero_boleto numeric,
    ADD COLUMN IF NOT EXISTS remessa_cobranca_eletronica varchar(30),
    ADD COLUMN IF NOT EXISTS retorno_cobranca_eletronica varchar(30),
    ADD COLUMN IF NOT EXISTS prefixo_remessa varchar(10),
    ADD COLUMN IF NOT EXISTS extensao_remessa varchar(5),
    ADD COLUMN IF NOT EXISTS prefixo_retorno varchar(10),
    ADD COLUMN IF NOT EXISTS extensao_retorno varchar(5),
    ADD COLUMN IF NOT EXISTS local_pagamento varchar(200),
    ADD COLUMN IF NOT EXISTS prefixo_boleto varchar(10),
    ADD COLUMN IF NOT EXISTS versao_leiaute_arquivo varchar(5),
    ADD COLUMN IF NOT EXISTS versao_leiaute_lote varchar(5),
    ADD COLUMN IF NOT EXISTS densidade_gravacao varchar(5);

ALTER TABLE korva_fin.conta_corrente
    ADD COLUMN IF NOT EXISTS nome varchar(60),
    ADD COLUMN IF NOT EXISTS seq_conta_correspondente numeric;

-- Kinds of bank movement; TIPO 'C' credit, 'D' debit.
CREATE TABLE IF NOT EXISTS korva_fin.especie_movimento (
    codigo_especie_movimento  numeric PRIMARY KEY,
    descricao                 varchar(60),
    tipo                      varchar(1) NOT NULL CHECK (tipo IN ('C', 'D'))
);

-- Bank histories: the texts a bank movement is booked under.
CREATE TABLE IF NOT EXISTS korva_fin.historico_bancario (
    codigo_historico_bancario  numeric PRIMARY KEY,
    descricao                  varchar(100),
    codigo_especie_movimento   numeric REFERENCES korva_fin.especie_movimento (codigo_especie_movimento)
);

-- Which bank history a bank's statement text is booked under, for credits
-- and for debits.
CREATE TABLE IF NOT EXISTS korva_fin.historico_conciliacao_extrato (
    id_histor_conciliacao_extrato  numeric PRIMARY KEY,
    codigo_banco                   numeric NOT NULL,
    historico_correspondente       varchar(100) NOT NULL,
    -- 0: the statement text is matched exactly; 1: it starts with it.
    forma_busca_hist_bancario      numeric(1) NOT NULL DEFAULT 0,
    codigo_historico_bancario      numeric,
    codigo_historico_bancario_deb  numeric,
    atualiza_extrato               numeric(1) DEFAULT 1
);

CREATE INDEX IF NOT EXISTS historico_conciliacao_extrato_banco ON korva_fin.historico_conciliacao_extrato (codigo_banco);
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_histor_conciliacao_extrato;

-- Financial products a bank may offer (investments, loans, ...).
CREATE TABLE IF NOT EXISTS korva_fin.produto_financeiro (
    id_produto_financeiro  numeric PRIMARY KEY,
    descricao              varchar(100)
);

-- The financial products each bank offers.
CREATE TABLE IF NOT EXISTS korva_fin.banco_produto_financeiro (
    id_banco_produto_financeiro  numeric PRIMARY KEY,
    id_produto_financeiro        numeric NOT NULL REFERENCES korva_fin.produto_financeiro (id_produto_financeiro),
    codigo_banco                 numeric NOT NULL,
    UNIQUE (codigo_banco, id_produto_financeiro)
);

CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_banco_produto_financeiro;

-- Each rewrite of a supplier's bank account or PIX key from a payment
-- modality, with the values before and after, written in the same
-- transaction as the rewrite.
CREATE TABLE IF NOT EXISTS korva_mat.auditoria_conta_fornecedor (
    id_auditoria_conta_fornecedor  bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    codigo_fornecedor              numeric NOT NULL,
    usuario                        varchar(60) NOT NULL DEFAULT session_user,
    data_hora                      timestamp(0) NOT NULL,
    -- 'C': bank account; 'P': PIX key.
    tipo                           varchar(1) NOT NULL CHECK (tipo IN ('C', 'P')),
    valores_anteriores             jsonb NOT NULL,
    valores_novos                  jsonb NOT NULL
);

CREATE INDEX IF NOT EXISTS auditoria_conta_fornecedor_fornecedor ON korva_mat.auditoria_conta_fornecedor (codigo_fornecedor);

