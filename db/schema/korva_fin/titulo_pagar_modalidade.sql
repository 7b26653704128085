-- How a title payable is paid: one row per modality, with the payee's bank
-- data, the boleto's parts and the tax-document fields; the bank return
-- readers match it by tracking code.
CREATE TABLE korva_fin.titulo_pagar_modalidade (
    id_titulo_pagar_modalidade     numeric PRIMARY KEY,
    codigo_rastreamento            varchar(60),
    sequencial_titulo_pagar        numeric,
    valor                          numeric(15,2),
    -- A two-digit code; Safra's are letters ("CC", "DOC", "COB", ...).
    modalidade_pagamento           varchar(3),
    finalidade_doc                 varchar(5),
    codigo_banco                   numeric,
    razao_social_favorecido        varchar(150),
    tipo_pessoa_favorecido         varchar(1),
    cnpj_cpf_favorecido            varchar(20),
    codigo_banco_fornecedor        varchar(3),
    codigo_agencia_fornecedor      varchar(10),
    digito_agencia_fornecedor      varchar(2),
    conta_corrente_fornecedor      varchar(20),
    digito_conta_fornecedor        varchar(2),
    tipo_documento                 varchar(2),
    tipo_conta                     varchar(2),
    codigo_compensacao             varchar(3),
    comp_tipo_servico              varchar(2),
    indicativo_forma_pagamento     varchar(2),
    carteira                       varchar(3),
    nosso_numero                   varchar(20),
    valor_documento                numeric(15,2),
    fator_vencimento               varchar(4),
    campo_livre                    varchar(25),
    digito_codigo_barra            varchar(1),
    codigo_indice                  numeric,
    linha_digitavel_boleto         varchar(60),
    codigo_barra_boleto            varchar(60),
    data_vencimento_boleto         date,
    data_pagamento_boleto          date,
    razao_social_pagador           varchar(150),
    tipo_pessoa_pagador            varchar(1),
    cnpj_cpf_pagador               varchar(20),
    razao_social_sacador           varchar(150),
    tipo_pessoa_sacador            varchar(1),
    cnpj_cpf_sacador               varchar(20),
    tipo_contribuinte              varchar(2),
    id_contribuinte                varchar(20),
    nome_contribuinte              varchar(150),
    codigo_receita_tributo         varchar(6),
    numero_referencia_tributo      varchar(30),
    codigo_divida_ativa            varchar(20),
    exercicio                      varchar(8),
    renavam                        varchar(20),
    unidade_federativa             varchar(2),
    codigo_municipio               varchar(10),
    placa                          varchar(10),
    numero_parcela_notificacao     varchar(20),
    valor_receita_bruta_acumulada  numeric(15,2),
    valor_outras_entidades         numeric(15,2),
    pagamento_fgts                 numeric(1),
    id_fgts                        varchar(20),
    numero_lacre_conect_social     varchar(9),
    digito_lacre_conect_social     varchar(2),
    -- PIX key, its type and the QR code of a PIX payment.
    tipo_chave                     varchar(3),
    chave_pix                      varchar(100),
    pix_qrcode                     varchar(500),
    -- GPS payment code; state registration (GARE, DARJ) and attorney's fees
    -- of a GARE.
    codigo_parametro_pag_inss      varchar(6),
    inscricao_estadual_tributo     varchar(20),
    valor_honorario                numeric(15,2),
    -- Bank 237: the PagFor cheque instruction, balance-enquiry time and DDA
    -- fields.
    instrucao                      varchar(40),
    hora_consulta_saldo            time(0),
    moeda                          varchar(1),
    reconhecimento_divida          varchar(2),
    codigo_motivo_alegacao         varchar(4),
    -- Free text some banks carry with a credit (Santander segment A).
    observacao_pagfor              varchar(40),
    novo_renavam                   varchar(20),
    -- Destination branch of an administrative cheque (Citibank).
    codigo_filial                  varchar(3),
    -- The paying bank (its tab in the modality window) and the launch form's
    -- text as the list showed it.
    codigo_banco_modalidade        numeric,
    descricao_modalidade           varchar(120),
    codigo_empresa_local           numeric,
    id_parametro_pagamento_inss    numeric,
    inscricao_estadual             varchar(20),
    -- The bar-code layout that cut the boleto.
    id_tipo_codbar                 numeric,
    finalidade_ted                 varchar(5),
    -- The row's version: one more at every change (trigger <table>_versao),
    -- with the session and user that made it; a save checks it against the
    -- version it read (korva.confere_versao).
    versao_registro               bigint NOT NULL DEFAULT 0,
    sessao_versao                 varchar(40),
    base_versao_sessao            bigint,
    usuario_versao                varchar(60)
);

CREATE SEQUENCE korva_fin.sq_titulo_pagar_modalidade;

CREATE INDEX titulo_pagar_modalidade_rastreamento
    ON korva_fin.titulo_pagar_modalidade (codigo_rastreamento);

CREATE INDEX titulo_pagar_modalidade_titulo
    ON korva_fin.titulo_pagar_modalidade (sequencial_titulo_pagar);
