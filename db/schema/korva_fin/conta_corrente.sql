-- The companies' current accounts.
CREATE TABLE korva_fin.conta_corrente (
    sequencial_conta_corrente  numeric PRIMARY KEY,
    sequencial_agencia         numeric,
    codigo_empresa             numeric,
    numero_conta               varchar(20),
    digito_conta               varchar(2),
    codigo_convenio_pagfor     varchar(20),
    -- Bank 237 (PagFor): the company's complementary account.
    conta_complementar         varchar(7),
    nome                       varchar(60),
    -- The account that answers for this one at a correspondent bank.
    seq_conta_correspondente   numeric,
    -- 'S' active, 'N' inactive.
    ativa                      varchar(1) DEFAULT 'S',
    -- Boletos: the payee as printed, the bank's numbering of the account and the range it was given.
    nome_beneficiario              varchar(100),
    codigo_cedente                 varchar(20),
    digito_cedente                 varchar(2),
    codigo_empresa_banco           varchar(20),
    identificacao_empresa_cobranca varchar(30),
    codigo_convenio_pagamento      varchar(20),
    codigo_operacao                varchar(20),
    id_tipo_conta                  varchar(5),
    uso_banco_cobranca             varchar(20),
    imprime_digito_verificador     numeric(1),
    nosso_numero_regra_padrao      numeric(1),
    aceite_cobranca                varchar(1),
    linha_digitavel_recib_pagador  numeric(1),
    cip                            varchar(3),
    boleto_responsabilidade        varchar(1),
    prefixo_boleto                 varchar(10),
    posto_agencia                  varchar(10),
    imprime_endereco_cedente       numeric(1),
    endereco                       varchar(100),
    numero                         varchar(20),
    bairro                         varchar(60),
    cidade                         varchar(60),
    uf                             varchar(2),
    cep                            varchar(10),
    imprime_sacador_avalista       numeric(1),
    sacador_avalista               varchar(100),
    cpf_cnpj_avalista              varchar(20),
    utiliza_cobrebemx              numeric(1) DEFAULT 0,
    tipo_remessa                   varchar(2),
    tipo_impressao_plugboleto      numeric(1),
    -- The account's own instruction text (when UTILIZA_OBSERVACAO_BOLETO = 1); 1 in GERAR_OBS_PADRAO_VARIAVEIS puts sentences in place of two placeholders.
    observacao_boleto              varchar(400),
    utiliza_observacao_boleto      numeric(1) DEFAULT 0,
    gerar_obs_padrao_variaveis     numeric(1) DEFAULT 0,
    -- Numbering per account (bank TIPO_NUMERACAO_BOLETO 'C'): the last number used, and the range the bank gave.
    numero_boleto                  numeric,
    nosso_numero_ini               numeric,
    nosso_numero_fim               numeric,
    flag_mensagem                  numeric(1) DEFAULT 0,
    quantidade_resta_msg           numeric,
    -- Currency the account holds.
    codigo_indice              numeric
);
